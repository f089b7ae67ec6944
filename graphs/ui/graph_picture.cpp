// Drawing the axes, curves and marks of the graph windows.
#include "graphs/ui/graph_picture.h"

#include "graphs/graph_settings.h"
#include "graphs/sample_loop.h"
#include "platform/draw.h"

#include <algorithm>
#include <cstddef>

colour mark_colour(std::int16_t background) {
    return background == background_gray ? rgb(255, 255, 255) : rgb(255, 0, 0);
}

colour highlight_colour(std::int16_t background) {
    return background == background_gray ? rgb(255, 0, 0) : rgb(192, 192, 192);
}

void draw_axes(context_handle dc, int w, int h) {
    move_to(dc, 0, h / 2);
    line_to(dc, w, h / 2);
    move_to(dc, w / 2, 0);
    line_to(dc, w / 2, h);
    text_out(dc, w / 2 - 4, 5, "y", 1);
    text_out(dc, w - 15, h / 2 - 10, "x", 1);
}

// The curve's pixels go to the client in pieces of 512 samples each, as they went one pixel a
// sample; a run of samples on one pixel is set once within a piece, which draws the same.
void draw_curve_pixels(context_handle dc, std::int16_t k, int w, int h, double s, double q,
                       colour c) {
    constexpr std::size_t piece = 512;
    pixel_position batch[piece];
    std::size_t samples = 0, n = 0; // samples of the piece so far, and their distinct pixels
    const auto add_run = [&](PixelPoint p, std::int32_t count) {
        for (std::size_t left = std::size_t(count); left > 0;) {
            const std::size_t taken = std::min(left, piece - samples);
            batch[n++] = {p.x, p.y};
            samples += taken;
            left -= taken;
            if (samples == piece) {
                set_pixels(dc, batch, n, c);
                samples = n = 0;
            }
        }
    };
    for_each_curve_pixel_run(k, sample_loop(w, s, q), w, h, s, add_run);
    set_pixels(dc, batch, n, c);
}

void draw_curve(context_handle dc, std::int16_t k, int w, int h, double s, double q) {
    set_cursor(load_cursor(cursor_shape::hourglass));
    draw_curve_pixels(dc, k, w, h, s, q, curve_colour);
    set_cursor(load_cursor(cursor_shape::arrow));
}

void draw_plus(context_handle dc, PixelPoint p, colour c) {
    static constexpr int arms[5][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& arm : arms) set_pixel(dc, p.x + arm[0], p.y + arm[1], c);
}

void draw_marks(context_handle dc, const EntryPoints& points, int w, int h, double s, colour c) {
    const int last = saved_last(points);
    for (int i = 0; i <= last; ++i)
        draw_plus(dc, graph_to_pixel(points.x[i], points.y[i], w, h, s), c);
}
