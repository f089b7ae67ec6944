// Means, spreads and sums of squares of values at the ends of the double range.
//
// The methods add values and the squares of their differences as they are, and so they stay,
// to the bit, wherever that arithmetic holds. Where it does not (a sum that overflows, squares
// that overflow above about 1e154 or vanish below about 1e-154), the differences are scaled by
// the power of two of the largest of them first, and the result is scaled back, or kept with its
// scale where no double can hold it: a spread of finite values is then always finite, and a
// sum of squares too small or too large for a double is still known.
#pragma once

// The mean of v[0 .. n-1]: their sum in order, divided by n; scaled where that sum overflows
// although every value is finite.
double mean_of(const double* v, int n);

// A sum of squares as sum × 4^scale. scale is 0 where the squares add up in range: sum is then
// the plain sum of pow(difference, 2) in order.
struct SquareSum {
    double sum;
    int scale;
};

// The sum of (a[i] - b[i])^2, and of (a[i] - mean)^2. A value that is not finite gives the
// plain sum.
SquareSum squared_differences(const double* a, const double* b, int n);
SquareSum squared_deviations(const double* a, double mean, int n);

// sqrt(s / m), the root of a mean square: finite whenever s is a sum of finite squares.
double root_mean_square(const SquareSum& s, int m);

// The population standard deviation of v[0 .. n-1]: root_mean_square of the deviations from
// mean_of, which is the plain arithmetic to the bit wherever that holds.
double spread_of(const double* v, int n);

// s / t, where both may lie beyond the doubles (t not 0).
double ratio_of(const SquareSum& s, const SquareSum& t);

// The value of s: 0 or infinity where no double holds it (beyond_doubles).
double value_of(const SquareSum& s);
// True when s is a positive sum that no double holds: too small to tell from 0, or above the
// largest double.
bool beyond_doubles(const SquareSum& s);
