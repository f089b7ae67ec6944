// The steps of a compiled formula run over a whole batch of points at once.
//
// A batch step does for every point of a chunk what the matching one-point step (program_steps.h)
// does for one: the same operation with the same tests in the same order, through the same
// functions (sum, product, power_of, the math_functions table), so each point's value comes out
// to the same bits. The values in flight are an array (one per point) instead of one number, and
// an error does not end the run: it marks the point's code, unless the point already has one,
// and the later steps compute on for the other points. A marked point keeps its first code,
// which is the one its one-point evaluation would stop with; its value is of no use.
//
// A batch step reads only its step, the program's constants and the arrays of its chunk: it
// touches no global, so chunks of one program can run on several threads at once.
#pragma once

#include <cstdint>

// Where a batch step finds an operand.
enum class BatchPlace : std::uint8_t {
    accumulator, // the values in flight
    lane,        // an array of one value per point: x, y or a value set aside (lanes[index])
    constant,    // one value for every point (constants[index])
};

struct BatchStep;

// The arrays of one chunk of points, all of `count` entries.
struct BatchChunk {
    double* acc;             // the values in flight; the chunk's results after the last step
    std::int16_t* codes;     // 0 while a point has met no error, then its first error's code
    double* const* lanes;    // 0: x, 1: y, then the values set aside (lanes 0 and 1 only read)
    const double* constants; // the program's registers, of which only the constants are read
    int count;
};

using BatchHandler = void (*)(const BatchStep& step, const BatchChunk& chunk);

struct BatchStep {
    BatchHandler run = nullptr;
    std::uint16_t a = 0; // the lane or constant of the first operand, or of the only one
    std::uint16_t b = 0; // that of the second operand; the code of a failing end
    std::uint16_t c = 0; // of a fused step: the operand of its second operation beside acc
};

enum class BinaryStep : std::uint8_t;

// The arithmetic that two consecutive steps can do in one loop, the second on the first's value:
// one pass over the chunk instead of two, with each operation as its own step does it.
enum class BatchArithmetic : std::uint8_t {
    add,
    subtract,
    multiply,
    divide_by_nonzero,
    divide,             // with the test of a zero divisor; a first operation only
    reciprocal_product, // a quotient by a constant power of two (batch_divide_by_power_of_two_step)
    none,               // a step that is not fused
};

// One operation of a fused pair and the places of its operands; for the second, `a` or `b` is
// the accumulator, which there holds the first operation's value.
struct BatchOperation {
    BatchArithmetic arithmetic = BatchArithmetic::none;
    BatchPlace a = BatchPlace::accumulator;
    BatchPlace b = BatchPlace::accumulator;
};

// The step that does `first` and then `second` at each point: its operands are a and b of the
// first, then c, the second's operand other than the accumulator. Null when the two cannot be
// fused (an operation with a test in second place, or places that no step of its own takes).
BatchHandler batch_fused_step(BatchOperation first, BatchOperation second);

// The binary operation with its operands at places a and b.
BatchHandler batch_binary_step(BinaryStep operation, BatchPlace a, BatchPlace b);
// The quotient of the operand at a by a constant power of two whose reciprocal is a number.
BatchHandler batch_divide_by_power_of_two_step(BatchPlace a);
// True when dividing by d can be written as multiplying by 1 / d, to the same bits.
bool divides_as_reciprocal_product(double d);
BatchHandler batch_negate_step(BatchPlace a);
// The function of row `row` of math_functions, with its domain test.
BatchHandler batch_function_step(int row, BatchPlace a);
// lanes[a] = acc.
BatchHandler batch_set_aside_step();
// acc = the operand at a (nothing to do when it is already in flight).
BatchHandler batch_finish_step(BatchPlace a);
// Every point not yet marked gets code b.
BatchHandler batch_fail_step();
