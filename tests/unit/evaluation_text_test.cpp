// The Evaluate dialog's number text: ten decimals with trailing zeros removed (the point
// stays) and the exponent style beyond 1e10.
#include "expr/evaluation_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(EvaluationText, FormatsByMagnitude) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1.5, "1.5"},           {2.0, "2."},
        {0.5, "0.5"},           {1e-12, "0."},
        {-0.25, "-0.25"},       {0.0, "0."},
        {1e10, "10000000000."}, {-1e10, "-10000000000."},
        {1e12, "1e+12"},        {12345678901.0, "1.23456789e+10"},
        {-2e15, "-2e+15"},      {1.0 / 3.0, "0.3333333333"},
        {-INFINITY, "-inf"},
    };
    for (const Case& c : cases) {
        char text[260];
        format_evaluation(text, sizeof text, c.value);
        EXPECT_STREQ(text, c.text) << c.value;
    }
}

} // namespace
