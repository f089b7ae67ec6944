// Polynomial interpolation of the work table's points.
//
// The degree is chosen from the points themselves: the order whose divided differences vary
// least. The result is written three ways: newton_text (Newton's form, shown), result_text (the
// simplified polynomial, which becomes the function) and degree_text.
#pragma once

#include "methods/method_message.h"

// Interpolates points 0 .. last of the work table; y0 is the y of point 0, which the caller
// passes because the divided differences overwrite the table's y values. Points that share an
// x, fewer than 2 points, numbers too large for the arithmetic, and a coefficient too long to be
// written in a function's text are refused with a message and leave the three texts empty. Shows
// nothing: the caller opens the result dialog unless it derives quietly.
MethodOutcome interpolate_points(double y0);

// The messages interpolation hands back, all with the caption "Error!".
enum class InterpolationMessage { same_x, too_few_points, too_large, too_long, count };
const MethodMessage& interpolation_message(InterpolationMessage which);
