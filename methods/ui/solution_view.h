// The part of the Solution graph the user looks at: the whole solution (or the step taken apart)
// until the wheel, Ctrl+Plus and Ctrl+Minus zoom around the pointer or a drag pans; Home, a new
// solution and another step taken apart show the whole view again.
#pragma once

#include "methods/runge_kutta.h"
#include "methods/ui/plot_frame.h"

// The ranges to show for the whole view's ranges (x, y): the user's, while the user has zoomed
// or panned from a whole view of that x range (the other methods' points, shown or not, keep the
// zoom); else x and y stay.
void apply_user_view(Range& x, Range& y);
// True while the user's view is shown.
bool user_view_shown();
// Shows the whole view again; false when it was shown already.
bool forget_user_view();

// Zooms the shown frame by notches (positive in) around the graph point under pixel (px, py),
// or around the frame's middle when the pixel lies outside it. Zoomed along the solution's
// points, the y range is also kept to what the points within the new x range need (padded),
// or becomes that where it holds none of them, so that a solution that overflows far away can
// be read where it is small; fit_y false keeps the y range as zoomed. False when the ranges stayed
// (at the bounds of doubles).
bool zoom_user_view(const Frame& shown, int px, int py, int notches, const Rk4Solution& s,
                    bool fit_y);

// A drag: pressed at (px, py) in the shown frame, moved to (px, py); false while the pointer has
// moved less than a few pixels from the press, which leaves the view as it is (a click).
void press_user_view(const Frame& shown, int px, int py);
bool drag_user_view(int px, int py);
// The press ended; true when it was a drag, not a click.
bool release_user_view();
