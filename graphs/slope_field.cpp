// Clipping segments to a plot and the grid of the slope field.
#include "graphs/slope_field.h"

#include <algorithm>
#include <cmath>

namespace {

// One edge of Liang and Barsky's clipping: the part of the segment with p t <= q is kept.
bool keep_part(double p, double q, double& t0, double& t1) {
    // The segment runs parallel to this edge, so it lies wholly inside or wholly outside it.
    if (p == 0) return q >= 0;
    const double t = q / p;
    // A negative p means the segment enters across this edge and can only raise t0; a positive p
    // means it leaves and can only lower t1. For x from -5 to 15 in a box from 0 to 10, the left
    // edge gives t0 = 0.25 and the right edge t1 = 0.75.
    if (p < 0) {
        if (t > t1) return false;
        t0 = std::max(t0, t);
    } else {
        if (t < t0) return false;
        t1 = std::min(t1, t);
    }
    return true;
}

int cells_along(double pixels, double spacing) {
    // At least one cell, since slope_field divides by the count.
    return std::max(1, static_cast<int>(std::lround(pixels / spacing)));
}

} // namespace

bool clip_to_box(const PlotBox& b, PixelSegment& s) {
    for (double v : {s.x0, s.y0, s.x1, s.y1})
        if (!std::isfinite(v)) return false;
    const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
    double t0 = 0, t1 = 1;
    if (!keep_part(-dx, s.x0 - b.left, t0, t1) || !keep_part(dx, b.right - s.x0, t0, t1) ||
        !keep_part(-dy, s.y0 - b.top, t0, t1) || !keep_part(dy, b.bottom - s.y0, t0, t1))
        return false;
    s = {s.x0 + t0 * dx, s.y0 + t0 * dy, s.x0 + t1 * dx, s.y0 + t1 * dy};
    return true;
}

PixelSegment slope_segment(const PlotBox& b, double x, double y, double m, double length) {
    // Converts a slope in graph units to one in pixels, as the two axes may have different scales.
    const double ratio = ((b.bottom - b.top) / (b.y_high - b.y_low)) /
                         ((b.right - b.left) / (b.x_high - b.x_low));
    const double dy = -m * ratio; // pixel rows grow downwards
    // By Pythagoras the drawn length is the same at every slope: length 10 with dy 0.75 gives half
    // 4 and a rise of 3, so 5 to each side.
    const double half = length / 2 / std::sqrt(1 + dy * dy);
    const double cx = b.px(x), cy = b.py(y);
    // An infinite slope makes half zero and the product NaN; the segment is then drawn upright.
    if (!std::isfinite(half * dy)) return {cx, cy - length / 2, cx, cy + length / 2};
    return {cx - half, cy - half * dy, cx + half, cy + half * dy};
}

std::vector<PixelSegment> slope_field(const PlotBox& b, double spacing, double length,
                                      const SlopeAt& slope) {
    const int across = cells_along(b.right - b.left, spacing);
    const int down = cells_along(b.bottom - b.top, spacing);
    const double cw = (b.right - b.left) / across, ch = (b.bottom - b.top) / down;
    std::vector<PixelSegment> field;
    for (int j = 0; j < down; ++j)
        for (int i = 0; i < across; ++i) {
            const double x = b.value_x(b.left + (i + 0.5) * cw);
            const double y = b.value_y(b.top + (j + 0.5) * ch);
            double m = 0;
            // A point without a slope leaves its cell empty.
            if (!slope(x, y, m) || std::isnan(m)) continue;
            PixelSegment s = slope_segment(b, x, y, m, length);
            if (clip_to_box(b, s)) field.push_back(s);
        }
    return field;
}
