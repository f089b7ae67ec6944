// What the Show windows read: the squared residuals of a formula as written, the comparison of
// the five models, the divided differences of every order, the Simpson error estimate and the
// solution's points, each against values worked out by hand.
#include "methods/fit_comparison.h"
#include "methods/interpolation.h"
#include "methods/method_tables.h"
#include "methods/result_texts.h"
#include "methods/runge_kutta.h"
#include "methods/simpson.h"

#include "expr/evaluator.h"
#include "function_fixture.h"
#include "point_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(FitQuality, SquaredResidualsAndR2OfTheFormulaAsWritten) {
    const double x[] = {0, 1, 2};
    const double y[] = {1, 3, 5};
    const double flat[] = {2, 2, 2};
    struct Case {
        const char* formula;
        const double* y;
        double sse;
        bool r2_defined;
        double r2;
    } cases[] = {
        {"2*x +1", y, 0, true, 1},
        // residuals 1, 2, 3: SSE 14; about the mean 3 the squares are 4, 0, 4: R2 = 1 - 14/8
        {"x", y, 14, true, -0.75},
        // a formula written with ten decimals: 0.3333333333 misses 1/3 by 1/3e-10 at x = 1
        {"0.3333333333*x", y, 1 + std::pow(3 - 0.3333333333, 2) + std::pow(5 - 0.6666666666, 2),
         true, 1 - (1 + std::pow(3 - 0.3333333333, 2) + std::pow(5 - 0.6666666666, 2)) / 8},
        {"2", flat, 0, false, 0}, // every y the same: no R2
    };
    eval_x = 7;
    EvalError = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        FitQuality q = fit_quality(c.formula, x, c.y, 3);
        ASSERT_TRUE(q.evaluated);
        EXPECT_NEAR(q.sse, c.sse, 1e-12);
        EXPECT_EQ(q.r2_defined, c.r2_defined);
        if (c.r2_defined) {
            EXPECT_NEAR(q.r2, c.r2, 1e-12);
        }
    }
    FitQuality pole = fit_quality("1/(x-1)", x, y, 3);
    EXPECT_FALSE(pole.evaluated);
    EXPECT_EQ(pole.failed_x, 1);
    EXPECT_EQ(pole.failed_code, division_by_zero_code);
    EXPECT_EQ(eval_x, 7) << "the evaluator's state is put back";
    EXPECT_EQ(EvalError, 3);
}

TEST(FitComparison, EveryModelWithItsFormulaMeasureAndFit) {
    const int n = load_points({{1, 2, 3, 4}, {2, 4, 8, 16}});
    copy_text(result_text, "kept");
    FitComparison c;
    compare_fits(c, n, 1, 0);
    EXPECT_STREQ(result_text, "kept");
    const char* names[] = {"straight line", "rational", "parabola", "exponential", "power"};
    for (int k = 0; k < compared_models; ++k) {
        SCOPED_TRACE(names[k]);
        EXPECT_STREQ(c.models[k].name, names[k]);
        EXPECT_TRUE(c.models[k].fitted);
        EXPECT_EQ(c.models[k].chosen, k == 3);
        // the formula as the fit writes it, and its residuals as the evaluator computes them
        FitQuality q = fit_quality(c.models[k].formula, c.x, c.y, n);
        EXPECT_EQ(c.models[k].quality.sse, q.sse);
    }
    EXPECT_STREQ(c.models[3].formula, "2**x");
    EXPECT_NEAR(c.models[3].quality.sse, 0, 1e-18);
    EXPECT_STREQ(c.models[0].formula, "4.6*x -4");
    // y - (4.6 x - 4) = 1.4, -1.2, -1.8, 1.6: SSE 9.2
    EXPECT_NEAR(c.models[0].quality.sse, 9.2, 1e-9);
    EXPECT_NEAR(c.models[0].measure, 0.11, 0.01) << "as the best-fit choice measures it";
    EXPECT_EQ(c.function, 1);

    ShownTable t = fit_comparison_table(c);
    EXPECT_EQ(t.cells.substr(0, t.cells.find('\n')),
              "model\tformula\tmeasure\tSSE\tR2\tlargest miss\tchosen");
    EXPECT_NE(t.cells.find("\nexponential\t2**x\t"), std::string::npos);
    EXPECT_NE(t.cells.find("\tchosen\n"), std::string::npos);
}

