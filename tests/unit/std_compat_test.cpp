// The conversions of doubles that base/std_compat.h writes for a standard library without them,
// against the standard library's own where it has them: the same texts, the same values to the
// bit, the same ends and errors.
#include "base/std_compat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#if defined(__cpp_lib_to_chars)

namespace {

// Compares bit patterns because == calls 0.0 and -0.0 equal and never finds a NaN equal to itself.
std::uint64_t bits_of(double v) {
    return compat::bit_cast<std::uint64_t>(v);
}

// Doubles of every exponent, sign and fraction, and the values where texts turn.
std::vector<double> sample_values() {
    // The last literal of the middle row lies above 2^52, where doubles are 1 apart, so it is
    // stored as 4503599627370496.
    std::vector<double> values = {0.0,     -0.0,   0.1,     0.5,   1.0,     -1.5,     123.456,
                                  1e22,    1e23,   9.5e-5,  5e-324, 2.2250738585072014e-308,
                                  1.7976931348623157e308,   4503599627370496.5, 0.000001};
    // The fixed seed gives each call the same values, so both formats see one set and a failure
    // comes back on the next run.
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 4000; ++i) {
        // Random bits spread the exponents evenly, so few values land near 1; the uniform draw
        // below adds those of everyday size. Patterns that decode to infinity or NaN are dropped.
        double v = compat::bit_cast<double>(random());
        if (std::isfinite(v)) values.push_back(v);
    }
    std::uniform_real_distribution<double> moderate(-1e6, 1e6);
    for (int i = 0; i < 2000; ++i) values.push_back(moderate(random));
    return values;
}

TEST(StdCompat, ShortestTextsAreTheStandardLibrarys) {
    for (std::chars_format format : {std::chars_format::fixed, std::chars_format::scientific}) {
        for (double v : sample_values()) {
            // Fixed texts are the long ones: the largest double has 309 digits before the point,
            // and 5e-324 needs 324 decimals after "0.".
            char ours[400], theirs[400];
            const auto a = compat::portable::to_chars(ours, ours + sizeof ours, v, format);
            const auto b = std::to_chars(theirs, theirs + sizeof theirs, v, format);
            ASSERT_EQ(a.ec, b.ec) << v;
            // to_chars writes no terminating null, so the text ends at the returned pointer.
            ASSERT_EQ(std::string(ours, a.ptr), std::string(theirs, b.ptr)) << v;
        }
    }
    char tiny[3];
    EXPECT_EQ(compat::portable::to_chars(tiny, tiny + 3, 1234.5, std::chars_format::fixed).ec,
              std::errc::value_too_large);
}

TEST(StdCompat, FixedTextsOfSixDecimalsAreTheStandardLibrarys) {
    for (double v : sample_values()) {
        char ours[400], theirs[400];
        const auto a =
            compat::portable::to_chars(ours, ours + sizeof ours, v, std::chars_format::fixed, 6);
        const auto b = std::to_chars(theirs, theirs + sizeof theirs, v, std::chars_format::fixed, 6);
        ASSERT_EQ(a.ec, b.ec) << v;
        ASSERT_EQ(std::string(ours, a.ptr), std::string(theirs, b.ptr)) << v;
    }
}

TEST(StdCompat, NumberTextsReadAsTheStandardLibraryReadsThem) {
    const char* texts[] = {"0",    "1.5",   "-2.25", "1e10",  "1E-5", "1e-320", "1e-400",
                           "1e400", ".5",   "5.",    "abc",   "1.2.3", "-0",    "1e",
                           "1e+",  "12x",   "-",     ".",     "0.1000000000000000055511151231257827",
                           "123456789012345678901234567890", "2.2250738585072011e-308"};
    for (const char* text : texts) {
        // Fixed takes no exponent: "1e10" is read whole as general, but ends after the "1" as
        // fixed.
        for (std::chars_format format : {std::chars_format::general, std::chars_format::fixed}) {
            // from_chars leaves its target alone when nothing matches, so after "abc" both must
            // still hold 42.
            double ours = 42, theirs = 42;
            const char* end = text + std::strlen(text);
            const auto a = compat::portable::from_chars(text, end, ours, format);
            const auto b = std::from_chars(text, end, theirs, format);
            EXPECT_EQ(a.ec, b.ec) << text;
            EXPECT_EQ(a.ptr - text, b.ptr - text) << text;
            EXPECT_EQ(bits_of(ours), bits_of(theirs)) << text;
        }
    }
}

} // namespace

#endif
