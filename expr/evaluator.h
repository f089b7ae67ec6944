// The evaluator: the value of f1 or f2 at a point, by parsing the slot's text anew each time.
//
// Store the point into eval_x and eval_y, call evaluate_function with the slot index, test
// EvalError, and read eval_result only when it is 0. An evaluation allocates nothing: it works in
// parse_buffer and on the parse's fixed stack.
#pragma once

#include "expr/eval_error.h"

#include <cstdint>

// The point at which the function is evaluated; the evaluator only reads them.
extern double eval_x;
extern double eval_y;
// The value of the last evaluation that succeeded; a failed one leaves it as it was.
extern double eval_result;

// Evaluates slot k (0 = f1, 1 = f2) of function_slots. EvalError: 0 on success, 1 to 6 for an
// arithmetic error (see eval_error.h), 8 or 9 for a text that is not a formula.
void evaluate_function(std::int16_t k);

// The value of production p from the values beside its right-hand side, with the tests of the
// arithmetic in their order. On an error sets EvalError and returns false. The start production
// yields the value of the whole formula; storing it is the caller's business.
bool production_value(int p, const double* operands, double& value);

// The power a ** b with its tests: a negative base needs a whole exponent, 0 needs a positive
// one, and a result equal to HUGE_VAL is an overflow.
bool power_value(double a, double b, double& value);
