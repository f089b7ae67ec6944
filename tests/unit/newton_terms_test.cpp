// The interpolation taken apart for its windows: the Newton form's partial sums and their
// legend, the degree chart's bars against the degree choice's spreads, and the runs again over
// saved points (the Newton terms, a Show window following a dragged point), which leave the work
// table and the result texts as the function's last derivation left them.
#include "methods/degree_chart.h"
#include "methods/newton_terms.h"
#include "methods/rerun.h"

#include "base/fixed_text.h"
#include "expr/formula_program.h"
#include "methods/method_tables.h"
#include "methods/result_texts.h"
#include "point_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

EntryPoints set_of(std::initializer_list<double> x, std::initializer_list<double> y) {
    EntryPoints set{};
    int i = 0;
    for (double v : x) set.x[i++] = v;
    set.last = i - 1;
    i = 0;
    for (double v : y) set.y[i++] = v;
    return set;
}

double formula_at(const char* formula, double x) {
    static FormulaProgram program;
    compile_formula(formula, program);
    return run_formula_at(program, x, 0.0).value;
}

// x^2 + x + 1 at 0 .. 3: order 1 differences 2, 4, 6, order 2 all 1, so degree 2 with
// y0 = 1, c1 = 2, c2 = 1; and three points from x = 1, where c1 = 1, c2 = -1.
TEST(NewtonTerms, PartialSumsAndLegendFollowTheNewtonForm) {
    const struct {
        EntryPoints points;
        double x;
        double sums[3]; // P_0, P_1, P_2 at x
        const char* legends[3];
    } cases[] = {
        {set_of({0, 1, 2, 3}, {1, 3, 7, 13}),
         0.5,
         {1, 2, 1.75},
         {"degree 0 of 2: P_0(x) = 1", "degree 1 of 2: P_1(x) = 1 + 2(x)",
          "degree 2 of 2: P_2(x) = 1 + 2(x) + (x)(x-1)"}},
        {set_of({1, 2, 4}, {2, 3, -1}),
         3,
         {2, 4, 2},
         {"degree 0 of 2: P_0(x) = 2", "degree 1 of 2: P_1(x) = 2 + (x-1)",
          "degree 2 of 2: P_2(x) = 2 + (x-1) + -1(x-1)(x-2)"}},
    };
    for (const auto& c : cases) {
        static NewtonTerms terms;
        take_newton_terms(c.points, terms);
        ASSERT_TRUE(terms.ready);
        ASSERT_EQ(terms.polynomial.degree, 2);
        for (int k = 0; k <= 2; ++k) {
            EXPECT_DOUBLE_EQ(newton_partial_sum(terms.polynomial, k, c.x), c.sums[k]) << k;
            EXPECT_EQ(newton_terms_legend(terms, k), c.legends[k]);
        }
        EXPECT_EQ(newton_terms_legend(terms, 7), c.legends[2]) << "held within the degree";
        EXPECT_EQ(newton_terms_legend(terms, -1), c.legends[0]);
        EXPECT_EQ(terms.low, c.points.x[0]);
        EXPECT_EQ(terms.high, c.points.x[int(c.points.last)]);
    }
}

// P_k passes through the first k + 1 points, and P_n is the simplified polynomial that the
// interpolation writes (to its ten decimals); the shared texts and table stay as they were.
TEST(NewtonTerms, EachPartialSumMeetsItsPointsAndTheLastIsTheFunction) {
    const EntryPoints points = set_of({-2, -0.5, 0, 1.5, 3, 4}, {3, -1, 2, 0.25, -4, 6});
    load_points({{9, 8}, {7, 6}});
    copy_text(result_text, "kept");
    copy_text(newton_text, "kept too");
    static NewtonTerms terms;
    take_newton_terms(points, terms);
    ASSERT_TRUE(terms.ready);
    const int n = terms.polynomial.degree;
    ASSERT_EQ(n, 5);
    for (int k = 0; k <= n; ++k)
        for (int i = 0; i <= k; ++i)
            EXPECT_NEAR(newton_partial_sum(terms.polynomial, k, points.x[i]), points.y[i], 1e-12)
                << "P_" << k << " at point " << i;
    EXPECT_STREQ(result_text, "kept");
    EXPECT_STREQ(newton_text, "kept too");
    EXPECT_EQ(point_table.x[0], 9);
    EXPECT_EQ(point_count(), 2);

    static InterpolationDetails details;
    ASSERT_TRUE(interpolate_again(points, details).done);
    for (double x : {-1.7, 0.3, 2.2, 3.9})
        EXPECT_NEAR(newton_partial_sum(terms.polynomial, n, x), formula_at(details.polynomial, x),
                    1e-7)
            << x;

    take_newton_terms(set_of({0, 1, 1}, {0, 1, 2}), terms);
    EXPECT_FALSE(terms.ready) << "two points of one x have no interpolant";
    EXPECT_EQ(newton_terms_legend(terms, 1), "");
}

