// The double-double arithmetic of the fits' stable check: exact where it must be, the functions
// to about 2^-100 of their values worked out to 90 digits elsewhere. The same table runs in the
// WebAssembly build, so the check's reference is held to the same values on both machines.
#include "methods/double_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// A value within 2^-bits of the reference hi + lo, and hi its nearest double.
void expect_close(const DoubleDouble& got, double hi, double lo, int bits = 100) {
    EXPECT_EQ(to_double(got), hi);
    EXPECT_LE(std::fabs((got.hi - hi) + (got.lo - lo)), std::ldexp(std::fabs(hi), -bits))
        << std::hexfloat << got.hi << " + " << got.lo << " against " << hi << " + " << lo;
}

TEST(DoubleDouble, SumsAndProductsKeepWhatADoubleRoundsAway) {
    const double tiny = std::ldexp(1.0, -60);
    const DoubleDouble sum = DoubleDouble(1.0) + DoubleDouble(tiny);
    EXPECT_EQ(sum.hi, 1.0);
    EXPECT_EQ(sum.lo, tiny);
    EXPECT_EQ((sum - DoubleDouble(1.0)).hi, tiny);
    // (1 + 2^-30)^2 = 1 + 2^-29 + 2^-60 exactly
    const double near_one = 1.0 + std::ldexp(1.0, -30);
    const DoubleDouble square = DoubleDouble(near_one) * DoubleDouble(near_one);
    EXPECT_EQ(square.hi, 1.0 + std::ldexp(1.0, -29));
    EXPECT_EQ(square.lo, tiny);
    // the halves of a product near the top of the range are split without overflowing
    const DoubleDouble large = DoubleDouble(1e300) * DoubleDouble(3.0);
    EXPECT_EQ(large.hi, 3e300);
    EXPECT_TRUE(is_finite(large));
    expect_close(DoubleDouble(1.0) / DoubleDouble(3.0), 0x1.5555555555555p-2,
                 0x1.5555555555555p-56);
    EXPECT_FALSE(is_finite(DoubleDouble(1.0) / DoubleDouble(0.0)));
    EXPECT_FALSE(is_finite(DoubleDouble(1e308) + DoubleDouble(1e308)));
}

TEST(DoubleDouble, FunctionsToAboutAHundredBits) {
    using Function = std::function<DoubleDouble(double)>;
    const Function ln = [](double v) { return logarithm(v); };
    const Function ln_1p = [](double v) { return logarithm_of_one_plus(v); };
    const Function exp = [](double v) { return exponential(v); };
    const Function root = [](double v) { return square_root(v); };
    const struct {
        const char* what;
        const Function& f;
        double argument, hi, lo;
        int bits = 100; // the exponential at the ends of its range: 95
    } cases[] = {
        {"sqrt 2", root, 2.0, 0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54},
        {"ln 10", ln, 10.0, 0x1.26bb1bbb55516p+1, -0x1.f48ad494ea3e9p-53},
        {"ln 1e-300", ln, 1e-300, -0x1.5963447f87fb5p+9, -0x1.aa670d35324e6p-46},
        {"ln 1.7e308", ln, 1.7e308, 0x1.62dd08fdc6f88p+9, 0x1.16a687db2877dp-45},
        {"ln(1 + 1e-20)", ln_1p, 1e-20, 0x1.79ca10c924223p-67, -0x1.16c262777579cp-134},
        {"ln(1 - 0.29)", ln_1p, -0.29, -0x1.5eb5c7907e4c8p-2, -0x1.445578aeeedd8p-56},
        {"e", exp, 1.0, 0x1.5bf0a8b145769p+1, 0x1.4d57ee2b1013ap-53},
        {"e^709", exp, 709.0, 0x1.d422d2be5dc9bp+1022, -0x1.916aa7a2c8d07p+967, 95},
        {"e^-1e-10", exp, -1e-10, 0x1.ffffffff24190p-1, 0x1.31714b6a191dcp-57},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expect_close(c.f(c.argument), c.hi, c.lo, c.bits);
    }
    // below the normal doubles only the nearest double is kept
    EXPECT_EQ(to_double(exponential(-700.0)), 0x1.14f2b0fb9307fp-1010);
    EXPECT_EQ(to_double(exponential(800.0)), INFINITY);
    EXPECT_EQ(to_double(exponential(-800.0)), 0.0);
    EXPECT_EQ(to_double(logarithm(0.0)), -INFINITY);
    EXPECT_TRUE(std::isnan(to_double(logarithm(-1.0))));
    EXPECT_TRUE(std::isnan(to_double(square_root(-1.0))));
    // a value and its logarithm's exponential, all the way
    const DoubleDouble seven = exponential(logarithm(7.0));
    EXPECT_LE(std::fabs((seven.hi - 7.0) + seven.lo), std::ldexp(7.0, -98));
}

} // namespace
