// The "%lf"-style reading of the dialogs' input fields.
#include "base/number_field.h"

#include "base/std_compat.h"

#include <cstddef>

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t count_digits(const char* text) {
    std::size_t n = 0;
    while (is_digit(text[n])) ++n;
    return n;
}

// The pieces of the decimal number at the start of a text (after its sign).
struct DecimalNumber {
    std::size_t length; // characters of the number, 0 when there is none
    long magnitude;     // position of its first significant digit: 1 for 1..9, 0 for 0.1..0.9
};

// Position of the first non-zero digit of the mantissa, counted from the decimal point.
// Zero when there is none: a zero mantissa is never out of range.
long mantissa_magnitude(const char* text, std::size_t whole, std::size_t fraction) {
    for (std::size_t i = 0; i < whole; ++i)
        if (text[i] != '0') return static_cast<long>(whole - i);
    for (std::size_t i = 0; i < fraction; ++i)
        if (text[whole + 1 + i] != '0') return -static_cast<long>(i);
    return 0;
}

// Reads an exponent's digits, stopping the count far beyond any double's range.
long exponent_value(const char* digits, std::size_t count, bool negative) {
    long value = 0;
    for (std::size_t i = 0; i < count && value < 100000; ++i)
        value = value * 10 + (digits[i] - '0');
    return negative ? -value : value;
}

// Digits with an optional fraction, or a fraction alone, then an exponent if it is complete.
DecimalNumber scan_number(const char* text) {
    std::size_t whole = count_digits(text);
    std::size_t fraction = text[whole] == '.' ? count_digits(text + whole + 1) : 0;
    if (whole + fraction == 0) return {0, 0};
    std::size_t length = text[whole] == '.' ? whole + 1 + fraction : whole;
    DecimalNumber number{length, mantissa_magnitude(text, whole, fraction)};
    if (text[length] == 'e' || text[length] == 'E') {
        char sign = text[length + 1];
        std::size_t skip = (sign == '+' || sign == '-') ? 2 : 1;
        std::size_t digits = count_digits(text + length + skip);
        if (digits > 0) {
            number.magnitude += exponent_value(text + length + skip, digits, sign == '-');
            number.length += skip + digits;
        }
    }
    return number;
}

} // namespace

FieldReading read_number_field(const char* text) {
    if (text == nullptr || text[0] == '\0') return {FieldKind::empty, 0.0};
    while (is_blank(*text)) ++text;
    if (*text == '\0') return {FieldKind::blanks, 0.0};
    bool negative = *text == '-';
    if (*text == '+' || *text == '-') ++text;
    DecimalNumber number = scan_number(text);
    if (number.length == 0 || text[number.length] == ',') return {FieldKind::invalid, 0.0};
    double value = 0.0;
    auto result = compat::from_chars(text, text + number.length, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small to tell from zero reads as zero; too large has no double.
        if (number.magnitude > 0) return {FieldKind::invalid, 0.0};
        value = 0.0;
    } else if (result.ec != std::errc()) {
        return {FieldKind::invalid, 0.0};
    }
    return {FieldKind::number, negative ? -value : value};
}
