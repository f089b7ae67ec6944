// Sampling the current function into the work table.
#include "methods/function_sampling.h"

#include "expr/batch_evaluation.h"
#include "methods/data_points.h"

#include <cmath>

namespace {

const MethodMessage count_message = {"The n value must be between 1 and 10", error_caption};

// The most samples: n is at most 10.
constexpr int most_samples = 11;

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
    double xs[most_samples], ys[most_samples];
    std::int16_t codes[most_samples];
    xs[0] = from;
    for (int i = 1; i <= n - 1; ++i) xs[i] = xs[i - 1] + h;
    xs[n] = to;
    // evaluated in order up to the first error, which EvalError then holds
    const std::size_t evaluated = evaluate_function_batch_until_error(
        k, {xs, nullptr, 0.0, std::size_t(n) + 1}, ys, codes);
    for (std::size_t i = 0; i < evaluated && codes[i] == 0; ++i) {
        point_table.x[i] = xs[i];
        point_table.y[i] = ys[i];
    }
    if (codes[evaluated - 1] != 0) return {false, 0.0, nullptr};
    point_table.last = n;
    for (int i = 0; i <= n; ++i) store_entry_point(i, point_table.x[i], point_table.y[i], k);
    return {true, point_table.y[0], nullptr};
}
