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

} // namespace
