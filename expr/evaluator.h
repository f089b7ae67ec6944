// The evaluator: the value of f1 or f2 at a point.
//
// Store the point into eval_x and eval_y, call evaluate_function with the slot index, test
// EvalError, and read eval_result only when it is 0; evaluate_at does the four in one call. The
// value is what the evaluating parse gives: every production computed the moment the parse
// completes it, the first error ending it all. evaluate_function gets it from a program compiled
// from the slot's text and kept while the text stays the same (slot_programs.h);
// evaluate_function_reference parses the text anew on every call and is the measure the
// programs are held to. Neither allocates anything.
#pragma once

#include "expr/eval_error.h"

#include <cstdint>

// The point at which the function is evaluated; the evaluator only reads them.
extern double eval_x;
extern double eval_y;
// The value of the last evaluation that succeeded; a failed one leaves it as it was.
extern double eval_result;

// Evaluates slot k (0 = f1, 1 = f2) of function_slots. EvalError: 0 on success, 1 to 6 for an
// arithmetic error (see eval_error.h), 8 or 9 for a text that is not a formula. Any other k
// evaluates the empty text.
void evaluate_function(std::int16_t k);

// What one evaluation gave: EvalError and eval_result as it left them.
struct Evaluation {
    std::int16_t code; // 0 on success
    double value;      // the value when code is 0; else the last value that succeeded
};

// The four steps of an evaluation in one call: stores (x, y) into eval_x and eval_y, evaluates
// slot k and reads EvalError and eval_result. The globals are left as evaluate_function leaves
// them, for whoever reads them afterwards.
inline Evaluation evaluate_at(std::int16_t k, double x, double y) {
    eval_x = x;
    eval_y = y;
    evaluate_function(k);
    return {EvalError, eval_result};
}

// The same by the evaluating parse itself: copies the text into parse_buffer and parses it.
void evaluate_function_reference(std::int16_t k);

// The value of production p from the values beside its right-hand side, with the tests of the
// arithmetic in their order. On an error sets EvalError and returns false. The start production
// yields the value of the whole formula; storing it is the caller's business.
bool production_value(int p, const double* operands, double& value);
