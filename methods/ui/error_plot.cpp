// The error plot's procedure: the table of the last integration, its log-log plot with the
// legend, and the copy of the table.
#include "methods/ui/error_plot.h"

#include "graphs/log_axis.h"
#include "methods/error_against_steps.h"
#include "methods/last_runs.h"
#include "methods/ui/plot_frame.h"
#include "methods/ui/plot_window.h"
#include "platform/draw.h"
#include "platform/window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char plot_class[] = "Quadrivex error plot";
constexpr colour estimate_colour = rgb(0, 0, 255);
constexpr colour bound_colour = rgb(220, 0, 0);
constexpr colour guide_colour = rgb(128, 128, 128);
constexpr colour tolerance_colour = rgb(0, 150, 0);
constexpr colour steps_colour = rgb(230, 120, 0);
constexpr PlotMargins margins{80, 24, 44, 44};

// The table of the last integration, worked out when the window opens or follows a run.
StepErrors errors;

// The plot's rectangle and its decades.
struct LogFrame {
    int left, top, right, bottom;
    DecadeRange m, error;
    double px(double v) const { return left + decade_fraction(m, v) * (right - left); }
    double py(double v) const { return bottom - decade_fraction(error, v) * (bottom - top); }
    rect edges() const { return {left, top, right, bottom}; }
};

bool plotted(double v) {
    return v > 0 && std::isfinite(v);
}

// The errors the plot holds: the estimates, the bounds and the tolerance.
DecadeRange error_decades() {
    double least = plotted(errors.tolerance) ? errors.tolerance : INFINITY;
    double most = plotted(errors.tolerance) ? errors.tolerance : -INFINITY;
    for (const StepErrorRow& r : errors.rows)
        for (double v : {r.estimated ? r.estimate : 0.0, r.bound})
            if (plotted(v)) {
                least = std::min(least, v);
                most = std::max(most, v);
            }
    return decade_range(least, most);
}

LogFrame frame_of(window_handle window) {
    const Frame edges = plot_frame(window, {}, {}, margins);
    return {edges.left,
            edges.top,
            edges.right,
            edges.bottom,
            decade_range(errors.rows.front().m, errors.rows.back().m),
            error_decades()};
}

// A grid line at every decade of each axis, numbered at every step-th where the numbers would
// crowd, the frame, and the axes' names.
void draw_decades(context_handle dc, const LogFrame& f, pen_handle light) {
    char text[tick_text_capacity];
    const int m_step = decade_label_step(f.m, f.right - f.left, 40);
    for (int e = f.m.low; e <= f.m.high; ++e) {
        const bool numbered = (e - f.m.low) % m_step == 0;
        if (numbered) format_power_of_ten(text, e);
        draw_x_grid_line(dc, f.edges(), plot_pixel(f.px(std::pow(10.0, e))), light,
                         numbered ? text : nullptr);
    }
    const int error_step = decade_label_step(f.error, f.bottom - f.top, 20);
    for (int e = f.error.low; e <= f.error.high; ++e) {
        const bool numbered = (e - f.error.low) % error_step == 0;
        if (numbered) format_power_of_ten(text, e);
        draw_y_grid_line(dc, f.edges(), plot_pixel(f.py(std::pow(10.0, e))), light,
                         numbered ? text : nullptr);
    }
    select_pen(dc, {});
    draw_frame(dc, f.edges());
    const char steps_name[] = "steps M";
    text_out(dc, (f.left + f.right) / 2 - int(std::strlen(steps_name)) * plot_char_width / 2,
             f.bottom + 24, steps_name, -1);
    text_out(dc, 8, f.top - 18, "error", -1);
}

// A line across the plot between two points of the graph, cut where it leaves the plot.
void clipped_line(context_handle dc, const LogFrame& f, double m0, double e0, double m1, double e1) {
    if (!plotted(e0) || !plotted(e1)) return;
    double x0 = f.px(m0), y0 = f.py(e0), x1 = f.px(m1), y1 = f.py(e1);
    // the guide and the bound may leave the plot upwards or downwards: cut at top and bottom
    for (const double edge : {double(f.top), double(f.bottom)}) {
        const bool out0 = edge == f.top ? y0 < edge : y0 > edge;
        const bool out1 = edge == f.top ? y1 < edge : y1 > edge;
        if (out0 && out1) return;
        if (out0 || out1) {
            const double t = (edge - y0) / (y1 - y0);
            const double x = x0 + t * (x1 - x0);
            if (out0) x0 = x, y0 = edge;
            else x1 = x, y1 = edge;
        }
    }
    plot_line_between(dc, x0, y0, x1, y1);
}

// The values of one column of the table joined from row to row; a row without one breaks the
// line.
template <typename Value>
void draw_series(context_handle dc, const LogFrame& f, colour c, int width, Value value) {
    const pen_handle pen = create_pen(width, c);
    select_pen(dc, pen);
    for (std::size_t i = 1; i < errors.rows.size(); ++i)
        clipped_line(dc, f, errors.rows[i - 1].m, value(errors.rows[i - 1]), errors.rows[i].m,
                     value(errors.rows[i]));
    select_pen(dc, {});
    delete_pen(pen);
}

