// The evaluator over many points at once: the value of f1 or f2 at each point of a batch.
//
// evaluate_function_batch gives for every point the value and code that evaluate_function gives
// there, bit for bit, and leaves eval_x, eval_y, eval_result and EvalError as evaluating the
// points one by one in order would have left them. It checks the slot's text once for the whole
// batch and runs each step of the compiled program over the points of a chunk at a time
// (batch_steps.h), which saves the cost of a call per point; it allocates nothing.
//
// For evaluating on other threads the call comes apart in three: slot_batch_program and
// settle_batch read and write the slots and the evaluator's globals, so they belong to the
// thread that owns those (the interface thread); run_program_batch reads only the program and
// the points and writes only its own arrays, so any number of threads may run it at once while
// the slot's text stays as it is.
#pragma once

#include "expr/formula_program.h"

#include <cstddef>
#include <cstdint>

// The points of a batch: n values of x, and n values of y or one y for them all.
struct BatchPoints {
    const double* x;
    const double* y; // null: every point has y = one_y
    double one_y;
    std::size_t n;

    double y_at(std::size_t i) const { return y != nullptr ? y[i] : one_y; }
};

// Evaluates slot k at every point into values[i] and codes[i] (n entries each): codes[i] is the
// EvalError and values[i] the eval_result that evaluate_function leaves after point i, so a
// failed point carries the value of the last point before it that succeeded.
void evaluate_function_batch(std::int16_t k, const BatchPoints& points, double* values,
                             std::int16_t* codes);

// The same for a caller that stops at the first failed point, as a loop of evaluate_function that
// ends at its first error does: returns how many points that loop evaluates (up to and including
// the first failed one, or n), fills values and codes for those, and leaves the globals as that
// loop leaves them. The points after the first failure are evaluated but not reported.
std::size_t evaluate_function_batch_until_error(std::int16_t k, const BatchPoints& points,
                                                double* values, std::int16_t* codes);

// The program of slot k, compiled anew when the slot's text changed; null when the slot is
// evaluated one point at a time only (an index other than 0 and 1, or a program that outgrew
// its room).
const FormulaProgram* slot_batch_program(std::int16_t k);

// Runs the program at every point: codes[i] as evaluate_function would leave it, values[i] the
// value where codes[i] is 0 and unspecified elsewhere. Touches no global state.
void run_program_batch(const FormulaProgram& program, const BatchPoints& points, double* values,
                       std::int16_t* codes);

// After run_program_batch, in the order of the points: gives each failed point the value before
// it, starting from eval_result, and leaves the evaluator's globals as the last point would.
void settle_batch(const BatchPoints& points, double* values, const std::int16_t* codes);

// settle_batch in two halves, for a batch evaluated on another thread. settle_within touches
// only the batch, so it runs where the batch was evaluated: each failed point after the batch's
// first success takes the value before it; it returns the index of that first success (n when
// none succeeded). settle_carry then does the rest on the thread that owns the globals, in the
// order of the batches: the failed points before that first success take eval_result, and the
// globals are left as the last point would leave them.
std::size_t settle_within(double* values, const std::int16_t* codes, std::size_t n);
void settle_carry(const BatchPoints& points, double* values, const std::int16_t* codes,
                  std::size_t first_success);
