/*
 * Runs five least-squares fits on small point sets and compares the formula they write, or the
 * reason they give for writing none. The table-driven tests share one path: load_points fills the
 * global point_table and returns the number of points, the fit gets that number, and its formula
 * lands in the global result_text. The returned outcome tells whether that text or the message
 * counts. Both globals are overwritten by the next case, so each case is checked before another is
 * loaded.
 */
#include "methods/least_squares.h"
#include "methods/result_texts.h"

#include "function_fixture.h"
#include "point_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using Fit = MethodOutcome (*)(int);

// The text must match to the character, and the name only labels a failure, since the loops would
// otherwise not tell which row went wrong.
struct FitCase {
    const char* name;
    Fit fit;
    Points points;
    const char* text;
};

// The rows pin down the spelling as well as the numbers: a coefficient of 1 is not written, a zero
// constant leaves a trailing space as in "2*x ", and a parabola that loses its square keeps the
// plus sign of the next term, "+2*x +1", where the straight line gives "2*x +1".
TEST(LeastSquares, FitsTheExamplePoints) {
    // The rational fit is a line through (x, 1/y). For y of 1, third and 0.2 the reciprocals are
    // 1, 3 and 5 at x = 0, 1 and 2, which is slope 2 and constant 1, hence "1/(2*x +1)".
    const double third = 1.0 / 3.0;
    const FitCase cases[] = {
        {"line", fit_straight_line, {{0, 1, 2}, {1, 3, 5}}, "2*x +1"},
        {"line slope one", fit_straight_line, {{0, 1}, {2, 3}}, "x +2"},
        {"line constant", fit_straight_line, {{0, 1, 2}, {3, 3, 3}}, "+3"},
        {"line zero", fit_straight_line, {{0, 1, 2}, {0, 0, 0}}, "0"},
        {"line through origin", fit_straight_line, {{0, 1, 2}, {0, 2, 4}}, "2*x "},
        {"line falling", fit_straight_line, {{0, 1, 2}, {1, -1, -3}}, "-2*x +1"},
        {"rational", fit_rational, {{0, 1, 2}, {1, third, 0.2}}, "1/(2*x +1)"},
        {"rational 1/x", fit_rational, {{1, 2, 3}, {1, 0.5, third}}, "1/x"},
        {"rational a one", fit_rational, {{0, 1}, {0.5, third}}, "1/(x +2)"},
        {"rational constant", fit_rational, {{0, 1}, {2, 2}}, "+2"},
        {"parabola", fit_parabola, {{-1, 0, 1}, {2, 1, 2}}, "x**2 +1"},
        {"parabola as line", fit_parabola, {{0, 1, 2}, {1, 3, 5}}, "+2*x +1"},
        {"parabola pure", fit_parabola, {{0, 1, 2, 3}, {0, 1, 4, 9}}, "x**2 "},
        {"parabola full", fit_parabola, {{0, 1, 2}, {1, 2, 5}}, "x**2 +1"},
        {"parabola slope one", fit_parabola, {{0, 1, 2}, {0, 2, 6}}, "x**2 +x "},
        {"parabola zero", fit_parabola, {{0, 1, 2}, {0, 0, 0}}, "0"},
        {"exponential", fit_exponential, {{0, 1, 2}, {3, 6, 12}}, "3*2**x"},
        {"exponential a one", fit_exponential, {{0, 1, 2}, {1, 2, 4}}, "2**x"},
        {"exponential constant", fit_exponential, {{0, 1, 2}, {5, 5, 5}}, "5"},
        {"exponential one", fit_exponential, {{0, 1, 2}, {1, 1, 1}}, "1"},
        {"power", fit_power, {{1, 2, 4}, {2, 16, 128}}, "2*x**(+3)"},
        {"power identity", fit_power, {{1, 2, 3}, {1, 2, 3}}, "x"},
        {"power constant", fit_power, {{1, 2, 3}, {2, 2, 2}}, "2"},
        {"power root", fit_power, {{1, 4, 9}, {1, 2, 3}}, "x**(+0.5)"},
        {"power reciprocal", fit_power, {{1, 2, 4}, {1, 0.5, 0.25}}, "x**(-1)"},
        {"power linear", fit_power, {{1, 2, 4}, {3, 6, 12}}, "3*x"},
        {"power one", fit_power, {{1, 2, 3}, {1, 1, 1}}, "1"},
    };
    for (const auto& c : cases) {
        int n = load_points(c.points);
        MethodOutcome outcome = c.fit(n);
        // The message is dereferenced only when the assertion fails, because gtest evaluates the
        // streamed part on failure alone.
        ASSERT_TRUE(outcome.done) << c.name << ": " << outcome.message->text;
        EXPECT_STREQ(result_text, c.text) << c.name;
    }
}

