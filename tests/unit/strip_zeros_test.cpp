/*
 * Checks how doubles become short decimal texts: rounded to a count of decimals, ten unless
 * another is given, then cut of trailing zeros and a bare point. The same count drives the tests
 * for one and for negligible values, and the check whether a number's text fits a formula.
 * Expected texts are written out by hand, while the calls with an explicit count are also held
 * against those without one.
 */
#include "methods/strip_zeros.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

namespace {

struct StripCase {
    NumberStyle style;
    double value;
    const char* expected;
};

TEST(StripZeros, RemovesTrailingZerosAndBarePoint) {
    // Rounding comes before stripping: 6e-11 rounds up to 0.0000000001 and keeps its last digit,
    // while 1e-11 rounds to zeros that are then removed. Zeros before the point stay, as in 100.
    const StripCase cases[] = {
        {NumberStyle::plain, 2.5, "2.5"},
        {NumberStyle::plain, 3.0, "3"},
        {NumberStyle::plain, -0.125, "-0.125"},
        {NumberStyle::sign, 7.0, "+7"},
        {NumberStyle::sign, -1.5, "-1.5"},
        {NumberStyle::plain, 0.0, "0"},
        {NumberStyle::plain, 100.0, "100"},
        {NumberStyle::plain, 1e-11, "0"},
        {NumberStyle::sign, 0.00000000006, "+0.0000000001"},
        {NumberStyle::plain, 1.0 / 3.0, "0.3333333333"},
    };
    for (const auto& c : cases) {
        char text[64];
        strip_zeros(text, c.style, c.value);
        EXPECT_STREQ(text, c.expected) << c.value;
    }
}

TEST(StripZeros, HugeAndNonFiniteValuesStayInsideTheBuffer) {
    const double values[] = {1e300, -DBL_MAX, INFINITY, -INFINITY, NAN};
    for (double v : values) {
        char small[16];
        std::memset(small, '#', sizeof small);
        // The call is told of 15 bytes, so the sixteenth must keep its '#'. The return value is
        // the length of the uncut text: 1e300 gives 302, a sign and 301 digits, of which 14
        // characters and the null are stored.
        std::size_t full = strip_zeros(small, sizeof small - 1, NumberStyle::sign, v);
        EXPECT_EQ(small[sizeof small - 1], '#') << "wrote past the buffer for " << v;
        EXPECT_EQ(std::strlen(small), std::min<std::size_t>(full, sizeof small - 2));
    }
    char big[number_text_capacity];
    EXPECT_EQ(strip_zeros(big, NumberStyle::plain, -DBL_MAX), 310u); // sign and 309 digits
    EXPECT_EQ(std::string(big).substr(0, 5), "-1797");
}

TEST(StripZeros, FormulaNumbersAreFiniteAndFitAFunctionText) {
    EXPECT_TRUE(number_fits_formula(-12.5));
    EXPECT_TRUE(number_fits_formula(1e200));  // 200 digits: the scanner reads them whole
    EXPECT_TRUE(number_fits_formula(1e258));  // 259 digits
    EXPECT_FALSE(number_fits_formula(2e259)); // 260 digits
    EXPECT_FALSE(number_fits_formula(INFINITY));
    EXPECT_FALSE(number_fits_formula(NAN));
}

// More decimals for results whose ten lose the digits that matter: the same rule with another
// count, the tests of one and zero moved with it, and the decimals a double holds.
TEST(StripZeros, MoreDecimalsFollowTheSameRule) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {2.5, 12, "+2.5"},
        {0.00000000000000656761, 20, "+0.00000000000000656761"},
        {0.00000000000000656761, 10, "+0"},
        {1.0 / 3.0, 15, "+0.333333333333333"},
        {-1.5e-12, 13, "-0.0000000000015"},
    };
    for (const auto& c : cases) {
        char text[decimal_text_capacity];
        strip_zeros(text, sizeof text, NumberStyle::sign, c.value, c.decimals);
        EXPECT_STREQ(text, c.text) << c.decimals;
    }
    char ten[64], same[64];
    strip_zeros(ten, NumberStyle::plain, 1.0 / 7.0);
    strip_zeros(same, sizeof same, NumberStyle::plain, 1.0 / 7.0, result_decimals);
    EXPECT_STREQ(ten, same);

    for (double v : {0.9999999999, 0.99999999989, 1.0000000001, 1.00000000011, 1.0})
        EXPECT_EQ(is_one(v, result_decimals), is_one(v)) << v;
    EXPECT_TRUE(is_one(1.000000000001, 12));
    EXPECT_FALSE(is_one(1.000000000001, 13));
    // The bound is strict, so 1e-10 itself is not negligible at 10 decimals. Negligible is not the
    // same as printing as 0: 9.9e-11 would round to 0.0000000001.
    EXPECT_TRUE(is_negligible(9.9e-11, 10));
    EXPECT_FALSE(is_negligible(1e-10, 10));
    EXPECT_FALSE(is_negligible(9.9e-11, 11));

    EXPECT_EQ(decimals_held(2.5), 1);
    EXPECT_EQ(decimals_held(3.0), 0);
    EXPECT_EQ(decimals_held(0.1), 1) << "the shortest text that reads back as the double";
    EXPECT_EQ(decimals_held(1.0 / 3.0), 16);
    EXPECT_EQ(decimals_held(1e-300), most_decimals);
    // The digit of 1e-250 stands at decimal 250, so its text is short enough. The last digit of
    // 1.23456789e-250 stands at decimal 258, which leaves no zeros to strip and makes 260
    // characters, as many as the refused 2e259.
    EXPECT_TRUE(number_fits_formula(1e-250, 251));
    EXPECT_FALSE(number_fits_formula(1.23456789e-250, 258)) << "\"0.\" and 258 decimals";
}

} // namespace
