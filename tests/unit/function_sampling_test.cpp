/*
 * Checks that sampling f1 over an interval yields n + 1 evenly spaced points, found afterwards
 * both in point_table and in the saved set entry_points[0]. The tests work on globals: the fixture
 * resets the point data, define_f1 fills the slot, and only then is the sampler called. Where a
 * test goes on to interpolate, it passes on the returned y0, the value at the first point. A
 * refused count comes with a message, while a failed evaluation has none and reports through
 * EvalError.
 */
#include "methods/function_sampling.h"

#include "expr/evaluator.h"
#include "methods/data_points.h"
#include "methods/interpolation.h"
#include "methods/result_texts.h"

#include "function_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Sampling : public ::testing::Test {
protected:
    void SetUp() override { set_data_point_start_values(); }
};

TEST_F(Sampling, SamplesXSquaredAndInterpolatesIt) {
    define_f1("x**2");
    SampleOutcome s = sample_function_points(0, 2, 0, 2);
    ASSERT_TRUE(s.sampled);
    EXPECT_EQ(entry_points[0].last, 2);
    EXPECT_EQ(entry_points[0].y[2], 4);
    ASSERT_TRUE(interpolate_points(s.y0).done);
    EXPECT_STREQ(degree_text, "2");
    // The samples are 0, 1, 4. The constant term is 0 and is left out; both divided differences
    // are 1, and x + x(x-1) gives x**2.
    EXPECT_STREQ(newton_text, "(x) + (x)(x-1)");
    EXPECT_STREQ(result_text, "+x**2 ");
}

TEST_F(Sampling, RunsTheStepAndEndsExactlyAtTheSecondBound) {
    define_f1("x+y");
    // A y left over from elsewhere must not leak in: with 5 the first value would be 6 instead of
    // 1.
    eval_y = 5;
    SampleOutcome s = sample_function_points(0, 3, 1, 0); // right to left, a third apart
    ASSERT_TRUE(s.sampled);
    double h = (0.0 - 1.0) / 3;
    // The inner points come from repeated addition of h, compared bit for bit, while the last is
    // the bound itself and not the rounded sum.
    const double expected[] = {1.0, 1.0 + h, 1.0 + h + h, 0.0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(point_table.x[i], expected[i]) << i;
        EXPECT_EQ(point_table.y[i], expected[i]) << "y is not 0 at point " << i;
        EXPECT_EQ(entry_points[0].x[i], expected[i]) << i;
    }
    EXPECT_EQ(point_table.last, 3);
    EXPECT_EQ(s.y0, 1.0);
}

TEST_F(Sampling, BoundsWhoseDifferenceOverflowsAreStillSampledBetweenThem) {
    define_f1("x");
    SampleOutcome s = sample_function_points(0, 10, -1e308, 1e308);
    ASSERT_TRUE(s.sampled);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(std::isfinite(point_table.x[i])) << i;
        EXPECT_LT(point_table.x[i - 1], point_table.x[i]) << i;
    }
    // The difference 2e308 is infinite as a double, yet the step must come out as 2e307: -1e308 +
    // 2e307 = -8e307.
    EXPECT_EQ(point_table.x[1], -8e307);
    EXPECT_EQ(point_table.x[10], 1e308);
    ASSERT_TRUE(interpolate_points(s.y0).done);
    EXPECT_STREQ(result_text, "+x ");
}

TEST_F(Sampling, AnEvaluationErrorKeepsTheEarlierSavedSet) {
    store_entry_point(0, 10, 1, 0);
    store_entry_point(1, 20, 2, 0);
    define_f1("1/(x-1)");
    SampleOutcome s = sample_function_points(0, 2, 0, 2); // fails at x = 1
    EXPECT_FALSE(s.sampled);
    EXPECT_EQ(s.message, nullptr);
    EXPECT_EQ(EvalError, 1);
    // The point at x = 0 had already succeeded, so this shows that the saved set is replaced only
    // when the whole run works.
    EXPECT_EQ(entry_points[0].last, 1);
    EXPECT_EQ(entry_points[0].x[1], 20);
}

TEST_F(Sampling, RefusesACountOutsideOneToTen) {
    define_f1("x");
    for (int n : {0, 11}) {
        SampleOutcome s = sample_function_points(0, n, 0, 1);
        EXPECT_FALSE(s.sampled);
        ASSERT_NE(s.message, nullptr);
        EXPECT_STREQ(s.message->text, "The n value must be between 1 and 10");
    }
}

} // namespace
