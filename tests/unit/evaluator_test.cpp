// The evaluator: values of formulas (associativity, signs, functions), the arithmetic errors in
// the order the parse meets them, the codes of texts that are not formulas, a failure keeping
// the previous result, and the messages of the codes.
#include "expr/evaluator.h"
#include "expr/function_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

namespace {

// Evaluates text as f1 at (x, y); eval_result starts at a marker that a failure must leave.
constexpr double untouched = -12345.0;

std::int16_t evaluate(const std::string& text, double x = 0, double y = 0) {
    copy_text(function_slots[0], text.c_str());
    eval_x = x;
    eval_y = y;
    eval_result = untouched;
    evaluate_function(0);
    return EvalError;
}

struct ValueCase {
    const char* text;
    double x, y;
    double expected;
};

TEST(Evaluator, Values) {
    const double pi = std::numbers::pi;
    const ValueCase cases[] = {
        {"2**3**2", 0, 0, 64}, // ** groups to the left
        {"-2**2", 0, 0, 4},    // a sign binds tighter than **
        {"-x**2", 3, 0, 9},
        {"0-x**2", 3, 0, -9},
        {"(-2)**3", 0, 0, -8},
        {"0**2", 0, 0, 0},
        {"10**-400", 0, 0, 0},
        {"(-10)**401", 0, 0, -HUGE_VAL}, // only +HUGE_VAL counts as an overflow
        {"x/y*2", 3, 2, 3},
        {"+-+-x", 3, 0, 3},
        {"x- -1", 3, 0, 4},
        {"x*-2", 3, 0, -6},
        {"1/(2.0*x +3.0)", 1, 0, 0.2},
        {".5+1.", 0, 0, 1.5},
        {"2.5*1.3**x", 2, 0, 2.5 * std::pow(1.3, 2)},
        {"y", 7, 0, 0},
        {"x*y", 2, 5, 10},
        {"sqr(x*x+y*y)", 3, 4, 5},
        {"sqr 0", 0, 0, 0},
        {"log10", 0, 0, 1},
        {"log x", 100, 0, 2},
        {"ln pi", 0, 0, std::log(pi)},
        {"sin pi", 0, 0, std::sin(pi)}, // about 1.22e-16, not 0
        {"cos pi", 0, 0, -1},
        {"tan y", 0, 1, std::tan(1.0)},
        {"sin 2*x", 3, 0, std::sin(2.0) * 3},
        {"sin x**2", 3, 0, std::sin(3.0) * std::sin(3.0)},
        {"sin(x)**2", 3, 0, std::sin(3.0) * std::sin(3.0)},
        {"SIN(X+1)", 1, 0, std::sin(2.0)},
        {"ln(x)+log(y)", 1, 10, 1},
        {"pi*x", 2, 0, 2 * pi},
    };
    for (const ValueCase& c : cases) {
        ASSERT_EQ(evaluate(c.text, c.x, c.y), 0) << c.text;
        EXPECT_DOUBLE_EQ(eval_result, c.expected) << c.text;
    }
}

struct ErrorCase {
    const char* text;
    double x;
    std::int16_t code;
};

TEST(Evaluator, ArithmeticErrors) {
    const ErrorCase cases[] = {
        {"1/0", 0, 1},
        {"0/0", 0, 1},
        {"1/(x-x)", 5, 1},
        {"1/-0", 0, 1}, // -0 is zero too
        {"x/(0*-1)", 1, 1},
        {"(-8)**(1/3)", 0, 2}, // a negative base needs a whole exponent
        {"0**0", 0, 2},
        {"0**-1", 0, 2},
        {"10**400", 0, 6},
        {"log(0)", 0, 3},
        {"log(-1)", 0, 3},
        {"log x", 0, 3},
        {"ln 0", 0, 4},
        {"ln(x)", -1, 4},
        {"sqr(-0.0001)", 0, 5},
        {"sqr x", -1, 5},
        // the first error in the order the productions complete ends the evaluation
        {"log(0)+1/0", 0, 3},
        {"1/0+log(0)", 0, 1},
        {"sqr(-1)*ln(0)", 0, 5},
    };
    for (const ErrorCase& c : cases) {
        EXPECT_EQ(evaluate(c.text, c.x), c.code) << c.text;
        EXPECT_EQ(eval_result, untouched) << c.text << ": a failure leaves the result alone";
    }
}

// Texts that skipped the syntax check: they get codes of their own, not the arithmetic's 1 or 2.
TEST(Evaluator, TextsThatAreNotFormulas) {
    const std::string minus_run = std::string(149, '-') + "x"; // a lexical error, "--..."
    std::string too_many_signs;
    for (int i = 0; i < 149; ++i) too_many_signs += i % 2 == 0 ? '+' : '-';
    const ErrorCase cases[] = {
        {"", 0, invalid_formula_code},
        {"2x", 0, invalid_formula_code},
        {"2 3 $", 0, invalid_formula_code},
        {"sin -x", 0, invalid_formula_code},
        {"1/0 2", 0, invalid_formula_code}, // "2" is read before the division completes
        {"sqrt(x)", 4, invalid_character_code},
        {"2 $", 0, invalid_character_code},
        {"1/0 $", 0, invalid_character_code},
        {"log(0) 2", 0, 3}, // the log completes before the stray "2" is read
    };
    for (const ErrorCase& c : cases) {
        EXPECT_EQ(evaluate(c.text, c.x), c.code) << c.text;
        EXPECT_EQ(eval_result, untouched) << c.text;
    }
    EXPECT_EQ(evaluate(too_many_signs + "x"), invalid_formula_code) << "parse stack full";
    EXPECT_EQ(evaluate(minus_run), invalid_character_code);
}

TEST(Evaluator, FailureKeepsThePreviousResult) {
    copy_text(function_slots[0], "1/x");
    eval_x = 4;
    evaluate_function(0);
    ASSERT_EQ(EvalError, 0);
    eval_x = 0;
    evaluate_function(0);
    EXPECT_EQ(EvalError, 1);
    EXPECT_EQ(eval_result, 0.25);
    eval_x = 1;
    evaluate_function(0);
    EXPECT_EQ(EvalError, 0);
    EXPECT_EQ(eval_result, 1);
}

TEST(Evaluator, ReadsTheSlotItIsGivenAndOnlyReadsThePoint) {
    copy_text(function_slots[0], "cox"); // stops early, characters left given back
    copy_text(function_slots[1], "x+y");
    eval_x = 2;
    eval_y = 3;
    evaluate_function(0);
    EXPECT_EQ(EvalError, invalid_character_code);
    evaluate_function(1);
    EXPECT_EQ(EvalError, 0);
    EXPECT_EQ(eval_result, 5);
    EXPECT_EQ(eval_x, 2);
    EXPECT_EQ(eval_y, 3);
}

TEST(Evaluator, LongNumbersKeepTheirValue) {
    const std::string big = "1" + std::string(220, '0'); // 221 characters: one token
    EXPECT_EQ(evaluate(big + "/1" + std::string(36, '0')), 0);
    EXPECT_DOUBLE_EQ(eval_result, 1e184);
    EXPECT_EQ(evaluate(std::string(240, ' ') + "x", 7), 0);
    EXPECT_EQ(eval_result, 7);
}

TEST(EvalErrorText, MessagesOfTheCodes) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {1, "Division by zero!"},           {2, "Power function domain error!"},
        {3, "Log function domain error!!"}, {4, "Ln function domain error!!"},
        {5, "Sqr function domain error!!"}, {6, "Overflow!"},
    };
    for (const auto& c : cases) EXPECT_STREQ(eval_error_text(c.code), c.text);
    for (int code : {invalid_formula_code, invalid_character_code}) {
        ASSERT_NE(eval_error_text(code), nullptr);
        EXPECT_NE(std::strstr(eval_error_text(code), "Define Function"), nullptr);
    }
    for (int code : {0, 7, -1, 10, 32767}) EXPECT_EQ(eval_error_text(code), nullptr) << code;
}

} // namespace
