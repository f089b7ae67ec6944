#include "expr/eval_error.h"
#include "expr/grammar.h"
#include "methods/interpolation.h"
#include "methods/result_texts.h"

#include "function_fixture.h"
#include "point_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

MethodOutcome interpolate(const Points& points) {
    load_points(points);
    return interpolate_points(point_table.y[0]);
}

struct InterpolationCase {
    Points points;
    const char* degree;
    const char* newton;
    const char* simplified;
};

// The degree is the first order whose divided differences are all equal. For x**3 at 2, 1, 0, -1
// the slopes are 7, 1, 1, the second differences 3, 0 and the third 1, which gives the
// coefficients 8, 7, 3, 1. Constant data therefore has degree 1, with slopes of zero. Terms with a
// zero coefficient are left out, and a factor of 1 is not written.
TEST(Interpolation, ChoosesTheDegreeAndWritesBothForms) {
    const InterpolationCase cases[] = {
        {{{0, 1, 2}, {0, 1, 4}}, "2", "(x) + (x)(x-1)", "+x**2 "},
        {{{1, 2, 3}, {5, 5, 5}}, "1", "5", "+5"},
        {{{0, 1, 2, 3}, {0, 0, 0, 0}}, "1", "0", "0"},
        {{{-1, 0, 1}, {0, 1, 0}}, "2", "(x+1) + -1(x+1)(x)", "-1*x**2 +1"},
        // straight data stops at order 1, whose slopes are all equal
        {{{0, 1, 2, 3}, {1, 3, 5, 7}}, "1", "1 + 2(x)", "+2*x +1"},
        {{{2, -1.5}, {1, 2}}, "1", "1 + -0.2857142857(x-2)", "-0.2857142857*x +1.5714285714"},
        // a right-to-left sample of x**3: the order-3 differences are the first equal ones
        {{{2, 1, 0, -1}, {8, 1, 0, -1}}, "3", "8 + 7(x-2) + 3(x-2)(x-1) + (x-2)(x-1)(x)", "+x**3 "},
    };
    for (const auto& c : cases) {
        MethodOutcome outcome = interpolate(c.points);
        ASSERT_TRUE(outcome.done);
        EXPECT_STREQ(degree_text, c.degree);
        EXPECT_STREQ(newton_text, c.newton);
        EXPECT_STREQ(result_text, c.simplified);
    }
}

TEST(Interpolation, LongTextsLeaveOutTermsThatDoNotFit) {
    // x**10 / 1e10 at x of many decimals: the Newton form's factors are long, while the
    // simplified polynomial is one short term
    load_points(
        {{0.1234567891, 1.2345678912, 2.3456789123, 3.4567891234, 4.5678912345, 5.6789123456,
          6.7891234567, 7.8912345678, 8.9123456789, 9.1234567891, 10.2345678912},
         {}});
    for (int i = 0; i <= 10; ++i) point_table.y[i] = std::pow(point_table.x[i], 10) / 1e10;
    point_table.last = 10;
    ASSERT_TRUE(interpolate_points(point_table.y[0]).done);
    EXPECT_STREQ(degree_text, "10");
    std::string newton = newton_text;
    EXPECT_LE(newton.size(), 499u);
    EXPECT_GT(newton.size(), 300u);
    EXPECT_EQ(newton.back(), ')') << "a term was cut instead of left out";
    // the term of order 10 alone needs ten factors of 16 characters: it cannot be in the text
    EXPECT_EQ(newton.find("(x-9.1234567891)"), std::string::npos);
    EXPECT_STREQ(result_text, "+0.0000000001*x**10 ");
}

