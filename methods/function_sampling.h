// Equally spaced samples of a function, as the points of an interpolation.
#pragma once

#include "methods/method_message.h"

#include <cstdint>

struct SampleOutcome {
    bool sampled;                 // points 0 .. n are in the work table and function k's set
    double y0;                    // the value at the first bound, for interpolate_points
    const MethodMessage* message; // a refused n; null after an evaluation error, whose code is
                                  // left in EvalError for show_eval_error
};

// Evaluates function k at n + 1 points from `from` to `to` with y = 0: the step is added to a
// running x, and the last point is exactly `to`. n must be 1 .. 10. At the first evaluation
// error sampling stops and function k's saved set keeps the points it had before, so that its
// marks and a later drag still belong to its current text.
SampleOutcome sample_function_points(std::int16_t k, int n, double from, double to);

// "The n value must be between 1 and 10", caption "Error!".
const MethodMessage& sample_count_message();
