// The six functions of the formula language: what each computes and which arguments it refuses.
//
// The evaluating parse and the compiled programs both read this table, so that a function's
// value and its domain test are written down once.
#pragma once

#include "expr/eval_error.h"
#include "expr/grammar.h"

#include <cmath>
#include <cstdint>

enum class Domain : std::uint8_t { any, positive, not_negative };

struct MathFunction {
    TokenKind name;
    double (*compute)(double);
    Domain domain;
    std::int16_t code; // the error of an argument outside the domain
};

inline constexpr MathFunction math_functions[] = {
    {TokenKind::SIN, [](double a) { return std::sin(a); }, Domain::any, 0},
    {TokenKind::COS, [](double a) { return std::cos(a); }, Domain::any, 0},
    {TokenKind::TAN, [](double a) { return std::tan(a); }, Domain::any, 0},
    {TokenKind::LOG, [](double a) { return std::log10(a); }, Domain::positive, log_domain_code},
    {TokenKind::LN, [](double a) { return std::log(a); }, Domain::positive, ln_domain_code},
    {TokenKind::SQR, [](double a) { return std::sqrt(a); }, Domain::not_negative, sqr_domain_code},
};
inline constexpr int math_function_count = sizeof math_functions / sizeof math_functions[0];

// marker: math_functions needs a row for every entry of function_names (grammar.h)
constexpr int math_function_row(Symbol name) {
    for (int row = 0; row < math_function_count; ++row) {
        if (Symbol(math_functions[row].name) == name) return row;
    }
    return -1;
}

constexpr bool every_function_name_has_a_row() {
    for (TokenKind name : function_names) {
        if (math_function_row(name) < 0) return false;
    }
    return true;
}
static_assert(every_function_name_has_a_row());

// True when the function refuses the argument a. NaN passes every test, as the comparisons say.
constexpr bool outside(Domain d, double a) {
    return (d == Domain::positive && a <= 0) || (d == Domain::not_negative && a < 0);
}
