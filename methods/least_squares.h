// The five least-squares fits of the work table's points.
//
// Each fit computes its coefficients in closed form from sums over points 0 .. n - 1, taken in
// point order, and writes the fitted function into result_text as a formula of the program's
// language. Before it does, the formula is checked against the same model computed the stable
// way (stable_least_squares.h) at the points; a formula that misses is written with more
// decimals or from the stable coefficients, or refused (result_check.h). The fits show nothing:
// the caller shows a refusal's message, or opens the result dialog unless it derives quietly.
// A refusal leaves result_text empty.
#pragma once

#include "methods/method_message.h"

MethodOutcome fit_straight_line(int n); // y = m x + c
MethodOutcome fit_rational(int n);      // y = 1 / (a x + b), fitted as 1/y = a x + b
MethodOutcome fit_parabola(int n);      // y = a2 x^2 + a1 x + a0
MethodOutcome fit_exponential(int n);   // y = a b^x, fitted as ln y = ln a + x ln b
MethodOutcome fit_power(int n);         // y = a x^b, fitted as ln y = ln a + b ln x

// The messages of the fits, all with the caption "Error!".
enum class FitMessage {
    division_by_zero,  // a rational fit over a point with y = 0
    ln_domain,         // a logarithm of a value that is not positive
    same_x,            // every x equal: the closed form divides by zero
    parabola_x,        // fewer than three different x values for a parabola
    rational_constant, // the rational fit's denominator a x + b is 0 everywhere
    too_large,         // a coefficient overflows or has too many digits for a formula
    too_long,          // the formula would not fit a function's 259 characters
    point_count,       // fewer than 2 or more than 260 points
    far_from_zero,     // no text follows the fit at points far from x = 0 (result_check.h)
    imprecise,         // no text of 259 characters follows the fit at the points
    count
};
const MethodMessage& fit_message(FitMessage which);
