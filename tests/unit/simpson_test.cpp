#include "methods/simpson.h"

#include "expr/evaluator.h"

#include "function_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct IntegralCase {
    const char* formula;
    double from, to, tol;
    const char* steps;
    const char* integral;
};

TEST(Simpson, IntegratesWithTheStepsTheErrorBoundAsksFor) {
    const IntegralCase cases[] = {
        // the error h^4/180 * 24 of 20 steps is 8.333e-7 above the exact 0.2
        {"x**4", 0, 1, 1e-6, "20", "0.2000008333"},
        {"x**2", 0, 3, 1e-6, "2", "9"},            // no fourth derivative: N = 0 becomes 2
        {"x**2", 3, 0, 1e-6, "2", "9"},            // right to left: the same area
        {"x+y", 0, 2, 1e-6, "2", "2"},             // y is 0 while integrating
        {"x**5", 0, 1, 1e-3, "6", "0.1669238683"}, // N = 5 is made even
    };
    for (const auto& c : cases) {
        define_f1(c.formula);
        // A leftover y must not leak into the integral: with y at 7 the x+y row would give 2 + 14
        // = 16, not 2.
        eval_y = 7.0;
        SimpsonOutcome o = integrate_simpson(0, c.from, c.to, c.tol);
        ASSERT_EQ(o.status, SimpsonStatus::integrated) << c.formula;
        EXPECT_STREQ(o.steps_text, c.steps) << c.formula;
        EXPECT_STREQ(o.integral_text, c.integral) << c.formula;
    }
}

TEST(Simpson, StaysWithinTheToleranceOfExactIntegrals) {
    const struct {
        const char* formula;
        double from, to, tol, exact;
    } cases[] = {
        {"sin(x)", 0, 3.141592653589793, 1e-8, 2.0},
        {"ln(x)", 1, 2, 1e-7, 2 * std::log(2.0) - 1},
        {"2.718281828459045**x", 0, 1, 1e-9, std::exp(1.0) - 1},
        {"cos(x)", 2, -1, 1e-8, std::sin(2.0) + std::sin(1.0)},
        {"x**3-2*x", 4, 1, 1e-6, 48.75},
    };
    for (const auto& c : cases) {
        define_f1(c.formula);
        SimpsonOutcome o = integrate_simpson(0, c.from, c.to, c.tol);
        ASSERT_EQ(o.status, SimpsonStatus::integrated) << c.formula;
        // The allowed difference is the same tolerance the integrator was given, so its error
        // bound is held to its promise.
        EXPECT_NEAR(o.integral, c.exact, c.tol) << c.formula;
    }
}

TEST(Simpson, StopsAtTheFirstEvaluationError) {
    define_f1("1/x");
    SimpsonOutcome o = integrate_simpson(0, -1, 1, 1e-6);
    EXPECT_EQ(o.status, SimpsonStatus::estimate_failed); // the estimate's middle point is 0
    EXPECT_EQ(EvalError, 1);

    // defined at the five estimate points, not between 0.1 and 0.2
    define_f1("sqr((x-0.1)*(x-0.2))");
    o = integrate_simpson(0, 0, 1, 1e-6);
    ASSERT_EQ(o.status, SimpsonStatus::sum_failed);
    EXPECT_EQ(EvalError, 5);
    // With more than 10 steps the spacing is below 0.1, so some point must fall strictly between
    // 0.1 and 0.2, where the product is negative.
    EXPECT_GT(o.steps, 10);
    EXPECT_EQ(std::string(o.steps_text), std::to_string(static_cast<long>(o.steps)));
}

TEST(Simpson, EachRefusalNamesItsReason) {
    const struct {
        const char* formula;
        double from, to, tol;
        SimpsonMessage message;
    } cases[] = {
        {"x", -1e308, 1e308, 1e-6, SimpsonMessage::too_long},          // the length overflows
        {"1", 1e307, 1e308, 1e-6, SimpsonMessage::too_long},           // its fifth power times 0
        {"x", 1, 1.0000000000000004, 1e-6, SimpsonMessage::too_close}, // 2 apart in the last bit
        {"x", 0, 5e-324, 1e-6, SimpsonMessage::too_close},
        {"10**300*10**300*x", 0, 1, 1e-6, SimpsonMessage::no_estimate}, // infinite, no error
        {"x**4", 0, 1, 1e-30, SimpsonMessage::too_many_steps},
        {"x**4", 0, 1, 1e-320, SimpsonMessage::too_many_steps},
        {"10**308*x", 0, 1, 1e-6, SimpsonMessage::too_large}, // 2 steps, the sum 3e308 was "inf"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.formula << " from " << c.from << " to " << c.to << " within " << c.tol);
        define_f1(c.formula);
        SimpsonOutcome o = integrate_simpson(0, c.from, c.to, c.tol);
        ASSERT_EQ(o.status, SimpsonStatus::refused);
        EXPECT_EQ(o.message, &simpson_message(c.message)) << o.message->text;
        EXPECT_STREQ(o.message->caption, "Error!");
    }
    EXPECT_NE(
        std::string(simpson_message(SimpsonMessage::too_many_steps).text).find("1000000 steps"),
        std::string::npos)
        << "the message names another limit than simpson_step_limit";
    // Bounds 1e-15 apart still give five distinct estimate points: two steps.
    define_f1("x");
    SimpsonOutcome o = integrate_simpson(0, 1, 1.000000000000001, 1e-6);
    ASSERT_EQ(o.status, SimpsonStatus::integrated);
    EXPECT_EQ(o.steps, 2);
}

