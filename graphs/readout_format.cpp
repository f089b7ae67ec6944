// Formatting the read-outs.
#include "graphs/readout_format.h"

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
