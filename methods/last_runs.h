// The last run of each method that the user started, as its Show window presents it. The
// routines of interpolation, Simpson and RK-4 fill their records while they compute (they are
// handed the record); the fit comparison is filled by compare_fits, which runs the five fits
// and the best-fit choice on the approximation's points. Nothing here computes anything.
#pragma once

#include "base/fixed_text.h"
#include "methods/fit_comparison.h"
#include "methods/interpolation.h"
#include "methods/runge_kutta.h"
#include "methods/simpson.h"

#include <cstdint>

struct LastRuns {
    bool approximated = false;
    FitComparison fits; // the models compared over the points of the last approximation

    bool interpolated = false;
    std::int16_t interpolation_function = 0; // 0 f1, 1 f2
    InterpolationDetails interpolation;

    bool integrated = false;
    char integrated_formula[text_capacity] = {}; // the function's text at the time
    SimpsonDetails integration{};

    bool solved = false;
    char solved_formula[text_capacity] = {};
    Rk4Solution solution;
};

extern LastRuns last_runs;
