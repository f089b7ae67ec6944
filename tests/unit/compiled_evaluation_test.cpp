// The compiled evaluation against the evaluating parse: for generated texts (formulas, random
// token strings, deep nesting, domain errors) at awkward points, evaluate_function must leave the
// same EvalError and the same eval_result, bit for bit, as evaluate_function_reference. And the
// kept program must follow every change of the slot's bytes.
#include "expr/evaluator.h"
#include "expr/function_store.h"
#include "expr/slot_programs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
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

const std::vector<double> awkward_points = {
    0,
    -0.0,
    1,
    -1,
    2,
    -2,
    0.5,
    -3.5,
    3.141592653589793,
    1.5707963267948966,
    10,
    400,
    -400,
    1e300,
    -1e308,
    5e-324,
    -1e-310,
    inf,
    -inf,
    nan,
    -nan,
};
const std::vector<double> few_points = {0, -0.0, 1, -2.5, 1e300, inf, nan};

// --- text generators ---------------------------------------------------------------------------

class TextMaker {
public:
    explicit TextMaker(unsigned seed) : random_(seed) {}

    // A formula of the language, of nesting depth at most `depth`, with blanks here and there.
    std::string formula(int depth) { return expr(depth); }

    // Token texts and stray characters in any order: mostly not formulas.
    std::string token_soup(int count) {
        static const char* const pieces[] = {
            "x",   "y",   "pi", "0",    "1",  "2", "0.5", ".5", "1.",    "10", "400", "sin", "cos",
            "tan", "log", "ln", "sqr",  "+",  "-", "*",   "/",  "**",    "(",  ")",   " ",   "- ",
            "$",   "e",   "--", "sqrt", "co", ".", "\t",  "\n", "1.2.3", "X",  "SIN",
        };
        std::string text;
        for (int i = 0; i < count; ++i) text += pieces[pick(std::size(pieces))];
        return text;
    }

private:
    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }
    bool chance(int percent) { return pick(100) < std::size_t(percent); }
    std::string blank() { return chance(15) ? " " : ""; }

    std::string expr(int depth) {
        std::string text = term(depth);
        while (depth > 0 && chance(35))
            text += blank() + (chance(50) ? "+" : "-") + blank() + term(depth - 1);
        return text;
    }
    std::string term(int depth) {
        std::string text = power(depth);
        while (depth > 0 && chance(35))
            text += blank() + (chance(50) ? "*" : "/") + blank() + power(depth - 1);
        return text;
    }
    std::string power(int depth) {
        std::string text = factor(depth);
        while (depth > 0 && chance(20)) text += "**" + factor(depth - 1);
        return text;
    }
    std::string factor(int depth) {
        static const char* const names[] = {"sin", "cos", "tan", "log", "ln", "sqr"};
        if (depth <= 0) return atom();
        switch (pick(6)) {
        case 0:
            return (chance(50) ? "-" : "+") + std::string(chance(30) ? " " : "") +
                   factor(depth - 1);
        case 1: return std::string(names[pick(6)]) + "(" + expr(depth - 1) + ")";
        case 2: return std::string(names[pick(6)]) + blank() + atom();
        case 3: return "(" + expr(depth - 1) + ")";
        default: return atom();
        }
    }
    std::string atom() {
        static const char* const atoms[] = {"x",   "y",  "pi", "0",   "1",   "2",   "3",  "0.5",
                                            ".25", "1.", "10", "400", "007", "3.7", "0.0"};
        return atoms[pick(std::size(atoms))];
    }

    std::mt19937 random_;
};

void set_slot(const std::string& text) {
    copy_text(function_slots[0], text.c_str());
}

// --- equivalence ------------------------------------------------------------------------------

TEST(CompiledEvaluation, SameAsTheParseOnChosenTexts) {
    const char* const texts[] = {
        // values, constant parts, signs and associativity
        "2**3**2",
        "-2**2",
        "-x**2",
        "0-x**2",
        "+-+-x",
        "x- -1",
        "2*pi*x/(1+3)",
        "x/4",
        "x/3",
        "x*y-y/(1+x*x)",
        "sin(x)*cos(x)+x**2/3",
        "sqr(x)*ln(x)+log(x)/(x+1)",
        "x**2.5",
        "log10",
        "sin pi",
        "ln pi",
        "sqr pi",
        "-(-(-(x)))",
        "x",
        "y",
        "pi",
        "2",
        "-0",
        "+0",
        "-0*x",
        "0*-1",
        ("+2*x**10 -3*x**9 +1.5*x**8 -0.25*x**7 +4*x**6 -1*x**5 +0.75*x**4 -2*x**3 +3*x**2 "
         "-5*x +0.5"),
        // domain errors, constant or not, and their order
        "1/0",
        "0/0",
        "x/0",
        "x/-0",
        "x/(0*-1)",
        "1/x",
        "x/(x-x)",
        "(-8)**(1/3)",
        "(-8)**x",
        "x**0.5",
        "0**0",
        "0**-1",
        "0**x",
        "x**0",
        "x**-1",
        "10**400",
        "10**x",
        "x**400",
        "(-10)**401",
        "(-10)**x",
        "10**-400",
        "log(0)",
        "log x",
        "log(-x)",
        "ln 0",
        "ln y",
        "sqr(-0.0001)",
        "sqr x",
        "sqr(-x)",
        "log(0)+1/0",
        "1/0+log(0)",
        "1/x+log(0)",
        "log(x)+1/0",
        "sqr(x)*ln(x)",
        "x+1/0",
        "ln(x)*(1/0)",
        "tan(x)",
        "sin(1/x)",
        "x**y",
        "y**x",
        "(x-1)**(y/2)",
        // not formulas: the steps before the error still run
        "",
        "   ",
        "2x",
        "xy",
        "2pi",
        "(x)(y)",
        "sin -x",
        "x )",
        "(x",
        "x+",
        "sqrt(x)",
        "x--1",
        "1e3",
        ".",
        "2 $",
        "x^2",
        "1/0 2",
        "log(0) 2",
        "1/x 2",
        "log(x) 2",
        "1/x $",
        "ln(x) $",
        "x/0 2",
        "1/x+",
        "cox",
        "si",
    };
    for (const char* text : texts) {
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
