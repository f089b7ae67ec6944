// Graph coordinates to pixels and back.
#include "graphs/graph_mapping.h"

#include <cmath>

namespace {

// trunc(v), held within ±pixel_limit.
int truncated_pixels(double v) {
    const double t = std::trunc(v);
    if (t < pixel_limit && t > -pixel_limit) return int(t);
    return t < 0 ? -pixel_limit : pixel_limit;
}

} // namespace

PixelPoint graph_to_pixel(double x, double y, int w, int h, double s) {
    return {truncated_pixels(s * x) + w / 2, h / 2 - truncated_pixels(s * y)};
}

GraphPoint pixel_to_graph(int mx, int my, int w, int h, double s) {
    return {(mx - w / 2.0) / s, (h / 2.0 - my) / s};
}
