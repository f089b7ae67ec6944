// Sums and squares scaled by a power of two where they leave the double range.
#include "methods/scaled_sums.h"

#include <cfloat>
#include <cmath>

namespace {

// The binary exponent e of the largest |d|, so that every d / 2^e lies within (-1, 1).
template <typename Difference>
int largest_exponent(int n, Difference d) {
    double largest = 0.0;
    for (int i = 0; i < n; ++i) largest = std::fmax(largest, std::fabs(d(i)));
    int e = 0;
    std::frexp(largest, &e);
    return e;
}

// The sum of the squares of a[i] - b(i): plain where that holds, else scaled by the largest
// difference (of the halves of a[i] and b(i), where a difference of finite values overflows).
template <typename Other>
SquareSum squares_of_differences(const double* a, Other b, int n) {
    double plain = 0.0;
    bool finite = true, differ = false, overflow = false;
    for (int i = 0; i < n; ++i) {
        const double d = a[i] - b(i);
        plain += std::pow(d, 2.0);
        finite = finite && std::isfinite(a[i]) && std::isfinite(b(i));
        differ = differ || d != 0.0;
        overflow = overflow || !std::isfinite(d);
    }
    const bool in_range = std::isfinite(plain) && (plain >= DBL_MIN || !differ);
    if (in_range || !finite) return {plain, 0};
    // Halving is exact for values large enough to overflow a difference.
    const int halved = overflow ? 1 : 0;
    const auto difference = [&](int i) {
        return std::ldexp(a[i], -halved) - std::ldexp(b(i), -halved);
    };
    const int e = largest_exponent(n, difference);
    double scaled = 0.0;
    for (int i = 0; i < n; ++i) scaled += std::pow(std::ldexp(difference(i), -e), 2.0);
    return {scaled, e + halved};
}

} // namespace

double mean_of(const double* v, int n) {
    double sum = 0.0;
    bool finite = true;
    for (int i = 0; i < n; ++i) {
        sum += v[i];
        finite = finite && std::isfinite(v[i]);
    }
    if (std::isfinite(sum) || !finite) return sum / n;
    const int e = largest_exponent(n, [v](int i) { return v[i]; });
    double scaled = 0.0;
    for (int i = 0; i < n; ++i) scaled += std::ldexp(v[i], -e);
    return std::ldexp(scaled / n, e);
}

SquareSum squared_differences(const double* a, const double* b, int n) {
    return squares_of_differences(
        a, [b](int i) { return b[i]; }, n);
}

SquareSum squared_deviations(const double* a, double mean, int n) {
    return squares_of_differences(
        a, [mean](int) { return mean; }, n);
}

double root_mean_square(const SquareSum& s, int m) {
    const double root = std::sqrt(s.sum / m);
    if (s.scale == 0) return root;
    // The root of squares of differences below 2^scale is below 2^scale; a rounding above it
    // (where 2^scale itself passes the largest double) is cut back to the largest double.
    return std::fmin(std::ldexp(root, s.scale), DBL_MAX);
}

double spread_of(const double* v, int n) {
    return root_mean_square(squared_deviations(v, mean_of(v, n), n), n);
}

double ratio_of(const SquareSum& s, const SquareSum& t) {
    return std::ldexp(s.sum / t.sum, 2 * (s.scale - t.scale));
}

double value_of(const SquareSum& s) {
    return s.scale == 0 ? s.sum : std::ldexp(s.sum, 2 * s.scale);
}

bool beyond_doubles(const SquareSum& s) {
    if (s.scale == 0 || s.sum == 0.0) return false;
    const double value = value_of(s);
    return !std::isfinite(value) || value < DBL_MIN;
}
