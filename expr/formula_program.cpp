// Compiling a formula: the grammar's parse with a hook that writes a step for each production
// instead of computing it, and running the steps.
//
// While compiling, the value beside each parse stack entry is not a number but the index of a
// value of the program, and the compiler knows where each value lives: in a register (x, y, a
// constant, or a value set aside) or in the accumulator. Tokens still carry their numbers. Each
// step is written twice, for one point and for a batch; in a batch x, y and each register of a
// value set aside are lanes, and only the constants stay registers.
#include "expr/formula_program.h"

#include "expr/evaluator.h"
#include "expr/grammar.h"
#include "expr/math_functions.h"
#include "expr/program_steps.h"

namespace {

constexpr std::uint16_t in_accumulator = 0xFFFF;
constexpr int value_capacity = program_register_capacity;
constexpr int x_value = 0; // x and y are the first two values, in their registers
constexpr int y_value = 1;
constexpr int no_value = -1;
constexpr std::uint16_t no_lane = 0xFFFF; // a register that holds a constant

// The binary productions' steps, by Operation.
struct BinaryRow {
    Operation operation;
    BinaryStep step;
};
constexpr BinaryRow binary_rows[] = {
    {Operation::add, BinaryStep::add},           {Operation::subtract, BinaryStep::subtract},
    {Operation::multiply, BinaryStep::multiply}, {Operation::divide, BinaryStep::divide},
    {Operation::raise, BinaryStep::raise},
};

bool is_binary(Operation operation) {
    for (const BinaryRow& row : binary_rows) {
        if (row.operation == operation) return true;
    }
    return false;
}

// The arithmetic of a binary step as a fused batch step may do it; a power is not fused.
BatchArithmetic arithmetic_of(BinaryStep step) {
    constexpr BatchArithmetic rows[] = {
        BatchArithmetic::add,    BatchArithmetic::subtract,          BatchArithmetic::multiply,
        BatchArithmetic::divide, BatchArithmetic::divide_by_nonzero, BatchArithmetic::none,
    };
    return rows[int(step)];
}

BinaryStep binary_step_of(Operation operation) {
    for (const BinaryRow& row : binary_rows) {
        if (row.operation == operation) return row.step;
    }
    return BinaryStep::add; // not reached: called for binary operations only
}

// An operand of a production: where it stands in the right-hand side and which value it is.
struct Operand {
    int position;
    int value;
};

// Where a batch step finds a value: the accumulator, a lane or a constant's register.
struct BatchOperand {
    BatchPlace place;
    std::uint16_t index;
};

class Compiler {
public:
    explicit Compiler(FormulaProgram& program) : program_(program) {
        program_.step_count = 0;
        program_.batch_step_count = 0;
        program_.register_count = 2;
        program_.lane_count = 2;
        program_.batch_may_fail = false;
        location_[x_value] = x_register;
        location_[y_value] = y_register;
        for (std::uint16_t& lane : lane_of_) lane = no_lane;
        lane_of_[x_register] = x_lane;
        lane_of_[y_register] = y_lane;
    }

    bool record(int p, const double* operands, double& value);
    // Ends the program of a text that does not parse with code 8 or 9.
    void end_rejected(bool lexical_error);
    bool overflowed() const { return overflowed_; }

private:
    bool record_operation(int p, const double* operands, double& value);
    int operands_of(int p, const double* operands, Operand* out);
    bool fold(int p, const Operand* operands, int count, double& value);
    bool emit_operation(int p, const Operand* operands, double& value);
    bool emit_binary(Operation operation, const Operand& left, const Operand& right);
    bool emit_unary(int p, const Operand& operand);
    bool finish(int v);
    bool set_aside_unless(int a, int b);
    bool emit(StepHandler run, int a, int b, BatchStep batch, BatchOperation operation = {});
    BatchOperand batch_operand(int v) const;
    int new_constant(double number);
    int new_value(std::uint16_t where);
    bool is_constant(int v) const { return constant_[v]; }
    double constant(int v) const { return program_.registers[location_[v]]; }
    bool in_flight(int v) const { return v == in_flight_; }

