// The window "Solution graph": the last Runge-Kutta solution drawn as its points (xn, yn)
// joined by lines, scaled to fit the window, with round numbers on both axes and the
// coordinates under the pointer. Ctrl+C copies the points as the table "x	y". Its system menu
// adds the slope field, a step taken apart and Euler's and Heun's methods (solution_extras.h).
#pragma once

#include "platform/handles.h"

// Creates the window, owned by owner; none when it cannot be created.
window_handle create_solution_graph(window_handle owner, int x, int y, int width, int height);
// The open window takes the last solution anew.
void follow_solution_graph(window_handle window);
