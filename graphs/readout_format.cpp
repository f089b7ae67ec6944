// Formatting the read-outs.
#include "graphs/readout_format.h"

#include <algorithm>
#include <cstdio>

namespace {

// The length the text would have; writes at most size bytes, terminated.
int fixed_point(char* out, std::size_t size, double x, double y, int decimals) {
    switch (decimals) {
    case 0: return std::snprintf(out, size, "(%.0lf,%.0lf)", x, y);
    case 1: return std::snprintf(out, size, "(%.1f,%.1lf)", x, y);
    default: return std::snprintf(out, size, "(%.2f,%.2lf)", x, y);
    }
}

} // namespace

void format_readout(char (&text)[readout_text_capacity], double x, double y, int decimals) {
    if (fixed_point(text, sizeof text, x, y, decimals) < int(sizeof text)) return;
    // "-1.23457e+308" has 13 characters: two of them and "(,)" make 29.
    std::snprintf(text, sizeof text, "(%.6g,%.6g)", x, y);
}

ReadoutSpan widened_readout(ReadoutSpan now, int client_width, int text_width, int screen_width) {
    if (text_width <= client_width) return now;
    const int lacking = text_width + 2 * readout_text_margin - client_width;
    const int width = std::min(now.width + lacking, std::max(screen_width, now.width));
    const int right = now.left + now.width;
    const int left = std::clamp(right - width, 0, std::max(0, screen_width - width));
    return {left, width};
}
