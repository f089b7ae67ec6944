// The fitted frame of a plot and its numbered edges.
#include "methods/ui/plot_frame.h"

#include "graphs/axis_ticks.h"
#include "platform/draw.h"
#include "platform/window.h"

#include <algorithm>
#include <cmath>
#include <cstring>

Range widened(double low, double high) {
    if (!(low <= high)) return {-1, 1};
    if (low == high) {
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
    if (!pad && low < high) r = {low, high};
    if (!std::isfinite(r.high - r.low)) r = {-1, 1};
    return r;
}

int Frame::pixel(int from, int to, double t) {
    const double p = from + t * (to - from);
    return static_cast<int>(std::clamp(p, -1e6, 1e6));
}

Frame plot_frame(window_handle window, Range x, Range y, PlotMargins m) {
    const rect c = client_rect(window);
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

void draw_x_numbers(context_handle dc, const Frame& f, pen_handle light) {
    const AxisTicks ticks = axis_ticks(f.x.low, f.x.high, f.right - f.left, 70);
    for (const Tick& t : ticks.ticks) {
        const int p = f.px(t.value);
        select_pen(dc, light);
        plot_line(dc, p, f.top, p, f.bottom);
        select_pen(dc, {});
        plot_line(dc, p, f.bottom, p, f.bottom + 5);
        char text[tick_text_capacity];
        format_tick(text, ticks.step, t.value);
        text_out(dc, p - int(std::strlen(text)) * plot_char_width / 2, f.bottom + 8, text, -1);
    }
}

void draw_y_numbers(context_handle dc, const Frame& f, pen_handle light) {
    const AxisTicks ticks = axis_ticks(f.y.low, f.y.high, f.bottom - f.top, 40);
    for (const Tick& t : ticks.ticks) {
        const int p = f.py(t.value);
        select_pen(dc, light);
        plot_line(dc, f.left, p, f.right, p);
        select_pen(dc, {});
        plot_line(dc, f.left - 5, p, f.left, p);
        char text[tick_text_capacity];
        format_tick(text, ticks.step, t.value);
        text_out(dc, f.left - 8 - int(std::strlen(text)) * plot_char_width, p - 7, text, -1);
    }
}

void draw_frame(context_handle dc, const Frame& f) {
    plot_line(dc, f.left, f.top, f.right, f.top);
    plot_line(dc, f.right, f.top, f.right, f.bottom);
    plot_line(dc, f.right, f.bottom, f.left, f.bottom);
    plot_line(dc, f.left, f.bottom, f.left, f.top);
}

void draw_numbered_frame(context_handle dc, const Frame& f) {
    const pen_handle light = create_pen(1, plot_grid);
    draw_x_numbers(dc, f, light);
    draw_y_numbers(dc, f, light);
    draw_frame(dc, f);
    delete_pen(light);
}