    FormulaProgram& program_;
    std::uint16_t location_[value_capacity] = {};
    std::uint16_t lane_of_[program_register_capacity]; // the lane of a register, or no_lane
    bool constant_[value_capacity] = {}; // the value depends on neither x nor y
    int value_count_ = 2;
    int in_flight_ = no_value; // the value the accumulator holds
    bool overflowed_ = false;
    // the arithmetic of the last batch step, while a next step may be fused with it
    BatchOperation last_batch_;
};

int value_index(double v) {
    return static_cast<int>(v);
}

bool Compiler::record(int p, const double* operands, double& value) {
    const Production& production = productions[p];
    switch (production.operation) {
    case Operation::result: return finish(value_index(operands[0]));
    case Operation::first:
        // factor -> NUMBER and factor -> PI make a constant; the chain productions pass it on
        value = production.rhs[0].is_token() ? new_constant(operands[0]) : operands[0];
        return value != no_value;
    case Operation::second: value = operands[1]; return true;
    case Operation::read_x: value = x_value; return true;
    case Operation::read_y: value = y_value; return true;
    default: return record_operation(p, operands, value);
    }
}

// negate, the binary operations and the functions: computed now when no operand depends on the
// point, otherwise written as a step.
bool Compiler::record_operation(int p, const double* operands, double& value) {
    Operand used[2] = {};
    const int count = operands_of(p, operands, used);
    if (count < 0) return false;
    bool constant_operands = true;
    for (int i = 0; i < count; ++i)
        constant_operands = constant_operands && is_constant(used[i].value);
    if (constant_operands) return fold(p, used, count, value);
    return emit_operation(p, used, value);
}

// The operands whose values production p reads, in the order of its right-hand side.
int Compiler::operands_of(int p, const double* operands, Operand* out) {
    const Production& production = productions[p];
    if (production.operation == Operation::negate) {
        out[0] = {1, value_index(operands[1])};
        return 1;
    }
    if (production.operation != Operation::apply) {
        out[0] = {0, value_index(operands[0])};
        out[1] = {2, value_index(operands[2])};
        return 2;
    }
    const Symbol form = production.rhs[1];
    if (form == Symbol(TokenKind::LPAREN)) out[0] = {2, value_index(operands[2])};
    if (form == Symbol(TokenKind::VAR_X)) out[0] = {1, x_value};
    if (form == Symbol(TokenKind::VAR_Y)) out[0] = {1, y_value};
    if (form == Symbol(TokenKind::NUMBER) || form == Symbol(TokenKind::PI))
        out[0] = {1, new_constant(operands[1])};
    return out[0].value == no_value ? -1 : 1;
}

// Computes the production as the evaluating parse does, through production_value. An error ends
// the program here: whatever the point, the evaluation that gets this far stops with it.
bool Compiler::fold(int p, const Operand* operands, int count, double& value) {
    double values[4] = {};
    for (int i = 0; i < count; ++i) values[operands[i].position] = constant(operands[i].value);
    const std::int16_t outer_code = EvalError;
    double folded = 0;
    const bool computed = production_value(p, values, folded);
    const std::int16_t code = EvalError;
    EvalError = outer_code;
    if (!computed) {
        program_.batch_may_fail = true;
        emit(fail_step(), 0, code, {batch_fail_step(), 0, std::uint16_t(code)});
        return false;
    }
    value = new_constant(folded);
    return value != no_value;
}

bool Compiler::emit_operation(int p, const Operand* operands, double& value) {
    const Operation operation = productions[p].operation;
    const bool emitted = is_binary(operation) ? emit_binary(operation, operands[0], operands[1])
                                              : emit_unary(p, operands[0]);
    if (!emitted) return false;
    in_flight_ = new_value(in_accumulator);
    value = in_flight_;
    return in_flight_ != no_value;
}

bool Compiler::emit_binary(Operation operation, const Operand& left, const Operand& right) {
    if (!set_aside_unless(left.value, right.value)) return false;
    BinaryStep step = binary_step_of(operation);
    if (step == BinaryStep::divide && is_constant(right.value) && constant(right.value) != 0)
        step = BinaryStep::divide_by_nonzero;
    if (step == BinaryStep::divide || step == BinaryStep::raise) program_.batch_may_fail = true;
    const int a = location_[left.value], b = location_[right.value];
    const BatchOperand l = batch_operand(left.value), r = batch_operand(right.value);
    BatchStep batch{batch_binary_step(step, l.place, r.place), l.index, r.index};
    BatchOperation arithmetic{arithmetic_of(step), l.place, r.place};
    if (step == BinaryStep::divide_by_nonzero &&
        divides_as_reciprocal_product(constant(right.value))) {
        batch.run = batch_divide_by_power_of_two_step(l.place);
        arithmetic.arithmetic = BatchArithmetic::reciprocal_product;
    }
    if (in_flight(left.value))
        return emit(binary_step(step, OperandPlace::accumulator_register), 0, b, batch, arithmetic);
    if (in_flight(right.value))
        return emit(binary_step(step, OperandPlace::register_accumulator), a, 0, batch, arithmetic);
    return emit(binary_step(step, OperandPlace::register_register), a, b, batch, arithmetic);
}

bool Compiler::emit_unary(int p, const Operand& operand) {
    if (!set_aside_unless(operand.value, operand.value)) return false;
    const bool from_register = !in_flight(operand.value);
    const int a = from_register ? location_[operand.value] : 0;
    const BatchOperand o = batch_operand(operand.value);
    if (productions[p].operation == Operation::negate)
        return emit(negate_step(from_register), a, 0, {batch_negate_step(o.place), o.index, 0});
    const int row = math_function_row(productions[p].rhs[0]);
    if (math_functions[row].domain != Domain::any) program_.batch_may_fail = true;
    return emit(function_step(row, from_register), a, 0,
                {batch_function_step(row, o.place), o.index, 0});
}

bool Compiler::finish(int v) {
    const BatchOperand o = batch_operand(v);
    const BatchStep batch{batch_finish_step(o.place), o.index, 0};
    if (in_flight(v)) return emit(finish_step(false), 0, 0, batch);
    return emit(finish_step(true), location_[v], 0, batch);
}

// The next step overwrites the accumulator: a value it holds that is not an operand of the step
// moves to a register of its own first.
bool Compiler::set_aside_unless(int a, int b) {
    if (in_flight_ == no_value || in_flight(a) || in_flight(b)) return true;
    if (program_.register_count == program_register_capacity) {
        overflowed_ = true;
        return false;
    }
    const int r = program_.register_count++;
    const auto lane = static_cast<std::uint16_t>(program_.lane_count++);
    location_[in_flight_] = static_cast<std::uint16_t>(r);
    lane_of_[r] = lane;
    in_flight_ = no_value;
    return emit(set_aside_step(), r, 0, {batch_set_aside_step(), lane, 0});
}

// The batch step joins the one before it when both are arithmetic that one loop can do (the
// second then takes the first's value from the accumulator); a fused step joins no further one.
bool Compiler::emit(StepHandler run, int a, int b, BatchStep batch, BatchOperation operation) {
    if (program_.step_count == program_step_capacity) {
        overflowed_ = true;
        return false;
    }
    program_.steps[program_.step_count++] = {run, std::uint16_t(a), std::uint16_t(b)};
    const BatchHandler fused = batch_fused_step(last_batch_, operation);
    if (fused != nullptr) {
        BatchStep& first = program_.batch_steps[program_.batch_step_count - 1];
        first.run = fused;
        first.c = operation.a == BatchPlace::accumulator ? batch.b : batch.a;
        last_batch_ = {};
        return true;
    }
    program_.batch_steps[program_.batch_step_count++] = batch;
    last_batch_ = operation;
    return true;
}

BatchOperand Compiler::batch_operand(int v) const {
    if (in_flight(v)) return {BatchPlace::accumulator, 0};
    const std::uint16_t r = location_[v];
    if (lane_of_[r] != no_lane) return {BatchPlace::lane, lane_of_[r]};
    return {BatchPlace::constant, r};
}

int Compiler::new_constant(double number) {
    if (program_.register_count == program_register_capacity) {
        overflowed_ = true;
        return no_value;
    }
    const int r = program_.register_count++;
    program_.registers[r] = number;
    const int v = new_value(static_cast<std::uint16_t>(r));
    if (v != no_value) constant_[v] = true;
    return v;
}

int Compiler::new_value(std::uint16_t where) {
    if (value_count_ == value_capacity) {
        overflowed_ = true;
        return no_value;
    }
    location_[value_count_] = where;
    return value_count_++;
}

void Compiler::end_rejected(bool lexical_error) {
    const std::int16_t code = lexical_error ? invalid_character_code : invalid_formula_code;
    program_.batch_may_fail = true;
    emit(fail_step(), 0, code, {batch_fail_step(), 0, std::uint16_t(code)});
}

bool record_hook(int p, const double* operands, double& value, void* context) {
    return static_cast<Compiler*>(context)->record(p, operands, value);
}

} // namespace

bool compile_formula(const char* text, FormulaProgram& program) {
    const std::int16_t outer_code = EvalError;
    Compiler compiler(program);
    copy_text(parse_buffer, text);
    reset_scanner();
    EvalError = 0;
    if (parse_tokens(record_hook, &compiler) == ParseOutcome::rejected)
        compiler.end_rejected(EvalError == lexical_error_code);
    EvalError = outer_code;
    return !compiler.overflowed();
}
