// Drawing the axes, curves and marks of the graph windows.
#include "graphs/ui/graph_picture.h"

#include "graphs/graph_settings.h"
#include "graphs/sample_loop.h"
#include "graphs/ui/projector_view.h"
#include "platform/draw.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <vector>

colour mark_colour(std::int16_t background) {
    if (projector_on()) return projector_mark_colour;
    return background == background_gray ? rgb(255, 255, 255) : rgb(255, 0, 0);
}

colour highlight_colour(std::int16_t background) {
    if (projector_on()) return projector_highlight_colour;
    return background == background_gray ? rgb(255, 0, 0) : rgb(192, 192, 192);
}

int curve_width() {
    return projector_on() ? projector_curve_width : 1;
}

namespace {

struct LetterPlace {
    int x, y;
};
// The top left corners of "y" and "x".
LetterPlace y_letter_place(int w) {
    return {w / 2 - 4, 5};
}
LetterPlace x_letter_place(int w, int h) {
    return {w - 15, h / 2 - 10};
}

rect letter_box(context_handle dc, LetterPlace p, const char* letter) {
    const text_extent e = measure_text(dc, letter);
    return {p.x, p.y, p.x + e.width, p.y + e.height};
}

} // namespace

void draw_axes(context_handle dc, int w, int h) {
    move_to(dc, 0, h / 2);
    line_to(dc, w, h / 2);
    move_to(dc, w / 2, 0);
    line_to(dc, w / 2, h);
    const LetterPlace y = y_letter_place(w), x = x_letter_place(w, h);
    text_out(dc, y.x, y.y, "y", 1);
    text_out(dc, x.x, x.y, "x", 1);
}

AxisLetterBoxes axis_letter_boxes(context_handle dc, int w, int h) {
    return {letter_box(dc, y_letter_place(w), "y"), letter_box(dc, x_letter_place(w, h), "x")};
}

// The curve goes to the client piece by piece, a piece ending where a sample draws nothing (a
// failed evaluation, a value out of reach) and, to keep each call short, every few thousand
// points, the next piece starting where the last ended. Drawn one pixel wide, its pixels are
// the samples' own, as they went one pixel a sample.
void draw_curve_pixels(context_handle dc, std::int16_t k, int w, int h, double s, double q,
                       colour c) {
    constexpr std::size_t longest_piece = 4096;
    const int width = curve_width();
    std::vector<pixel_position> piece;
    const auto draw_piece = [&] {
        draw_curve_piece(dc, piece.data(), piece.size(), c, width);
        piece.clear();
    };
    for_each_curve_piece_run(k, sample_loop(w, s, q), w, h, s,
                             [&](PixelPoint p, std::int32_t, bool breaks) {
                                 if (breaks) draw_piece();
                                 if (piece.size() == longest_piece) {
                                     const pixel_position end = piece.back();
                                     draw_piece();
                                     piece.push_back(end);
                                 }
                                 piece.push_back({p.x, p.y});
                             });
    draw_piece();
}

void draw_curve(context_handle dc, std::int16_t k, int w, int h, double s, double q) {
    set_cursor(load_cursor(cursor_shape::hourglass));
    draw_curve_pixels(dc, k, w, h, s, q, curve_colour);
    set_cursor(load_cursor(cursor_shape::arrow));
}

// In the projector view a plus sign 9 pixels across with bars 3 pixels thick.
void draw_plus(context_handle dc, PixelPoint p, colour c) {
    if (projector_on()) {
        static std::map<colour, brush_handle> brushes; // brushes are kept for the run
        brush_handle& brush = brushes[c];
        if (!brush) brush = create_brush(c);
        const int arm = projector_mark_size / 2, bar = projector_mark_bar / 2;
        fill_rect(dc, {p.x - arm, p.y - bar, p.x + arm + 1, p.y + bar + 1}, brush);
        fill_rect(dc, {p.x - bar, p.y - arm, p.x + bar + 1, p.y + arm + 1}, brush);
        return;
    }
    static constexpr int arms[5][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& arm : arms) set_pixel(dc, p.x + arm[0], p.y + arm[1], c);
}

void draw_marks(context_handle dc, const EntryPoints& points, int w, int h, double s, colour c) {
    const int last = saved_last(points);
    for (int i = 0; i <= last; ++i)
        draw_plus(dc, graph_to_pixel(points.x[i], points.y[i], w, h, s), c);
}
