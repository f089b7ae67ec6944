// The number-text rule of the result formulas.
#include "methods/strip_zeros.h"

#include "base/fixed_text.h"

#include <cmath>
#include <cstring>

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

} // namespace

void use_decimal_point(char* text) {
    for (char* c = text; *c != '\0'; ++c)
        if (*c == ',') *c = '.';
}

std::size_t strip_zeros(char* dst, std::size_t dst_size, NumberStyle style, double value) {
    char work[number_text_capacity];
    std::size_t length = style == NumberStyle::sign
                             ? format_text(work, sizeof work, "%+.10lf", value)
                             : format_text(work, sizeof work, "%.10lf", value);
    use_decimal_point(work);
    length = strip_trailing_zeros(work, length);
    copy_text(dst, dst_size, work);
    return length;
}

bool number_fits_formula(double value) {
    if (!std::isfinite(value)) return false;
    char text[number_text_capacity];
    std::size_t length = strip_zeros(text, NumberStyle::plain, std::fabs(value));
    return length < text_capacity;
}

bool is_one(double value) {
    return value >= 0.9999999999 && value <= 1.0000000001;
}
