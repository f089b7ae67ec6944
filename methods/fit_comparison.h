// The five models side by side for one set of points: what each fit writes for them, the
// measure that the best-fit choice gives each model, and how closely each formula, as written,
// follows the points.
//
// Nothing here fits or measures by itself: the comparison runs the fits and the best-fit choice
// on the work table and keeps what they produced, then evaluates each formula text with the
// program's own evaluator at the points.
#pragma once

#include "base/fixed_text.h"
#include "methods/best_fit.h"
#include "methods/data_points.h"
#include "methods/result_check.h"

#include <cstdint>

// How closely a formula follows points: SSE = sum of (y - f(x))^2, and R^2 = 1 - SSE / sum of
// (y - mean of y)^2. Both sums are scaled where their squares would vanish or overflow
// (methods/scaled_sums.h), so that R^2 and the SSE of tiny or huge values are what they are.
struct FitQuality {
    bool evaluated;  // false when the formula fails at a point (failed_x, failed_code)
    double sse;      // when evaluated: SSE = sse × 4^sse_scale
    int sse_scale;   // 0 unless no double holds the SSE as it adds up
    bool r2_defined; // false when every y is the same: the sum of squares about the mean is 0
    double r2;       // when evaluated and r2_defined
    double failed_x; // where the formula could not be evaluated
    std::int16_t failed_code; // the evaluator's code there
};

// Evaluates formula (a formula text, at y = 0) at the n points x, y. Leaves the evaluator's
// shared values (eval_x, eval_y, eval_result, EvalError) as it found them.
FitQuality fit_quality(const char* formula, const double* x, const double* y, int n);

// The order of the rows: straight line, rational, parabola, exponential, power.
inline constexpr int compared_models = 5;

// The row of the model that an ApproxKind (1 .. 5) names; -1 for any other value.
int compared_row(std::int16_t approx_kind);

struct ComparedModel {
    const char* name;            // "straight line", ...
    bool fitted;                 // the fit wrote a formula
    char formula[text_capacity]; // the formula, or the fit's reason for none
    double measure;              // the best-fit measure; unmeasured when it does not apply
    const char* measure_reason;  // why it does not apply, in the choice's words, or null
    FitQuality quality;          // of the formula, when fitted
    ResultCheck check;           // the fit's check of its formula: the largest miss at the points
    bool chosen;                 // the best-fit choice fits this model for these points
};

struct FitComparison {
    int points;                 // n
    double x[point_table_size]; // the points
    double y[point_table_size];
    std::int16_t function; // 0 f1, 1 f2: the function the approximation was for
    std::int16_t asked;    // the ApproxKind asked for: 0 the best-looking, 1 .. 5
    ComparedModel models[compared_models];
};

// Compares the models over the n points of the work table. result_text is left as it was.
void compare_fits(FitComparison& comparison, int n, std::int16_t function, std::int16_t asked);
