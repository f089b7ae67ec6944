// The window "Error against steps": for the last integration, how the error of Simpson's rule
// falls as its steps double, on log-log axes numbered at the powers of ten. For M = 2, 4, 8, ...
// up to 4N it draws the estimate 16 |S(2M) - S(M)| / 15 of S(M) as dots joined by a line, the
// error bound that chose N as a second line, a guide of slope -4, the tolerance as a horizontal
// line and N marked, each named in a legend. Ctrl+C copies the table "M	h	S(M)	estimate	bound".
#pragma once

#include "platform/handles.h"

// Creates the window, owned by owner, for the last integration; none when it cannot be created.
window_handle create_error_plot(window_handle owner, int x, int y, int width, int height);
// The open window takes the last integration anew.
void follow_error_plot(window_handle window);
