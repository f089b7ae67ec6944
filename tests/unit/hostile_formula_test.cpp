// Formulas and points at the limits: the longest texts of nested parentheses and chained signs,
// numbers longer than a slot, values near the ends of the double range, infinities and NaN.
// Each must be checked and evaluated to a definite code and value: no hang, no crash, no read or
// write outside a buffer (the sanitizer run watches that).
#include "expr/evaluator.h"
#include "expr/function_store.h"
#include "expr/grammar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

std::string repeated(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

// One formula with the error code expected after each of the two stages. A case without a value
// compares the codes alone.
struct HostileCase {
    std::string what;
    std::string text;
    double x;
    std::int16_t check;            // what check_syntax leaves
    std::int16_t code;             // what the evaluation leaves
    std::optional<double> value{}; // the result when code is 0 (NaN: any NaN)
};

// NaN is unequal even to itself, so it needs a test of its own. Everything else must match
// exactly, infinities included.
void expect_value(double got, double expected) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(got)) << got;
    } else {
        EXPECT_EQ(got, expected);
    }
}

TEST(HostileFormulas, CheckAndEvaluateToDefiniteResults) {
    const std::string nines(400, '9');
    // The point, 257 zeros and the digit 1 make 259 characters, with the value 1e-258.
    const std::string tiny = "." + std::string(257, '0') + "1"; // 259 characters
    // This is the double nearest to pi / 2, not pi / 2 itself, so its tangent is huge but finite
    // and can be compared.
    const double pi_half = std::acos(0.0);
    // An odd count of minus signs, 129, turns x = 2 into -2. Among the powers, a result beyond the
    // range gives the overflow code when it is positive, as in 10**309, while (-10)**309 gives
    // minus infinity with code 0. Products and quotients that grow too large give infinity without
    // an error.
    const HostileCase cases[] = {
        {"129 parentheses around x, 259 characters", repeated("(", 129) + "x" + repeated(")", 129),
         2, 0, 0, 2},
        {"129 signs with blanks, 259 characters", repeated("- ", 129) + "x", 2, 0, 0, -2},
        {"258 alternating signs: the parse stack is full", repeated("+-", 129) + "x", 2, 1,
         invalid_formula_code},
        {"258 plus signs: one overlong lexical error", std::string(258, '+') + "x", 2, 2,
         invalid_character_code},
        {"400-digit number, cut to its first 259", nines, 0, 0, 0,
         std::strtod(nines.substr(0, 259).c_str(), nullptr)},
        {"259-character fraction", tiny, 0, 0, 0, std::strtod(tiny.c_str(), nullptr)},
        {"10**308", "10**308", 0, 0, 0, 1e308},
        {"a product beyond the double range is not an error", "10**308*10", 0, 0, 0, infinity},
        {"10**309 overflows", "10**309", 0, 0, power_overflow_code},
        {"(-10)**309 is minus infinity", "(-10)**309", 0, 0, 0, -infinity},
        {"10**-320 is subnormal", "10**-320", 0, 0, 0, std::pow(10.0, -320.0)},
        {"1/10**-320 is infinite", "1/10**-320", 0, 0, 0, infinity},
        {"10**-330 is zero: division by zero", "1/10**-330", 0, 0, division_by_zero_code},
        {"ln of an underflow", "ln(10**-330)", 0, 0, ln_domain_code},
        {"log of a subnormal", "log(10**-320)", 0, 0, 0, std::log10(std::pow(10.0, -320.0))},
        {"square root of minus a subnormal", "sqr(0-10**-320)", 0, 0, sqr_domain_code},
        {"x*x at 1e308", "x*x", 1e308, 0, 0, infinity},
        {"x**x at 1e308 overflows", "x**x", 1e308, 0, power_overflow_code},
        {"1/x at the smallest subnormal", "1/x", 5e-324, 0, 0, infinity},
        {"ln x at the smallest subnormal", "ln x", 5e-324, 0, 0, std::log(5e-324)},
        {"x-x at infinity", "x-x", infinity, 0, 0, not_a_number},
        {"division by NaN is not division by zero", "1/(x-x)", infinity, 0, 0, not_a_number},
        {"x**0.5 at minus infinity", "x**0.5", -infinity, 0, power_domain_code},
        {"(-8)**x at infinity overflows", "(-8)**x", infinity, 0, power_overflow_code},
        {"(-8)**x at NaN: no whole exponent", "(-8)**x", not_a_number, 0, power_domain_code},
        {"0**x at NaN", "0**x", not_a_number, 0, 0, not_a_number},
        {"log x at NaN", "log x", not_a_number, 0, 0, not_a_number},
        {"sin x at 1e308", "sin x", 1e308, 0, 0, std::sin(1e308)},
        {"tan x at pi/2", "tan x", pi_half, 0, 0, std::tan(pi_half)},
        {"cos x at infinity", "cos x", infinity, 0, 0, not_a_number},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.what);
        check_syntax(c.text.c_str());
        // Both stages report through the same EvalError, so the checker's code must be read before
        // the evaluation replaces it.
        EXPECT_EQ(EvalError, c.check);
        // The evaluation runs even after a failed check, to show that it refuses a bad text by
        // itself. It reads the formula from slot 0, where the 400-digit number counts with its
        // first 259 digits only.
        copy_text(function_slots[0], c.text.c_str());
        // The arguments are passed in shared variables and must be set before the call. Both are
        // set for each case, so nothing carries over from the one before.
        eval_x = c.x;
        eval_y = 0;
        evaluate_function(0);
        EXPECT_EQ(EvalError, c.code);
        // The result is compared only after a success; with an error code it carries no expected
        // value.
        if (c.value && EvalError == 0) expect_value(eval_result, *c.value);
    }
}

} // namespace
