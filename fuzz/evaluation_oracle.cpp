// The checks behind check_function_slot.
#include "fuzz/evaluation_oracle.h"

#include "expr/batch_evaluation.h"
#include "expr/evaluator.h"
#include "expr/function_store.h"
#include "expr/grammar.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/reference_formula.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <iterator>
#include <optional>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

const Point awkward_points[] = {
    {0, 0},
    {1, -1},
    {-2.5, 0.5},
    {1e308, -1e308},
    {5e-324, -0.0},
    {infinity, -infinity},
    {not_a_number, 1},
    {-not_a_number, -0.0},
    {-0.0, -not_a_number},
    {-infinity, infinity},
    {1.5707963267948966, 1e-320}, // pi/2: where tan is at its largest
};

// What one evaluation left behind.
struct Evaluation {
    std::int16_t code;
    double result; // eval_result afterwards, whatever the code
};

// A value no evaluation produces by chance; a failed evaluation must leave it in eval_result.
constexpr double untouched = -1234.5678e-77;

bool same_bits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

Evaluation evaluate_at(void (*evaluator)(std::int16_t), std::int16_t k, Point p) {
    eval_x = p.x;
    eval_y = p.y;
    eval_result = untouched;
    evaluator(k);
    return {EvalError, eval_result};
}

// evaluate_function at p from the eval_result left before it.
Evaluation evaluate_slot_keeping_result(std::int16_t k, Point p) {
    eval_x = p.x;
    eval_y = p.y;
    evaluate_function(k);
    return {EvalError, eval_result};
}

// What evaluate_function, the evaluation every part of the program uses, leaves at p.
Evaluation evaluate_slot(std::int16_t k, Point p) {
    return evaluate_at(evaluate_function, k, p);
}

// The reading of the language written apart from the program's, for the texts it can judge.
std::optional<Evaluation> evaluate_independently(std::int16_t k, Point p) {
    std::optional<ReferenceEvaluation> e = reference_evaluate(function_slots[k], p.x, p.y);
    if (!e) return std::nullopt;
    return Evaluation{e->code, e->code == 0 ? e->value : untouched};
}

std::optional<Evaluation> evaluate_again(std::int16_t k, Point p) {
    return evaluate_slot(k, p);
}

std::optional<Evaluation> evaluate_by_parsing(std::int16_t k, Point p) {
    return evaluate_at(evaluate_function_reference, k, p);
}

// The evaluators held against evaluate_function, code for code and bit for bit (any NaN equal
// to any other where the row says so); another evaluator joins as one more row. Running
// evaluate_function again takes its kept program instead of compiling one and catches state
// left over from one evaluation to the next; evaluate_function_reference parses the text anew;
// a row answers nothing for a text it cannot judge.
struct OtherEvaluator {
    const char* name;
    std::optional<Evaluation> (*evaluate)(std::int16_t k, Point p);
    bool any_nan; // NaN payloads may differ
};
constexpr OtherEvaluator other_evaluators[] = {
    {"evaluate_function run again", evaluate_again, false},
    {"evaluate_function_reference", evaluate_by_parsing, false},
    {"the independent reading of the language", evaluate_independently, true},
};

[[noreturn]] void report(std::int16_t k, Point p, const char* what, int code) {
    print_text("text", function_slots[k], strnlen(function_slots[k], text_capacity));
    fuzz_require(false, "slot %d at (%a, %a): %s (code %d)", k, p.x, p.y, what, code);
    std::abort();
}

bool evaluation_code_allowed(std::int16_t check_code, std::int16_t code) {
    bool arithmetic = code >= 1 && code <= 6;
    if (check_code == 0) return code == 0 || arithmetic;
    if (check_code == syntax_error_code) return arithmetic || code == invalid_formula_code;
    return arithmetic || code == invalid_character_code;
}

bool same_result(double a, double b, bool any_nan) {
    return same_bits(a, b) || (any_nan && std::isnan(a) && std::isnan(b));
}

void compare_with_others(std::int16_t k, Point p, Evaluation reference) {
    for (const OtherEvaluator& other : other_evaluators) {
        std::optional<Evaluation> e = other.evaluate(k, p);
        if (!e) continue;
        if (e->code != reference.code || !same_result(e->result, reference.result, other.any_nan)) {
            std::fprintf(stderr, "evaluate_function: code %d result %a; %s: code %d result %a\n",
                         reference.code, reference.result, other.name, e->code, e->result);
            report(k, p, other.name, e->code);
        }
    }
}

void check_point(std::int16_t k, std::int16_t check_code, Point p) {
    Evaluation e = evaluate_slot(k, p);
    if (!evaluation_code_allowed(check_code, e.code)) {
        report(k, p, check_code == 0 ? "accepted text, code outside 0 to 6" : "rejected text",
               e.code);
    }
    if (e.code != 0 && !same_bits(e.result, untouched)) report(k, p, "eval_result written", e.code);
    compare_with_others(k, p, e);
}

