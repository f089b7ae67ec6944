// The interpolating polynomial expanded into powers of x: the formula that becomes the function.
#pragma once

#include "methods/newton_form.h"

// Room of the expansion arrays. The expansion writes one element past the highest degree of E,
// which a table of 260 points would otherwise overrun.
inline constexpr int expansion_size = point_table_size + 2;

// Coefficients in powers of x: p[m] belongs to x to the power degree - m, m = 0 .. degree.
struct PowerCoefficients {
    int degree;
    double p[expansion_size];
};

// Expands the Newton form term by term, with the running elementary symmetric sums of the
// abscissas, and adds y0 to the constant last.
PowerCoefficients expand_newton_form(const NewtonPolynomial& polynomial);

// True when every coefficient is a finite number.
bool finite_coefficients(const PowerCoefficients& coefficients);

// Writes the polynomial into result_text, highest power first: each term signed, "*" between
// coefficient and x, "**" for powers, coefficients below 1e-10 left out, a coefficient within
// 1e-10 of one written as its sign alone. A term that would take the text past 259 characters
// is left out; a text with no term reads "0". A term longer than a whole function text can never
// be written: then result_text is left empty and the answer is false, since any text without it
// would be a different polynomial. The coefficients must be finite.
bool write_simplified_polynomial(const PowerCoefficients& coefficients);
