// Every text that interpolation and the fits leave in result_text becomes a function, so it
// must be a formula of the language whatever the points: checked here over awkward point sets.
#include "expr/grammar.h"
#include "methods/interpolation.h"
#include "methods/least_squares.h"
#include "methods/result_texts.h"

#include "expr/eval_error.h"
#include "methods/data_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace {

// Point sets of one kind of awkwardness, drawn from a fixed seed.
struct Generator {
    // Plain function pointers suffice because the lambdas capture nothing; i is the point's index,
    // for kinds whose x must grow from point to point.
    const char* name;
    double (*x)(std::mt19937_64&, int i);
    double (*y)(std::mt19937_64&, int i);
};

double uniform(std::mt19937_64& r, double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(r);
}
// Draws the exponent, not the value, so every decade is equally likely. An upper exponent of 308
// still gives finite values, as the largest double is about 1.8e308. The sign takes a further
// draw.
double signed_magnitude(std::mt19937_64& r, double lo_exp, double hi_exp) {
    double v = std::pow(10.0, uniform(r, lo_exp, hi_exp));
    return (r() & 1) ? v : -v;
}

// The kinds strain different parts of the arithmetic. Among the huge values, 1e200 squared
// overflows to infinity; among the tiny ones, 1e-200 squared underflows to zero. In "close x"
// neighbours lie about 1e-15 apart, only a few steps of a double near 1.
const Generator generators[] = {
    {"huge", [](auto& r, int) { return signed_magnitude(r, 100, 308); },
     [](auto& r, int) { return signed_magnitude(r, 100, 308); }},
    {"huge y", [](auto& r, int i) { return i + uniform(r, 0, 0.5); },
     [](auto& r, int) { return signed_magnitude(r, 15, 200); }},
    {"tiny", [](auto& r, int) { return signed_magnitude(r, -300, -100); },
     [](auto& r, int) { return signed_magnitude(r, -300, -5); }},
    {"negative", [](auto& r, int) { return -uniform(r, 0, 1000); },
     [](auto& r, int) { return -uniform(r, 0, 1000); }},
    {"many decimals", [](auto& r, int i) { return i * 1.2345678912345 + uniform(r, 0, 1e-3); },
     [](auto& r, int) { return uniform(r, -99999.123456789, 99999.987654321); }},
    {"close x", [](auto& r, int i) { return 1.0 + i * 1e-15 * (1 + uniform(r, 0, 0.1)); },
     [](auto& r, int) { return uniform(r, 0, 10); }},
    {"mixed", [](auto& r, int) { return signed_magnitude(r, -20, 20); },
     [](auto& r, int) { return signed_magnitude(r, -20, 20); }},
};

// Draws x before y for each point from one shared generator, so changing this order changes every
// later set. last is an index, hence n - 1.
int fill(const Generator& g, std::mt19937_64& r, int n) {
    for (int i = 0; i < n; ++i) {
        point_table.x[i] = g.x(r, i);
        point_table.y[i] = g.y(r, i);
    }
    point_table.last = n - 1;
    return n;
}

// A method either refuses with a message or leaves a formula of at most 259 characters.
void expect_formula_or_refusal(const MethodOutcome& outcome, const std::string& what) {
    if (!outcome.done) {
        EXPECT_NE(outcome.message, nullptr) << what;
        // A refusal must also leave the text empty, or the formula of an earlier method could pass
        // for its result.
        EXPECT_STREQ(result_text, "") << what;
        return;
    }
    EXPECT_LE(std::strlen(result_text), 259u) << what;
    // The verdict comes back through the global EvalError, so it has to be read right after the
    // call.
    check_syntax(result_text);
    EXPECT_EQ(EvalError, 0) << what << ": " << result_text;
}

using Fit = MethodOutcome (*)(int);
const Fit fits[] = {fit_straight_line, fit_rational, fit_parabola, fit_exponential, fit_power};

TEST(FormulaProperty, ResultTextsAreFormulasOrRefusals) {
    std::mt19937_64 random(20240611);
    for (const Generator& g : generators) {
        for (int round = 0; round < 40; ++round) {
            // Round 0 gives 2 points, round 9 gives 11 and round 10 starts again at 2, so 40
            // rounds try each count four times.
            int n = 2 + round % 10; // 2 .. 11 points, the interpolation's range
            std::string what = std::string(g.name) + " round " + std::to_string(round);
            fill(g, random, n);
            expect_formula_or_refusal(interpolate_points(point_table.y[0]),
                                      what + " interpolation");
            for (int f = 0; f < 5; ++f) {
                // Each fit gets a newly drawn set, independent of what the method before it left
                // in the table. The count grows with f, up to 11 + 12 = 23 points, beyond what
                // interpolation is given.
                fill(g, random, n + 3 * f);
                expect_formula_or_refusal(fits[f](n + 3 * f), what + " fit " + std::to_string(f));
            }
        }
    }
}

TEST(FormulaProperty, TheNewtonTextStaysWithin499Characters) {
    std::mt19937_64 random(7);
    for (const Generator& g : generators) {
        for (int round = 0; round < 20; ++round) {
            // 11 points is the largest set interpolated here, giving the Newton form its most
            // terms. Refused sets are skipped, since only a finished interpolation has a text to
            // measure.
            fill(g, random, 11);
            if (interpolate_points(point_table.y[0]).done) {
                EXPECT_LE(std::strlen(newton_text), 499u) << g.name;
            }
        }
    }
}

} // namespace
