// The evaluating parse: the grammar's parse with a hook that computes each production's value
// the moment the production completes, so the first error met left to right ends the evaluation.
// It is the reference evaluator; the compiled programs (formula_program.h) replay what it does.
#include "expr/evaluator.h"

#include "expr/arithmetic.h"
#include "expr/function_store.h"
#include "expr/grammar.h"
#include "expr/math_functions.h"

#include <cmath>

double eval_x = 0;
double eval_y = 0;
double eval_result = 0;

namespace {

bool fail(std::int16_t code) {
    EvalError = code;
    return false;
}

// factor -> F argument: the argument is "( expr )", a number, x, y or pi. With pi the domain
// tests cannot fire and are not made.
bool apply_value(const Production& production, const double* operands, double& value) {
    const MathFunction& f = math_functions[math_function_row(production.rhs[0])];
    Symbol form = production.rhs[1];
    double a = operands[1];
    if (form == Symbol(TokenKind::LPAREN)) a = operands[2];
    if (form == Symbol(TokenKind::VAR_X)) a = eval_x;
    if (form == Symbol(TokenKind::VAR_Y)) a = eval_y;
    if (form != Symbol(TokenKind::PI) && outside(f.domain, a)) return fail(f.code);
    value = f.compute(a);
    return true;
}

// The power a ** b with its tests (power_of), reporting as production_value does.
bool power_value(double a, double b, double& value) {
    const Power power = power_of(a, b);
    if (power.code != 0) return fail(power.code);
    value = power.value;
    return true;
}

bool evaluation_hook(int p, const double* operands, double& value, void*) {
    if (!production_value(p, operands, value)) return false;
    if (p == start_production) eval_result = value;
    return true;
}

} // namespace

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
    case Operation::add: value = sum(a, operands[2]); return true;
    case Operation::subtract: value = a - operands[2]; return true;
    case Operation::multiply: value = product(a, operands[2]); return true;
    case Operation::divide:
        if (operands[2] == 0) return fail(division_by_zero_code); // also -0
        value = a / operands[2];
        return true;
    case Operation::raise: return power_value(a, operands[2], value);
    case Operation::apply: return apply_value(production, operands, value);
    }
    return fail(invalid_formula_code); // not reached: every operation has a case
}

void evaluate_function_reference(std::int16_t k) {
    copy_text(parse_buffer, k == 0 || k == 1 ? function_slots[k] : "");
    reset_scanner();
    EvalError = 0;
    if (parse_tokens(evaluation_hook, nullptr) == ParseOutcome::rejected) {
        // Only a text that skipped the syntax check gets here; its codes 1 and 2 would read as
        // arithmetic errors, so it gets codes of its own.
        EvalError = EvalError == lexical_error_code ? invalid_character_code : invalid_formula_code;
    }
}
