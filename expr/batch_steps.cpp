// The batch step functions, made from templates: one per operation and place of its operands.
//
// The operations without a test go two points at a time where the machine has two-lane
// instructions. Those give each lane exactly what the one-lane instruction gives, NaN rules
// included, and sum and product keep their operands in the written order in both forms
// (arithmetic.h says why that matters); no operation is regrouped or contracted.
#include "expr/batch_steps.h"

#include "expr/arithmetic.h"
#include "expr/math_functions.h"
#include "expr/program_steps.h"

#include <cmath>
#include <cstring>

namespace {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QUADRIVEX_PAIRS 1
using Pair = double __attribute__((vector_size(16)));

Pair pair_sum(Pair a, Pair b) {
    asm("addpd %1, %0" : "+x"(a) : "x"(b));
    return a;
}

Pair pair_product(Pair a, Pair b) {
    asm("mulpd %1, %0" : "+x"(a) : "x"(b));
    return a;
}
#endif

// An operand of a step: an array, or one value for all points.
template <BatchPlace place>
struct Source {
    const double* values = nullptr;
    double constant = 0;

    Source(const BatchChunk& chunk, std::uint16_t index) {
        if constexpr (place == BatchPlace::accumulator) values = chunk.acc;
        if constexpr (place == BatchPlace::lane) values = chunk.lanes[index];
        if constexpr (place == BatchPlace::constant) constant = chunk.constants[index];
    }
    double at(int i) const {
        if constexpr (place == BatchPlace::constant) return constant;
        return values[i];
    }
#ifdef QUADRIVEX_PAIRS
    Pair pair_at(int i) const {
        if constexpr (place == BatchPlace::constant) return Pair{constant, constant};
        Pair p;
        std::memcpy(&p, values + i, sizeof p);
        return p;
    }
#endif
};

// The operations without a test, each on one point and on two.
struct Add {
    static double one(double a, double b) { return sum(a, b); }
#ifdef QUADRIVEX_PAIRS
    static Pair two(Pair a, Pair b) { return pair_sum(a, b); }
#endif
};
struct Subtract {
    static double one(double a, double b) { return a - b; }
#ifdef QUADRIVEX_PAIRS
    static Pair two(Pair a, Pair b) { return a - b; }
#endif
};
struct Multiply {
    static double one(double a, double b) { return product(a, b); }
#ifdef QUADRIVEX_PAIRS
    static Pair two(Pair a, Pair b) { return pair_product(a, b); }
#endif
};
// Also the quotient of a divide step; its test for a zero divisor is made apart.
struct DivideByNonzero {
    static double one(double a, double b) { return a / b; }
#ifdef QUADRIVEX_PAIRS
    static Pair two(Pair a, Pair b) { return a / b; }
#endif
};

void mark(std::int16_t& code, std::int16_t error) {
    if (code == 0) code = error;
}

// The divide step's test of a zero divisor (also -0), for the points from i on.
template <BatchPlace pb>
void test_divisors(const Source<pb>& b, std::int16_t* codes, int i, int n) {
    for (; i < n; ++i)
        if (b.at(i) == 0) mark(codes[i], division_by_zero_code);
}

// Runs the operation at every point of the chunk, two pairs, then one pair, then one point at a
// time. The divide step also tests each divisor; a point whose divisor is 0 gets a quotient all
// the same, of no use since it is marked.
template <class Operation, BatchPlace pa, BatchPlace pb, bool tested = false>
void untested(const BatchStep& step, const BatchChunk& chunk) {
    const Source<pa> a(chunk, step.a);
    const Source<pb> b(chunk, step.b);
    double* const acc = chunk.acc;
    const int n = chunk.count;
    int i = 0;
#ifdef QUADRIVEX_PAIRS
    for (; i + 4 <= n; i += 4) {
        const Pair b0 = b.pair_at(i), b1 = b.pair_at(i + 2);
        const Pair v0 = Operation::two(a.pair_at(i), b0);
        const Pair v1 = Operation::two(a.pair_at(i + 2), b1);
        if constexpr (tested) { // before the quotients overwrite divisors in flight
            const auto zero = (b0 == 0) | (b1 == 0);
            if (zero[0] | zero[1]) test_divisors(b, chunk.codes, i, i + 4);
        }
        std::memcpy(acc + i, &v0, sizeof v0);
        std::memcpy(acc + i + 2, &v1, sizeof v1);
    }
#endif
    if constexpr (tested) test_divisors(b, chunk.codes, i, n);
    for (; i < n; ++i) acc[i] = Operation::one(a.at(i), b.at(i));
}

template <BatchPlace pa, BatchPlace pb>
void divide(const BatchStep& step, const BatchChunk& chunk) {
    untested<DivideByNonzero, pa, pb, true>(step, chunk);
}

// A quotient by a constant power of two (other than the largest ones) as the product with its
// reciprocal, which is then a power of two too: both are the one rounding of the same exact
// number, so the bits are the same, NaNs and signed zeros included, and the product is faster.
template <BatchPlace pa, BatchPlace pb>
void divide_by_power_of_two(const BatchStep& step, const BatchChunk& chunk) {
    static_assert(pb == BatchPlace::constant);
    BatchChunk reciprocal = chunk;
    const double r = 1 / chunk.constants[step.b];
    reciprocal.constants = &r;
    BatchStep by_r = step;
    by_r.b = 0;
    untested<Multiply, pa, pb>(by_r, reciprocal);
}

template <BatchPlace pa, BatchPlace pb>
void raise(const BatchStep& step, const BatchChunk& chunk) {
    const Source<pa> a(chunk, step.a);
    const Source<pb> b(chunk, step.b);
    double* const acc = chunk.acc;
    std::int16_t* const codes = chunk.codes;
    const int n = chunk.count;
    if constexpr (pb == BatchPlace::constant) { // one exponent: its fractional part tested once
        double whole = 0;
        const bool fractional = std::modf(b.at(0), &whole) != 0;
        for (int i = 0; i < n; ++i) {
            const Power power = power_of(a.at(i), b.at(i), fractional);
            acc[i] = power.value;
            if (power.code != 0) mark(codes[i], power.code);
        }
    } else {
        for (int i = 0; i < n; ++i) {
            const Power power = power_of(a.at(i), b.at(i));
            acc[i] = power.value;
            if (power.code != 0) mark(codes[i], power.code);
        }
    }
}

template <template <BatchPlace, BatchPlace> class Step>
struct Places {
    using enum BatchPlace;
    // Rows by the place of the first operand, columns by that of the second.
    static constexpr BatchHandler table[3][3] = {
        {Step<accumulator, accumulator>::run, Step<accumulator, lane>::run,
         Step<accumulator, constant>::run},
        {Step<lane, accumulator>::run, Step<lane, lane>::run, Step<lane, constant>::run},
        {Step<constant, accumulator>::run, Step<constant, lane>::run,
         Step<constant, constant>::run},
    };
};

template <class Operation>
struct Untested {
    template <BatchPlace pa, BatchPlace pb>
    struct Step {
        static constexpr BatchHandler run = untested<Operation, pa, pb>;
    };
};
template <BatchPlace pa, BatchPlace pb>
struct Divide {
    static constexpr BatchHandler run = divide<pa, pb>;
};
template <BatchPlace pa, BatchPlace pb>
struct Raise {
    static constexpr BatchHandler run = raise<pa, pb>;
};

// Rows in the order of BinaryStep.
constexpr const BatchHandler (*binary_tables[])[3] = {
    Places<Untested<Add>::Step>::table,
    Places<Untested<Subtract>::Step>::table,
    Places<Untested<Multiply>::Step>::table,
    Places<Divide>::table,
    Places<Untested<DivideByNonzero>::Step>::table,
    Places<Raise>::table,
};

template <BatchPlace pa>
void negate(const BatchStep& step, const BatchChunk& chunk) {
    const Source<pa> a(chunk, step.a);
    double* const acc = chunk.acc;
    const int n = chunk.count;
    for (int i = 0; i < n; ++i) acc[i] = -a.at(i);
}

template <int row, BatchPlace pa>
void apply_function(const BatchStep& step, const BatchChunk& chunk) {
    constexpr const MathFunction& f = math_functions[row];
    const Source<pa> a(chunk, step.a);
    double* const acc = chunk.acc;
    std::int16_t* const codes = chunk.codes;
    const int n = chunk.count;
    for (int i = 0; i < n; ++i) {
        const double argument = a.at(i);
        if (outside(f.domain, argument)) mark(codes[i], f.code);
        acc[i] = f.compute(argument);
    }
}

template <int row>
constexpr BatchHandler function_places[] = {
    apply_function<row, BatchPlace::accumulator>,
    apply_function<row, BatchPlace::lane>,
    apply_function<row, BatchPlace::constant>,
};

constexpr const BatchHandler* function_rows[] = {
    function_places<0>, function_places<1>, function_places<2>,
    function_places<3>, function_places<4>, function_places<5>,
};
static_assert(sizeof function_rows / sizeof function_rows[0] == math_function_count);

constexpr BatchHandler negate_places[] = {
    negate<BatchPlace::accumulator>,
    negate<BatchPlace::lane>,
    negate<BatchPlace::constant>,
};

void set_aside(const BatchStep& step, const BatchChunk& chunk) {
    std::memcpy(chunk.lanes[step.a], chunk.acc, sizeof(double) * unsigned(chunk.count));
}

template <BatchPlace pa>
void finish(const BatchStep& step, const BatchChunk& chunk) {
    if constexpr (pa != BatchPlace::accumulator) {
        const Source<pa> a(chunk, step.a);
        double* const acc = chunk.acc;
        const int n = chunk.count;
        for (int i = 0; i < n; ++i) acc[i] = a.at(i);
    }
}

constexpr BatchHandler finish_places[] = {
    finish<BatchPlace::accumulator>,
    finish<BatchPlace::lane>,
    finish<BatchPlace::constant>,
};

void fail(const BatchStep& step, const BatchChunk& chunk) {
    std::int16_t* const codes = chunk.codes;
    const int n = chunk.count;
    for (int i = 0; i < n; ++i) mark(codes[i], std::int16_t(step.b));
}

} // namespace

