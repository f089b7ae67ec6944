// The residuals and the linearised planes of the compared models, against values worked by
// hand: each formula as the fit writes it, evaluated at the points.
#include "methods/fit_views.h"

#include "base/fixed_text.h"
#include "expr/eval_error.h"
#include "point_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Every call refills the same static object and returns a reference to it, so a result must be
// used up before the next call. With asked left at 0 the best fit chooses the model; a nonzero
// value asks for a particular one, as 5 does for the rational model below.
FitComparison& compared(const Points& points, std::int16_t asked = 0) {
    static FitComparison c;
    compare_fits(c, load_points(points), 0, asked);
    return c;
}

// Positions in FitComparison::models. Position 2 has no name because no test here looks it up
// directly.
constexpr int straight_line = 0, rational = 1, exponential = 3;

TEST(Residuals, OfEachFormulaAsWrittenWithTheComparisonsNumbers) {
    const FitComparison& c = compared({{1, 2, 3, 4}, {2, 4, 8, 16}});
    // The line 4.6*x -4 gives 0.6, 5.2, 9.8, 14.4: residuals 1.4, -1.2, -1.8, 1.6, SSE 9.2;
    // about the mean 7.5 the squares add to 115, so R2 = 1 - 9.2 / 115 = 0.92.
    ASSERT_STREQ(c.models[straight_line].formula, "4.6*x -4");
    EXPECT_EQ(residual_table(c, straight_line).cells, "x\ty\tf(x)\tresidual\n"
                                                      "1\t2\t0.6\t1.4\n"
                                                      "2\t4\t5.2\t-1.2\n"
                                                      "3\t8\t9.8\t-1.8\n"
                                                      "4\t16\t14.4\t1.6\n");
    // The SSE is the sum of the squared residuals in the table: 1.96 + 1.44 + 3.24 + 2.56 = 9.2.
    EXPECT_EQ(residual_line(c, straight_line), "straight line: 4.6*x -4; SSE = 9.2, R2 = 0.92");
    // y doubles with each step of x, so 2**x meets all four points and nothing is left to miss.
    // Only the chosen model's line carries the ending about the choice.
    EXPECT_EQ(residual_line(c, exponential),
              "exponential: 2**x; SSE = 0, R2 = 1; chosen by the best fit");
    EXPECT_EQ(first_shown_model(c), exponential) << "the best fit's choice";
    // This call overwrites the comparison that c refers to, so the checks on c must come before
    // it. Asking for the rational model wins over the exponential, although that one fits these
    // points exactly.
    EXPECT_EQ(first_shown_model(compared({{1, 2, 3, 4}, {2, 4, 8, 16}}, 5)), rational);

    // The point (1, 0) has no 1/y, so the rational model gets no formula: its line gives the error
    // instead of numbers, and its table keeps the header without rows.
    const FitComparison& refused = compared({{0, 1, 2}, {1, 0, 3}});
    EXPECT_EQ(residual_line(refused, rational), "rational: no formula: Division by zero!");
    EXPECT_EQ(residual_table(refused, rational).cells, "x\ty\tf(x)\tresidual\n");
}

TEST(Residuals, APointWhereTheFormulaFailsSaysWhy) {
    // Filled by hand rather than by compare_fits, to place a formula's pole exactly on a data
    // point. At x = 0, 1/(0-1) = -1 and the residual is 1 - (-1) = 2; at x = 1 the divisor is 0,
    // so the reason stands in the f(x) column and the residual stays empty.
    static FitComparison c{};
    c.points = 2;
    c.x[0] = 0, c.x[1] = 1;
    c.y[0] = 1, c.y[1] = 2;
    c.models[0] = {};
    c.models[0].name = "straight line";
    c.models[0].fitted = true;
    copy_text(c.models[0].formula, "1/(x-1)");
    EXPECT_EQ(residual_table(c, 0).cells,
              std::string("x\ty\tf(x)\tresidual\n0\t1\t-1\t2\n1\t2\tundefined: ") +
                  eval_error_text(division_by_zero_code) + "\t\n");
}

