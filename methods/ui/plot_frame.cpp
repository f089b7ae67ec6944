// The fitted frame of a plot and its numbered edges.
#include "methods/ui/plot_frame.h"

#include "graphs/axis_ticks.h"
#include "platform/draw.h"
#include "platform/window.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Fits a plot into a window's client and draws its edges, grid and numbers. Data ranges come from
// range_of, which leaves degenerate cases to widened; plot_frame joins two ranges with a pixel
// rectangle, and the drawing functions map tick values through that Frame. Grid lines go down
// before the frame's edges, so the edges stay on top.
Range widened(double low, double high) {
    // The negated test also catches NaN and the inverted infinities range_of starts from when no
    // value is finite.
    if (!(low <= high)) return {-1, 1};
    if (low == high) {
        // A single 8 gives 4 .. 12 and a single 0 gives -1 .. 1.
        const double d = low == 0 ? 1 : std::fabs(low) / 2;
        return {low - d, high + d};
    }
    const double pad = (high - low) / 20;
    return {low - pad, high + pad};
}

Range range_of(const std::vector<double>& v, bool pad) {
    double low = INFINITY, high = -INFINITY;
    for (double value : v)
        if (std::isfinite(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    Range r = widened(low, high);
    // Equal ends keep the widened interval even without padding, since px and py divide by its
    // length.
    if (!pad && low < high) r = {low, high};
    // Ends near the largest doubles of both signs have a length that overflows to infinity, which
    // no pixel mapping could use.
    if (!std::isfinite(r.high - r.low)) r = {-1, 1};
    return r;
}

int Frame::pixel(int from, int to, double t) {
    // Going from 300 to 100, t = 0.25 gives 250, so y grows upward. The clamp comes before the
    // cast because converting a double too large for int is undefined.
    const double p = from + t * (to - from);
    return static_cast<int>(std::clamp(p, -1e6, 1e6));
}

Frame plot_frame(window_handle window, Range x, Range y, PlotMargins m) {
    const rect c = client_rect(window);
    // A small client still gets a frame one pixel wide and high, so value_x and value_y never
    // divide by zero there.
    return {m.left,
            m.top,
            std::max(m.left + 1, c.right - m.right),
            std::max(m.top + 1, c.bottom - m.bottom),
            x,
            y};
}

void plot_line(context_handle dc, int x0, int y0, int x1, int y1) {
    move_to(dc, x0, y0);
    line_to(dc, x1, y1);
}

int plot_pixel(double v) {
    return static_cast<int>(std::lround(std::clamp(v, -1e6, 1e6)));
}

void plot_line_between(context_handle dc, double x0, double y0, double x1, double y1) {
    plot_line(dc, plot_pixel(x0), plot_pixel(y0), plot_pixel(x1), plot_pixel(y1));
}

void draw_x_grid_line(context_handle dc, const rect& e, int p, pen_handle light, const char* text,
                      PlotText at) {
    select_pen(dc, light);
    plot_line(dc, p, e.top, p, e.bottom);
    if (!text) return;
    select_pen(dc, {});
    plot_line(dc, p, e.bottom, p, e.bottom + 5);
    // Centres the text on p: three characters of width 7 start 10 pixels to its left.
    text_out(dc, p - int(std::strlen(text)) * at.char_width / 2, e.bottom + at.gap, text, -1);
}

void draw_y_grid_line(context_handle dc, const rect& e, int p, pen_handle light, const char* text,
                      PlotText at) {
    select_pen(dc, light);
    plot_line(dc, e.left, p, e.right, p);
    if (!text) return;
    select_pen(dc, {});
    plot_line(dc, e.left - 5, p, e.left, p);
    text_out(dc, e.left - at.gap - int(std::strlen(text)) * at.char_width, p - at.half_height, text,
             -1);
}

void draw_x_numbers(context_handle dc, const Frame& f, pen_handle light, PlotText at) {
    const AxisTicks ticks = axis_ticks(f.x.low, f.x.high, f.right - f.left, at.x_spacing);
    for (const Tick& t : ticks.ticks) {
        char text[tick_text_capacity];
        format_tick(text, ticks.step, t.value);
        draw_x_grid_line(dc, f.edges(), f.px(t.value), light, text, at);
    }
}

void draw_y_numbers(context_handle dc, const Frame& f, pen_handle light, PlotText at) {
    const AxisTicks ticks = axis_ticks(f.y.low, f.y.high, f.bottom - f.top, at.y_spacing);
    for (const Tick& t : ticks.ticks) {
        char text[tick_text_capacity];
        format_tick(text, ticks.step, t.value);
        draw_y_grid_line(dc, f.edges(), f.py(t.value), light, text, at);
    }
}

void draw_frame(context_handle dc, const rect& e) {
    plot_line(dc, e.left, e.top, e.right, e.top);
    plot_line(dc, e.right, e.top, e.right, e.bottom);
    plot_line(dc, e.right, e.bottom, e.left, e.bottom);
    plot_line(dc, e.left, e.bottom, e.left, e.top);
}

void draw_numbered_frame(context_handle dc, const Frame& f, PlotText t) {
    const pen_handle light = create_pen(1, plot_grid);
    draw_x_numbers(dc, f, light, t);
    draw_y_numbers(dc, f, light, t);
    draw_frame(dc, f.edges());
    // Each numbered grid line ends with another pen selected, so the light one is no longer in use
    // here.
    delete_pen(light);
}
