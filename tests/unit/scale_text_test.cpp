// The scale dialog's text of a scale: a whole number as its digits, any other scale as a text
// that reads back as the same double, never "0" for a positive scale, always inside the field.
#include "base/number_field.h"
#include "graphs/scale_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

std::string scale_text(double scale) {
    char text[260];
    format_scale_text(text, sizeof text, scale);
    return text;
}

TEST(ScaleText, WholeScalesAsDigitsAndTheRestWithTheDecimalsTheyNeed) {
    struct Case {
        double scale;
        const char* text;
    };
    // 13 notches of the wheel back from 16 leave 16 / 1.25^13, just below one pixel a unit.
    double wheel = 16;
    for (int i = 0; i < 13; ++i) wheel /= 1.25;
    const Case cases[] = {
        {16, "16"},
        {1e20, "100000000000000000000"},
        {12.8, "12.8"},
        {0.5, "0.5"},
        {wheel, "0.8796093022208001"},
        {1e-6, "0.000001"},
        {2.5e-5, "0.000025"},
        {1.5e-30, "1.5e-30"},
    };
    for (const Case& c : cases) EXPECT_EQ(scale_text(c.scale), c.text) << c.scale;
}

TEST(ScaleText, EveryScaleOfTheWheelReadsBackAsItself) {
    for (double s = 16; s >= 1e-6; s /= 1.25) {
        const std::string text = scale_text(s);
        const FieldReading read = read_number_field(text.c_str());
        ASSERT_EQ(read.kind, FieldKind::number) << text;
        ASSERT_EQ(read.value, s) << text;
        ASSERT_NE(read.value, 0.0) << text;
    }
    const double tiny = 4.9e-324; // the least positive double
    EXPECT_EQ(read_number_field(scale_text(tiny).c_str()).value, tiny);
    char small[8];
    EXPECT_LT(format_scale_text(small, sizeof small, 0.123456789), sizeof small);
}

} // namespace
