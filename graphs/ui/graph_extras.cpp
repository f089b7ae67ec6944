// Drawing the grid, the numbered axes and the other function's curve.
#include "graphs/ui/graph_extras.h"

#include "expr/function_store.h"
#include "graphs/axis_ticks.h"
#include "graphs/graph_mapping.h"
#include "graphs/graph_settings.h"
#include "graphs/ui/graph_picture.h"
#include "graphs/ui/projector_view.h"
#include "platform/draw.h"

#include <vector>

namespace {

constexpr int tick_half_length = 3;
constexpr int number_gap = 3;      // pixels between an axis and its numbers
// Taken off the right end of the x axis and the top end of the y axis when a number is tested for
// room.
constexpr int letter_room = 20;    // kept free beside the axis letters "x" and "y"

// The column of a tick on the x axis and the row of one on the y axis, as graph_to_pixel has it.
int tick_column(double v, int w, int h, double s) {
    return graph_to_pixel(v, 0, w, h, s).x;
}
int tick_row(double v, int w, int h, double s) {
    return graph_to_pixel(0, v, w, h, s).y;
}

// The projector view's larger numbers need more room between ticks.
double spacing() {
    // The grid, the numbers and the number boxes all take their spacing from here, which keeps
    // grid lines and numbers on the same ticks.
    return projector_length(int(tick_spacing));
}

void line(context_handle dc, int x0, int y0, int x1, int y1) {
    move_to(dc, x0, y0);
    line_to(dc, x1, y1);
}

// A tick's number and where it goes; shown false when it would leave the client or cover an
// axis letter.
struct PlacedNumber {
    char text[tick_text_capacity];
    // Until place() runs, right and bottom hold the text's width and height.
    rect box;
    bool shown;
};

// Tick t's number, its box measured but placed at (0, 0).
PlacedNumber measured(context_handle dc, const Tick& t, TickStep step) {
    // The size comes from the font selected in dc at the time, so a caller must select the drawing
    // font first.
    PlacedNumber n;
    format_tick(n.text, step, t.value);
    const text_extent e = measure_text(dc, n.text);
    n.box = {0, 0, e.width, e.height};
    n.shown = false;
    return n;
}

// Call it once for each number: it reads right and bottom as a size and overwrites them with
// edges. A 20 x 12 text placed at (100, 50) becomes 100, 50, 120, 62.
void place(PlacedNumber& n, int x, int y) {
    n.box = {x, y, x + n.box.right, y + n.box.bottom};
}

// Centres the number under its tick. With w 400, a tick at column 300 and a text 20 wide, the box
// spans 290 to 310 and is shown, as 310 is within 400 - 20.
PlacedNumber number_below_x_axis(context_handle dc, const Tick& t, TickStep step, int w, int h,
                                 double s) {
    PlacedNumber n = measured(dc, t, step);
    place(n, tick_column(t.value, w, h, s) - n.box.right / 2, h / 2 + tick_half_length + number_gap);
    n.shown = n.box.left >= 0 && n.box.right <= w - letter_room;
    return n;
}

// Aligns the right edges of the numbers 6 pixels left of the axis, whatever their widths, and
// centres each on its tick's row. With w 400 a text 20 wide spans 174 to 194.
PlacedNumber number_left_of_y_axis(context_handle dc, const Tick& t, TickStep step, int w, int h,
                                   double s) {
    PlacedNumber n = measured(dc, t, step);
    place(n, w / 2 - tick_half_length - number_gap - n.box.right,
          tick_row(t.value, w, h, s) - n.box.bottom / 2);
    n.shown = n.box.left >= 0 && n.box.top >= letter_room && n.box.bottom <= h;
    return n;
}

void draw_number(context_handle dc, const PlacedNumber& n) {
    if (n.shown) text_out(dc, n.box.left, n.box.top, n.text, -1);
}

// The zero belongs to both axes, so it sits below and to the left of their crossing, clear of both
// lines.
rect origin_box(context_handle dc, int w, int h) {
    const text_extent zero = measure_text(dc, "0");
    const int x = w / 2 - number_gap - zero.width, y = h / 2 + number_gap;
    return {x, y, x + zero.width, y + zero.height};
}

} // namespace

colour grid_colour(std::int16_t background) {
    return background == background_gray ? rgb(224, 224, 224) : rgb(216, 216, 216);
}

