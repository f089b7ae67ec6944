// The rules every fuzz target checks about a function slot, whatever put the text there.
//
// - check_syntax leaves 0, 1 or 2 and does not touch eval_result;
// - a text it accepts evaluates to a code from 0 to 6 only, a text it rejects never to 0;
// - a failed evaluation leaves eval_result as it was, bit for bit;
// - evaluate_function_reference gives evaluate_function's code and result, bit for bit;
// - evaluate_function_batch gives each point of a batch (of odd sizes, past a chunk, with an
//   array of y and with one y) what evaluate_function one point at a time gives, bit for bit,
//   and leaves the same eval_x, eval_y, eval_result and EvalError; so does
//   evaluate_function_batch_until_error for the points up to the first failed one;
// - a second reading of the language written apart (reference_formula.h) agrees with the check
//   and, for formulas, with the evaluation, wherever it can judge.
#pragma once

#include <cstddef>
#include <cstdint>

struct Point {
    double x, y;
};

// Checks slot k (0 or 1) of function_slots at the given points and at a fixed set of awkward
// ones (zero, signed zeros, huge, subnormal, infinities and NaNs of both signs, pi/2); aborts
// with a report at the first broken rule.
void check_function_slot(std::int16_t k, const Point* points, std::size_t count);
