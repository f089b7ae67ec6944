// Running a compiled program over a batch, a chunk of points at a time.
//
// A chunk is small enough that the arrays its steps work on (the values in flight, x, y and the
// values set aside) stay in the processor's nearest cache; the values set aside live in a
// scratch area on the stack, so that each thread running a batch has its own.
#include "expr/batch_evaluation.h"

#include "expr/evaluator.h"

#include <algorithm>
#include <cstring>

namespace {

// The most points of a chunk, and the doubles of the scratch area: the one y of a batch with
// one y, and a lane per value set aside. A program with many values set aside runs in smaller
// chunks.
constexpr int chunk_points = 256;
constexpr int scratch_doubles = 8192;
static_assert(scratch_doubles / (program_register_capacity + 1) >= 1);

void run_chunk(const FormulaProgram& program, const BatchChunk& chunk) {
    for (int s = 0; s < chunk.count; ++s) chunk.codes[s] = 0;
    for (int s = 0; s < program.batch_step_count; ++s) {
        const BatchStep& step = program.batch_steps[s];
        step.run(step, chunk);
    }
}

// evaluate_function at each point, stopping after the first error when asked to. Returns the
// points evaluated.
std::size_t one_by_one(std::int16_t k, const BatchPoints& points, double* values,
                       std::int16_t* codes, bool until_error) {
    for (std::size_t i = 0; i < points.n; ++i) {
        const Evaluation f = evaluate_at(k, points.x[i], points.y_at(i));
        values[i] = f.value;
        codes[i] = f.code;
        if (until_error && f.code != 0) return i + 1;
    }
    return points.n;
}

// The first point from i on whose code is not 0, or n; sixteen codes, then four, at a time.
std::size_t first_failure(const std::int16_t* codes, std::size_t i, std::size_t n) {
    for (; i + 16 <= n; i += 16) {
        std::uint64_t sixteen[4];
        std::memcpy(sixteen, codes + i, sizeof sixteen);
        if ((sixteen[0] | sixteen[1] | sixteen[2] | sixteen[3]) != 0) break;
    }
    for (; i + 4 <= n; i += 4) {
        std::uint64_t four;
        std::memcpy(&four, codes + i, sizeof four);
        if (four != 0) break;
    }
    while (i < n && codes[i] == 0) ++i;
    return i;
}

} // namespace

void run_program_batch(const FormulaProgram& program, const BatchPoints& points, double* values,
                       std::int16_t* codes) {
    double scratch[scratch_doubles];
    // most programs set aside few values: their chunks are whole without a division
    const int chunk = program.lane_count - 1 <= scratch_doubles / chunk_points
                          ? chunk_points
                          : scratch_doubles / (program.lane_count - 1);
    // lanes 0 and 1 point into the caller's x and y, which the steps only read
    double* lanes[program_register_capacity];
    for (int lane = 2; lane < program.lane_count; ++lane)
        lanes[lane] = scratch + (lane - 1) * chunk;
    if (points.y == nullptr) std::fill(scratch, scratch + chunk, points.one_y);
    for (std::size_t first = 0; first < points.n; first += std::size_t(chunk)) {
        lanes[x_lane] = const_cast<double*>(points.x + first);
        lanes[y_lane] = points.y != nullptr ? const_cast<double*>(points.y + first) : scratch;
        const int count = int(std::min(std::size_t(chunk), points.n - first));
        run_chunk(program, {values + first, codes + first, lanes, program.registers, count});
    }
}

std::size_t settle_within(double* values, const std::int16_t* codes, std::size_t n) {
    std::size_t first_success = 0;
    while (first_success < n && codes[first_success] != 0) ++first_success;
    if (first_success == n) return n;
    std::size_t failed = first_failure(codes, first_success, n);
    double last = values[failed - 1];
    for (std::size_t i = failed; i < n; ++i) {
        if (codes[i] == 0)
            last = values[i];
        else
            values[i] = last;
    }
    return first_success;
}

void settle_carry(const BatchPoints& points, double* values, const std::int16_t* codes,
                  std::size_t first_success) {
    if (points.n == 0) return;
    std::fill(values, values + first_success, eval_result);
    if (first_success < points.n) eval_result = values[points.n - 1];
    EvalError = codes[points.n - 1];
    eval_x = points.x[points.n - 1];
    eval_y = points.y_at(points.n - 1);
}

void settle_batch(const BatchPoints& points, double* values, const std::int16_t* codes) {
    settle_carry(points, values, codes, settle_within(values, codes, points.n));
}

void evaluate_function_batch(std::int16_t k, const BatchPoints& points, double* values,
                             std::int16_t* codes) {
    const FormulaProgram* program = slot_batch_program(k);
    if (program == nullptr) {
        one_by_one(k, points, values, codes, false);
        return;
    }
    run_program_batch(*program, points, values, codes);
    if (program->batch_may_fail)
        settle_batch(points, values, codes);
    else
        settle_carry(points, values, codes, 0); // every point succeeded
}

std::size_t evaluate_function_batch_until_error(std::int16_t k, const BatchPoints& points,
                                                double* values, std::int16_t* codes) {
    const FormulaProgram* program = slot_batch_program(k);
    if (program == nullptr) return one_by_one(k, points, values, codes, true);
    run_program_batch(*program, points, values, codes);
    std::size_t evaluated = 0;
    while (evaluated < points.n && codes[evaluated] == 0) ++evaluated;
    if (evaluated < points.n) ++evaluated; // the failed point
    BatchPoints reported = points;
    reported.n = evaluated;
    settle_batch(reported, values, codes);
    return evaluated;
}