TEST(FitComparison, ModelsThatDoNotApplySayWhyInTheirOwnWords) {
    const int n = load_points({{0, 1}, {0, 3}});
    FitComparison c;
    compare_fits(c, n, 0, 1);
    EXPECT_STREQ(c.models[0].formula, "3*x ");
    EXPECT_FALSE(c.models[1].fitted);
    EXPECT_STREQ(c.models[1].formula, "Division by zero!");
    EXPECT_STREQ(c.models[2].formula,
                 "The fit divides by zero: a parabola needs at least three different x values.");
    EXPECT_STREQ(c.models[4].formula, "Ln function domain error!!");
    ShownTable t = fit_comparison_table(c);
    EXPECT_NE(t.cells.find(
                  "straight line\t3*x \tnone: the choice measures 3 points or more\t0\t1\t0\t\n"),
              std::string::npos)
        << t.cells;
}

// The column "largest miss": the offered text's miss, or after a refusal by the check the
// ten-decimal text's; the lines below say how a text needing more than ten decimals was
// written and what ten would have missed, or how close the refused model came.
TEST(FitComparison, TheLargestMissOfEachFormulaAsWritten) {
    const Points years = {{1950, 1960, 1970, 1980, 1990, 2000, 2010},
                          {2.5, 3.0, 3.7, 4.4, 5.3, 6.1, 6.9}};
    const Points offset = {{1e6, 1e6 + 1, 1e6 + 2, 1e6 + 3}, {1, 2, 4, 8}};
    const struct {
        Points points;
        int model; // row: straight line, rational, parabola, exponential, power
        const char* cell;
        const char* line; // below the table, or null for none of this model
    } cases[] = {
        {{{1, 2, 3, 4}, {2, 4, 8, 16}}, 3, "0", nullptr},
        {years, 0, "4.286748734e-11 at x = 1950", nullptr},
        {years, 3, "0.0000014986 at x = 2010",
         "exponential: written with 20 decimals; with ten decimals it misses by 7.2124610685 at "
         "x = 2010."},
        {years, 2, "0.0000011535 at x = 2010",
         "parabola: written with 12 decimals and stable coefficients; with ten decimals it misses "
         "by 0.0001956238 at x = 2010."},
        {offset, 2, "refused: 2.3433667596 at x = 1000003",
         "parabola: with ten decimals it misses by 2.3433667596 at x = 1000003; the closest "
         "text, with 10 decimals and stable coefficients, misses by 0.0001953125 at x = 1000003."},
        {offset, 3, "refused: undefined at x = 1000000: Overflow!",
         "exponential: with ten decimals it is undefined at x = 1000000: Overflow!"},
        {{{0, 1, 2}, {1, -1, 2}}, 4, "", nullptr}, // refused before any formula: nothing checked
        // two points: a rational whose reference a long double of WebAssembly once refused
        {{{0, 3.443323791365962}, {1, 5.59381708424318}},
         1,
         "0.0000000053 at x = 3.4433237914",
         nullptr},
    };
    for (const auto& c : cases) {
        const int n = load_points(c.points);
        static FitComparison comparison;
        compare_fits(comparison, n, 0, 0);
        const ShownTable t = fit_comparison_table(comparison);
        const std::string name = comparison.models[c.model].name;
        SCOPED_TRACE(name);
        const std::size_t row = t.cells.find("\n" + name + "\t");
        ASSERT_NE(row, std::string::npos) << t.cells;
        const std::string line = t.cells.substr(row + 1, t.cells.find('\n', row + 1) - row - 1);
        std::vector<std::string> cell;
        for (std::size_t at = 0, tab; at <= line.size(); at = tab + 1) {
            tab = std::min(line.find('\t', at), line.size());
            cell.push_back(line.substr(at, tab - at));
        }
        ASSERT_EQ(cell.size(), 7u) << line;
        EXPECT_EQ(cell[5], c.cell) << line;
        if (c.line)
            EXPECT_NE(t.note.find(std::string("\n") + c.line), std::string::npos) << t.note;
        else
            EXPECT_EQ(t.note.find("\n" + name + ": "), std::string::npos) << t.note;
    }
}

