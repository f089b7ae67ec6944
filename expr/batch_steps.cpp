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

#include <array>
#include <cmath>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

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

// What a step does with the value of its operation at point i: stores it (Keep), or first
// makes a second operation of it (a fused step's Then, below).
struct Keep {
#ifdef QUADRIVEX_PAIRS
    static Pair two(Pair v, int) {
        return v;
    }
#endif
    static double one(double v, int) {
        return v;
    }
};

// Runs the operation at every point of the chunk, two pairs, then one pair, then one point at a
// time, and stores what `then` makes of each value. The divide step also tests each divisor; a
// point whose divisor is 0 gets a quotient all the same, of no use since it is marked. Inlined
// into each step and given its operands by value, so that their constants stay in registers.
template <class Operation, bool tested, BatchPlace pa, BatchPlace pb, class Then>
[[gnu::always_inline]] inline void each_point(const Source<pa> a, const Source<pb> b,
                                              const BatchChunk& chunk, const Then then) {
    double* const acc = chunk.acc;
    const int n = chunk.count;
    int i = 0;
#ifdef QUADRIVEX_PAIRS
    for (; i + 4 <= n; i += 4) {
        const Pair b0 = b.pair_at(i), b1 = b.pair_at(i + 2);
        const Pair v0 = then.two(Operation::two(a.pair_at(i), b0), i);
        const Pair v1 = then.two(Operation::two(a.pair_at(i + 2), b1), i + 2);
        if constexpr (tested) { // before the values overwrite divisors in flight
            const auto zero = (b0 == 0) | (b1 == 0);
            if (zero[0] | zero[1]) test_divisors(b, chunk.codes, i, i + 4);
        }
        std::memcpy(acc + i, &v0, sizeof v0);
        std::memcpy(acc + i + 2, &v1, sizeof v1);
    }
#endif
    if constexpr (tested) test_divisors(b, chunk.codes, i, n);
    for (; i < n; ++i) acc[i] = then.one(Operation::one(a.at(i), b.at(i)), i);
}

template <class Operation, BatchPlace pa, BatchPlace pb, bool tested = false>
void untested(const BatchStep& step, const BatchChunk& chunk) {
    each_point<Operation, tested>(Source<pa>(chunk, step.a), Source<pb>(chunk, step.b), chunk,
                                  Keep{});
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

// A quotient by a constant power of two as the product with its reciprocal (see
// divide_by_power_of_two), for a fused step; its constant is turned into the reciprocal once.
struct ReciprocalProduct : Multiply {};

template <class Operation, BatchPlace place>
void prepare(Source<place>& operand) {
    if constexpr (std::is_same_v<Operation, ReciprocalProduct>) {
        static_assert(place == BatchPlace::constant);
        operand.constant = 1 / operand.constant;
    }
}

// The page's build makes no fused steps: their several hundred functions would add about 200 KB
// to a page that has a size to keep within, and its batch keeps its goal without them.
#ifndef __EMSCRIPTEN__
#define QUADRIVEX_FUSED_STEPS 1
#endif

#ifdef QUADRIVEX_FUSED_STEPS
// The operations in the order of BatchArithmetic; divide is DivideByNonzero with its test.
using FusedOperations =
    std::tuple<Add, Subtract, Multiply, DivideByNonzero, DivideByNonzero, ReciprocalProduct>;
constexpr int fused_operation_count = 6;
constexpr int divide_row = int(BatchArithmetic::divide);
constexpr int reciprocal_row = int(BatchArithmetic::reciprocal_product);

// The second operation of a fused step on the first's value v and the operand c, in the order
// the second step has them.
template <class Operation, bool value_first, BatchPlace pc>
struct Then {
    Source<pc> c;
#ifdef QUADRIVEX_PAIRS
    Pair two(Pair v, int i) const {
        if constexpr (value_first)
            return Operation::two(v, c.pair_at(i));
        else
            return Operation::two(c.pair_at(i), v);
    }
#endif
    double one(double v, int i) const {
        if constexpr (value_first)
            return Operation::one(v, c.at(i));
        else
            return Operation::one(c.at(i), v);
    }
};

// The first operation (tested when it is a divide) and then the second on its value, at every
// point, as each_point runs one operation.
template <class First, BatchPlace pa, BatchPlace pb, bool tested, class Second, bool value_first,
          BatchPlace pc>
void fused(const BatchStep& step, const BatchChunk& chunk) {
    Source<pb> b(chunk, step.b);
    Then<Second, value_first, pc> then{Source<pc>(chunk, step.c)};
    prepare<First>(b);
    prepare<Second>(then.c);
    each_point<First, tested>(Source<pa>(chunk, step.a), b, chunk, then);
}

// The fused steps by index: first operation, its places, second operation, its order and the
// place of c. Only combinations that compiled programs hold are made: a first operation on two
// constants is folded and one on the accumulator twice does not occur, a divide with its test
// comes first only, and a reciprocal product takes a constant divisor.
constexpr int place_count = 3;
constexpr int fused_step_count =
    fused_operation_count * place_count * place_count * fused_operation_count * 2 * place_count;

template <int index>
constexpr BatchHandler fused_handler() {
    constexpr int pc = index % place_count;
    constexpr bool value_first = index / place_count % 2 != 0;
    constexpr int second = index / (2 * place_count) % fused_operation_count;
    constexpr int rest = index / (2 * place_count * fused_operation_count);
    constexpr int pb = rest % place_count, pa = rest / place_count % place_count;
    constexpr int first = rest / (place_count * place_count);
    constexpr int accumulator = int(BatchPlace::accumulator), constant = int(BatchPlace::constant);
    constexpr bool first_made = (pa != accumulator || pb != accumulator) &&
                                (pa != constant || pb != constant) &&
                                (first != reciprocal_row || pb == constant);
    constexpr bool second_made = second != divide_row && pc != accumulator &&
                                 (second != reciprocal_row || (value_first && pc == constant));
    if constexpr (first_made && second_made) {
        return fused<std::tuple_element_t<first, FusedOperations>, BatchPlace(pa), BatchPlace(pb),
                     first == divide_row, std::tuple_element_t<second, FusedOperations>,
                     value_first, BatchPlace(pc)>;
    } else {
        return nullptr;
    }
}

template <int... index>
constexpr auto fused_table(std::integer_sequence<int, index...>) {
    return std::array<BatchHandler, sizeof...(index)>{fused_handler<index>()...};
}
constexpr auto fused_steps = fused_table(std::make_integer_sequence<int, fused_step_count>{});
#endif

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

BatchHandler batch_fused_step(BatchOperation first, BatchOperation second) {
#ifndef QUADRIVEX_FUSED_STEPS
    (void)first;
    (void)second;
    return nullptr;
#else
    if (first.arithmetic == BatchArithmetic::none || second.arithmetic == BatchArithmetic::none)
        return nullptr;
    if ((second.a == BatchPlace::accumulator) == (second.b == BatchPlace::accumulator))
        return nullptr; // the second does not take the first's value, or takes it twice
    const bool value_first = second.a == BatchPlace::accumulator;
    const BatchPlace c = value_first ? second.b : second.a;
    const int rest =
        (int(first.arithmetic) * place_count + int(first.a)) * place_count + int(first.b);
    const int index =
        ((rest * fused_operation_count + int(second.arithmetic)) * 2 + int(value_first)) *
            place_count +
        int(c);
    return fused_steps[std::size_t(index)];
#endif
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
