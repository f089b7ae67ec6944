// The table's numbers: by exact integer arithmetic for the values below 2^53 in magnitude (the
// values of nearly every table), by std::to_chars for the rest.
#include "methods/table_number.h"

#include "base/std_compat.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t millionths = 1000000;
// Room that a value below 2^53 needs at most: a minus, 16 digits, the point and six decimals.
constexpr std::ptrdiff_t below_2_53_longest = 1 + 16 + 1 + 6;

// f * 10^6 rounded to the nearest integer, an exact half to the even one, for 0 <= f < 1: f is
// m * 2^-shift exactly, so the product m * 10^6 (below 2^73) and its shift are exact. The
// product is held in 64-bit words as mid * 2^32 + low (mid below 2^42), which every compiler
// has.
std::uint64_t rounded_millionths(double f) {
    const std::uint64_t bits = compat::bit_cast<std::uint64_t>(f);
    const int exponent = int(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t m = exponent == 0 ? fraction : fraction | std::uint64_t{1} << 52;
    const int shift = exponent == 0 ? 1074 : 1075 - exponent; // at least 53
    const int t = shift - 32;                                 // the shift of mid
    if (t >= 42) return 0; // the product is below half of 2^shift
    const std::uint64_t low_product = (m & 0xFFFFFFFFu) * millionths;
    const std::uint64_t low = low_product & 0xFFFFFFFFu;
    const std::uint64_t mid = (low_product >> 32) + (m >> 32) * millionths;
    const std::uint64_t q = mid >> t;
    const std::uint64_t rest = mid & ((std::uint64_t{1} << t) - 1); // with low below it
    const std::uint64_t half = std::uint64_t{1} << (t - 1);         // with 0 below it
    const bool above = rest > half || (rest == half && low > 0);
    const bool exact_half = rest == half && low == 0;
    return q + (above || (exact_half && (q & 1) != 0));
}

// The text of v, |v| < 2^53, into room for below_2_53_longest characters: the integer part and
// the fraction apart (both exact), the fraction's rounding carried into the integer part.
char* write_below_2_53(char* p, char* last, double v) {
    const double magnitude = std::fabs(v);
    const double whole = std::trunc(magnitude);
    std::uint64_t integer = std::uint64_t(whole);
    std::uint64_t decimals = rounded_millionths(magnitude - whole);
    if (decimals == millionths) {
        ++integer;
        decimals = 0;
    }
    if (std::signbit(v)) *p++ = '-';
    p = std::to_chars(p, last, integer).ptr;
    // the decimals behind a leading 1 keep their zeros; the point takes the place of the 1
    char* const end = std::to_chars(p, last, millionths + decimals).ptr;
    *p = '.';
    return end;
}

} // namespace

char* write_table_number(char* first, char* last, double v) {
    if (std::fabs(v) < 0x1p53 && last - first >= below_2_53_longest)
        return write_below_2_53(first, last, v);
    const std::to_chars_result r = compat::to_chars(first, last, v, std::chars_format::fixed, 6);
    return r.ec == std::errc() ? r.ptr : nullptr;
}

char* write_table_count(char* first, char* last, int n) {
    const std::to_chars_result r = std::to_chars(first, last, n);
    return r.ec == std::errc() ? r.ptr : nullptr;
}