// 100 points y = i * 1e-300: the y differ, the slopes are equal, and every formula the fits
// write for them is 0 (their coefficients have no digit within ten decimals). The sums of
// squares lie below the doubles and are shown as they are; no text says the numbers are too
// large or the y the same.
TEST(FitComparison, TinyValuesAreMeasuredAndTheirSumsShownAsTheyAre) {
    for (int i = 0; i < 100; ++i) {
        point_table.x[i] = i + 1;
        point_table.y[i] = (i + 1) * 1e-300;
    }
    static FitComparison c;
    compare_fits(c, 100, 0, 0);
    const ShownTable t = fit_comparison_table(c);
    EXPECT_EQ(t.cells.find("every y is the same"), std::string::npos) << t.cells;
    EXPECT_EQ(t.cells.find("too large to measure. (Approximation to a straight line)"),
              std::string::npos);
    EXPECT_NE(c.models[0].measure, unmeasured);
    for (const ComparedModel& m : c.models) {
        if (!m.fitted) continue;
        SCOPED_TRACE(m.name);
        // SSE = 1e-600 * (1^2 + ... + 100^2); about the mean 1e-600 * 83325
        EXPECT_NE(t.cells.find(std::string(m.name) + "\t" + m.formula + "\t"), std::string::npos);
        EXPECT_NEAR(m.quality.r2, 1 - 338350.0 / 83325, 1e-12);
    }
    EXPECT_NE(t.cells.find("\t3.3835e-595\t-3.0606060606\t"), std::string::npos) << t.cells;
}

// Divided differences far above or below one: every spread finite and not 0 where the
// differences differ, and the degree the one plain values of the same shape give.
TEST(InterpolationDetails, SpreadsOfHugeAndTinyDifferences) {
    for (double scale : {1e160, 1e-170}) {
        SCOPED_TRACE(scale);
        load_points({{0, 1, 2}, {scale, 2 * scale, 5 * scale}});
        InterpolationDetails d;
        interpolate_points(scale, &d);
        EXPECT_EQ(d.orders, 2);
        EXPECT_NEAR(d.spread[1], scale, scale * 1e-15); // differences 1 and 3 times the scale
        EXPECT_EQ(d.spread[2], 0);
        EXPECT_EQ(d.degree, 2);
    }
}

TEST(InterpolationDetails, DifferencesOfEachOrderTheirSpreadAndTheDegree) {
    const int n = load_points({{0, 1, 2}, {0, 1, 4}});
    InterpolationDetails d;
    ASSERT_TRUE(interpolate_points(0, &d).done);
    EXPECT_EQ(d.points, n);
    EXPECT_EQ(d.orders, 2);
    EXPECT_EQ(d.difference(1, 0), 1);
    EXPECT_EQ(d.difference(1, 1), 3);
    EXPECT_EQ(d.difference(2, 0), 1);
    EXPECT_EQ(d.spread[1], 1); // 1 and 3 about their mean 2
    EXPECT_EQ(d.spread[2], 0);
    EXPECT_EQ(d.degree, 2);
    ShownTable t = divided_differences_table(d, 0);
    EXPECT_EQ(t.cells, "x\ty\torder 1\torder 2\n"
                       "0\t0\t1\t1\n"
                       "1\t1\t3\t\n"
                       "2\t4\t\t\n"
                       "spread\t\t1\t0\n"
                       "chosen\t\t\tdegree 2\n"
                       "largest miss\t0\t\t\n");
    EXPECT_NE(t.note.find("Newton form: (x) + (x)(x-1)"), std::string::npos);
    EXPECT_NE(t.note.find("Simplified polynomial: +x**2 "), std::string::npos);

    // equal differences end the search at order 1; a refused run leaves the record alone
    load_points({{1, 2, 3}, {5, 5, 5}});
    ASSERT_TRUE(interpolate_points(5, &d).done);
    EXPECT_EQ(d.orders, 1);
    EXPECT_EQ(d.degree, 1);
    load_points({{1, 1}, {2, 3}});
    EXPECT_FALSE(interpolate_points(2, &d).done);
    EXPECT_EQ(d.points, 3);
}

