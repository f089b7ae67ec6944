// Sampling the current function into the work table.
#include "methods/function_sampling.h"

#include "expr/evaluator.h"
#include "methods/data_points.h"

#include <cmath>

namespace {

const MethodMessage count_message = {"The n value must be between 1 and 10", error_caption};

// Evaluates function k at (x, 0) into point i of the work table; false on an evaluation error.
bool sample_at(std::int16_t k, int i, double x) {
    const Evaluation f = evaluate_at(k, x, 0.0);
    if (f.code != 0) return false;
    point_table.x[i] = x;
    point_table.y[i] = f.value;
    return true;
}

// The step between samples. When the bounds are so far apart that their difference overflows
// (-1e308 to 1e308), each bound is divided first, so that the samples still lie between them
// instead of all at infinity.
double sample_step(double from, double to, int n) {
    const double h = (to - from) / n;
    return std::isfinite(h) ? h : to / n - from / n;
}

} // namespace

const MethodMessage& sample_count_message() {
    return count_message;
}

SampleOutcome sample_function_points(std::int16_t k, int n, double from, double to) {
    if (n < 1 || n > 10) return {false, 0.0, &count_message};
    const double h = sample_step(from, to, n);
    double x = from;
    if (!sample_at(k, 0, x)) return {false, 0.0, nullptr};
    for (int i = 1; i <= n - 1; ++i) {
        x += h;
        if (!sample_at(k, i, x)) return {false, 0.0, nullptr};
    }
    if (!sample_at(k, n, to)) return {false, 0.0, nullptr};
    point_table.last = n;
    for (int i = 0; i <= n; ++i) store_entry_point(i, point_table.x[i], point_table.y[i], k);
    return {true, point_table.y[0], nullptr};
}
