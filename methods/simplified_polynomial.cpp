// Expansion of the Newton form and the text of the simplified polynomial.
#include "methods/simplified_polynomial.h"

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
std::size_t format_term(char* term, std::size_t size, int p, double b) {
    char s[number_text_capacity + 2] = "+";
    if (p == 0 || !is_one(b)) {
        strip_zeros(s, NumberStyle::sign, b);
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

bool write_simplified_polynomial(const PowerCoefficients& coefficients) {
    result_text[0] = '\0';
    for (int m = 0; m <= coefficients.degree; ++m) {
        double b = coefficients.p[m];
        if (std::fabs(b) < 1e-10) continue;
        char term[number_text_capacity + 16];
        const std::size_t length = format_term(term, sizeof term, coefficients.degree - m, b);
        if (length >= text_capacity) {
            result_text[0] = '\0';
            return false;
        }
        if (std::strlen(result_text) + length < text_capacity) append_text(result_text, term);
    }
    if (result_text[0] == '\0') copy_text(result_text, "0");
    return true;
}
