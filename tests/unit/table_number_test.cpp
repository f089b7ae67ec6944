// The RK-4 table's numbers against printf's "%lf", byte for byte: the values the table can meet
// (huge, tiny, negative zero, exact halves at the sixth decimal, infinities, NaNs of both signs)
// and many more drawn across every exponent.
#include "methods/table_number.h"

#include "base/std_compat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

std::string by_printf(double v) {
    char text[table_number_longest + 8];
    std::snprintf(text, sizeof text, "%lf", v);
    return text;
}

std::string ours(double v) {
    char text[table_number_longest];
    char* end = write_table_number(text, text + sizeof text, v);
    return end == nullptr ? "(did not fit)" : std::string(text, end);
}

void expect_as_printf(double v) {
    ASSERT_EQ(ours(v), by_printf(v)) << std::hexfloat << v;
}

TEST(TableNumber, AsPrintfOnTheValuesATableMeets) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double values[] = {
        0, -0.0, 1, -1, 0.5, 1e-7, -1e-7, 4.9e-7, 5e-7, 5.1e-7, -5e-7, 0.0000015, 0.0000025,
        // exact halves at the seventh decimal: to the even sixth
        0.0078125, -0.0078125, 1.0000005, 2.5e-6 + 1.0 / (1 << 20), 1.0 / 128 + 1, 3.0 / 128,
        0.9999995, 9.9999995, 999999.9999995, 0.1, 0.2, 0.3, 2.0 / 3, -2.0 / 3, 1e15, 1e16,
        1e22, 1e23, 123456789012345678.0, 1e300, -1e300,
        std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
        std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::denorm_min(), inf, -inf, nan, -nan,
    };
    for (double v : values) expect_as_printf(v);
    // a NaN with a payload, and the signed quiet NaNs that arithmetic gives
    expect_as_printf(compat::bit_cast<double>(std::uint64_t{0x7ff8000000000123}));
    expect_as_printf(compat::bit_cast<double>(std::uint64_t{0xfff8000000000001}));
    expect_as_printf(inf - inf);
    expect_as_printf(-(inf - inf));
}

TEST(TableNumber, AsPrintfAcrossEveryExponent) {
    std::mt19937_64 random(2026);
    for (int i = 0; i < 200000; ++i) {
        double v = compat::bit_cast<double>(random());
        if (i % 4 == 0) v = std::ldexp(double(random() % (1 << 20)), -int(random() % 30)); // halves
        if (i % 4 == 1) v = std::round(v) / 1e6 + (random() % 2 ? 5e-7 : -5e-7);  // near a tie
        if (i % 4 == 2) v = std::ldexp(v, 0) * 1e-300;                           // small ones
        expect_as_printf(v);
    }
}

// Where the integer arithmetic below 2^53 could slip: the exact halves at the seventh decimal
// (odd multiples of 1/128) at every size and the doubles either side of them, the values near a
// half of a millionth, carries into the integer part, and the edge at 2^53, with both signs.
TEST(TableNumber, AsPrintfAtTheTiesAndEdgesOfExactArithmetic) {
    std::mt19937_64 random(53);
    auto expect_around = [](double v) {
        for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 2 * v + 1)}) {
            expect_as_printf(w);
            expect_as_printf(-w);
        }
    };
    for (int i = 0; i < 50000; ++i) {
        const double odd = double(2 * (random() >> (11 + random() % 52)) + 1);
        expect_around(odd / 128);                                              // a tie
        expect_around(std::round(std::ldexp(double(random() >> 12), -int(random() % 40)) *
                                 1e6) / 1e6 + 5e-7);                           // near one
        expect_around(std::ldexp(double(random() >> 11), -int(random() % 120))); // any size
    }
    for (double v : {0x1p53, 0x1p52, 0x1p53 - 1, 0x1p53 - 0.5, 0x1p52 + 0.5, 9999999.9999995,
                     999999.99999949999, 0.0000005, 0.00000049999999999999, 0x1p-20, 0x1p-21,
                     0x1p-1022, 1e-7 / 3})
        expect_around(v);
}

TEST(TableNumber, RowNumbersAndRoom) {
    for (int n : {0, 7, 50000, -1, std::numeric_limits<int>::max()}) {
        char text[16];
        char* end = write_table_count(text, text + sizeof text, n);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(std::string(text, end), std::to_string(n));
    }
    char small[8];
    EXPECT_EQ(write_table_number(small, small + sizeof small, 1e10), nullptr);
    char exact[table_number_longest];
    EXPECT_NE(write_table_number(exact, exact + sizeof exact, -std::numeric_limits<double>::max()),
              nullptr);
}

} // namespace
