// The table of Simpson's error against its steps: each S(M) the integration's own rule, the
// estimate from S(2M), the bound that chose N, the counts up to 4N, and the guide.
#include "methods/error_against_steps.h"

#include "expr/evaluator.h"

#include "integration_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(ErrorAgainstSteps, EachRowIsTheIntegrationsOwnRule) {
    const struct {
        const char* formula;
        double from, to, tol;
        double steps, last_m;
    } cases[] = {
        {"x**4", 0, 1, 1e-6, 20, 64},            // up to 4N = 80
        {"sin(x)*x", 3, -1, 1e-8, 154, 512},    // bounds typed the other way round
        {"x**2", 0, 3, 1e-6, 2, 8},              // D = 0: every bound is 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const SimpsonDetails d = integrated(c.formula, c.from, c.to, c.tol);
        ASSERT_EQ(d.steps, c.steps);
        const StepErrors e = error_against_steps(d, c.formula);
        ASSERT_FALSE(e.rows.empty());
        EXPECT_EQ(e.rows.front().m, 2);
        EXPECT_EQ(e.rows.back().m, c.last_m);
        double m = 2;
        for (const StepErrorRow& r : e.rows) {
            EXPECT_EQ(r.m, m);
            double s = 0, twice = 0;
            ASSERT_TRUE(simpson_rule(0, c.from, c.to, m, s));
            ASSERT_TRUE(simpson_rule(0, c.from, c.to, 2 * m, twice));
            EXPECT_EQ(r.s, s) << "S(" << m << ") to the bit";
            EXPECT_EQ(r.estimate, 16 * std::fabs(twice - s) / 15);
            EXPECT_EQ(r.h, (c.to - c.from) / m);
            EXPECT_DOUBLE_EQ(r.bound, std::fabs(std::pow(c.to - c.from, 5) * d.fourth_derivative /
                                                (180 * std::pow(m, 4))));
            m *= 2;
        }
    }
}

TEST(ErrorAgainstSteps, TheBoundAtNIsWithinTheTolerance) {
    // N is the least even count whose bound is within the tolerance: x**4 has D = 24, and
    // 24 / (180 N^4) <= 1e-6 holds from N = 19.1 on.
    const SimpsonDetails d = integrated("x**4", 0, 1, 1e-6);
    EXPECT_LE(simpson_error_bound(0, 1, d.fourth_derivative, d.steps), 1e-6);
    EXPECT_GT(simpson_error_bound(0, 1, d.fourth_derivative, d.steps - 2), 1e-6);
    EXPECT_DOUBLE_EQ(simpson_error_bound(0, 1, 24, 2), 24.0 / (180 * 16));
}

TEST(ErrorAgainstSteps, AFunctionChangedSinceIsNotTheOneTabled) {
    const SimpsonDetails d = integrated("x**4", 0, 1, 1e-6);
    define_f1("x**6");
    const StepErrors e = error_against_steps(d, "x**4");
    define_f1("x**4");
    double s = 0;
    ASSERT_TRUE(simpson_rule(0, 0, 1, 8, s));
    EXPECT_EQ(e.rows[2].s, s);
    eval_x = 7;
    error_against_steps(d, "x**4");
    EXPECT_EQ(eval_x, 7) << "the evaluator's state is left as it was";
}

TEST(ErrorAgainstSteps, TheGuideOfSlopeMinusFourGoesThroughTheEstimateNearN) {
    const SimpsonDetails d = integrated("x**4", 0, 1, 1e-6);
    const StepErrors e = error_against_steps(d, "x**4");
    ASSERT_TRUE(e.guided);
    EXPECT_EQ(e.guide_m, 16) << "of 16 and 32, 16 lies nearer 20 on the log scale";
    EXPECT_EQ(e.guide_error, e.rows[3].estimate);
    EXPECT_DOUBLE_EQ(guide_at(e, 32), e.guide_error / 16);
    // for x**4 the rule's error is exactly (b-a) h^4 / 180 * 24, so the estimates fall 16-fold
    EXPECT_NEAR(e.rows[4].estimate, guide_at(e, 32), 1e-12);

    const StepErrors flat = error_against_steps(integrated("x**2", 0, 3, 1e-6), "x**2");
    EXPECT_FALSE(flat.guided) << "the rule is exact: no estimate above 0";
}

TEST(ErrorAgainstSteps, TheTableCopiesAsTabSeparatedRows) {
    const SimpsonDetails d = integrated("x**2", 0, 3, 1e-6);
    const std::string t = step_error_table(error_against_steps(d, "x**2")).cells;
    EXPECT_EQ(t, "M\th\tS(M)\testimate\tbound\n"
                 "2\t1.5\t9\t0\t0\n"
                 "4\t0.75\t9\t0\t0\n"
                 "8\t0.375\t9\t0\t0\n");
    SimpsonDetails pole = integrated("x", 0, 1, 1e-6);
    const std::string none = step_error_table(error_against_steps(pole, "1/(x-0.5)")).cells;
    EXPECT_NE(none.find("\n2\t0.5\tnot computed\tnone\t0\n"), std::string::npos) << none;
}

} // namespace
