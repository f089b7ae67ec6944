// Expansion of the Newton form and the text of the simplified polynomial.
#include "methods/simplified_polynomial.h"

#include "methods/double_double.h"
#include "methods/result_texts.h"
#include "methods/strip_zeros.h"

#include <cmath>
#include <cstring>

namespace {

// Working arrays of the expansion: E and F the elementary symmetric sums of x0 .. xi before and
// after step i, P and Q the coefficients before and after it.
struct Expansion {
    double e[expansion_size];
    double f[expansion_size];
    double p[expansion_size];
    double q[expansion_size];
};

// F[j] is the symmetric sum of order j + 1 of x0 .. xi, from those of x0 .. xi-1 in E.
void next_symmetric_sums(Expansion& w, const double* x, int i) {
    if (i == 0) {
        w.f[0] = x[0];
        w.p[0] = 0.0;
        return;
    }
    w.f[0] = x[i] + w.e[1];
    w.f[1] = x[i] * w.e[1] + w.e[2];
    for (int j = 2; j <= i - 1; ++j) w.f[j] = x[i] * w.e[j] + w.e[j + 1];
    w.f[i] = x[i] * w.e[i];
}

// Adds the term c[i+1] (x - x0) .. (x - xi) to the coefficients.
void add_newton_term(Expansion& w, double c, int i) {
    w.q[0] = c;
    for (int j = 1; j <= i + 1; ++j) w.q[j] = std::pow(-1.0, j) * c * w.f[j - 1] + w.p[j - 1];
    for (int j = 0; j <= i + 1; ++j) {
        w.p[j] = w.q[j];
        w.e[j + 1] = w.f[j];
    }
}

// Writes the term of power p with coefficient b and returns its length; term has room for the
// term of any finite coefficient.
std::size_t format_term(char* term, std::size_t size, int p, double b, int decimals) {
    char s[decimal_text_capacity + 2] = "+";
    if (p == 0 || !is_one(b, decimals)) {
        strip_zeros(s, sizeof s, NumberStyle::sign, b, decimals);
        if (p != 0) append_text(s, "*");
    }
    if (p == 1) return format_text(term, size, "%sx ", s);
    if (p == 0) return copy_text(term, size, s);
    return format_text(term, size, "%sx**%d ", s, p);
}

} // namespace

PowerCoefficients expand_newton_form(const NewtonPolynomial& polynomial) {
    static Expansion w; // 8 KB of working arrays: kept off the stack
    w.e[2] = 0.0;
    for (int i = 0; i < polynomial.degree; ++i) {
        next_symmetric_sums(w, polynomial.x, i);
        add_newton_term(w, polynomial.c[i + 1], i);
    }
    w.p[polynomial.degree] += polynomial.y0;
    PowerCoefficients result;
    result.degree = polynomial.degree;
    for (int m = 0; m <= polynomial.degree; ++m) result.p[m] = w.p[m];
    return result;
}

bool finite_coefficients(const PowerCoefficients& coefficients) {
    for (int m = 0; m <= coefficients.degree; ++m)
        if (!std::isfinite(coefficients.p[m])) return false;
    return true;
}

Writing write_simplified_polynomial(const PowerCoefficients& coefficients, int decimals,
                                    char (&text)[text_capacity]) {
    text[0] = '\0';
    std::size_t used = 0;
    bool too_long = false;
    for (int m = 0; m <= coefficients.degree; ++m) {
        double b = coefficients.p[m];
        if (!std::isfinite(b)) return Writing::unwritable;
        if (is_negligible(b, decimals)) continue;
        char term[decimal_text_capacity + 16];
        const std::size_t length =
            format_term(term, sizeof term, coefficients.degree - m, b, decimals);
        if (length >= text_capacity) return Writing::unwritable;
        used += length;
        if (used >= text_capacity)
            too_long = true;
        else
            append_text(text, term);
    }
    if (too_long) return Writing::too_long;
    if (text[0] == '\0') copy_text(text, "0");
    return Writing::written;
}

namespace {

// Multiplies the polynomial q (q[j] the coefficient of t^j, j = 0 .. degree) by (t - a) and
// adds c: one step of Horner's scheme on polynomials.
void times_t_minus(DoubleDouble* q, int& degree, const DoubleDouble& a, const DoubleDouble& c) {
    q[degree + 1] = q[degree];
    for (int j = degree; j >= 1; --j) q[j] = q[j - 1] - a * q[j];
    q[0] = c - a * q[0];
    ++degree;
}

} // namespace

bool expand_stably(const double* x, const double* y, int n, int degree,
                   PowerCoefficients& coefficients) {
    if (degree < 1 || degree >= n || n > point_table_size) return false;
    // x and y scaled by powers of two to about 1, so that no difference leaves the doubles
    static DoubleDouble xs[point_table_size], t[point_table_size], d[point_table_size];
    for (int i = 0; i < n; ++i) xs[i] = x[i];
    for (int i = 0; i <= degree; ++i) d[i] = y[i];
    const int ex = exponent_of_largest(xs, n), ey = exponent_of_largest(d, degree + 1);
    DoubleDouble mean = 0.0;
    for (int i = 0; i < n; ++i) mean += scale_by_power_of_two(xs[i], ex);
    mean = mean / DoubleDouble(n);
    for (int i = 0; i <= degree; ++i) {
        t[i] = scale_by_power_of_two(xs[i], ex) - mean;
        d[i] = scale_by_power_of_two(d[i], ey);
    }
    // d[k] becomes the divided difference of points 0 .. k, the Newton coefficient of order k
    for (int k = 1; k <= degree; ++k)
        for (int j = degree; j >= k; --j) d[j] = (d[j] - d[j - 1]) / (t[j] - t[j - k]);
    // the Newton form in powers of t = x - mean, then in powers of x = t + mean
    static DoubleDouble in_t[expansion_size], in_x[expansion_size];
    int p = 0;
    in_t[0] = d[degree];
    for (int k = degree - 1; k >= 0; --k) times_t_minus(in_t, p, t[k], d[k]);
    p = 0;
    in_x[0] = in_t[degree];
    for (int k = degree - 1; k >= 0; --k) times_t_minus(in_x, p, mean, in_t[k]);
    coefficients.degree = degree;
    for (int m = 0; m <= degree; ++m)
        coefficients.p[m] =
            to_double(scale_by_power_of_two(in_x[degree - m], (degree - m) * ex - ey));
    return finite_coefficients(coefficients);
}