BatchHandler batch_binary_step(BinaryStep operation, BatchPlace a, BatchPlace b) {
    return binary_tables[int(operation)][int(a)][int(b)];
}

bool divides_as_reciprocal_product(double d) {
    int exponent = 0;
    if (!std::isfinite(d) || d == 0 || std::fabs(std::frexp(d, &exponent)) != 0.5) return false;
    const double r = 1 / d;
    return std::isfinite(r) && r * d == 1; // a reciprocal too small for a number is rounded
}

BatchHandler batch_divide_by_power_of_two_step(BatchPlace a) {
    constexpr BatchHandler places[] = {
        divide_by_power_of_two<BatchPlace::accumulator, BatchPlace::constant>,
        divide_by_power_of_two<BatchPlace::lane, BatchPlace::constant>,
        divide_by_power_of_two<BatchPlace::constant, BatchPlace::constant>,
    };
    return places[int(a)];
}

BatchHandler batch_negate_step(BatchPlace a) {
    return negate_places[int(a)];
}

BatchHandler batch_function_step(int row, BatchPlace a) {
    return function_rows[row][int(a)];
}

BatchHandler batch_set_aside_step() {
    return set_aside;
}

BatchHandler batch_finish_step(BatchPlace a) {
    return finish_places[int(a)];
}

BatchHandler batch_fail_step() {
    return fail;
}
