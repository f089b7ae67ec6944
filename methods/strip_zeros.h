// Number texts of the result formulas: fixed point with ten decimals, trailing zeros removed.
//
// Interpolation and the fits write their coefficients with this rule, and so does the integral
// shown by the integration dialog: 2.5 stays 2.5, 3.0 becomes 3, and with a forced sign 7.0
// becomes +7. Any double is accepted; numbers far beyond 1e15 give long texts, which are cut to
// the destination buffer but never written past it.
#pragma once

#include <cstddef>

// The two formats of a number text: "%.10lf" and "%+.10lf".
enum class NumberStyle { plain, sign };

// Room for the longest fixed-point text of a double (DBL_MAX has 309 digits) and its NUL.
inline constexpr std::size_t number_text_capacity = 330;

// Writes value in the given style into dst (dst_size bytes), then removes trailing '0'
// characters after the decimal point and a final '.'. Returns the length of the whole stripped
// text, which is larger than what dst received when the text had to be cut.
std::size_t strip_zeros(char* dst, std::size_t dst_size, NumberStyle style, double value);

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

// True when the stripped text of value can stand in a formula: a finite number whose digits fit
// a function's 259 characters (the scanner reads a number of any length whole; a sign in front
// is a separate token).
bool number_fits_formula(double value);
