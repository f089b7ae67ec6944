// The plots of the Residuals and Linearised view windows, from the Fit comparison's record.
#pragma once

#include "platform/handles.h"

#include <string>

inline constexpr colour residual_colour = rgb(0, 0, 255); // the stems, their ends, the points
inline constexpr colour plane_line_colour = rgb(220, 60, 0);

// The line of the model, the row of keys, and below them the stems of model (a row of the
// comparison) from the zero line, in a frame numbered on both axes.
void paint_residuals(context_handle dc, window_handle window, int model, const std::string& keys);
// The line of the plane (a LinearPlane), the row of keys, the points the plane cannot take one
// a line, and the plane's frame with its axes named and numbered, the points and the line.
void paint_linearised_view(context_handle dc, window_handle window, int plane,
                           const std::string& keys);
