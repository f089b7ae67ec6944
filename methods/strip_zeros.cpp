// The number-text rule of the result formulas.
#include "methods/strip_zeros.h"

#include "base/fixed_text.h"
#include "base/std_compat.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// Removes the zeros that follow the last significant decimal, then a bare decimal point.
// Texts without a decimal point (inf, nan) are left alone.
std::size_t strip_trailing_zeros(char* text, std::size_t length) {
    if (std::strchr(text, '.') == nullptr) return length;
    while (length > 0 && text[length - 1] == '0') --length;
    if (length > 0 && text[length - 1] == '.') --length;
    text[length] = '\0';
    return length;
}

// A decimal text read as the double nearest to it, as the compiler reads a literal.
double decimal_value(const std::string& text) {
    double value = 0.0;
    compat::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

void use_decimal_point(char* text) {
    for (char* c = text; *c != '\0'; ++c)
        if (*c == ',') *c = '.';
}

std::size_t strip_zeros(char* dst, std::size_t dst_size, NumberStyle style, double value) {
    return strip_zeros(dst, dst_size, style, value, result_decimals);
}

std::size_t strip_zeros(char* dst, std::size_t dst_size, NumberStyle style, double value,
                        int decimals) {
    char work[decimal_text_capacity];
    std::size_t length = style == NumberStyle::sign
                             ? format_text(work, sizeof work, "%+.*lf", decimals, value)
                             : format_text(work, sizeof work, "%.*lf", decimals, value);
    use_decimal_point(work);
    length = strip_trailing_zeros(work, length);
    copy_text(dst, dst_size, work);
    return length;
}

bool number_fits_formula(double value) {
    return number_fits_formula(value, result_decimals);
}

bool number_fits_formula(double value, int decimals) {
    if (!std::isfinite(value)) return false;
    char text[decimal_text_capacity];
    std::size_t length =
        strip_zeros(text, sizeof text, NumberStyle::plain, std::fabs(value), decimals);
    return length < text_capacity;
}

bool is_one(double value) {
    return value >= 0.9999999999 && value <= 1.0000000001;
}

// The band and the threshold are the decimal numbers 0.9..9, 1.0..01 and 1e-decimals read as
// doubles, so that with ten decimals they are the literals of the tests above.
bool is_one(double value, int decimals) {
    const std::size_t d = decimals < 1 ? 1 : static_cast<std::size_t>(decimals);
    const std::string nines = "0." + std::string(d, '9');
    const std::string above = "1." + std::string(d - 1, '0') + "1";
    return value >= decimal_value(nines) && value <= decimal_value(above);
}

bool is_negligible(double value, int decimals) {
    return std::fabs(value) < decimal_value("1e-" + std::to_string(decimals));
}

int decimals_held(double value) {
    if (!std::isfinite(value)) return 0;
    char text[decimal_text_capacity];
    const std::to_chars_result r =
        compat::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (r.ec != std::errc()) return most_decimals;
    const char* point = std::find(text, r.ptr, '.');
    const int decimals = point == r.ptr ? 0 : static_cast<int>(r.ptr - point - 1);
    return decimals < most_decimals ? decimals : most_decimals;
}
