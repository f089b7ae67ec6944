// The scale dialog's text of a scale.
#include "graphs/scale_text.h"

#include "base/fixed_text.h"
#include "base/std_compat.h"

#include <cmath>

namespace {

// The longest text written in plain decimals: 0.0000001 and 1234567.890625 fit in it, a scale
// of 1e-30 would not.
constexpr std::size_t plain_decimals_limit = 20;

} // namespace

std::size_t format_scale_text(char* text, std::size_t size, double scale) {
    if (!std::isfinite(scale) || scale == std::trunc(scale))
        return format_text(text, size, "%.0f", std::trunc(scale));
    char number[64];
    // The shortest text that reads back as the same double, plain when it is short enough.
    auto plain =
        compat::to_chars(number, number + plain_decimals_limit, scale, std::chars_format::fixed);
    if (plain.ec != std::errc{})
        plain =
            compat::to_chars(number, number + sizeof number - 1, scale, std::chars_format::scientific);
    *plain.ptr = '\0';
    return copy_text(text, size, number);
}