TEST(LeastSquares, FitsAgreeWithValuesComputedIndependently) {
    // reference values from the normal equations solved in exact rational arithmetic (python
    // fractions), and from ln-space regression in double precision
    const FitCase cases[] = {
        {"line",
         fit_straight_line,
         {{0.5, 1.7, 2.9, 4.4, 6.1}, {3.2, -1.1, 0.7, 5.5, 2.25}},
         "0.3480563554*x +1.0240641711"},
        {"parabola",
         fit_parabola,
         {{0.5, 1.7, 2.9, 4.4, 6.1}, {3.2, -1.1, 0.7, 5.5, 2.25}},
         "0.0935990359*x**2 -0.2730700809*x +1.6867853876"},
        {"exponential",
         fit_exponential,
         {{0, 1, 2, 3}, {1.1, 2.9, 8.4, 20}},
         "1.1121311578*2.6550904582**x"},
        {"power",
         fit_power,
         {{1, 2, 3, 5}, {0.9, 3.1, 7.2, 19}},
         "0.8761932902*x**(+1.9032226362)"},
    };
    for (const auto& c : cases) {
        int n = load_points(c.points);
        ASSERT_TRUE(c.fit(n).done) << c.name;
        EXPECT_STREQ(result_text, c.text) << c.name;
    }
}

TEST(LeastSquares, RationalFitSumsQuotientsOfXAndY) {
    // Summed as x * (1/y), the first gives -1.404001339 for b. The second's x lie 4e-9 apart:
    // there the closed form's sums cancel to 1/(-2439450*x +2439450.609045567), which gives
    // 1.64 at x = 1 instead of 3, so the line through (x, 1/y) is computed the stable way.
    const FitCase cases[] = {
        {"last digit",
         fit_rational,
         {{8.49, 6.87, 6.59}, {2.95, 3.98, 1.3}},
         "1/(-0.129955987*x +1.4040013391)"},
        {"nearly equal x",
         fit_rational,
         {{1, 1.000000004}, {3, 8.0 / 7.0}},
         "1/(135416662.9793766141*x -135416662.6460432708)"},
    };
    // In the second row 1/y goes from 1/3 to 0.875 over about 4e-9, so the coefficients are huge
    // and nearly cancel. At x = 1 the expected text leaves 1/0.3333333433, which is close to the y
    // of 3.
    for (const auto& c : cases) {
        int n = load_points(c.points);
        ASSERT_TRUE(c.fit(n).done) << c.name;
        EXPECT_STREQ(result_text, c.text) << c.name;
    }
}

TEST(LeastSquares, CoefficientsOfManyDigitsAreWrittenWhenTheFormulaFits) {
    struct LongCase {
        const char* name;
        Points points;
        std::size_t length;
        double x, value; // the formula read back at x
    };
    // The doubles nearest 1e200 and 1e250 lie just below those powers, so they print as 200 and
    // 250 digits, not 201 and 251. The slope adds the three characters of "*x ", the constant adds
    // its leading plus sign.
    const LongCase cases[] = {
        {"slope of 200 digits", {{0, 1}, {0, 1e200}}, 200 + 3, 1, 1e200},
        {"constant of 250 digits", {{0, 1, 2}, {1e250, 1e250, 1e250}}, 1 + 250, 0, 1e250},
    };
    for (const auto& c : cases) {
        int n = load_points(c.points);
        MethodOutcome outcome = fit_straight_line(n);
        ASSERT_TRUE(outcome.done) << c.name << ": " << outcome.message->text;
        EXPECT_EQ(std::strlen(result_text), c.length) << c.name;
        char formula[text_capacity];
        copy_text(formula, result_text);
        // The length alone would not notice a wrong digit, so the formula is evaluated too: at x =
        // 1 the slope alone remains, at x = 0 the constant.
        EXPECT_DOUBLE_EQ(value_of(formula, c.x), c.value) << c.name << ": " << formula;
    }
}

struct RefusalCase {
    const char* name;
    Fit fit;
    Points points;
    FitMessage message;
};

