// A formula compiled for repeated evaluation: what the evaluating parse of its text does, written
// down once as straight-line steps and replayed at each point.
//
// The parse of a text takes the same path at every point: the productions it completes, the
// numbers its tokens carry and where it stops depend on the text alone. Only the values and the
// domain tests depend on x and y. compile_formula runs the grammar's own parse once with a hook
// that records each production as a step, and run_formula replays the steps in that order, so the
// first domain error met is the one the parse would meet. Parts that involve no x and no y are
// computed while compiling by production_value itself, hence to the same bits; a part that fails
// that way ends the program with its code. A text that does not parse ends it with code 8 or 9,
// after the steps the parse completed before it stopped.
//
// A step works on one value held in flight (the accumulator, passed from step to step) and on a
// register file: x, y, the constants, and values set aside while a later operand is computed.
// Each step calls the next one directly, so a program runs as a chain of small functions.
//
// The same program is written a second time as batch steps (batch_steps.h), one for each step
// or for two consecutive steps of arithmetic, in the same order, for evaluating many points in one
// run (batch_evaluation.h). There x, y and the values set aside are lanes, arrays of one value per
// point, and the constants are shared.
#pragma once

#include "expr/batch_steps.h"
#include "expr/eval_error.h"
#include "expr/evaluator.h"

#include <cstdint>

struct ProgramStep;

// Runs one step with the accumulator acc and everything after it; returns the evaluation's code.
using StepHandler = std::int16_t (*)(const ProgramStep* step, double* registers, double acc);

struct ProgramStep {
    StepHandler run = nullptr;
    std::uint16_t a = 0; // the register of the first operand, or of the only one
    std::uint16_t b = 0; // the register of the second operand; the code of a failing end
};

// Each token of a text adds at most one register (the number it carries, the constant it folds
// to, or the value set aside before its step) and at most two steps (its own and that set-aside),
// and a text holds at most 259 tokens; one more step ends the program.
inline constexpr int program_step_capacity = 520;
inline constexpr int program_register_capacity = 520;
inline constexpr int x_register = 0;
inline constexpr int y_register = 1;

// Lanes 0 and 1 of a batch are x and y; the values set aside take the lanes after them.
inline constexpr int x_lane = 0;
inline constexpr int y_lane = 1;

struct FormulaProgram {
    ProgramStep steps[program_step_capacity];
    double registers[program_register_capacity]; // x, y, constants, values set aside
    int step_count = 0;
    int register_count = 0;
    // The same steps for a batch, where two consecutive steps of arithmetic may be one fused
    // step (batch_fused_step): batch_step_count of them, at most step_count.
    BatchStep batch_steps[program_step_capacity];
    int batch_step_count = 0;
    int lane_count = 0; // x, y and one per value set aside
    // False when no batch step can give a point a code (no tested division, power, log, ln or
    // sqr, no failing end): the batch's codes then stay 0 and need no settling.
    bool batch_may_fail = false;
};

// Compiles a text (a FunctionText). Uses parse_buffer and the scanner as a check does and
// leaves EvalError as it found it. False only if the program outgrew its room, which the
// capacities above rule out; the caller then evaluates by the reference.
bool compile_formula(const char* text, FormulaProgram& program);

// Evaluates the program at (eval_x, eval_y): sets EvalError, and eval_result on success.
inline void run_formula(FormulaProgram& program) {
    program.registers[x_register] = eval_x;
    program.registers[y_register] = eval_y;
    EvalError = program.steps[0].run(program.steps, program.registers, 0);
}

// The four steps of an evaluation for a program of one's own, as evaluate_at does them for a
// slot: stores (x, y) into eval_x and eval_y, runs the program, and reads EvalError and
// eval_result.
inline Evaluation run_formula_at(FormulaProgram& program, double x, double y) {
    eval_x = x;
    eval_y = y;
    run_formula(program);
    return {EvalError, eval_result};
}
