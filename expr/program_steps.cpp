// The step functions of compiled formulas, made from templates: one per operation and place of
// its operands. Each ends by calling the next step with its value, a call in tail position that
// the compiler turns into a jump, so a program runs without returning in between.
#include "expr/program_steps.h"

#include "expr/arithmetic.h"
#include "expr/evaluator.h"
#include "expr/math_functions.h"

namespace {

// Steps of a program lie side by side in memory, so the successor is simply step + 1. The last one
// must therefore be a finish or fail step, the two that never call this.
std::int16_t next(const ProgramStep* step, double* registers, double value) {
    return step[1].run(step + 1, registers, value);
}

// The operations, each with the tests of production_value: 0 and the value, or the error code.
struct Add {
    static std::int16_t apply(double a, double b, double& value) { return value = sum(a, b), 0; }
};
struct Subtract {
    static std::int16_t apply(double a, double b, double& value) { return value = a - b, 0; }
};
struct Multiply {
    static std::int16_t apply(double a, double b, double& value) {
        return value = product(a, b), 0;
    }
};
struct Divide {
    static std::int16_t apply(double a, double b, double& value) {
        if (b == 0) return division_by_zero_code; // also -0
        return value = a / b, 0;
    }
};
// Has no zero test, so whoever picks this step must already know that the divisor is not zero.
struct DivideByNonzero {
    static std::int16_t apply(double a, double b, double& value) { return value = a / b, 0; }
};
struct Raise {
    static std::int16_t apply(double a, double b, double& value) {
        const Power power = power_of(a, b);
        // Written even when the code is an error; binary then returns the code and drops the
        // value.
        value = power.value;
        return power.code;
    }
};

template <class Operation, OperandPlace place>
std::int16_t binary(const ProgramStep* step, double* registers, double acc) {
    using enum OperandPlace;
    // At most one operand is the accumulator, and its side matters: with 7 in registers[a] and 2
    // in acc, register_accumulator subtracts to 5, not -5.
    const double a = place == accumulator_register ? acc : registers[step->a];
    const double b = place == register_accumulator ? acc : registers[step->b];
    double value = 0;
    // An error ends the whole program here: no later step runs, and eval_result keeps its old
    // value because only finish writes it.
    if (std::int16_t code = Operation::apply(a, b, value)) return code;
    return next(step, registers, value);
}

// Indexed by OperandPlace, so the entries must keep that enum's order; a swap would still compile
// but read the wrong operands.
template <class Operation>
constexpr StepHandler binary_places[] = {
    binary<Operation, OperandPlace::accumulator_register>,
    binary<Operation, OperandPlace::register_accumulator>,
    binary<Operation, OperandPlace::register_register>,
};

// Rows in the order of BinaryStep.
constexpr const StepHandler* binary_steps[] = {
    binary_places<Add>,    binary_places<Subtract>,        binary_places<Multiply>,
    binary_places<Divide>, binary_places<DivideByNonzero>, binary_places<Raise>,
};

template <bool from_register>
std::int16_t negate(const ProgramStep* step, double* registers, double acc) {
    return next(step, registers, -(from_register ? registers[step->a] : acc));
}

template <int row, bool from_register>
std::int16_t apply_function(const ProgramStep* step, double* registers, double acc) {
    constexpr const MathFunction& f = math_functions[row];
    const double a = from_register ? registers[step->a] : acc;
    // For an argument of 0, a positive domain returns the error code, while not_negative goes on
    // to compute.
    if (outside(f.domain, a)) return f.code;
    return next(step, registers, f.compute(a));
}

// Entry i must be the instance for row i of math_functions. The assertion below compares only the
// counts, not the order.
template <bool from_register>
constexpr StepHandler function_rows[] = {
    apply_function<0, from_register>, apply_function<1, from_register>,
    apply_function<2, from_register>, apply_function<3, from_register>,
    apply_function<4, from_register>, apply_function<5, from_register>,
};
static_assert(sizeof function_rows<true> / sizeof(StepHandler) == math_function_count);

// The value is passed on as well as stored, so the next step may still use it as its accumulator.
std::int16_t set_aside(const ProgramStep* step, double* registers, double acc) {
    registers[step->a] = acc;
    return next(step, registers, acc);
}

template <bool from_register>
std::int16_t finish(const ProgramStep* step, double* registers, double acc) {
    eval_result = from_register ? registers[step->a] : acc;
    return 0;
}

// Here b holds an error code, not a register number.
std::int16_t fail(const ProgramStep* step, double*, double) {
    return static_cast<std::int16_t>(step->b);
}

} // namespace

StepHandler binary_step(BinaryStep operation, OperandPlace place) {
    return binary_steps[int(operation)][int(place)];
}

StepHandler negate_step(bool from_register) {
    return from_register ? negate<true> : negate<false>;
}

// The row is not checked: it must be 0 to 5, so a -1 from math_function_row must not reach this
// call.
StepHandler function_step(int row, bool from_register) {
    return from_register ? function_rows<true>[row] : function_rows<false>[row];
}

StepHandler set_aside_step() {
    return set_aside;
}

StepHandler finish_step(bool from_register) {
    return from_register ? finish<true> : finish<false>;
}

StepHandler fail_step() {
    return fail;
}
