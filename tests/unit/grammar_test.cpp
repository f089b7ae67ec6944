// The checking parse: which texts are formulas and which codes the others leave, that it stops
// reading at the first error, the 150-entry parse stack, and that it computes nothing.
#include "expr/evaluator.h"
#include "expr/grammar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::int16_t check(const std::string& text) {
    check_syntax(text.c_str());
    return EvalError;
}

struct SyntaxCase {
    const char* text;
    std::int16_t code; // 0 accepted, 1 syntax error, 2 lexical error
};

TEST(Grammar, CheckSyntaxCodes) {
    const SyntaxCase cases[] = {
        {"x", 0},
        {"pi*x", 0},
        {"sin(x)", 0},
        {"sinx", 0},
        {"SIN(X)", 0},
        {"tan y", 0},
        {"log10", 0},
        {"sin2.5", 0},
        {"cos pi", 0},
        {".5+1.", 0},
        {"+-+-x", 0},
        {"-(-(x))", 0},
        {"x- -1", 0},
        {"x**(1.5)", 0},
        {"2.5*1.3**x", 0},
        {"1/(2.0*x +3.0)", 0},
        {"ln(x)+log(y)", 0},
        {"sqr(x*x+y*y)", 0},
        {"1/0", 0},
        {"x*-2", 0},
        {"x**-1", 0},
        {"2**+3", 0},
        {"sin 2*x", 0},
        {"sin x**2", 0},
        {"sin(x)**2", 0},
        {" \t x \n", 0},
        {"", 1},
        {"   ", 1},
        {"2x", 1},
        {"xy", 1},
        {"2pi", 1},
        {"2(x)", 1},
        {"(x)(y)", 1},
        {"sin -x", 1},
        {"sin sin x", 1},
        {"sin 2x", 1},
        {"sin(x)(y)", 1},
        {"sin", 1},
        {"x )", 1},
        {"(x", 1},
        {"x+", 1},
        {"()", 1},
        {"2 3 $", 1}, // the second number is rejected before "$" is read
        {"sqrt(x)", 2},
        {"x--1", 2},
        {"x++1", 2},
        {"--x", 2},
        {"1e3", 2},
        {".", 2},
        {"2 $", 2},
        {"x^2", 2},
        {"x $ 3 4", 2},
    };
    for (const SyntaxCase& c : cases) EXPECT_EQ(check(c.text), c.code) << "text: " << c.text;
}

TEST(Grammar, StopsReadingAtTheFirstError) {
    check_syntax("2 3 $");
    EXPECT_EQ(scan_position - pushed_back_count(), 3) << "nothing after the second number read";
}

std::string alternating_signs(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += i % 2 == 0 ? '+' : '-';
    return s + "x";
}

std::string nested_negations(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "-(";
    return s + "x" + std::string(n, ')');
}

// The parse stack holds 150 entries: the start, one per waiting sign or parenthesis.
TEST(Grammar, StackLimitOf150Entries) {
    EXPECT_EQ(check(alternating_signs(148)), 0);
    EXPECT_EQ(check(alternating_signs(149)), 1);
    EXPECT_EQ(check(nested_negations(73)), 0);
    EXPECT_EQ(check(nested_negations(74)), 1);
    const std::string parentheses = std::string(129, '(') + "x" + std::string(129, ')');
    EXPECT_EQ(check(parentheses), 0) << "parentheses alone stay within the stack in 259 characters";
}

TEST(Grammar, CheckLeavesTheResultAlone) {
    eval_result = 42;
    check_syntax("1+2");
    check_syntax("1/0");
    EXPECT_EQ(eval_result, 42);
}

} // namespace
