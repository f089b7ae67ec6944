// The interpolating polynomial expanded into powers of x: the formula that becomes the function.
#pragma once

#include "base/fixed_text.h"
#include "methods/newton_form.h"
#include "methods/result_check.h"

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

// The same polynomial of the given degree computed the stable way, for points far from x = 0:
// the divided differences of points 0 .. degree and the expansion run in double-double
// arithmetic (methods/double_double.h, the same digits on every machine) on x shifted to the
// mean of the n points, where the powers do not cancel, and the shift is taken back last.
// False when a coefficient does not come out a finite double.
bool expand_stably(const double* x, const double* y, int n, int degree,
                   PowerCoefficients& coefficients);

// True when every coefficient is a finite number.
bool finite_coefficients(const PowerCoefficients& coefficients);

// Writes the polynomial into text, highest power first: each term signed, "*" between
// coefficient and x, "**" for powers, every coefficient with the given decimals, those below
// 10^-decimals left out, one within 10^-decimals of one written as its sign alone; a text with
// no term reads "0". Every other term is written: a text that would pass 259 characters is
// too long, and a term longer than a whole function text, or a coefficient that is not finite,
// can never be written.
Writing write_simplified_polynomial(const PowerCoefficients& coefficients, int decimals,
                                    char (&text)[text_capacity]);