TEST(DegreeChart, BarsAreTheDegreeChoicesSpreadsWithItsRule) {
    const struct {
        EntryPoints points;
        int degree;
        int lowest, highest;
        const char* rule;
    } cases[] = {
        // spreads sqrt(8/3) and 0: the search stops at order 2
        {set_of({0, 1, 2, 3}, {1, 3, 7, 13}), 2, 0, 1,
         "degree 2: order 2 is the first whose divided differences are all equal (spread 0); "
         "the search stops there"},
        // spreads 1 and 0, the last order's single difference
        {set_of({0, 1, 2}, {0, 1, 4}), 2, -1, 0,
         "degree 2: no lower order's differences are all equal, and order 2, the last, has a "
         "single difference (spread 0)"},
        {set_of({0, 1}, {0, 5}), 1, -1, 0,
         "degree 1: order 1, the last, has a single difference (spread 0)"},
        // x^2 at steps of 0.1: orders 2 and 3 vary by rounding alone (about 1e-16), not 0
        {set_of({0, 0.1, 0.2, 0.3, 0.4}, {0, 0.1 * 0.1, 0.2 * 0.2, 0.3 * 0.3, 0.4 * 0.4}), 4, -16,
         0,
         "degree 4: no lower order's differences are all equal, and order 4, the last, has a "
         "single difference (spread 0)"},
    };
    for (const auto& c : cases) {
        static InterpolationDetails details;
        ASSERT_TRUE(interpolate_again(c.points, details).done);
        const DegreeChart chart = degree_chart(details);
        ASSERT_EQ(int(chart.bars.size()), details.orders);
        for (const DegreeBar& bar : chart.bars) {
            EXPECT_EQ(bar.spread, details.spread[bar.order]) << bar.order;
            EXPECT_EQ(bar.drawn, details.spread[bar.order] > 0) << bar.order;
            EXPECT_EQ(bar.chosen, bar.order == c.degree);
            EXPECT_EQ(bar.label, table_number(details.spread[bar.order]));
            if (bar.drawn) {
                EXPECT_GE(std::log10(bar.spread), chart.lowest_decade);
                EXPECT_LE(std::log10(bar.spread), chart.highest_decade);
            }
        }
        EXPECT_EQ(details.degree, c.degree);
        EXPECT_EQ(chart.lowest_decade, c.lowest);
        EXPECT_EQ(chart.highest_decade, c.highest);
        EXPECT_EQ(chart.rule, c.rule);
    }
}

// A record follows a move of function k's points only when it shows the points the move
// started from; an interpolation that refuses the new points keeps its record.
TEST(FollowingADrag, OnlyTheRecordOfTheMovedPointsFollows) {
    const EntryPoints before = set_of({0, 1, 2}, {1, 3, 5});
    const EntryPoints now = set_of({0, 1, 2}, {1, 3, 2});
    load_points({{0, 1, 2}, {1, 3, 5}});
    static FitComparison fits;
    compare_fits(fits, 3, 0, 1);
    ASSERT_STREQ(fits.models[0].formula, "2*x +1");
    EXPECT_FALSE(fits_follow(fits, 1, before, now)) << "the record is of f1";
    EXPECT_FALSE(fits_follow(fits, 0, now, before)) << "it does not show those points";
    ASSERT_TRUE(fits_follow(fits, 0, before, now));
    EXPECT_STREQ(fits.models[0].formula, "0.5*x +1.5");
    EXPECT_EQ(fits.y[2], 2);
    EXPECT_EQ(fits.asked, 1);
    EXPECT_EQ(fits.function, 0);

    static InterpolationDetails details;
    ASSERT_TRUE(interpolate_again(before, details).done);
    EXPECT_FALSE(interpolation_follows(details, 0, 1, before, now));
    ASSERT_TRUE(interpolation_follows(details, 0, 0, before, now));
    EXPECT_STREQ(details.polynomial, "-1.5*x**2 +3.5*x +1");
    const EntryPoints onto_another_x = set_of({0, 1, 1}, {1, 3, 2});
    EXPECT_FALSE(interpolation_follows(details, 0, 0, now, onto_another_x));
    EXPECT_STREQ(details.polynomial, "-1.5*x**2 +3.5*x +1") << "the refused move keeps it";
}

} // namespace
