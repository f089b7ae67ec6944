// The partial sums of the Newton form of a function's saved points.
#include "methods/newton_terms.h"

#include "methods/rerun.h"

#include <algorithm>

// Runs the interpolation again over a function's saved points and keeps its Newton coefficients
// and abscissas, from which the legend writes the partial sum of a chosen order. The other two
// functions read the record this one fills, and they test ready first because a refusal leaves the
// older values in it.
void take_newton_terms(const EntryPoints& points, NewtonTerms& terms) {
    static InterpolationDetails details; // kept between calls: a repaint takes the terms anew
    terms.ready = interpolate_again(points, details).done;
    if (!terms.ready) return;
    NewtonPolynomial& p = terms.polynomial;
    p.degree = details.degree;
    p.y0 = details.y[0];
    p.x = terms.xs;
    // The order k difference that starts at point 0 is the coefficient c_k; the constant term is
    // y0, so c[0] is not set here.
    for (int k = 1; k <= details.degree; ++k) p.c[k] = details.difference(k, 0);
    terms.low = terms.high = details.x[0];
    // Runs over all the points, not just the first degree + 1, so low and high also span points
    // that a lower degree leaves unused.
    for (int i = 0; i < details.points; ++i) {
        terms.xs[i] = details.x[i];
        terms.low = std::min(terms.low, details.x[i]);
        terms.high = std::max(terms.high, details.x[i]);
    }
}

int newton_order_within(const NewtonTerms& terms, int k) {
    // With degree 5, k = 7 gives 5 and k = -1 gives 0.
    return std::clamp(k, 0, terms.ready ? terms.polynomial.degree : 0);
}

std::string newton_terms_legend(const NewtonTerms& terms, int k) {
    if (!terms.ready) return "";
    const int order = newton_order_within(terms, k);
    char form[newton_text_capacity];
    write_newton_form(form, terms.polynomial, order);
    return "degree " + std::to_string(order) + " of " + std::to_string(terms.polynomial.degree) +
           ": P_" + std::to_string(order) + "(x) = " + form;
}
