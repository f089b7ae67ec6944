// Whether an integration met its tolerance, and why not, as the Integration details say it.
#include "methods/simpson_bound.h"

#include "methods/method_tables.h"

#include "integration_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ErrorBound, SaysWhetherTheToleranceWasMetByHowMuchAndWhyNot) {
    struct Case {
        const char* formula;
        double from, to, tol;
        BoundVerdict verdict;
        const char* verdict_text;
        std::vector<const char*> reason; // parts of the "why not" row, in no order
    };
    const Case cases[] = {
        // The five points 0, 25, ..., 100 see almost no fourth derivative; its mean is -0.85.
        {"x*sin(x)",
         0,
         100,
         1e-13,
         BoundVerdict::too_few_steps,
         "no: 1500000 times the tolerance",
         {"N came from the fourth derivative estimated at 5 points (0.0000005649)",
          "the error estimate fits one of about 0.84 on average between xo and xn, so N is too "
          "small\n",
          "\nsteps the tolerance needs\tabout 150000, but rounding over that many steps may "
          "reach about 0.0000000028\n"}},
        {"sin(x)",
         0,
         100,
         1e-9,
         BoundVerdict::too_few_steps,
         "no: 64000000 times the tolerance",
         {"5 points (-0.0000000002)", "\nsteps the tolerance needs\tabout 5400\n"}},
        {"x*sin(x)",
         0,
         1000,
         1e-12,
         BoundVerdict::too_few_steps,
         "no: 1300000 times the tolerance",
         {"\nsteps the tolerance needs\tabout 1300000, more than an integration takes\n"}},
        // x**4's fourth derivative is 24 everywhere: what is left is rounding.
        {"x**4",
         0,
         1,
         1e-15,
         BoundVerdict::below_rounding,
         "no: 4.5 times the tolerance",
         {"within what rounding over N steps may leave (about 1.5e-13)"}},
        {"x**4", 0, 1, 1e-6, BoundVerdict::met, "yes", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " within " + std::to_string(c.tol));
        const SimpsonDetails d = integrated(c.formula, c.from, c.to, c.tol);
        const BoundCheck check = check_error_bound(d);
        EXPECT_EQ(check.verdict, c.verdict);
        const std::string cells = integration_table(d, c.formula).cells;
        EXPECT_TRUE(holds(cells, std::string("\nerror estimate within the tolerance\t") +
                                     c.verdict_text + "\n"))
            << cells;
        EXPECT_EQ(holds(cells, "\nwhy not\t"), !c.reason.empty()) << cells;
        for (const char* part : c.reason) EXPECT_TRUE(holds(cells, part)) << part << "\n" << cells;
    }
}

// The steps the row names do meet the tolerance, against the exact integrals.
TEST(ErrorBound, TheStepsItNamesMeetTheTolerance) {
    struct Case {
        const char* formula;
        double to, tol, exact;
    };
    const Case cases[] = {
        {"sin(x)", 100, 1e-9, 1 - std::cos(100.0)},
        {"x*sin(x)", 100, 1e-6, std::sin(100.0) - 100 * std::cos(100.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const BoundCheck check = check_error_bound(integrated(c.formula, 0, c.to, c.tol));
        ASSERT_EQ(check.verdict, BoundVerdict::too_few_steps);
        double integral = 0;
        ASSERT_TRUE(simpson_rule(0, 0, c.to, check.steps_needed, integral));
        EXPECT_LE(std::fabs(integral - c.exact), c.tol) << check.steps_needed << " steps";
    }
}

TEST(ErrorBound, WithoutAnErrorEstimateItIsNotKnown) {
    SimpsonDetails d{};
    d.from = 0, d.to = 1, d.tolerance = 1e-6, d.steps = 6, d.step = 1.0 / 6, d.other_steps = 12;
    d.error_estimated = false;
    const std::string cells = integration_table(d, "x").cells;
    EXPECT_TRUE(holds(cells, "\nerror estimate within the tolerance\tnot known: the rule with 2N "
                             "steps could not be computed\n"))
        << cells;
    EXPECT_FALSE(holds(cells, "why not"));
}

// With xn < xo the result is kept as the dialog shows it, and the row says which integral it
// is; in the order typed the integral is its negative.
TEST(IntegrationTable, ReversedBoundsSayWhichIntegralTheResultIs) {
    const std::string reversed =
        integration_table(integrated("sin(x)*x", 3.14159, 0, 1e-6), "sin(x)*x").cells;
    EXPECT_TRUE(holds(reversed, "\nresult\t3.1415933182\n")) << reversed;
    EXPECT_TRUE(holds(reversed, "\nxn < xo\tthe result is the integral from 0 to 3.14159; the "
                                "integral from 3.14159 to 0 is its negative, -3.1415933182\n"))
        << reversed;
    const std::string forward =
        integration_table(integrated("sin(x)*x", 0, 3.14159, 1e-6), "sin(x)*x").cells;
    EXPECT_FALSE(holds(forward, "xn < xo")) << forward;
}

// A result that the check at other points contradicts says so in rows of its own, with the
// check's value; a sound result's table has no such rows.
TEST(IntegrationTable, AResultTheCheckContradictsSaysItIsNotTheIntegral) {
    const std::string pole =
        integration_table(integrated("1/(x-0.3)", 0, 1, 1e-6), "1/(x-0.3)").cells;
    EXPECT_TRUE(holds(pole, "\ncheck: 2-point Gauss on each pair of steps\t")) << pole;
    EXPECT_TRUE(holds(pole, "\nresult is the integral\tno: the check at other points differs "
                            "by "))
        << pole;
    EXPECT_TRUE(holds(pole, "; f has a pole or changes faster than the steps between xo and "
                            "xn\n"))
        << pole;
    const std::string sound = integration_table(integrated("x**4", 0, 1, 1e-6), "x**4").cells;
    EXPECT_FALSE(holds(sound, "check")) << sound;
}

} // namespace
