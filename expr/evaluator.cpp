// The evaluating parse: the grammar's parse with a hook that computes each production's value
// the moment the production completes, so the first error met left to right ends the evaluation.
#include "expr/evaluator.h"

#include "app/function_store.h"
#include "expr/grammar.h"

#include <cmath>

double eval_x = 0;
double eval_y = 0;
double eval_result = 0;

namespace {

bool fail(std::int16_t code) {
    EvalError = code;
    return false;
}

enum class Domain : std::uint8_t { any, positive, not_negative };

struct MathFunction {
    TokenKind name;
    double (*compute)(double);
    Domain domain;
    std::int16_t code; // the error of an argument outside the domain
};

constexpr MathFunction math_functions[] = {
    {TokenKind::SIN, [](double a) { return std::sin(a); }, Domain::any, 0},
    {TokenKind::COS, [](double a) { return std::cos(a); }, Domain::any, 0},
    {TokenKind::TAN, [](double a) { return std::tan(a); }, Domain::any, 0},
    {TokenKind::LOG, [](double a) { return std::log10(a); }, Domain::positive, log_domain_code},
    {TokenKind::LN, [](double a) { return std::log(a); }, Domain::positive, ln_domain_code},
    {TokenKind::SQR, [](double a) { return std::sqrt(a); }, Domain::not_negative, sqr_domain_code},
};

// marker: math_functions needs a row for every entry of function_names (grammar.h)
constexpr bool every_function_name_has_a_row() {
    for (TokenKind name : function_names) {
        bool found = false;
        for (const MathFunction& f : math_functions) found = found || f.name == name;
        if (!found) return false;
    }
    return true;
}
static_assert(every_function_name_has_a_row());

const MathFunction& math_function(Symbol name) {
    for (const MathFunction& f : math_functions) {
        if (Symbol(f.name) == name) return f;
    }
    return math_functions[0]; // not reached: every function name has a row
}

bool outside(Domain d, double a) {
    return (d == Domain::positive && a <= 0) || (d == Domain::not_negative && a < 0);
}

// factor -> F argument: the argument is "( expr )", a number, x, y or pi. With pi the domain
// tests cannot fire and are not made.
bool apply_value(const Production& production, const double* operands, double& value) {
    const MathFunction& f = math_function(production.rhs[0]);
    Symbol form = production.rhs[1];
    double a = operands[1];
    if (form == Symbol(TokenKind::LPAREN)) a = operands[2];
    if (form == Symbol(TokenKind::VAR_X)) a = eval_x;
    if (form == Symbol(TokenKind::VAR_Y)) a = eval_y;
    if (form != Symbol(TokenKind::PI) && outside(f.domain, a)) return fail(f.code);
    value = f.compute(a);
    return true;
}

bool evaluation_hook(int p, const double* operands, double& value, void*) {
    if (!production_value(p, operands, value)) return false;
    if (p == start_production) eval_result = value;
    return true;
}

} // namespace

bool power_value(double a, double b, double& value) {
    double whole = 0;
    if (a < 0 && std::modf(b, &whole) != 0) return fail(power_domain_code);
    if (a == 0 && b <= 0) return fail(power_domain_code);
    double r = std::pow(a, b);
    if (r == HUGE_VAL) return fail(power_overflow_code);
    value = r;
    return true;
}

bool production_value(int p, const double* operands, double& value) {
    const Production& production = productions[p];
    const double a = operands[0];
    switch (production.operation) {
    case Operation::result:
    case Operation::first: value = a; return true;
    case Operation::second: value = operands[1]; return true;
    case Operation::negate: value = -operands[1]; return true;
    case Operation::read_x: value = eval_x; return true;
    case Operation::read_y: value = eval_y; return true;
    case Operation::add: value = a + operands[2]; return true;
    case Operation::subtract: value = a - operands[2]; return true;
    case Operation::multiply: value = a * operands[2]; return true;
    case Operation::divide:
        if (operands[2] == 0) return fail(division_by_zero_code); // also -0
        value = a / operands[2];
        return true;
    case Operation::raise: return power_value(a, operands[2], value);
    case Operation::apply: return apply_value(production, operands, value);
    }
    return fail(invalid_formula_code); // not reached: every operation has a case
}

void evaluate_function(std::int16_t k) {
    copy_text(parse_buffer, k == 0 || k == 1 ? function_slots[k] : "");
    reset_scanner();
    EvalError = 0;
    if (parse_tokens(evaluation_hook, nullptr) == ParseOutcome::rejected) {
        // Only a text that skipped the syntax check gets here; its codes 1 and 2 would read as
        // arithmetic errors, so it gets codes of its own.
        EvalError = EvalError == lexical_error_code ? invalid_character_code : invalid_formula_code;
    }
}