double estimate_of(const StepErrorRow& r) {
    return r.estimated ? r.estimate : 0.0;
}

void draw_estimates(context_handle dc, const LogFrame& f) {
    draw_series(dc, f, estimate_colour, 2, estimate_of);
    static const brush_handle dots = create_brush(estimate_colour); // kept for the run
    for (const StepErrorRow& r : errors.rows) {
        if (!plotted(estimate_of(r))) continue;
        const int x = plot_pixel(f.px(r.m)), y = plot_pixel(f.py(r.estimate));
        if (y >= f.top && y <= f.bottom) fill_rect(dc, {x - 3, y - 3, x + 4, y + 4}, dots);
    }
}

// The guide and the tolerance from one side of the plot to the other, then N.
void draw_level_lines(context_handle dc, const LogFrame& f) {
    const double first = std::pow(10.0, f.m.low), last = std::pow(10.0, f.m.high);
    if (errors.guided) {
        const pen_handle pen = create_pen(1, guide_colour);
        select_pen(dc, pen);
        clipped_line(dc, f, first, guide_at(errors, first), last, guide_at(errors, last));
        select_pen(dc, {});
        delete_pen(pen);
    }
    const pen_handle tolerance = create_pen(1, tolerance_colour);
    select_pen(dc, tolerance);
    clipped_line(dc, f, first, errors.tolerance, last, errors.tolerance);
    const pen_handle steps = create_pen(1, steps_colour);
    select_pen(dc, steps);
    plot_line_between(dc, f.px(errors.steps), f.top, f.px(errors.steps), f.bottom);
    select_pen(dc, {});
    delete_pen(tolerance);
    delete_pen(steps);
}

std::string steps_text() {
    char text[48];
    std::snprintf(text, sizeof text, "N = %.0f", errors.steps);
    return text;
}

// The legend at the plot's top right: a stroke of each line's colour and its name.
void draw_legend(context_handle dc, const LogFrame& f) {
    const std::string n = steps_text();
    const std::string tolerance = "tolerance " + table_number(errors.tolerance);
    const struct {
        colour c;
        const char* name;
    } entries[] = {
        {estimate_colour, "estimate 16 |S(2M) - S(M)| / 15"},
        {bound_colour, "bound |(b - a)^5 D| / (180 M^4)"},
        {guide_colour, "slope -4"},
        {tolerance_colour, tolerance.c_str()},
        {steps_colour, n.c_str()},
    };
    int widest = 0;
    for (const auto& e : entries) widest = std::max(widest, measure_text(dc, e.name).width);
    const int row = 16, width = widest + 40;
    const rect box{f.right - width - 6, f.top + 6, f.right - 6, f.top + 10 + row * 5};
    fill_rect(dc, box, get_stock_brush(stock_brush::white));
    for (int i = 0; i < 5; ++i) {
        const int y = box.top + 4 + row * i;
        const pen_handle pen = create_pen(2, entries[i].c);
        select_pen(dc, pen);
        plot_line_between(dc, box.left + 6, y + 7, box.left + 28, y + 7);
        select_pen(dc, {});
        delete_pen(pen);
        text_out(dc, box.left + 34, y, entries[i].name, -1);
    }
}

std::string title() {
    const SimpsonDetails& d = last_runs.integration;
    return std::string(function_name(d.function)) + "(x, 0) = " + last_runs.integrated_formula +
           " from " + table_number(d.from) + " to " + table_number(d.to) +
           ", tolerance " + table_number(d.tolerance) + ": " + steps_text();
}

void on_paint(window_handle window) {
    const context_handle dc = begin_paint(window);
    if (!errors.rows.empty()) {
        const LogFrame f = frame_of(window);
        const pen_handle light = create_pen(1, plot_grid);
        draw_decades(dc, f, light);
        delete_pen(light);
        draw_level_lines(dc, f);
        draw_series(dc, f, bound_colour, 2, [](const StepErrorRow& r) { return r.bound; });
        draw_estimates(dc, f);
        draw_legend(dc, f);
    }
    const std::string t = title();
    text_out(dc, margins.left, 6, t.c_str(), -1);
    end_paint(window, dc);
}

ShownTable shown_table(window_handle) {
    return step_error_table(errors);
}

std::int32_t plot_procedure(window_handle window, std::uint32_t message, std::uint16_t word,
                            std::int32_t long_param) {
    if (message == msg_paint) {
        on_paint(window);
        return 0;
    }
    return answer_plot_message(window, message, word, long_param, shown_table);
}

} // namespace

window_handle create_error_plot(window_handle owner, int x, int y, int width, int height) {
    return create_plot_window(plot_class, plot_procedure, "Error against steps", owner, x, y, width,
                              height);
}

void follow_error_plot(window_handle window) {
    set_cursor(load_cursor(cursor_shape::hourglass));
    errors = error_against_steps(last_runs.integration, last_runs.integrated_formula);
    set_cursor(load_cursor(cursor_shape::arrow));
    invalidate_window(window, true);
}
