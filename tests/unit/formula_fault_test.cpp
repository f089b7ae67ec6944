// Where a refused text stopped being a formula, and the hint for the common mistakes.
#include "expr/formula_fault.h"

#include "expr/eval_error.h"
#include "expr/grammar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FaultCase {
    const char* text;
    std::int16_t code;
    const char* stopped_at; // the characters of the token where it stopped; "" at the end
    int start;
    const char* hint; // "" for none
};

constexpr const char* multiply = "multiply with *: write 2*x";
constexpr const char* names = "the functions are sin, cos, tan, log, ln and sqr";
constexpr const char* unclosed = "a ( without its ): close it with )";
constexpr const char* unopened = "a ) too many: no ( is open for it";

TEST(FormulaFault, TheTokenWhereTheTextStoppedAndItsHint) {
    const FaultCase cases[] = {
        {"2x", 1, "x", 1, multiply},
        {"3 * 2 y", 1, "y", 6, multiply},
        {"2pi", 1, "pi", 1, multiply},
        {"2sin(x)", 1, "sin", 1, multiply},
        {"(x+1)(x-1)", 1, "(", 5, multiply},
        {"xy", 1, "y", 1, multiply},
        {"x^2", 2, "^", 1, "powers are written **"},
        {"1e3", 2, "e", 1, "write 1000: numbers have no exponent"},
        {"x+2.5E-3", 2, "E", 5, "write 0.0025: numbers have no exponent"},
        {".5e+2*x", 2, "e", 2, "write 50: numbers have no exponent"},
        {"1e99999", 2, "e", 1, "write the number out: numbers have no exponent"},
        {"sqrt(x)", 2, "t", 3, names},
        {"exp(x)", 2, "e", 0, names},
        {"2e", 2, "e", 1, names}, // no digits after it: a name, not an exponent
        {"sin(x", 1, "", 5, unclosed},
        {"((x)  ", 1, "", 6, unclosed},
        {"x)", 1, ")", 1, unopened},
        {"(x))+1", 1, ")", 3, unopened},
        // Other faults are shown where they are, without a hint.
        {"x+", 1, "", 2, ""},
        {"sin -x", 1, "-", 4, ""},
        {"x--1", 2, "--", 1, ""},
        {"2 $", 2, "$", 2, ""},
        {"", 1, "", 0, ""},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.text);
        const FormulaFault fault = find_formula_fault(c.text);
        EXPECT_EQ(fault.code, c.code);
        EXPECT_EQ(EvalError, c.code) << "as check_syntax leaves it";
        EXPECT_EQ(fault.start, c.start);
        EXPECT_EQ(std::string(c.text).substr(std::size_t(fault.start), std::size_t(fault.length)),
                  c.stopped_at);
        EXPECT_STREQ(fault.hint_text, c.hint);
    }
}

TEST(FormulaFault, AFormulaHasNoFaultAndTheCheckKeepsTheCodeInForce) {
    struct Case {
        const char* text;
        bool constant; // a number written as a formula
    };
    for (const Case& c : {Case{"pi/2", true}, Case{"-sqr(2)", true}, Case{"x", false},
                          Case{"sin 2*y", false}, Case{"-(-(x))", false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(find_formula_fault(c.text).code, 0);
        EvalError = 5;
        EXPECT_EQ(is_constant_formula(c.text), c.constant);
        EXPECT_EQ(EvalError, 5);
    }
    EXPECT_FALSE(is_constant_formula("2pi"));
    EXPECT_FALSE(is_constant_formula("abc"));
}

// The hint stays with the refused text: once the function holds another text it is gone.
TEST(FormulaFault, TheRefusedTextKeepsItsHintUntilTheFunctionChanges) {
    copy_text(function_slots[1], "x^2");
    note_refused_formula(1, "x^2", find_formula_fault("x^2"));
    EXPECT_STREQ(refused_formula_hint(1), "powers are written **");
    EXPECT_STREQ(refused_formula_hint(0), "");
    copy_text(function_slots[1], "x**2");
    EXPECT_STREQ(refused_formula_hint(1), "");
}

} // namespace
