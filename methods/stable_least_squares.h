// Least-squares lines and parabolas computed the stable way, for the check of the fits.
//
// The fits' closed forms work with sums of powers of x, which cancel each other when the points
// lie far from x = 0 compared with their spread (years, offsets of 10^6, x close together): the
// coefficients then lose their digits before anything is written. Here t is shifted to the
// points' mean and scaled to [-1, 1], so that the columns 1, u, u^2 are far from parallel, and
// the problem is solved by Householder reflections (an orthogonal method, which never forms
// the normal equations) in double-double arithmetic (methods/double_double.h), which gives
// the same digits on every machine. The t and the v are first scaled by powers of two to
// about 1, so that no sum of them leaves the double's range.
#pragma once

#include "methods/data_points.h"
#include "methods/double_double.h"

// The fitted polynomial v = c[0] + c[1] t (+ c[2] t^2), and its value at each point computed
// about the mean, where it keeps all its digits.
struct StablePolynomial {
    DoubleDouble c[3];
    DoubleDouble value[point_table_size];
};

// Fits v against t over n points (2 .. 260) with degree 1 or 2. False when the points do not
// fix the polynomial (fewer different t than coefficients, or numbers that are not finite).
bool fit_stable_polynomial(const DoubleDouble* t, const DoubleDouble* v, int n, int degree,
                           StablePolynomial& fit);
