// Graph coordinates to pixels and back.
#include "graphs/graph_mapping.h"

namespace {

// trunc(v), held within ±pixel_limit. The conversion to int truncates by itself, and as the
// limit is a whole number, v is within it exactly when trunc(v) is; NaN goes to +pixel_limit.
int truncated_pixels(double v) {
    if (v < pixel_limit && v > -pixel_limit) return int(v);
    return v < 0 ? -pixel_limit : pixel_limit;
}

} // namespace

PixelPoint graph_to_pixel(double x, double y, int w, int h, double s) {
    return {truncated_pixels(s * x) + w / 2, h / 2 - truncated_pixels(s * y)};
}

GraphPoint pixel_to_graph(int mx, int my, int w, int h, double s) {
    return {(mx - w / 2.0) / s, (h / 2.0 - my) / s};
}
