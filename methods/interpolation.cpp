// The degree choice by divided differences, and the three result texts.
#include "methods/interpolation.h"

#include "methods/data_points.h"
#include "methods/newton_form.h"
#include "methods/result_texts.h"
#include "methods/scaled_sums.h"
#include "methods/simplified_polynomial.h"

#include <cmath>
#include <iterator>
#include <utility>

namespace {

const MethodMessage messages[] = {
    // InterpolationMessage order
    {"You can't have two points with the same x coordinate!", error_caption},
    {"An interpolation needs at least 2 points.", error_caption},
    {"The points' values are too large: the polynomial's coefficients overflow.", error_caption},
    {"The polynomial's coefficients are too large to be written as a formula.", error_caption},
};
static_assert(std::size(messages) == static_cast<std::size_t>(InterpolationMessage::count));

MethodOutcome refuse(InterpolationMessage which) {
    clear_result_texts();
    return {false, &interpolation_message(which)};
}

bool all_finite(int n, double y0) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(point_table.x[i]) || !std::isfinite(point_table.y[i])) return false;
    return std::isfinite(y0);
}

// Turns y[0 .. n-k-1] into the divided differences of order k (from those of order k - 1) and
// returns their population standard deviation, finite whenever the differences are (scaled
// where their squares would overflow or vanish).
double next_differences(const double* x, double* y, int n, int k) {
    for (int j = 1; j <= n - k; ++j) y[j - 1] = (y[j] - y[j - 1]) / (x[j - 1 + k] - x[j - 1]);
    return spread_of(y, n - k);
}

// Keeps order k's differences and spread in the details.
void keep_order(InterpolationDetails* details, int n, int k, double spread) {
    if (details == nullptr) return;
    details->orders = k;
    details->spread[k] = spread;
    details->differences.insert(details->differences.end(), point_table.y, point_table.y + n - k);
}

// Computes the coefficients order by order and keeps the degree whose differences vary least;
// ties keep the lower order, and the search ends at the first order with equal differences.
// When no order varies less than 1e10 the highest order computed is taken.
void choose_degree(NewtonPolynomial& polynomial, int n, InterpolationDetails* details) {
    double best_spread = 1e10;
    double spread = 1.0;
    int k = 1;
    polynomial.degree = 0;
    for (; k < n && spread != 0.0; ++k) {
        spread = next_differences(point_table.x, point_table.y, n, k);
        keep_order(details, n, k, spread);
        polynomial.c[k] = point_table.y[0];
        if (spread < best_spread) {
            best_spread = spread;
            polynomial.degree = k;
        }
    }
    if (polynomial.degree == 0) polynomial.degree = k - 1;
}

bool finite_newton_form(const NewtonPolynomial& polynomial) {
    for (int t = 1; t <= polynomial.degree; ++t)
        if (!std::isfinite(polynomial.c[t])) return false;
    return true;
}

// The points as the divided differences start from them.
void start_details(InterpolationDetails* details, int n) {
    if (details == nullptr) return;
    details->points = n;
    details->orders = 0;
    details->differences.clear();
    for (int i = 0; i < n; ++i) {
        details->x[i] = point_table.x[i];
        details->y[i] = point_table.y[i];
    }
}

void finish_details(InterpolationDetails* details, int degree) {
    if (details == nullptr) return;
    details->degree = degree;
    copy_text(details->newton, newton_text);
    copy_text(details->polynomial, result_text);
}

} // namespace

double InterpolationDetails::difference(int k, int i) const {
    std::size_t start = 0;
    for (int order = 1; order < k; ++order) start += static_cast<std::size_t>(points - order);
    return differences[start + static_cast<std::size_t>(i)];
}

const MethodMessage& interpolation_message(InterpolationMessage which) {
    return messages[static_cast<int>(which)];
}

MethodOutcome interpolate_points(double y0, InterpolationDetails* details) {
    int n = point_count();
    if (n < 2) return refuse(InterpolationMessage::too_few_points);
    if (any_shared_x(point_table.x, n)) return refuse(InterpolationMessage::same_x);
    if (!all_finite(n, y0)) return refuse(InterpolationMessage::too_large);
    static NewtonPolynomial polynomial;
    polynomial.x = point_table.x;
    polynomial.y0 = y0;
    static InterpolationDetails working;
    InterpolationDetails* kept = details ? &working : nullptr; // filled only by a success
    start_details(kept, n);
    choose_degree(polynomial, n, kept);
    PowerCoefficients powers = expand_newton_form(polynomial);
    if (!finite_newton_form(polynomial) || !finite_coefficients(powers))
        return refuse(InterpolationMessage::too_large);
    if (!write_simplified_polynomial(powers)) return refuse(InterpolationMessage::too_long);
    write_newton_text(polynomial);
    format_text(degree_text, sizeof degree_text, "%d", polynomial.degree);
    finish_details(kept, polynomial.degree);
    if (details) std::swap(*details, working);
    return {true, nullptr};
}
