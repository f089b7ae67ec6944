// The solution graph's procedure: the fitted scale, the axes with their numbers, the polyline of
// the solution, the read-out under the pointer and the copy of the points.
#include "methods/ui/solution_graph.h"

#include "methods/last_runs.h"
#include "methods/method_tables.h"
#include "methods/ui/plot_frame.h"
#include "platform/accelerators.h"
#include "platform/clipboard.h"
#include "platform/draw.h"
#include "platform/window.h"
#include "ui/main_window_handle.h"
#include "ui/window_class_names.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char graph_class[] = "Quadrivex solution graph";
constexpr colour curve = rgb(0, 0, 255);
constexpr PlotMargins margins{};

Frame frame_of(window_handle window) {
    return plot_frame(window, range_of(last_runs.solution.x, false),
                      range_of(last_runs.solution.y, true), margins);
}

// A point that has a place in the plot: both its numbers are finite.
bool plotted(const Rk4Solution& s, std::size_t i) {
    return std::isfinite(s.x[i]) && std::isfinite(s.y[i]);
}

// The points joined in order; a point that is not a number breaks the line and is not marked.
// Few points are also marked, so that the steps show.
void draw_solution(context_handle dc, const Frame& f) {
    const Rk4Solution& s = last_runs.solution;
    const pen_handle pen = create_pen(2, curve);
    select_pen(dc, pen);
    bool joined = false;
    for (std::size_t i = 0; i < s.x.size(); ++i) {
        const bool usable = plotted(s, i);
        if (usable && joined) line_to(dc, f.px(s.x[i]), f.py(s.y[i]));
        if (usable) move_to(dc, f.px(s.x[i]), f.py(s.y[i]));
        joined = usable;
    }
    static const brush_handle marks = create_brush(curve); // brushes are kept for the run
    if (s.x.size() <= 60)
        for (std::size_t i = 0; i < s.x.size(); ++i)
            if (plotted(s, i))
                fill_rect(dc,
                          {f.px(s.x[i]) - 2, f.py(s.y[i]) - 2, f.px(s.x[i]) + 3, f.py(s.y[i]) + 3},
                          marks);
    select_pen(dc, {});
    delete_pen(pen);
}

// How many of the points have no place in the plot, said when there are any.
std::string points_not_drawn(const Rk4Solution& s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.x.size(); ++i) count += !plotted(s, i);
    if (count == 0) return "";
    return ", " + std::to_string(count) +
           (count == 1 ? " of them not a finite number and not drawn"
                       : " of them not finite numbers and not drawn");
}

std::string title() {
    const Rk4Solution& s = last_runs.solution;
    return "y' = " + std::string(function_name(s.function)) +
           "(x, y) = " + last_runs.solved_formula + ", y(" + table_number(s.from) +
           ") = " + table_number(s.y0) + ", " + std::to_string(s.x.size()) + " points" +
           points_not_drawn(s);
}

void on_paint(window_handle window) {
    const context_handle dc = begin_paint(window);
    const Frame f = frame_of(window);
    draw_numbered_frame(dc, f);
    draw_solution(dc, f);
    const std::string t = title();
    text_out(dc, f.left, 6, t.c_str(), -1);
    end_paint(window, dc);
}

// The coordinates under the pointer, at the top right, drawn at once.
void on_mouse_move(window_handle window, std::int32_t long_param) {
    const Frame f = frame_of(window);
    const int px = low_word(long_param), py = high_word(long_param);
    char text[96] = "";
    if (f.inside(px, py))
        std::snprintf(text, sizeof text, "x = %.6g   y = %.6g", f.value_x(px), f.value_y(py));
    const rect c = client_rect(window);
    const context_handle dc = get_context(window);
    const rect box{std::max(f.left, c.right - 260), 0, c.right, margins.top - 4};
    fill_rect(dc, box, get_stock_brush(stock_brush::white));
    text_out(dc, box.left + 4, 6, text, -1);
    release_context(window, dc);
}

void copy_points(window_handle window) {
    const ShownTable t = solution_table(last_runs.solution, last_runs.solved_formula);
    if (!open_clipboard(window)) return;
    if (empty_clipboard()) set_clipboard_text(t.cells.c_str());
    close_clipboard();
}

std::int32_t solution_procedure(window_handle window, std::uint32_t message, std::uint16_t word,
                                std::int32_t long_param) {
    constexpr std::uint16_t ctrl_c = 3;
    switch (message) {
    case msg_paint: on_paint(window); return 0;
    case msg_size: invalidate_window(window, true); return 0;
    case msg_mouse_move: on_mouse_move(window, long_param); return 0;
    case msg_key_down:
        if (word == key_escape) destroy_window(window);
        return 0;
    case msg_char:
        if (word == ctrl_c) copy_points(window);
        return 0;
    default: return default_window_procedure(window, message, word, long_param);
    }
}

} // namespace

window_handle create_solution_graph(window_handle owner, int x, int y, int width, int height) {
    if (!class_registered(graph_class)) register_class({graph_class, solution_procedure});
    return create_window(graph_class, "Solution graph", sizable_window_style, x, y, width, height,
                         owner, quadrivex_instance);
}
