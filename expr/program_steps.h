// The steps a compiled formula is made of, one small function for each operation and for each
// place its operands come from.
//
// A step computes exactly what production_value computes for its production, with the same
// tests in the same order, then passes its value on to the next step as the accumulator. The
// last step of a program either stores the value into eval_result and returns 0 or returns the
// code of an error.
#pragma once

#include "expr/formula_program.h"

#include <cstdint>

// Where the two operands of a binary step are: the accumulator or the registers a and b.
enum class OperandPlace : std::uint8_t {
    accumulator_register, // acc op registers[b]
    register_accumulator, // registers[a] op acc
    register_register,    // registers[a] op registers[b]
};

enum class BinaryStep : std::uint8_t {
    add,
    subtract,
    multiply,
    divide,            // with the test for a zero divisor
    divide_by_nonzero, // the divisor is a constant other than zero: the test cannot fire
    raise,             // power_of
};

StepHandler binary_step(BinaryStep operation, OperandPlace place);

// A step with one operand, the accumulator or registers[a].
StepHandler negate_step(bool from_register);
// The function of row `row` of math_functions, with its domain test.
StepHandler function_step(int row, bool from_register);

// registers[a] = acc, so that the accumulator can take the next operand.
StepHandler set_aside_step();
// Stores the accumulator or registers[a] into eval_result and returns 0.
StepHandler finish_step(bool from_register);
// Returns b, the code of an error that the text meets whatever the point.
StepHandler fail_step();
