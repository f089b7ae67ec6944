// Polynomial interpolation of the work table's points.
//
// The degree is chosen from the points themselves: the order whose divided differences vary
// least. The result is written three ways: newton_text (Newton's form, shown), result_text (the
// simplified polynomial, which becomes the function) and degree_text.
#pragma once

#include "methods/data_points.h"
#include "methods/method_message.h"
#include "methods/result_check.h"
#include "methods/result_texts.h"

#include <vector>

// What one interpolation computed on its way: the points, the divided differences of every
// order it reached with their spread, the degree it chose from them, and its two texts.
struct InterpolationDetails {
    int points;                 // N
    double x[point_table_size]; // the points as they came in
    double y[point_table_size];
    int orders;                        // orders computed: 1 .. orders
    std::vector<double> differences;   // order k's N - k values, orders one after another
    double spread[point_table_size];   // spread[k] of order k, k = 1 .. orders
    int degree;                        // the order chosen
    char newton[newton_text_capacity]; // newton_text
    char polynomial[text_capacity];    // result_text; after a refusal, the text that missed
    ResultCheck check;                 // the simplified polynomial's check at the points
    const MethodMessage* refused;      // null, or the check's refusal of every text tried
    // Order k's divided difference at point i, i = 0 .. N - k - 1.
    double difference(int k, int i) const;
};

// Interpolates points 0 .. last of the work table; y0 is the y of point 0, which the caller
// passes because the divided differences overwrite the table's y values. Points that share an
// x, fewer than 2 points, numbers too large for the arithmetic, and a coefficient too long to be
// written in a function's text are refused with a message and leave the three texts empty. The
// simplified polynomial must pass through the points as the evaluator reads it (result_check.h):
// it is written with more decimals or from the stable expansion where ten decimals miss, and
// refused where no text of 259 characters passes. Shows nothing: the caller opens the result
// dialog unless it derives quietly. When details is given, a successful run fills it, and so
// does a refusal by the check after a text was evaluated (result_checked()), with refused set.
MethodOutcome interpolate_points(double y0, InterpolationDetails* details = nullptr);

// The messages interpolation hands back, all with the caption "Error!". The last three are
// the check's refusals: points far from x = 0, a text that misses, and no room for every term.
enum class InterpolationMessage {
    same_x,
    too_few_points,
    too_large,
    too_long,
    far_from_zero,
    imprecise,
    no_room,
    count
};
const MethodMessage& interpolation_message(InterpolationMessage which);