std::int16_t checked_syntax(std::int16_t k) {
    eval_result = untouched;
    check_syntax(function_slots[k]);
    std::int16_t code = EvalError;
    if (code < 0 || code > 2) report(k, {0, 0}, "check_syntax code", code);
    std::optional<std::int16_t> expected = reference_check(function_slots[k]);
    if (expected && *expected != code) {
        std::fprintf(stderr, "the independent reading of the language gives %d\n", *expected);
        report(k, {0, 0}, "check_syntax code", code);
    }
    if (!same_bits(eval_result, untouched)) report(k, {0, 0}, "check_syntax wrote eval_result", 0);
    return code;
}

// A batch: the points given, cycled to `n` of them, with their own y or all with one y.
struct Batch {
    static constexpr std::size_t capacity = 301; // past a chunk of 256, odd
    double x[capacity], y[capacity], values[capacity];
    std::int16_t codes[capacity];
    std::size_t n = 0;
};

void fill_batch(Batch& b, const Point* points, std::size_t count, std::size_t n) {
    b.n = n;
    for (std::size_t i = 0; i < n; ++i) {
        b.x[i] = points[i % count].x;
        b.y[i] = points[i % count].y;
    }
}

// The batch gives each point the code and value of evaluate_function one point at a time, and
// leaves the evaluator's globals as those did.
void check_batch_against_one_by_one(std::int16_t k, Batch& b, const BatchPoints& points) {
    static Evaluation one_by_one[Batch::capacity];
    eval_result = untouched;
    for (std::size_t i = 0; i < points.n; ++i)
        one_by_one[i] = evaluate_slot_keeping_result(k, {points.x[i], points.y_at(i)});
    const double x = eval_x, y = eval_y, result = eval_result;
    const std::int16_t code = EvalError;
    eval_x = eval_y = 0;
    eval_result = untouched;
    EvalError = 7;
    evaluate_function_batch(k, points, b.values, b.codes);
    for (std::size_t i = 0; i < points.n; ++i) {
        const Evaluation want = one_by_one[i];
        if (b.codes[i] != want.code || !same_bits(b.values[i], want.result)) {
            std::fprintf(stderr, "point %zu of %zu: batch code %d value %a, one by one %d %a\n", i,
                         points.n, b.codes[i], b.values[i], want.code, want.result);
            report(k, {points.x[i], points.y_at(i)}, "batch evaluation", b.codes[i]);
        }
    }
    const bool same_globals = same_bits(eval_x, x) && same_bits(eval_y, y) &&
                              same_bits(eval_result, result) && EvalError == code;
    if (!same_globals) report(k, {x, y}, "globals after a batch", EvalError);
}

// The batch that stops at its first failed point gives the points a loop of evaluate_function
// ending at its first error evaluates, with their codes and values, and leaves what that loop
// leaves.
void check_batch_until_error(std::int16_t k, Batch& b, const BatchPoints& points) {
    static Evaluation one_by_one[Batch::capacity];
    eval_result = untouched;
    std::size_t count = 0;
    while (count < points.n) {
        one_by_one[count] = evaluate_slot_keeping_result(k, {points.x[count], points.y_at(count)});
        if (one_by_one[count++].code != 0) break;
    }
    const double x = eval_x, y = eval_y, result = eval_result;
    const std::int16_t code = EvalError;
    eval_x = eval_y = 0;
    eval_result = untouched;
    EvalError = 7;
    const std::size_t evaluated = evaluate_function_batch_until_error(k, points, b.values, b.codes);
    if (evaluated != count) report(k, {x, y}, "points of a batch until an error", int(evaluated));
    for (std::size_t i = 0; i < count; ++i) {
        if (b.codes[i] != one_by_one[i].code || !same_bits(b.values[i], one_by_one[i].result))
            report(k, {points.x[i], points.y_at(i)}, "batch until an error", b.codes[i]);
    }
    const bool same_globals = same_bits(eval_x, x) && same_bits(eval_y, y) &&
                              same_bits(eval_result, result) && EvalError == code;
    if (!same_globals) report(k, {x, y}, "globals after a batch until an error", EvalError);
}

// Batches of the points as given (an odd count for most inputs) and cycled past a chunk.
void check_batches(std::int16_t k, const Point* points, std::size_t count) {
    static Batch batch;
    for (std::size_t n : {count, Batch::capacity}) {
        fill_batch(batch, points, count, n);
        check_batch_against_one_by_one(k, batch, {batch.x, batch.y, 0, n});
        check_batch_against_one_by_one(k, batch, {batch.x, nullptr, batch.y[n - 1], n});
        check_batch_until_error(k, batch, {batch.x, batch.y, 0, n});
    }
}

} // namespace

void check_function_slot(std::int16_t k, const Point* points, std::size_t count) {
    fuzz_require(strnlen(function_slots[k], text_capacity) < text_capacity,
                 "slot %d is not terminated", k);
    std::int16_t check_code = checked_syntax(k);
    for (Point p : awkward_points) check_point(k, check_code, p);
    for (std::size_t i = 0; i < count; ++i) check_point(k, check_code, points[i]);
    Point all[std::size(awkward_points) + 8];
    std::size_t n = 0;
    for (Point p : awkward_points) all[n++] = p;
    for (std::size_t i = 0; i < count && n < std::size(all); ++i) all[n++] = points[i];
    check_batches(k, all, n);
}
