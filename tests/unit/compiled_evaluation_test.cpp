// The compiled evaluation against the evaluating parse: for generated texts (formulas, random
// token strings, deep nesting, domain errors) at awkward points, evaluate_function must leave the
// same EvalError and the same eval_result, bit for bit, as evaluate_function_reference. And the
// kept program must follow every change of the slot's bytes.
#include "expr/evaluator.h"
#include "expr/function_store.h"
#include "expr/slot_programs.h"
#include "tests/unit/formula_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double marker = -12345.0; // eval_result before each evaluation; a failure leaves it

struct Outcome {
    std::int16_t code;
    std::uint64_t result_bits;
};

std::uint64_t bits(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

Outcome outcome_of(void (*evaluate)(std::int16_t), std::int16_t k, double x, double y) {
    eval_x = x;
    eval_y = y;
    eval_result = marker;
    EvalError = 7; // each evaluation sets its own code
    evaluate(k);
    return {EvalError, bits(eval_result)};
}

// Evaluates slot 0, already holding its text, both ways at every point given.
void expect_same_everywhere(const std::vector<double>& xs, const std::vector<double>& ys) {
    for (double x : xs) {
        for (double y : ys) {
            const Outcome want = outcome_of(evaluate_function_reference, 0, x, y);
            const Outcome got = outcome_of(evaluate_function, 0, x, y);
            ASSERT_EQ(got.code, want.code)
                << '"' << function_slots[0] << "\" at " << x << ", " << y;
            ASSERT_EQ(got.result_bits, want.result_bits)
                << '"' << function_slots[0] << "\" at " << x << ", " << y;
        }
    }
}

void set_slot(const std::string& text) {
    copy_text(function_slots[0], text.c_str());
}

// --- equivalence ------------------------------------------------------------------------------

TEST(CompiledEvaluation, SameAsTheParseOnChosenTexts) {
    for (const char* text : chosen_texts) {
        set_slot(text);
        expect_same_everywhere(awkward_points, few_points);
    }
}

TEST(CompiledEvaluation, SameAsTheParseOnGeneratedFormulas) {
    TextMaker maker(20240607);
    for (int i = 0; i < 3000; ++i) {
        set_slot(maker.formula(1 + i % 6));
        expect_same_everywhere(few_points, {0, 2, nan});
    }
}

TEST(CompiledEvaluation, SameAsTheParseOnTokenSoup) {
    TextMaker maker(7);
    for (int i = 0; i < 3000; ++i) {
        set_slot(maker.token_soup(1 + i % 12));
        expect_same_everywhere(few_points, {0, -1});
    }
}

// The parse stack's limit, nesting, and texts cut at 259 characters.
TEST(CompiledEvaluation, SameAsTheParseAtTheLimits) {
    auto signs = [](int n, const char* pair) {
        std::string s;
        for (int i = 0; i < n; ++i) s += pair[i % 2];
        return s + "x";
    };
    auto nested = [](int n, const std::string& open, const std::string& inner) {
        std::string s;
        for (int i = 0; i < n; ++i) s += open;
        return s + inner + std::string(n, ')');
    };
    std::string sums = "x";
    while (sums.size() < 300) sums += "+x*1";
    std::string sines;
    while (sines.size() < 300) sines += "sin(";
    const std::string texts[] = {
        signs(148, "+-"),
        signs(149, "+-"),
        signs(120, "- "),
        nested(73, "-(", "x"),
        nested(74, "-(", "x"),
        nested(73, "-(", "1/x"),
        nested(60, "sqr(", "x"),
        nested(50, "(2*", "x"),
        nested(80, "(", "x"),
        sums,
        sines,
        std::string(258, ' ') + "x",
        std::string(259, ' ') + "x",
        "1" + std::string(220, '0') + "*x",
        std::string(258, '7') + "x",
    };
    for (const std::string& text : texts) {
        set_slot(text);
        expect_same_everywhere(few_points, {1});
    }
}

// --- the kept program follows the slot --------------------------------------------------------

double value_of_slot(int k, double x) {
    eval_x = x;
    eval_y = 0;
    evaluate_function(static_cast<std::int16_t>(k));
    return EvalError == 0 ? eval_result : -EvalError;
}

TEST(CompiledEvaluation, FollowsEveryChangeOfTheSlot) {
    std::memset(function_slots, 0, sizeof function_slots);
    copy_text(function_slots[0], "x+1");
    copy_text(function_slots[1], "x+1");
    EXPECT_EQ(value_of_slot(0, 1), 2);
    EXPECT_EQ(value_of_slot(1, 1), 2);

    function_slots[0][0] = 'y'; // same length, one byte changed: y+1 with y = 0
    EXPECT_EQ(value_of_slot(0, 1), 1);
    EXPECT_EQ(value_of_slot(1, 1), 2) << "each slot has its own program";

    copy_text(function_slots[0], "x"); // shorter: the bytes after the NUL still say "+1"
    EXPECT_EQ(value_of_slot(0, 5), 5);
    function_slots[0][3] = '7'; // a byte past the NUL is not part of the text
    EXPECT_EQ(value_of_slot(0, 5), 5);
    function_slots[0][1] = '*'; // the NUL overwritten: "x*17"
    EXPECT_EQ(value_of_slot(0, 5), 85);
    function_slots[0][2] = '3';
    EXPECT_EQ(value_of_slot(0, 5), 185);

    copy_text(function_slots[0], "1/x"); // a changed text takes effect with its errors
    EXPECT_EQ(value_of_slot(0, 0), -division_by_zero_code);
    copy_text(function_slots[0], "x+1"); // and back again
    EXPECT_EQ(value_of_slot(0, 0), 1);
}

TEST(CompiledEvaluation, ATextOf259CharactersIgnoresTheSlotsLastByte) {
    std::string text(257, ' ');
    text += "x2"; // 259 characters: "x" then "2" is a syntax error; cut to 258 it would be "x"
    std::memcpy(function_slots[0], text.data(), text.size());
    function_slots[0][259] = 'z'; // no NUL in the slot: read as its first 259 characters
    EXPECT_EQ(value_of_slot(0, 3), -invalid_formula_code);
    function_slots[0][259] = '\0';
    EXPECT_EQ(value_of_slot(0, 3), -invalid_formula_code);
    function_slots[0][258] = ' ';
    EXPECT_EQ(value_of_slot(0, 3), 3);
}

TEST(CompiledEvaluation, AnIndexOtherThanASlotEvaluatesTheEmptyText) {
    for (int k : {-1, 2, 300}) EXPECT_EQ(value_of_slot(k, 1), -invalid_formula_code) << k;
}

} // namespace