// In the "rational 1/0" row the reciprocals 1, -1, -1, 1 give slope 0 and constant 0, so the
// formula would be 1/0. The row "parabola two x" has four points but only two different x. Two
// coefficients of about 250 digits each pass alone, yet together exceed the 259 characters of a
// function.
TEST(LeastSquares, RefusesPointsTheClosedFormsCannotTake) {
    const RefusalCase cases[] = {
        {"rational y zero", fit_rational, {{0, 1, 2}, {1, 0, 2}}, FitMessage::division_by_zero},
        {"exponential y negative", fit_exponential, {{0, 1, 2}, {1, -1, 2}}, FitMessage::ln_domain},
        {"exponential y zero", fit_exponential, {{0, 1}, {0, 1}}, FitMessage::ln_domain},
        {"power x zero", fit_power, {{0, 1, 2}, {1, 2, 3}}, FitMessage::ln_domain},
        {"power y negative", fit_power, {{1, 2, 3}, {1, -2, 3}}, FitMessage::ln_domain},
        {"line same x", fit_straight_line, {{0.1, 0.1, 0.1}, {1, 2, 3}}, FitMessage::same_x},
        {"rational same x", fit_rational, {{2, 2}, {1, 2}}, FitMessage::same_x},
        {"exponential same x", fit_exponential, {{3, 3, 3}, {1, 2, 3}}, FitMessage::same_x},
        {"power same x", fit_power, {{0.7, 0.7}, {1, 2}}, FitMessage::same_x},
        {"parabola two x", fit_parabola, {{0, 1, 0, 1}, {1, 2, 3, 4}}, FitMessage::parabola_x},
        {"parabola two points", fit_parabola, {{0, 1}, {1, 2}}, FitMessage::parabola_x},
        {"rational 1/0",
         fit_rational,
         {{0, 1, 2, 3}, {1, -1, -1, 1}},
         FitMessage::rational_constant},
        {"line overflow", fit_straight_line, {{0, 1}, {0, 1e308}}, FitMessage::too_large},
        {"line slope of 260 digits",
         fit_straight_line,
         {{0, 1}, {0, 2e259}},
         FitMessage::too_large},
        {"line two coefficients of 250 digits",
         fit_straight_line,
         {{0, 1}, {1e250, 2e250}},
         FitMessage::too_long},
        {"exponential overflow", fit_exponential, {{0, 1}, {1, 1e300}}, FitMessage::too_large},
        {"parabola too long", fit_parabola, {{0, 1, 2}, {1e90, 3e95, -1e94}}, FitMessage::too_long},
        {"one point", fit_straight_line, {{1}, {1}}, FitMessage::point_count},
    };
    for (const auto& c : cases) {
        int n = load_points(c.points);
        // A refused fit has to empty the text. Without this mark, a text left empty by the case
        // before would hide a fit that does not clear it.
        copy_text(result_text, "stale");
        MethodOutcome outcome = c.fit(n);
        EXPECT_FALSE(outcome.done) << c.name;
        // Messages are compared by address, so fit_message must return a reference to the same
        // object for the same enumerator at each call.
        EXPECT_EQ(outcome.message, &fit_message(c.message)) << c.name;
        EXPECT_STREQ(result_text, "") << c.name;
    }
}

TEST(LeastSquares, MessagesHaveTheirTextsAndTheErrorCaption) {
    EXPECT_STREQ(fit_message(FitMessage::division_by_zero).text, "Division by zero!");
    EXPECT_STREQ(fit_message(FitMessage::ln_domain).text, "Ln function domain error!!");
    // The loop relies on the enumerators running from 0 without gaps and on count coming last; a
    // message added after count would not be checked.
    for (int i = 0; i < static_cast<int>(FitMessage::count); ++i)
        EXPECT_STREQ(fit_message(static_cast<FitMessage>(i)).caption, "Error!");
}

TEST(LeastSquares, FitsLeaveTheWorkTableUnchanged) {
    // These points have positive x and y and three different x, so neither the logarithms, the
    // reciprocals nor the parabola give a fit a reason to refuse them early.
    int n = load_points({{1, 2, 4}, {2, 16, 128}});
    PointTable before = point_table;
    fit_straight_line(n);
    fit_rational(n);
    fit_parabola(n);
    fit_exponential(n);
    fit_power(n);
    // The comparison covers the whole table byte by byte, including entries beyond the last loaded
    // point.
    EXPECT_EQ(std::memcmp(&before, &point_table, sizeof before), 0);
}

} // namespace