// A sum over steps that miss what f does between them is plainly not the integral: the check at
// other points says so, and a result it bears out goes without a word.
TEST(Simpson, ACheckAtOtherPointsSaysWhenTheResultIsNotTheIntegral) {
    const struct {
        const char* formula;
        double from, to, tol;
        bool disputed;
        const char* integral; // shown either way, as the design computes it
    } cases[] = {
        // poles between the samples: no integral exists
        {"1/(x-0.3)", 0, 1, 1e-6, true, "218356345569479.09375"},
        {"1/x", -1, 2, 1e-6, true, "97440965568530.796875"},
        {"1/x**2", -1, 2, 1e-6, true, "592.138427619"},
        {"tan(x)", 0, 3, 1e-6, true, "3.5186093348"},
        {"1/(x*x-2)", 0, 4, 1e-6, true, "-0.368005637"},
        // a singular end weighs the sum: the integrals are -1 and 23.03
        {"ln(x)", 1e-300, 1, 1e-6, true, "-2.2791436706"},
        {"1/x", 1e-10, 1, 1e-6, true, "305204.5156049223"},
        // every sample on a zero of the oscillation: the integral is 2
        {"sin(x*pi)**2", 0, 4, 1e-6, true, "0"},
        // too few steps for the waves: 1 - cos(1000) = 0.438, 1 - cos(1e6) = 0.063, sqrt(pi)
        {"sin(x)", 0, 1000, 1e-6, true, "-1.820954115"},
        {"sin(x)", 0, 1e6, 1e-6, true, "-71.5842350449"},
        {"2.718281828459045**(-x*x)", -1000, 1000, 1e-6, true, "7.3664825046"},
        // sound results stay as they are, also where they miss the tolerance a little
        {"sqr(x)", 0, 1, 1e-6, false, "0.6659761837"},
        {"x**4", 0, 1, 1e-6, false, "0.2000008333"},
        {"x**4", 0, 1, 1e300, false, "0.2083333333"},
        {"cos(x*pi)", 0, 4, 1e-6, false, "0"},
        {"sin(x*pi)", 0, 4, 1e-6, false, "-0"}, // the integral is 0
        {"x*sin(x)", 0, 100, 1e-13, false, "-86.7382530193"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.formula << " from " << c.from << " to " << c.to);
        define_f1(c.formula);
        SimpsonDetails d{};
        const SimpsonOutcome o = integrate_simpson(0, c.from, c.to, c.tol, &d);
        ASSERT_EQ(o.status, SimpsonStatus::integrated);
        EXPECT_STREQ(o.integral_text, c.integral);
        EXPECT_EQ(o.message, c.disputed ? &simpson_message(SimpsonMessage::disputed) : nullptr);
        ASSERT_TRUE(d.check_made);
        EXPECT_EQ(simpson_check_disputes(d.integral, d.check_integral, c.tol), c.disputed);
    }
}

TEST(Simpson, TheLargestAllowedCountIsSummed) {
    // x**4 from 0 to 10 asks for 20 * 10**(5/4) * (1e-6 / tol)**(1/4) steps
    define_f1("x**4");
    SimpsonOutcome o = integrate_simpson(0, 0, 10, 1.3e-17); // 178958 steps
    ASSERT_EQ(o.status, SimpsonStatus::integrated);
    EXPECT_GT(o.steps, 100000);
    EXPECT_LE(o.steps, simpson_step_limit);
    // Doubles near 20000 lie about 3.6e-12 apart, so rounding rules out checking against the
    // requested 1.3e-17.
    EXPECT_NEAR(o.integral, 20000.0, 1e-4);
}

} // namespace
