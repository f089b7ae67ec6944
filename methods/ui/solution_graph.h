// The window "Solution graph": the last Runge-Kutta solution drawn as its points (xn, yn)
// joined by lines, scaled to fit the window, with round numbers on both axes and the
// coordinates under the pointer. Ctrl+C copies the points as the table "x	y".
#pragma once

#include "platform/handles.h"

// Creates the window, owned by owner; none when it cannot be created.
window_handle create_solution_graph(window_handle owner, int x, int y, int width, int height);