void draw_grid(context_handle dc, int w, int h, double s, std::int16_t background) {
    const pen_handle pen = create_pen(1, grid_colour(background));
    const pen_handle before = select_pen(dc, pen);
    for (const Tick& t : centred_axis_ticks(s, w, spacing()).ticks) {
        const int x = tick_column(t.value, w, h, s);
        // The tick at zero would put a grid line where the axis runs; comparing pixels also skips
        // a tick that rounds to the same column.
        if (x != w / 2) line(dc, x, 0, x, h);
    }
    for (const Tick& t : centred_axis_ticks(s, h, spacing()).ticks) {
        const int y = tick_row(t.value, w, h, s);
        if (y != h / 2) line(dc, 0, y, w, y);
    }
    // The former pen goes back first, so the new one is no longer selected when it is deleted.
    select_pen(dc, before);
    delete_pen(pen);
}

void draw_axis_numbers(context_handle dc, int w, int h, double s) {
    // Must come before any measuring; the larger text lasts until the function returns.
    const ProjectorText larger(dc);
    const bool opaque = set_text_opaque(dc, false);
    const AxisTicks across = centred_axis_ticks(s, w, spacing());
    for (const Tick& t : across.ticks) {
        // Zero gets no tick mark here; its number is written once, after both loops.
        if (t.index == 0) continue;
        const int x = tick_column(t.value, w, h, s);
        // A line leaves out its last point, so the extra 1 makes the mark reach 3 pixels to both
        // sides of the axis, 7 in all.
        line(dc, x, h / 2 - tick_half_length, x, h / 2 + tick_half_length + 1);
        draw_number(dc, number_below_x_axis(dc, t, across.step, w, h, s));
    }
    const AxisTicks up = centred_axis_ticks(s, h, spacing());
    for (const Tick& t : up.ticks) {
        if (t.index == 0) continue;
        const int y = tick_row(t.value, w, h, s);
        line(dc, w / 2 - tick_half_length, y, w / 2 + tick_half_length + 1, y);
        draw_number(dc, number_left_of_y_axis(dc, t, up.step, w, h, s));
    }
    const rect zero = origin_box(dc, w, h);
    text_out(dc, zero.left, zero.top, "0", 1);
    set_text_opaque(dc, opaque);
}

// Repeats the ticks, font and placing of draw_axis_numbers, so the boxes match what is drawn; a
// change to one must be made in the other. The origin's zero comes first, and numbers that are not
// shown add no box.
std::vector<rect> axis_number_boxes(context_handle dc, int w, int h, double s) {
    const ProjectorText larger(dc);
    std::vector<rect> boxes{origin_box(dc, w, h)};
    const AxisTicks across = centred_axis_ticks(s, w, spacing());
    const AxisTicks up = centred_axis_ticks(s, h, spacing());
    const auto add = [&](const PlacedNumber& n) {
        if (n.shown) boxes.push_back(n.box);
    };
    for (const Tick& t : across.ticks)
        if (t.index != 0) add(number_below_x_axis(dc, t, across.step, w, h, s));
    for (const Tick& t : up.ticks)
        if (t.index != 0) add(number_left_of_y_axis(dc, t, up.step, w, h, s));
    return boxes;
}

void draw_other_curve(context_handle dc, std::int16_t k, int w, int h, double s, double q) {
    draw_curve_pixels(dc, k, w, h, s, q, other_curve_colour);
}

void draw_curve_legend(context_handle dc, std::int16_t k) {
    static constexpr const char* names[2][2] = {{"f1", "f1 not defined"},
                                                {"f2", "f2 not defined"}};
    const ProjectorText larger(dc);
    const bool opaque = set_text_opaque(dc, false);
    // This call is needed for the colour it returns, which is restored at the end; the loop sets
    // its own for each name.
    const colour before = set_text_colour(dc, curve_colour);
    const int line_height = measure_text(dc, "f1").height;
    for (int j = 0; j < 2; ++j) {
        // An empty function text makes the comparison true, and true as index 1 picks the "not
        // defined" wording.
        const char* name = names[j][function_slots[j][0] == '\0'];
        set_text_colour(dc, j == k ? curve_colour : other_curve_colour);
        text_out(dc, 6, 4 + j * line_height, name, -1);
    }
    set_text_colour(dc, before);
    set_text_opaque(dc, opaque);
}
