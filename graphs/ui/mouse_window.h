// The mouse point-entry window, "Entering points with mouse clicks": an empty grid on which the
// user clicks the interpolation points one by one. Each click adds the point under the cursor,
// in graph units of the current function's scale, to the current function's entry points. Once
// all of them are in, the window says "Close the window"; closing it then interpolates the
// points. Closing it earlier discards them.
#pragma once

#include "platform/handles.h"

#include <cstdint>

// The mouse window while it is open (mouse_window_open says so).
extern window_handle mouse_window;

// Creates the mouse window for the work table's point count (its last index + 1), owned by the
// main window, and keeps it in mouse_window. The Using the mouse command opens at most one.
// When the user closes it with all points in, it calls interpolate_points.
window_handle create_mouse_window(void (*interpolate_points)());

// The window procedure.
std::int32_t PROCJANMOUSE(window_handle window, std::uint32_t message, std::uint16_t word,
                          std::int32_t long_param);
