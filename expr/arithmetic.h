// The arithmetic of formula evaluation that the evaluating parse and the compiled programs share:
// the power with its tests, and sum and product with their operands in a fixed order.
//
// When both operands of a sum or a product are NaNs, the result is one of them, and which one
// depends on the order in which the machine instruction takes them. Compilers swap the operands
// of + and * freely, so the same a * b written in two places can give NaNs of different signs
// (nan and -nan show differently). The evaluating parse and the compiled programs both compute
// through these two functions, which always give the first operand's NaN in that case.
#pragma once

#include "expr/eval_error.h"

#include <cmath>
#include <cstdint>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

inline double sum(double a, double b) {
    asm("addsd %1, %0" : "+x"(a) : "x"(b));
    return a;
}

inline double product(double a, double b) {
    asm("mulsd %1, %0" : "+x"(a) : "x"(b));
    return a;
}

#else

inline double sum(double a, double b) {
    return std::isnan(a) && std::isnan(b) ? a + a : a + b;
}

inline double product(double a, double b) {
    return std::isnan(a) && std::isnan(b) ? a * a : a * b;
}

#endif

// The power a ** b with its tests: a negative base needs a whole exponent, 0 needs a positive
// one, and a result equal to HUGE_VAL is an overflow. code is 0 or the error's code.
struct Power {
    double value;
    std::int16_t code;
};

// With the test of b's fractional part made by the caller: b_fractional is what modf says of b,
// read for a negative base only, so that an exponent that many bases share is tested once.
inline Power power_of(double a, double b, bool b_fractional) {
    if (a < 0 && b_fractional) return {0, power_domain_code};
    if (a == 0 && b <= 0) return {0, power_domain_code};
    const double r = std::pow(a, b);
    if (r == HUGE_VAL) return {0, power_overflow_code};
    return {r, 0};
}

inline Power power_of(double a, double b) {
    double whole = 0;
    return power_of(a, b, a < 0 && std::modf(b, &whole) != 0);
}
