// The solution graph's procedure: the fitted scale, the axes with their numbers, the polyline of
// the solution, the read-out under the pointer and the copy of the points.
#include "methods/ui/solution_graph.h"

#include "methods/last_runs.h"
#include "methods/method_tables.h"
#include "methods/ui/plot_frame.h"
#include "methods/ui/plot_window.h"
#include "methods/ui/solution_extras.h"
#include "methods/ui/table_csv_file.h"
#include "platform/draw.h"
#include "platform/window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char graph_class[] = "Quadrivex solution graph";
constexpr colour curve = rgb(0, 0, 255);
constexpr int left_margin = 80, right_margin = 24, top_margin = 28, bottom_margin = 36;
constexpr int line_height = 16;     // of each line that the extras add above the plot
constexpr int readout_height = 24;  // of the read-out's box at the top right

// The values of y the plot fits: the solution's, and those the extras draw beside it.
std::vector<double> fitted_y() {
    std::vector<double> y = extras_values();
    if (y.empty()) return last_runs.solution.y;
    y.insert(y.end(), last_runs.solution.y.begin(), last_runs.solution.y.end());
    return y;
}

Frame frame_of(window_handle window) {
    const rect c = client_rect(window);
    const int top = top_margin + line_height * int(extras_lines().size());
    Frame f{left_margin,
            top,
            std::max(left_margin + 1, c.right - right_margin),
            std::max(top + 1, c.bottom - bottom_margin),
            {},
            {}};
    if (extras_view(f.x.low, f.x.high, f.y.low, f.y.high)) return f;
    f.x = range_of(last_runs.solution.x, false);
    f.y = range_of(fitted_y(), true);
    return f;
}

PlotBox box_of(const Frame& f) {
    return {double(f.left), double(f.top), double(f.right), double(f.bottom),
            f.x.low,        f.x.high,      f.y.low,         f.y.high};
}

// A point that has a place in the plot: both its numbers are finite.
bool plotted(const Rk4Solution& s, std::size_t i) {
    return std::isfinite(s.x[i]) && std::isfinite(s.y[i]);
}

// The points joined in order; a point that is not a number breaks the line and is not marked.
// Few points are also marked, so that the steps show.
// Zoomed in on a step, the lines are cut to the plot and every point inside it is marked.
void draw_solution(context_handle dc, const Frame& f) {
    const Rk4Solution& s = last_runs.solution;
    const bool zoomed = extras_zoomed();
    const pen_handle pen = create_pen(2, curve);
    select_pen(dc, pen);
    bool joined = false;
    const PlotBox box = box_of(f);
    for (std::size_t i = 0; i < s.x.size(); ++i) {
        const bool usable = plotted(s, i);
        if (usable && joined && zoomed) {
            PixelSegment piece{box.px(s.x[i - 1]), box.py(s.y[i - 1]), box.px(s.x[i]),
                               box.py(s.y[i])};
            if (clip_to_box(box, piece)) {
                move_to(dc, int(std::lround(piece.x0)), int(std::lround(piece.y0)));
                line_to(dc, int(std::lround(piece.x1)), int(std::lround(piece.y1)));
            }
        } else if (usable && joined) {
            line_to(dc, f.px(s.x[i]), f.py(s.y[i]));
        }
        if (usable) move_to(dc, f.px(s.x[i]), f.py(s.y[i]));
        joined = usable;
    }
    static const brush_handle marks = create_brush(curve); // brushes are kept for the run
    if (s.x.size() <= 60 || zoomed)
        for (std::size_t i = 0; i < s.x.size(); ++i)
            if (plotted(s, i) && (!zoomed || f.inside(f.px(s.x[i]), f.py(s.y[i]))))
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
    draw_extras_under(dc, box_of(f));
    draw_solution(dc, f);
    draw_extras_over(dc, box_of(f));
    const std::string t = title();
    text_out(dc, f.left, 6, t.c_str(), -1);
    int y = 6;
    for (const std::string& line : extras_lines()) text_out(dc, f.left, y += line_height, line.c_str(), -1);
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
    const rect box{std::max(f.left, c.right - 260), 0, c.right, readout_height};
    fill_rect(dc, box, get_stock_brush(stock_brush::white));
    text_out(dc, box.left + 4, 6, text, -1);
    release_context(window, dc);
}

// The points, or the table of what the extras show (one step's anatomy).
ShownTable shown_table(window_handle) {
    ShownTable t;
    if (!extras_copy(t)) t = solution_table(last_runs.solution, last_runs.solved_formula);
    return t;
}

std::int32_t solution_procedure(window_handle window, std::uint32_t message, std::uint16_t word,
                                std::int32_t long_param) {
    switch (message) {
    case msg_create: // the plots' own items first, the graph's extras last
        add_csv_menu_item(window);
        add_solution_extras(window);
        return 0;
    case msg_paint: on_paint(window); return 0;
    case msg_mouse_move: on_mouse_move(window, long_param); return 0;
    case msg_left_down:
        extras_click(window, box_of(frame_of(window)), low_word(long_param),
                     high_word(long_param));
        return 0;
    case msg_system_command:
        if (extras_command(window, word)) return 0;
        break;
    case msg_key_down:
        if (extras_key(window, word)) return 0;
        break;
    default: break;
    }
    return answer_plot_message(window, message, word, long_param, shown_table);
}

} // namespace

window_handle create_solution_graph(window_handle owner, int x, int y, int width, int height) {
    return create_plot_window(graph_class, solution_procedure, "Solution graph", owner, x, y,
                              width, height);
}

void follow_solution_graph(window_handle window) {
    follow_solution_extras();
    invalidate_window(window, true);
}
