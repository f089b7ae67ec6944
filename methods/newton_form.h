// The interpolating polynomial in Newton's form, and its text.
//
// y0 + c1 (x - x0) + c2 (x - x0)(x - x1) + ... up to the chosen degree: the form that the
// divided differences give directly. Interpolation builds it, then writes it as newton_text and
// expands it into powers of x for the simplified polynomial.
#pragma once

#include "methods/data_points.h"
#include "methods/result_texts.h"

struct NewtonPolynomial {
    int degree;                 // 1 .. number of points - 1
    double c[point_table_size]; // c[k], k = 1 .. degree: the divided difference of order k
    const double* x;            // the abscissas x0, x1, ... of the points
    double y0;                  // the value at x0
};

// Writes the Newton form into newton_text: terms joined by " + ", each a coefficient (none when
// it is exactly 1) and the product of its factors "(x)" or "(x-2)"; a term that would take the
// text past 499 characters is left out, and a text with no term reads "0".
void write_newton_text(const NewtonPolynomial& polynomial);

// The same text of the partial sum P_order: the terms of orders 0 .. order only (the whole form
// for order >= degree), written by the same rules into text.
void write_newton_form(char (&text)[newton_text_capacity], const NewtonPolynomial& polynomial,
                       int order);

// The value at x of the partial sum P_order = y0 + c1 (x - x0) + ... + c_order (x - x0) ...
// (x - x_{order-1}), the Newton form cut after order; the whole polynomial for order >= degree.
double newton_partial_sum(const NewtonPolynomial& polynomial, int order, double x);
