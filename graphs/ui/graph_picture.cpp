// Drawing the axes, curves and marks of the graph windows.
#include "graphs/ui/graph_picture.h"

#include "graphs/graph_settings.h"
#include "graphs/sample_loop.h"
#include "platform/draw.h"

#include <iterator>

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

// The curve's pixels go to the client a batch at a time.
void draw_curve(context_handle dc, std::int16_t k, int w, int h, double s, double q) {
    set_cursor(load_cursor(cursor_shape::hourglass));
    pixel_position batch[512];
    std::size_t n = 0;
    for_each_curve_pixel(k, sample_loop(w, s, q), w, h, s, [&](PixelPoint p) {
        batch[n++] = {p.x, p.y};
        if (n == std::size(batch)) {
            set_pixels(dc, batch, n, curve_colour);
            n = 0;
        }
    });
    set_pixels(dc, batch, n, curve_colour);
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
