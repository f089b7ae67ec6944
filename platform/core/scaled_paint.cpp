// Drawing a recorded paint at a screen's scale.
#include "platform/core/scaled_paint.h"

#include "platform/backend.h"

#include <algorithm>
#include <cmath>

namespace platform_core {

namespace {

constexpr colour white = rgb(255, 255, 255);

// A layer's pixel p covers the scaled pixels from at(p) up to at(p + 1).
struct scaled_grid {
    // Neighbours share an edge, so scaled pixels neither overlap nor leave gaps: at 1.5, pixel 0
    // covers 0 alone and pixel 1 covers 1 and 2. Rounding down, rather than towards zero, keeps
    // this true left of and above the origin.
    double scale;
    int at(double p) const { return int(std::floor(p * scale)); }
    // Scales the edges, not the size, so that rectangles that touch still touch afterwards.
    rect area(const rect& r) const { return {at(r.left), at(r.top), at(r.right), at(r.bottom)}; }
    // A pen's width scaled, and the scaled pixel whose square of that width covers what the
    // layer's square of width w at pixel p covers.
    int width(int w) const { return std::max(1, int(std::lround(w * scale))); }
    // For w = 3 at p = 10 and scale 2, the square starts at pixel 9, scaled to 18; the pen is 6
    // wide, so its centre is 18 + 2 = 20.
    int centre(double p, int w) const { return at(p - (w - 1) / 2) + (width(w) - 1) / 2; }
};

// With a scale of at least 1 a block is never empty.
void block(pixel_buffer& out, const scaled_grid& g, int x, int y, colour c) {
    fill(out, {g.at(x), g.at(y), g.at(x + 1), g.at(y + 1)}, c);
}

// From the centre of the first pixel to the centre of the last one, both drawn.
void segment(pixel_buffer& out, const scaled_grid& g, double x0, double y0, double x1, double y1,
             int w, colour c) {
    const int ax = g.centre(x0, w), ay = g.centre(y0, w);
    const int bx = g.centre(x1, w), by = g.centre(y1, w);
    draw_line(out, ax, ay, bx, by, g.width(w), c);
    // Draws the last pixel itself, also when both ends are the same point.
    draw_dot(out, bx, by, g.width(w), c);
}

void draw_path(pixel_buffer& out, const scaled_grid& g, const paint_step& step) {
    // Points that are not joined are single pixels, and the pen's width plays no part.
    if (!step.joined) {
        for (const pixel_position& p : step.points) block(out, g, p.x, p.y, step.c);
        return;
    }
    for (std::size_t i = 1; i < step.points.size(); ++i)
        segment(out, g, step.points[i - 1].x, step.points[i - 1].y, step.points[i].x,
                step.points[i].y, step.width, step.c);
    // A single point makes no pair for the loop above, so it is drawn as a segment from itself to
    // itself. An empty path draws nothing.
    if (step.points.size() == 1) {
        const pixel_position p = step.points.front();
        segment(out, g, p.x, p.y, p.x, p.y, step.width, step.c);
    }
}

void draw_text(pixel_buffer& out, const scaled_grid& g, const paint_step& step) {
    text_font font = step.font;
    // Rounded like a pen's width and at least 1: a height of 13 at 1.5 becomes 20.
    font.pixel_height = g.width(font.pixel_height);
    const int x = g.at(step.x0), y = g.at(step.y0);
    const rect clip = g.area(step.area);
    if (step.opaque) {
        // Measured in the enlarged font, so the white cell fits the text as drawn here, whose
        // width need not be an exact multiple of the recorded one.
        const text_size size = backend().measure_text(font, step.text.c_str(), step.text.size());
        const rect cell{x, y, x + size.width, y + size.height};
        fill(out,
             step.clipped
                 ? rect{std::max(cell.left, clip.left), std::max(cell.top, clip.top),
                        std::min(cell.right, clip.right), std::min(cell.bottom, clip.bottom)}
                 : cell,
             white);
    }
    backend().draw_text(out, x, y, step.text.c_str(), step.text.size(), font, step.c,
                        step.clipped ? &clip : nullptr);
}

void draw_step(pixel_buffer& out, const scaled_grid& g, const paint_step& step) {
    switch (step.kind) {
    case paint_kind::fill: fill(out, g.area(step.area), step.c); break;
    case paint_kind::line:
        // Half a pixel back puts the pen astride the point: for x = 10, width 1 and scale 2, the
        // centre is floor(9.5 * 2) = 19, and the pen covers 19 and 20, either side of the scaled
        // edge 20.
        segment(out, g, step.x0 - 0.5, step.y0 - 0.5, step.x1 - 0.5, step.y1 - 0.5, step.width,
                step.c);
        break;
    case paint_kind::squares:
        for (const pixel_position& p : step.squares) block(out, g, p.x, p.y, step.c);
        break;
    case paint_kind::path: draw_path(out, g, step); break;
    case paint_kind::text: draw_text(out, g, step); break;
    }
}

} // namespace

pixel_buffer draw_recording(const paint_recording& paint, double scale) {
    const scaled_grid g{std::max(1.0, scale)};
    pixel_buffer out = make_buffer(g.at(paint.width), g.at(paint.height), opaque | white);
    // In the recorded order, since later steps cover earlier ones; what no step touches stays
    // white.
    for (const paint_step& step : paint.steps) draw_step(out, g, step);
    return out;
}

pixel_buffer enlarged(const pixel_buffer& picture, double scale) {
    const scaled_grid g{std::max(1.0, scale)};
    pixel_buffer out = make_buffer(g.at(picture.width), g.at(picture.height), opaque | white);
    // Stretched to the buffer's whole size, which is already rounded down: a width of 101 at 1.25
    // fills 126 pixels.
    copy_stretched(out, 0, 0, out.width, out.height, picture, 0, 0, picture.width, picture.height);
    return out;
}

} // namespace platform_core