// (0, 1), (1, 2), (2, 8) in the plane of x and ln y: 0, ln 2, 3 ln 2, whose least-squares line
// has slope 3/2 ln 2 and intercept -1/6 ln 2 (a = 2^(-1/6), b = 2^(3/2)). Its misses in the
// plane are ln 2 / 6, -ln 2 / 3, ln 2 / 6: SSE (ln 2)^2 / 6 there, while y itself misses by
// 1 - a, 2 - a b, 8 - a b^2.
TEST(LinearisedView, TheExponentialsLineAndItsTwoSquaredErrors) {
    const FitComparison& c = compared({{0, 1, 2}, {1, 2, 8}});
    const LinearisedView v = linearised_view(c, LinearPlane::exponential);
    const double ln2 = std::log(2.0), a = std::pow(2.0, -1.0 / 6), b = std::pow(2.0, 1.5);
    ASSERT_TRUE(v.fitted && v.line_known && v.sse_known);
    EXPECT_NEAR(v.slope, 1.5 * ln2, 1e-9);
    EXPECT_NEAR(v.intercept, -ln2 / 6, 1e-9);
    EXPECT_NEAR(v.sse, ln2 * ln2 / 6, 1e-9);
    // The line is least squares in the plane, not in y, so the two errors differ widely. With a =
    // 0.891 and b = 2.828 the misses in y are about 0.109, -0.520 and 0.873, whose squares add to
    // about 1.044, against 0.080 in the plane.
    const double sse_y = std::pow(1 - a, 2) + std::pow(2 - a * b, 2) + std::pow(8 - a * b * b, 2);
    EXPECT_NEAR(c.models[exponential].quality.sse, sse_y, 1e-8);
    ASSERT_EQ(v.points.size(), 3u);
    // Each placed point holds its position in the plane and the height of the line there: across
    // is x itself, up is ln y, and line is the fitted ln f(x).
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(v.points[i].across, c.x[i]);
        EXPECT_NEAR(v.points[i].up, std::log(c.y[i]), 1e-15);
        EXPECT_NEAR(v.points[i].line, v.intercept + v.slope * c.x[i], 1e-12);
    }
    const std::string line = linearised_line(c, v);
    EXPECT_EQ(line, "least squares of this line here; SSE in this plane = 0.0800755023, SSE of "
                    "y = " +
                        fit_sse_text(c.models[exponential]));
    // The title shows the model in its own form, a*b**x, with a = 2^(-1/6) and b = 2^(3/2), not
    // the slope and intercept of the plane.
    EXPECT_EQ(linearised_title(c, v),
              "exponential: 0.8908987181*2.8284271247**x, in the plane of x and ln y");
    EXPECT_TRUE(points_not_in_plane(v).empty());
    const std::string table = linearised_table(v).cells;
    EXPECT_EQ(table.substr(0, table.find('\n')), "x\ty\tln y\tln f(x)");
    EXPECT_NE(table.find("\n1\t2\t0.6931471806\t"), std::string::npos) << table;
}

TEST(LinearisedView, PowerAndRationalPlanesOfExactFits) {
    // The points lie on the curves, so slope and intercept are known beforehand and the SSE is
    // only rounding: 2*4**3 = 128 for the power, and 1/y = 1, 3, 5 for the rational. The power
    // table has an ln x column because that plane changes both axes; the rational plane keeps x as
    // it is.
    const struct {
        Points points;
        LinearPlane plane;
        double slope, intercept;
        const char* header;
    } cases[] = {
        // 2*x**(+3): ln y = ln 2 + 3 ln x
        {{{1, 2, 4}, {2, 16, 128}},
         LinearPlane::power,
         3,
         std::log(2.0),
         "x\ty\tln x\tln y\tln f(x)"},
        // 1/(2*x +1): 1/y = 2 x + 1
        {{{0, 1, 2}, {1, 1.0 / 3, 1.0 / 5}}, LinearPlane::rational, 2, 1, "x\ty\t1/y\t1/f(x)"},
    };
    for (const auto& k : cases) {
        const FitComparison& c = compared(k.points);
        const LinearisedView v = linearised_view(c, k.plane);
        ASSERT_TRUE(v.line_known) << plane_names(k.plane).model;
        EXPECT_NEAR(v.slope, k.slope, 1e-9);
        EXPECT_NEAR(v.intercept, k.intercept, 1e-9);
        EXPECT_NEAR(v.sse, 0, 1e-18);
        const std::string table = linearised_table(v).cells;
        EXPECT_EQ(table.substr(0, table.find('\n')), k.header);
    }
}

// The points a plane cannot take are listed and not placed; the fit refuses them, so there is
// no line and the line says why.
TEST(LinearisedView, PointsThePlaneCannotTakeAreListed) {
    // The planes refuse different points of this one set. The negative x matters only to ln x, and
    // (3, -4) is out of both logarithmic planes but has 1/y = -0.25, so the rational plane loses
    // (1, 0) alone.
    const FitComparison& c = compared({{-1, 1, 2, 3}, {2, 0, 3, -4}});
    const struct {
        LinearPlane plane;
        std::vector<std::string> listed;
        const char* why;
    } cases[] = {
        {LinearPlane::exponential,
         {"(1, 0) y <= 0: no ln y", "(3, -4) y <= 0: no ln y"},
         "no line here: Ln function domain error!!"},
        {LinearPlane::power,
         {"(-1, 2) x <= 0: no ln x", "(1, 0) y <= 0: no ln y", "(3, -4) y <= 0: no ln y"},
         "no line here: Ln function domain error!!"},
        {LinearPlane::rational, {"(1, 0) y = 0: no 1/y"}, "no line here: Division by zero!"},
    };
    for (const auto& k : cases) {
        const LinearisedView v = linearised_view(c, k.plane);
        EXPECT_FALSE(v.fitted);
        EXPECT_FALSE(v.line_known);
        EXPECT_EQ(points_not_in_plane(v), k.listed);
        EXPECT_EQ(linearised_line(c, v), k.why);
    }
    // With no fitted formula to show, the title names only the model and its plane.
    EXPECT_EQ(linearised_title(c, linearised_view(c, LinearPlane::power)),
              "power, in the plane of ln x and ln y");
    const std::string table = linearised_table(linearised_view(c, LinearPlane::rational)).cells;
    EXPECT_NE(table.find("\n1\t0\tnot in this plane: y = 0: no 1/y\t\n"), std::string::npos)
        << table;
    // The point (2, 3) can be placed at 1/y = 0.3333333333, but there is no line, so its 1/f(x)
    // column stays empty.
    EXPECT_NE(table.find("\n2\t3\t0.3333333333\t\n"), std::string::npos) << table;
}

} // namespace
