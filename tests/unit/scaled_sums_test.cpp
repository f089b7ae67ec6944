// Means, spreads and sums of squares at the ends of the double range: the plain arithmetic to
// the bit wherever it holds, and beyond it a finite spread of finite values and sums of squares
// that keep their size when no double can hold them.
#include "methods/scaled_sums.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

// The spread as the methods have always written it: the mean, the squares about it, the root.
double plain_spread(const std::vector<double>& v) {
    double sum = 0.0;
    for (double x : v) sum += x;
    const double mean = sum / int(v.size());
    double squares = 0.0;
    for (double x : v) squares += std::pow(x - mean, 2.0);
    return std::sqrt(squares / int(v.size()));
}

bool same_bits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ScaledSums, OrdinaryValuesGiveThePlainArithmeticToTheBit) {
    std::mt19937 random(23);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-120, 120);
    for (int run = 0; run < 2000; ++run) {
        std::vector<double> v(1 + run % 40);
        for (double& x : v) x = std::ldexp(mantissa(random), exponent(random) / 8);
        ASSERT_TRUE(same_bits(spread_of(v.data(), int(v.size())), plain_spread(v))) << run;
        const SquareSum s =
            squared_differences(v.data(), v.data() + v.size() / 2, int(v.size() / 2));
        EXPECT_EQ(s.scale, 0);
    }
}

TEST(ScaledSums, FiniteValuesAtTheEndsOfTheRangeKeepTheirSpread) {
    struct Case {
        std::vector<double> values;
        double spread;
    };
    const Case cases[] = {
        {{1e200, 3e200}, 1e200},               // squares overflow
        {{1e300, 3e300, 1e300, 3e300}, 1e300}, // and the sum too
        {{DBL_MAX, -DBL_MAX}, DBL_MAX},        // and the deviations from the mean
        {{1e-200, 3e-200}, 1e-200},            // squares vanish
        {{1e-320, 3e-320}, 1e-320},            // the values are subnormal
        {{1e200, 1e200, 1e200}, 0},            // equal values stay 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values[0]);
        const double spread = spread_of(c.values.data(), int(c.values.size()));
        EXPECT_TRUE(std::isfinite(spread));
        EXPECT_NEAR(spread, c.spread, c.spread * 1e-15 + 1e-323);
    }
}

TEST(ScaledSums, SumsOfSquaresBeyondTheDoublesKeepTheirSize) {
    const double tiny[] = {1e-300, 2e-300, 3e-300};
    const double huge[] = {1e200, 2e200, 3e200};
    const double zeros[] = {0, 0, 0};
    struct Case {
        const double* values;
        double log10_sum; // of the squares about 0: 14 times the values' scale squared
    };
    const Case cases[] = {{tiny, std::log10(14) - 600}, {huge, std::log10(14) + 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values[0]);
        const SquareSum about_zero = squared_differences(c.values, zeros, 3);
        const SquareSum about_mean = squared_deviations(c.values, mean_of(c.values, 3), 3);
        for (const SquareSum* s : {&about_zero, &about_mean}) EXPECT_TRUE(beyond_doubles(*s));
        EXPECT_NEAR(std::log10(about_zero.sum) + 2 * about_zero.scale * std::log10(2.0),
                    c.log10_sum, 1e-12);
        EXPECT_NEAR(ratio_of(about_zero, about_mean), 7, 1e-14); // 14 over 2
    }
    const double ordinary[] = {1, 2, 3};
    const SquareSum plain = squared_differences(ordinary, zeros, 3);
    EXPECT_FALSE(beyond_doubles(plain));
    EXPECT_EQ(value_of(plain), 14);
}

} // namespace
