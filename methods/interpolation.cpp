// The degree choice by divided differences, and the three result texts.
#include "methods/interpolation.h"

#include "methods/data_points.h"
#include "methods/newton_form.h"
#include "methods/result_check.h"
#include "methods/result_texts.h"
#include "methods/scaled_sums.h"
#include "methods/simplified_polynomial.h"
#include "methods/strip_zeros.h"

#include <algorithm>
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
    {"The points lie too far from x = 0 for the polynomial to pass through them. Shift x (for "
     "example use x - 1980 for years) and try again.",
     error_caption},
    {"The polynomial cannot be written closely enough in the 259 characters of a function to "
     "pass through the points. Use fewer points, or smaller numbers, and try again.",
     error_caption},
    {"The polynomial needs more than the 259 characters of a function: there is no room for "
     "all its terms. Use fewer points, or smaller numbers, and try again.",
     error_caption},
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

void finish_details(InterpolationDetails* details, int degree, const MethodMessage* refused) {
    if (details == nullptr) return;
    details->degree = degree;
    copy_text(details->newton, newton_text);
    details->check = last_result_check;
    details->refused = refused;
    const ResultCheck& r = last_result_check;
    copy_text(details->polynomial, !refused          ? result_text
                                   : r.first.checked ? r.first.text
                                                     : r.best.text);
}

// The polynomial's writing for the check's search: its coefficients with any decimals.
FormulaWriting writing_of(const PowerCoefficients& powers, bool stable) {
    int most = result_decimals;
    for (int m = 0; m <= powers.degree; ++m) most = std::max(most, decimals_held(powers.p[m]));
    return {[&powers](int decimals, char(&text)[text_capacity]) {
                return write_simplified_polynomial(powers, decimals, text);
            },
            most, stable};
}

bool same_coefficients(const PowerCoefficients& a, const PowerCoefficients& b) {
    return std::equal(a.p, a.p + a.degree + 1, b.p);
}

// The message of each reason why no text passed, in CheckRefusal order.
InterpolationMessage refusal_of_check(int n) {
    constexpr InterpolationMessage by_reason[] = {
        InterpolationMessage::far_from_zero, InterpolationMessage::imprecise,
        InterpolationMessage::no_room, InterpolationMessage::too_long};
    return by_reason[static_cast<int>(check_refusal(point_table.x, n))];
}

// Offers the first text of the polynomial that passes through the points: the coefficients
// of the Newton form's expansion, then those of the stable one.
bool offer_polynomial(const PowerCoefficients& powers, const double* y, int n) {
    static PowerCoefficients steady;
    FormulaWriting writings[2] = {writing_of(powers, false)};
    int count = 1;
    if (expand_stably(point_table.x, y, n, powers.degree, steady) &&
        !same_coefficients(powers, steady))
        writings[count++] = writing_of(steady, true);
    return offer_checked_text(writings, count, point_table.x, y, y, n);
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
    forget_result_check();
    int n = point_count();
    if (n < 2) return refuse(InterpolationMessage::too_few_points);
    if (any_shared_x(point_table.x, n)) return refuse(InterpolationMessage::same_x);
    if (!all_finite(n, y0)) return refuse(InterpolationMessage::too_large);
    static double y[point_table_size]; // the points' y: the differences overwrite the table's
    std::copy(point_table.y, point_table.y + n, y);
    y[0] = y0;
    static NewtonPolynomial polynomial;
    polynomial.x = point_table.x;
    polynomial.y0 = y0;
    static InterpolationDetails working;
    InterpolationDetails* kept = details ? &working : nullptr; // filled by a success or a miss
    start_details(kept, n);
    choose_degree(polynomial, n, kept);
    static PowerCoefficients powers;
    powers = expand_newton_form(polynomial);
    if (!finite_newton_form(polynomial) || !finite_coefficients(powers))
        return refuse(InterpolationMessage::too_large);
    const bool passed = offer_polynomial(powers, y, n);
    const MethodMessage* refused = passed ? nullptr : &interpolation_message(refusal_of_check(n));
    write_newton_text(polynomial);
    format_text(degree_text, sizeof degree_text, "%d", polynomial.degree);
    finish_details(kept, polynomial.degree, refused);
    if (details) std::swap(*details, working);
    if (refused) clear_result_texts();
    if (!passed && !result_checked()) return refuse(refusal_of_check(n)); // no text to check
    return {passed, refused};
}
