// The few parts of the C++20 standard library that the program uses and that an older library
// lacks: std::bit_cast, and std::from_chars / std::to_chars for doubles (libc++ 13, the library
// of the browser build, has neither). Where the library has them compat:: names its own;
// elsewhere the ones of compat::portable, written here over the C library's strtod and
// snprintf, in the C locale that the program keeps, and without allocating: the evaluator's
// allocation test runs through them.
#pragma once

#include <charconv>
#include <cstring>
#include <type_traits>
#include <version>

#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace compat {

// The object representation of from read as a To of the same size.
template <typename To, typename From>
To bit_cast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
#endif
}

// The doubles' conversions written over the C library, for a standard library without them.
namespace portable {

// The longest number text converted: the program's texts hold at most 259 characters.
inline constexpr std::size_t longest_number_text = 511;

// A decimal number at the start of [first, last), as std::from_chars reads it: no blanks, no
// plus sign, no hexadecimal, no inf or nan, an exponent only for the general format. value
// keeps what it held when there is no number or the number is out of the double's range.
inline std::from_chars_result from_chars(const char* first, const char* last, double& value,
                                         std::chars_format format = std::chars_format::general) {
    char text[longest_number_text + 1];
    std::size_t length = std::size_t(last - first);
    if (length > longest_number_text) length = longest_number_text;
    std::size_t n = 0;
    if (n < length && first[n] == '-') ++n;
    const std::size_t digits_start = n;
    while (n < length && (std::isdigit(static_cast<unsigned char>(first[n])) || first[n] == '.'))
        ++n;
    if (n == digits_start || (n == digits_start + 1 && first[digits_start] == '.'))
        return {first, std::errc::invalid_argument};
    if (format != std::chars_format::fixed && n < length && (first[n] == 'e' || first[n] == 'E')) {
        std::size_t e = n + 1;
        if (e < length && (first[e] == '+' || first[e] == '-')) ++e;
        if (e < length && std::isdigit(static_cast<unsigned char>(first[e]))) {
            while (e < length && std::isdigit(static_cast<unsigned char>(first[e]))) ++e;
            n = e;
        }
    }
    std::memcpy(text, first, n);
    text[n] = '\0';
    char* end = nullptr;
    const int saved = errno;
    errno = 0;
    const double read = std::strtod(text, &end);
    // ERANGE also comes with a subnormal result, which a double holds.
    const bool out_of_range = errno == ERANGE && (read == 0 || std::isinf(read));
    errno = saved;
    const char* stop = first + (end - text);
    if (end == text) return {first, std::errc::invalid_argument};
    if (out_of_range) return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc()};
}

// value in the fixed format with precision decimals, as printf's "%.*f" writes it (the only
// format the program asks for with a precision).
inline std::to_chars_result to_chars(char* first, char* last, double value,
                                     std::chars_format format, int precision) {
    (void)format;
    char text[longest_number_text + 1];
    const int n = std::snprintf(text, sizeof text, "%.*f", precision, value);
    if (n < 0 || std::size_t(n) >= sizeof text || n > last - first)
        return {last, std::errc::value_too_large};
    std::memcpy(first, text, std::size_t(n));
    return {first + n, std::errc()};
}

// The fewest significant digits of value, written by printf's "%.*e", that read back as value
// (at most 17), and the decimal exponent of the text they make.
inline int shortest_digits(double value, int& exponent) {
    char text[32]; // "-d.dddddddddddddddde-308"
    int digits = 1;
    for (; digits < 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    exponent = std::atoi(std::strchr(text, 'e') + 1);
    return digits;
}

// value with the fewest digits that read back as value, as std::to_chars writes it without a
// precision: in the fixed format printf's "%.*f" with the fewest decimals that do, in the
// scientific one "%.*e" with the fewest digits.
inline std::to_chars_result to_chars(char* first, char* last, double value,
                                     std::chars_format format) {
    int digits = 1, exponent = 0;
    if (std::isfinite(value) && value != 0) digits = shortest_digits(value, exponent);
    if (format != std::chars_format::scientific) {
        const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
        return portable::to_chars(first, last, value, std::chars_format::fixed, decimals);
    }
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, std::size_t(n));
    return {first + n, std::errc()};
}

} // namespace portable

using std::from_chars; // the integers'
using std::to_chars;
#if !defined(__cpp_lib_to_chars)
using portable::from_chars;
using portable::to_chars;
#endif

} // namespace compat
