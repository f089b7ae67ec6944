// The round tick values of an axis: the step from the scale, the ticks of any interval, their
// labels, and settings that must give no ticks instead of a hang or a flood.
#include "graphs/axis_ticks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

namespace {

TEST(AxisTicks, StepIsTheSmallestRoundStepAtLeastTheSpacing) {
    struct Case {
        double pixels_per_unit, spacing;
        int mantissa, exponent;
    };
    const Case cases[] = {
        {16, 50, 5, 0},    // 3.125 units -> 5
        {50, 50, 1, 0},    // exactly one unit
        {49.9, 50, 2, 0},  // just short of one unit
        {100, 50, 5, -1},  // 0.5
        {1000, 50, 5, -2}, // 0.05
        {0.01, 50, 5, 3},  // 5000
        {1, 50, 5, 1},
        {2, 50, 5, 1},     // 25 -> 50
        {0.5, 50, 1, 2},   // exactly 100
        {3.3e-7, 50, 2, 8},
        {2.5e9, 50, 2, -8},
    };
    for (const Case& c : cases) {
        const TickStep step = tick_step(c.pixels_per_unit, c.spacing);
        EXPECT_EQ(step.mantissa, c.mantissa) << c.pixels_per_unit;
        EXPECT_EQ(step.exponent, c.exponent) << c.pixels_per_unit;
        EXPECT_GE(step_length(step) * c.pixels_per_unit, c.spacing * (1 - 1e-12));
    }
}

TEST(AxisTicks, SettingsWithoutAStepGiveTheUnitStep) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double s : {0.0, -3.0, inf, nan}) {
        const TickStep step = tick_step(s, 50);
        EXPECT_EQ(step.mantissa, 1) << s;
        EXPECT_EQ(step.exponent, 0) << s;
    }
}

std::vector<double> values(const AxisTicks& t) {
    std::vector<double> v;
    for (const Tick& tick : t.ticks) v.push_back(tick.value);
    return v;
}

TEST(AxisTicks, TicksOfAnyIntervalAreWholeMultiplesInside) {
    struct Case {
        double low, high, pixels;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {-12.5, 12.5, 400, {-10, -5, 0, 5, 10}},             // the default graph: s = 16
        {3.1, 3.9, 200, {3.2, 3.4, 3.6, 3.8}},               // off the origin, 250 px per unit
        {0.30, 0.60, 150, {0.3, 0.4, 0.5, 0.6}},             // ends on ticks are kept
        {-0.004, -0.001, 150, {-0.004, -0.003, -0.002, -0.001}},
        {1000, 4000, 150, {1000, 2000, 3000, 4000}},
        {5, -5, 200, {-5, 0, 5}},                            // high before low
    };
    for (const Case& c : cases) {
        const AxisTicks t = axis_ticks(c.low, c.high, c.pixels, 50);
        EXPECT_EQ(values(t), c.expected) << c.low << ".." << c.high;
    }
}

TEST(AxisTicks, CentredAxisMatchesTheGraphWindowsInterval) {
    // 401 pixels at 16 per unit: ±12.53 units.
    const AxisTicks t = centred_axis_ticks(16, 401, 50);
    EXPECT_EQ(values(t), (std::vector<double>{-10, -5, 0, 5, 10}));
    EXPECT_EQ(t.ticks.front().index, -2);
    // A tiny scale: thousands of units, still a handful of ticks.
    EXPECT_EQ(values(centred_axis_ticks(0.05, 400, 50)),
              (std::vector<double>{-4000, -3000, -2000, -1000, 0, 1000, 2000, 3000, 4000}));
}

TEST(AxisTicks, HopelessIntervalsGiveNoTicks) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double low, high, pixels, spacing;
    };
    const Case cases[] = {
        {1, 1, 400, 50},   {0, inf, 400, 50}, {nan, 1, 400, 50},  {0, 1, 0.5, 50},
        {0, 1, nan, 50},   {-1e308, 1e308, 400, 50}, // the span overflows
        {0, 1e6, 1e9, 0.001}, // a million ticks asked for: none instead
    };
    for (const Case& c : cases)
        EXPECT_TRUE(axis_ticks(c.low, c.high, c.pixels, c.spacing).ticks.empty())
            << c.low << ".." << c.high;
    EXPECT_TRUE(centred_axis_ticks(0, 400, 50).ticks.empty());
    EXPECT_TRUE(centred_axis_ticks(16, 0, 50).ticks.empty());
}

TEST(AxisTicks, LabelsCarryTheDecimalsOfTheStep) {
    struct Case {
        TickStep step;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {{5, 0}, -10, "-10"},         {{2, -1}, 3.4, "3.4"},
        {{5, -2}, 0.05, "0.05"},      {{1, 3}, 3000, "3000"},
        {{2, -1}, -0.0, "0.0"},       {{1, -6}, 2e-6, "0.000002"},
        {{2, -8}, 4e-8, "4e-08"},     {{1, 12}, -3e12, "-3e+12"},
    };
    for (const Case& c : cases) {
        char text[tick_text_capacity];
        format_tick(text, c.step, c.value);
        EXPECT_STREQ(text, c.text);
    }
}

} // namespace
