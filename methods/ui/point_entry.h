// The two entry operations: they fill the work table with typed or saved points and hand it to
// interpolation or to approximation.
#pragma once

#include "platform/handles.h"

// Closes the calling dialog 309 (none when the mouse window calls), then takes the points:
// typed one by one when the dialog asked for new points and points_from_keyboard is 1, else the
// saved set that view_entry_points names (the current function's set after a mouse entry).
// Interpolates them and shows the result, unless the entry was cancelled.
void enter_points_and_interpolate(window_handle dialog);

// Closes the calling dialog 311, takes typed points or the saved set that view_entry_points
// names, and runs the approximation that ApproxKind names.
void enter_points_and_approximate(window_handle dialog);