TEST(SimpsonDetails, ErrorEstimateAgainstTheExactErrorOfX4) {
    // For x**4 over 0 .. 1 the rule's error is exactly 24 h^4 / 180 = 2 h^4 / 15, so Richardson's
    // estimate meets it: N = 20 (N/2 even) from S(10), N = 2 (N/2 odd) from S(4).
    define_f1("x**4");
    struct Case {
        double tol, steps, other_steps;
    } cases[] = {{1e-6, 20, 10}, {1e-2, 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        SimpsonDetails d{};
        SimpsonOutcome o = integrate_simpson(0, 0, 1, c.tol, &d);
        ASSERT_EQ(o.status, SimpsonStatus::integrated);
        EXPECT_EQ(d.steps, c.steps);
        EXPECT_EQ(d.other_steps, c.other_steps);
        EXPECT_EQ(d.integral, o.integral) << "the result is the dialog's";
        const double h = 1 / c.steps;
        EXPECT_NEAR(d.integral - 0.2, 2 * std::pow(h, 4) / 15, 1e-15);
        EXPECT_NEAR(d.error_estimate, 2 * std::pow(h, 4) / 15, 1e-12);
        EXPECT_NEAR(d.fourth_derivative, 24, 1e-9) << "x**4 has f'''' = 24";
        EXPECT_EQ(d.estimate_x[4], 1);
    }
    EXPECT_NEAR(simpson_error_estimate(1.5, 1.2, true), 0.02, 1e-15);
    EXPECT_NEAR(simpson_error_estimate(1.5, 1.2, false), 16 * 0.3 / 15, 1e-15);

    SimpsonDetails d{};
    integrate_simpson(0, 0, 1, 1e-6, &d);
    ShownTable t = integration_table(d, "x**4");
    for (const char* line :
         {"\nN\t20\n", "\nh\t0.05\n", "\nresult\t0.2000008333\n", "\nf\tf1(x, 0) = x**4\n",
          "\ntolerance\t0.000001\n", "\nestimated at x\t0, 0.25, 0.5, 0.75, 1\n"})
        EXPECT_NE(t.cells.find(line), std::string::npos) << line << t.cells;
    EXPECT_EQ(t.cells.substr(0, 15), "quantity\tvalue\n");
}

// The rows N and result carry the integration dialog's own texts, also where the table's rule
// would write the value otherwise (a result that "%.10lf" shows as 0).
TEST(IntegrationTable, NAndResultAsTheDialogWritesThem) {
    struct Case {
        const char* formula;
        double from, to;
        const char* result;
    } cases[] = {
        {"x**4", 0, 1, "0.2000008333"},
        {"0.000000000003*x", 0, 1, "0"},
        {"x", 0, -2, "-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        define_f1(c.formula);
        SimpsonDetails d{};
        const SimpsonOutcome o = integrate_simpson(0, c.from, c.to, 1e-6, &d);
        ASSERT_EQ(o.status, SimpsonStatus::integrated);
        EXPECT_STREQ(o.integral_text, c.result);
        const std::string cells = integration_table(d, c.formula).cells;
        EXPECT_NE(cells.find("\nN\t" + std::string(o.steps_text) + "\n"), std::string::npos)
            << cells;
        EXPECT_NE(cells.find("\nresult\t" + std::string(o.integral_text) + "\n"), std::string::npos)
            << cells;
    }
}

TEST(TableNumber, TheResultRuleUnlessItWouldHideTheValue) {
    EXPECT_EQ(table_number(2.5), "2.5");
    EXPECT_EQ(table_number(-3), "-3");
    EXPECT_EQ(table_number(0), "0");
    EXPECT_EQ(table_number(1e-12), "1e-12");
    EXPECT_EQ(table_number(-2.5e-11), "-2.5e-11");
}

TEST(Rk4Solution, ThePointsOfTheRowsWritten) {
    define_f1("y");
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "details_eqdif.txt";
    Rk4Solution s;
    Rk4Outcome o = solve_rk4(0, 1, 0, 1, 1e-6, file.c_str(), &s);
    ASSERT_EQ(o.status, Rk4Status::written);
    ASSERT_EQ(s.x.size(), 33u);
    EXPECT_EQ(s.x[1], 0.03125);
    EXPECT_NEAR(s.y[32], std::exp(1.0), 1e-6);
    ShownTable t = solution_table(s, "y");
    EXPECT_EQ(t.cells.substr(0, 16), "x\ty\n0\t1\n0.03125\t");
    std::filesystem::remove(file);
}

} // namespace