// The simplified polynomial is the function itself: a term for which there is no room is
// never left out, since the text without it would be another polynomial.
TEST(Interpolation, ASimplifiedTermThatDoesNotFitIsNeverLeftOut) {
    load_points({{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                 {1234567.891, -2345678.912, 3456789.123, -4567891.234, 5678912.345, -6789123.456,
                  7891234.567, -8912345.678, 9123456.789, -1234567.891, 2345678.912}});
    copy_text(result_text, "stale");
    const MethodOutcome outcome = interpolate_points(1234567.891);
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.message, &interpolation_message(InterpolationMessage::no_room));
    EXPECT_STREQ(result_text, "");
    EXPECT_STREQ(outcome.message->text,
                 "The polynomial needs more than the 259 characters of a function: there is no "
                 "room for all its terms. Use fewer points, or smaller numbers, and try again.");
}

TEST(Interpolation, TermsOfManyDigitsAreWrittenWhenTheyFit) {
    struct LongCase {
        Points points;
        const char* ending; // after the digits of the one coefficient that fits
        std::size_t length;
        double x, value; // the polynomial read back at x
    };
    const LongCase cases[] = {
        {{{0, 1}, {1e200, 1e200}}, "", 1 + 200, 0, 1e200},
        {{{0, 1}, {0, 1e250}}, "*x ", 1 + 250 + 3, 1, 1e250},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(interpolate(c.points).done);
        std::string text = result_text;
        EXPECT_EQ(text.size(), c.length) << text;
        EXPECT_EQ(text[0], '+');
        EXPECT_EQ(text.substr(text.size() - std::strlen(c.ending)), c.ending);
        EXPECT_DOUBLE_EQ(value_of(text.c_str(), c.x), c.value) << text;
    }
}

TEST(Interpolation, RefusesPointsItCannotInterpolate) {
    struct Refusal {
        Points points;
        InterpolationMessage message;
    };
    const Refusal cases[] = {
        {{{1, 2, 1}, {0, 1, 2}}, InterpolationMessage::same_x},
        {{{0, 1, 2, 0}, {0, 1, 4, 0}}, InterpolationMessage::same_x},
        {{{1}, {1}}, InterpolationMessage::too_few_points},
        {{{0, 1e-300, 1}, {1e300, -1e300, 1e300}}, InterpolationMessage::too_large},
        {{{0, 1}, {INFINITY, 1}}, InterpolationMessage::too_large},
        // a constant of 301 digits, and a term of x of 301, fit no function text
        {{{0, 1}, {1e300, 1e300}}, InterpolationMessage::too_long},
        {{{0, 1}, {0, 1e300}}, InterpolationMessage::too_long},
        // the constant does not fit after the term of x, and is not left out
        {{{0, 1}, {1e200, 2e200}}, InterpolationMessage::no_room},
        // ten decimals miss by 0.08, and the digits that would pass take more than 259
        {{{0.1234567891, 1.2345678912, 2.3456789123, 3.4567891234, 4.5678912345, 5.6789123456,
           6.7891234567, 7.8912345678, 8.9123456789, 9.1234567891, 10.2345678912},
          {1.1111111111, -2.2222222222, 3.3333333333, -4.4444444444, 5.5555555555, -6.6666666666,
           7.7777777777, -8.8888888888, 9.9999999999, -1.2121212121, 2.3232323232}},
         InterpolationMessage::imprecise},
    };
    for (const auto& c : cases) {
        copy_text(result_text, "stale");
        MethodOutcome outcome = interpolate(c.points);
        EXPECT_FALSE(outcome.done);
        EXPECT_EQ(outcome.message, &interpolation_message(c.message));
        EXPECT_STREQ(result_text, "");
        EXPECT_STREQ(newton_text, "");
    }
    EXPECT_STREQ(interpolation_message(InterpolationMessage::same_x).caption, "Error!");
}

TEST(Interpolation, ASecondRunIsNotDisturbedByTheFirst) {
    // the expansion arrays keep values between runs; a degree-2 run after a degree-3 one must
    // still give the same text as a first run
    interpolate({{2, 1, 0, -1}, {8, 1, 0, -1}});
    // The run before used a term of order 3. If its values leaked into this one, the text would no
    // longer be that of 1 - x**2.
    interpolate({{-1, 0, 1}, {0, 1, 0}});
    EXPECT_STREQ(result_text, "-1*x**2 +1");
}

} // namespace
