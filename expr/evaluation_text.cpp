// The Evaluate dialog's number text.
#include "expr/evaluation_text.h"

#include "base/fixed_text.h"

#include <cmath>
#include <cstring>

std::size_t format_evaluation(char* dst, std::size_t size, double value) {
    if (size == 0) return 0;
    if (std::fabs(value) > 1e10) return format_text(dst, size, "%.10g", value);
    std::size_t length = format_text(dst, size, "%.10lf", value);
    if (!std::strchr(dst, '.')) return length; // "nan" and the like have no zeros to strip
    while (length > 0 && dst[length - 1] == '0') dst[--length] = '\0';
    return length;
}
