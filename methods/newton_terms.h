// An interpolated function's Newton form taken apart, for its graph window: the partial sums
// P_0, P_1, ..., P_n, each the form cut after one more term. They come from the function's saved
// points by interpolation's own degree choice, so that P_n is the polynomial the function holds
// and P_k passes through the first k + 1 points.
#pragma once

#include "methods/data_points.h"
#include "methods/newton_form.h"

#include <string>

struct NewtonTerms {
    bool ready = false;            // false when the interpolation refuses the points
    NewtonPolynomial polynomial{}; // its x points into xs
    double xs[point_table_size]{};
    double low = 0, high = 0; // the smallest and the largest x of the points

    NewtonTerms() = default;
    NewtonTerms(const NewtonTerms&) = delete; // polynomial.x points into this record
    NewtonTerms& operator=(const NewtonTerms&) = delete;
};

// Takes the Newton form of the interpolation of points 0 .. last of the set.
void take_newton_terms(const EntryPoints& points, NewtonTerms& terms);

// The order k held within 0 .. the degree.
int newton_order_within(const NewtonTerms& terms, int k);

// "degree 3 of 5: P_3(x) = " and the Newton form's first four terms, written as the
// interpolation writes the whole form.
std::string newton_terms_legend(const NewtonTerms& terms, int k);
