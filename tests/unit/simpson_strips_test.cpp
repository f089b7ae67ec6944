// The strips the area window shows: the limits of their count and what "+" and "-" make of it,
// the parabola of a pair against its closed form, the samples the rule sums, and the line.
#include "graphs/simpson_strips.h"
#include "graphs/strip_line_place.h"
#include "methods/simpson.h"

#include "expr/evaluator.h"
#include "function_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SimpsonStrips, TheCountStaysEvenWithinItsLimits) {
    const struct {
        double from, to, s;
        long most;
    } limits[] = {
        {0, 1, 16, 2},        // 16 pixels: two strips of 8
        {0, 1, 15, 2},        // not even two strips of 8: two all the same
        {-4, 5, 16, 18},      // 144 pixels: 18 strips
        {5, -4, 16, 18},      // either order of the bounds
        {0, 1, 56, 6},        // 7 strips would fit: the even count below
        {0, 1e9, 16, 1000000}, // the integration's own limit
        {0, 1, NAN, 2},
    };
    for (const auto& c : limits)
        EXPECT_EQ(most_strips(c.from, c.to, c.s), c.most) << c.from << " " << c.to << " " << c.s;

    EXPECT_EQ(first_strips(20, 18), 18) << "N's strips too narrow: the most there is room for";
    EXPECT_EQ(first_strips(8, 18), 8) << "N itself";
    EXPECT_EQ(first_strips(0, 18), 18) << "no integration known";

    const struct {
        long m, most, more, fewer;
    } keys[] = {
        {2, 18, 4, 2},    // "-" stops at 2
        {8, 18, 16, 4},
        {16, 18, 18, 8},  // "+" stops at the most
        {18, 18, 18, 10}, // half of 18 is 9: the even count above
        {10, 64, 20, 6},
        {6, 64, 12, 4},
    };
    for (const auto& c : keys) {
        EXPECT_EQ(more_strips(c.m, c.most), c.more) << c.m;
        EXPECT_EQ(fewer_strips(c.m), c.fewer) << c.m;
    }
}

TEST(SimpsonStrips, APairsParabolaPassesThroughItsThreeSamples) {
    // x**4 at 0, 1, 2: the parabola through (0, 0), (1, 1), (2, 16) is 7x^2 - 6x.
    const StripPair pair{{0, 1, 2}, {0, 1, 16}};
    for (double x : {0.0, 0.25, 0.5, 1.0, 1.3, 2.0})
        EXPECT_NEAR(parabola_at(pair, x), 7 * x * x - 6 * x, 1e-13) << x;
    // and from right to left, as over bounds typed the other way round
    const StripPair back{{2, 1, 0}, {16, 1, 0}};
    EXPECT_NEAR(parabola_at(back, 1.5), 7 * 2.25 - 9, 1e-13);
}

TEST(SimpsonStrips, TheSamplesAreThoseTheRuleSums) {
    define_f1("x**4");
    double plain = 0, kept = 0;
    SimpsonSamples samples;
    ASSERT_TRUE(simpson_rule(0, 0, 1, 10, plain));
    ASSERT_TRUE(simpson_rule_keeping(0, 0, 1, 10, kept, samples));
    EXPECT_EQ(kept, plain);
    ASSERT_EQ(samples.x.size(), 11u);
    double x = 0;
    for (std::size_t i = 0; i <= 10; ++i) {
        EXPECT_EQ(samples.x[i], x) << "accumulated, as the rule makes them";
        EXPECT_EQ(samples.y[i], evaluate_at(0, x, 0).value);
        x += 0.1;
    }
    define_f1("1/(x-0.5)"); // no value at the middle sample of 0 .. 1 in 2 steps
    EXPECT_FALSE(simpson_rule_keeping(0, 0, 1, 2, kept, samples));
    EXPECT_EQ(samples.x.size(), 1u);
    EXPECT_EQ(samples.failed_x, 0.5);
}

TEST(SimpsonStrips, TheLineComparesWithTheIntegrationWhenItIsKnown) {
    EXPECT_EQ(strip_line({8, true, 12.3456789012, 0, true, 12.3457913}),
              "M = 8: S = 12.3456789012, |S - S(N)| = 0.0001123988");
    EXPECT_EQ(strip_line({4, true, 1, 0, true, 1 + std::ldexp(1.0, -40)}),
              "M = 4: S = 1, |S - S(N)| = 9.094947018e-13")
        << "a tiny difference keeps its digits";
    EXPECT_EQ(strip_line({2, true, 9, 0, false, 0}), "M = 2: S = 9");
    EXPECT_EQ(strip_line({2, false, 0, 0.5, true, 1}),
              "M = 2: no S, the function has no value at x = 0.5");
    const StripLineParts parts = strip_line_parts({8, true, 12.3456789012, 0, true, 12.3457913});
    EXPECT_EQ(parts.first, "M = 8: S = 12.3456789012");
    EXPECT_EQ(parts.second, "|S - S(N)| = 0.0001123988");
    EXPECT_EQ(strip_line_parts({2, true, 9, 0, false, 0}).second, "") << "nothing to break";
}

TEST(SimpsonStrips, TheLineGoesWhereItCoversNoTextAndBreaksWhereItDoesNotFit) {
    // a 400 x 300 client: the letter y at 196 .. 204 x 5 .. 20, a number left of the y axis
    // at 180 .. 194 x 44 .. 56, the axes through (200, 150); lines 16 high, inset 3
    const StripLineKeepClear clear{{{196, 5, 204, 20}, {180, 44, 194, 56}},
                                   {{200, 0, 201, 300}, {0, 150, 400, 151}}};
    const std::vector<int> lefts = {2, 206};
    const struct {
        int one, two, w;
        bool two_lines, fits;
        LineBox box;
    } cases[] = {
        {150, 80, 400, false, true, {2, 1, 158, 23}},    // left of the letter
        {189, 80, 440, false, true, {206, 1, 401, 23}},  // over the letter at the left: right of it
        {189, 80, 400, false, true, {2, 20, 197, 42}},   // nor there: below it, above the number
        {300, 0, 400, false, true, {2, 20, 308, 42}},    // the same across the y axis, unbroken
        {395, 150, 400, true, true, {2, 1, 158, 39}},    // wider than the client: two lines
        {395, 200, 400, true, true, {2, 56, 208, 94}},   // two lines, below the number
        {500, 450, 400, true, false, {2, 1, 458, 39}},   // too wide either way: the last resort
    };
    for (const auto& c : cases) {
        const StripLinePlace p = place_strip_line({c.one, c.two, 16, 3}, c.w, 300, lefts, clear);
        SCOPED_TRACE(testing::Message() << c.one << " / " << c.two << " wide");
        EXPECT_EQ(p.two_lines, c.two_lines);
        EXPECT_EQ(p.fits, c.fits);
        EXPECT_EQ(p.box.left, c.box.left);
        EXPECT_EQ(p.box.top, c.box.top);
        EXPECT_EQ(p.box.right, c.box.right);
        EXPECT_EQ(p.box.bottom, c.box.bottom);
    }
}

} // namespace
