// Integration of a function by the composite Simpson rule.
//
// The number of steps is fixed in advance from the error bound of the rule, with the fourth
// derivative estimated from five equally spaced samples: (b - a)^5 max|f''''| / (180 N^4) must
// stay within the tolerance. The samples are summed as they are evaluated; none is kept.
#pragma once

#include "methods/method_message.h"
#include "methods/strip_zeros.h"

#include <cstdint>

// The most steps one integration takes, so that it ends within about a second: with the
// compiled evaluator a million evaluations of an 11-term polynomial of 200 characters take
// about 0.4 s, of a short formula such as sin(x)*x**2+3*x-1/(x+2) about 0.07 s.
inline constexpr double simpson_step_limit = 1000000;

enum class SimpsonStatus {
    integrated,      // steps_text and integral_text hold the results
    estimate_failed, // an evaluation of the estimate failed: EvalError holds its code
    sum_failed,      // steps_text holds N, then an evaluation of the sum failed: EvalError
    refused,         // the step count is beyond the limit or cannot be computed: message
};

struct SimpsonOutcome {
    SimpsonStatus status;
    double steps;                             // N
    double integral;                          // I
    char steps_text[32];                      // N as "%.0lf", for "Number of steps ="
    char integral_text[number_text_capacity]; // I by the strip_zeros rule, for "Integral = "
    const MethodMessage* message;             // when refused
};

// Integrates function k at y = 0 from `from` to `to` (they differ) within tol (above 0).
SimpsonOutcome integrate_simpson(std::int16_t k, double from, double to, double tol);

// The refusals, all with the caption "Error!": a step count beyond the limit; no estimate of
// the fourth derivative because the function's values are beyond the range of numbers, because
// the bounds are too close for five distinct estimate points, or because the interval's length
// is beyond that range.
enum class SimpsonMessage { too_many_steps, no_estimate, too_close, too_long, count };
const MethodMessage& simpson_message(SimpsonMessage which);
