// Number texts of the result formulas: fixed point with ten decimals, trailing zeros removed.
//
// Interpolation and the fits write their coefficients with this rule, and so does the integral
// shown by the integration dialog: 2.5 stays 2.5, 3.0 becomes 3, and with a forced sign 7.0
// becomes +7. A result that ten decimals would not carry is written by the same rule with more.
// Any double is accepted; numbers far beyond 1e15 give long texts, which are cut to the
// destination buffer but never written past it.
#pragma once

#include <cstddef>

// The two formats of a number text: "%.10lf" and "%+.10lf".
enum class NumberStyle { plain, sign };

// Room for the longest fixed-point text of a double (DBL_MAX has 309 digits) and its NUL.
inline constexpr std::size_t number_text_capacity = 330;

// The decimals of a result's numbers, and the most that a number of a formula can have: "0."
// and 257 decimals fill a function's 259 characters. A result whose ten decimals lose the digits
// that matter is written with more (see result_check.h).
inline constexpr int result_decimals = 10;
inline constexpr int most_decimals = 257;
// Room for the longest text of a double with most_decimals decimals, sign and NUL included.
inline constexpr std::size_t decimal_text_capacity = 1 + 309 + 1 + most_decimals + 1;

// Writes value in the given style into dst (dst_size bytes), then removes trailing '0'
// characters after the decimal point and a final '.'. Returns the length of the whole stripped
// text, which is larger than what dst received when the text had to be cut.
std::size_t strip_zeros(char* dst, std::size_t dst_size, NumberStyle style, double value);
// The same with the given number of decimals (0 .. most_decimals) instead of ten.
std::size_t strip_zeros(char* dst, std::size_t dst_size, NumberStyle style, double value,
                        int decimals);

template <std::size_t N>
std::size_t strip_zeros(char (&dst)[N], NumberStyle style, double value) {
    return strip_zeros(dst, N, style, value);
}

// Turns a decimal comma into a point, should the process's numeric locale ever use one: the
// formula language and the table file know only the point.
void use_decimal_point(char* text);

// True when value is 1 within the ten decimals the texts show: a result formula then leaves the
// factor out ("x" rather than "1*x").
bool is_one(double value);
// The same tests for a formula written with the given decimals: one within 10^-decimals, and
// zero (a term left out) below 10^-decimals. With ten decimals they are the tests above.
bool is_one(double value, int decimals);
bool is_negligible(double value, int decimals);

// The fewest decimals (at most most_decimals) with which value's fixed-point text reads back as
// value itself: more decimals than these hold nothing of the double.
int decimals_held(double value);

// True when the stripped text of value can stand in a formula: a finite number whose digits fit
// a function's 259 characters (the scanner reads a number of any length whole; a sign in front
// is a separate token).
bool number_fits_formula(double value);
bool number_fits_formula(double value, int decimals);
