// The windows "Residuals" and "Linearised view" of the last approximation, each showing one
// model of the Fit comparison at a time.
//
// Residuals: the residual y - f(x) of the model's formula as written at each point, as a stem
// from the zero line, the axes numbered; keys 1 to 5 (or the system menu) choose the model in the
// Fit comparison's order. Linearised view: for the exponential, power and rational models, the
// points in the plane where the fit is a straight line, with that line; keys 3, 4 and 5 choose
// the model (the approximation's own numbers for them). Above each plot a line says what it
// shows with the Fit comparison's numbers. Ctrl+C copies the numbers drawn as a table.
#pragma once

#include "platform/handles.h"

enum class FitView { residuals, linearised };

// Creates the window, owned by owner, showing the model that the approximation asked for (or
// that the best-fit choice took); none when it cannot be created.
window_handle create_fit_view_window(FitView which, window_handle owner, int x, int y, int width,
                                     int height);
// The window shows the last approximation again, the model it shows kept.
void follow_fit_view_window(window_handle window);
