// The solution graph's procedure: the fitted scale, the axes with their numbers, the polyline of
// the solution, the read-out under the pointer and the copy of the points.
#include "methods/ui/solution_graph.h"

#include "graphs/ui/graph_menu.h"
#include "graphs/ui/graph_zoom.h"
#include "graphs/ui/projector_view.h"
#include "methods/last_runs.h"
#include "methods/method_tables.h"
#include "methods/ui/plot_frame.h"
#include "methods/ui/plot_window.h"
#include "methods/ui/solution_extras.h"
#include "methods/ui/solution_view.h"
#include "methods/ui/table_csv_file.h"
#include "platform/accelerators.h"
#include "platform/draw.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "resources/resource_ids.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char graph_class[] = "Quadrivex solution graph";
constexpr colour curve = rgb(0, 0, 255);
constexpr int line_height = 16;     // of each line that the extras add above the plot
constexpr int readout_height = 24;  // of the read-out's box at the top right

// The values of y the plot fits: the solution's, and those the extras draw beside it.
std::vector<double> fitted_y() {
    std::vector<double> y = extras_values();
    if (y.empty()) return last_runs.solution.y;
    y.insert(y.end(), last_runs.solution.y.begin(), last_runs.solution.y.end());
    return y;
}

// The margins and lines are as much larger in the projector view as its texts.
Frame frame_of(window_handle window) {
    const PlotMargins plain;
    const PlotMargins m{projector_length(plain.left), projector_length(plain.right),
                        projector_length(plain.top) +
                            projector_length(line_height) * int(extras_lines().size()),
                        projector_length(plain.bottom)};
    Frame f = plot_frame(window, {}, {}, m);
    if (!extras_view(f.x.low, f.x.high, f.y.low, f.y.high)) {
        f.x = range_of(last_runs.solution.x, false);
        f.y = range_of(fitted_y(), true);
    }
    apply_user_view(f.x, f.y);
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

// How many points lie inside the plot, counted up to most.
std::size_t points_inside(const Rk4Solution& s, const Frame& f, std::size_t most) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.x.size() && n < most; ++i)
        n += plotted(s, i) && f.inside(f.px(s.x[i]), f.py(s.y[i]));
    return n;
}

// The points joined in order; a point that is not a number breaks the line and is not marked.
// Few points are also marked, so that the steps show.
// Zoomed in on a step, the lines are cut to the plot and every point inside it is marked; so
// they are where the user zoomed or panned, the points marked when few lie inside.
void draw_solution(context_handle dc, const Frame& f) {
    const Rk4Solution& s = last_runs.solution;
    constexpr std::size_t few = 60;
    const bool zoomed = extras_zoomed() || user_view_shown();
    const bool marked = s.x.size() <= few || extras_zoomed() || points_inside(s, f, few + 1) <= few;
    const pen_handle pen = create_pen(projector_on() ? projector_curve_width : 2, curve);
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
    const int half = projector_on() ? projector_mark_size / 2 : 2; // squares of 5 or 9 pixels
    if (marked)
        for (std::size_t i = 0; i < s.x.size(); ++i)
            if (plotted(s, i) && (!zoomed || f.inside(f.px(s.x[i]), f.py(s.y[i]))))
                fill_rect(dc,
                          {f.px(s.x[i]) - half, f.py(s.y[i]) - half, f.px(s.x[i]) + half + 1,
                           f.py(s.y[i]) + half + 1},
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

// The numbers' places for the projector view's larger digits.
PlotText plot_text() {
    PlotText t;
    t.char_width = projector_length(t.char_width);
    t.half_height = projector_length(t.half_height);
    t.gap = projector_length(t.gap);
    t.x_spacing = projector_length(t.x_spacing);
    t.y_spacing = projector_length(t.y_spacing);
    return t;
}

void on_paint(window_handle window) {
    const context_handle dc = begin_paint(window);
    const Frame f = frame_of(window);
    {
        const ProjectorText larger(dc);
        draw_numbered_frame(dc, f, plot_text());
    }
    draw_extras_under(dc, box_of(f));
    draw_solution(dc, f);
    draw_extras_over(dc, box_of(f));
    const ProjectorText larger(dc);
    const std::string t = title();
    text_out(dc, f.left, 6, t.c_str(), -1);
    int y = 6;
    for (const std::string& line : extras_lines())
        text_out(dc, f.left, y += projector_length(line_height), line.c_str(), -1);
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
    const rect box{std::max(f.left, c.right - projector_length(260)), 0, c.right,
                   projector_length(readout_height)};
    fill_rect(dc, box, get_stock_brush(stock_brush::white));
    {
        const ProjectorText larger(dc);
        text_out(dc, box.left + 4, 6, text, -1);
    }
    release_context(window, dc);
}

// The points, or the table of what the extras show (one step's anatomy).
ShownTable shown_table(window_handle) {
    ShownTable t;
    if (!extras_copy(t)) t = solution_table(last_runs.solution, last_runs.solved_formula);
    return t;
}

// Where the pointer last was in the client: the keys zoom around it.
int pointer_x = -1, pointer_y = -1;

// Zoomed along the whole solution the y range keeps to the points in view; zoomed in on a step
// it is the step's own.
void zoom(window_handle window, int notches, int px, int py) {
    if (zoom_user_view(frame_of(window), px, py, notches, last_runs.solution, !extras_zoomed()))
        invalidate_window(window, true);
}

void on_create(window_handle window) {
    forget_user_view();
    pointer_x = pointer_y = -1;
    add_csv_menu_item(window); // the plots' own items first, the graph's extras last
    append_menu_item(get_system_menu(window, false), cmd_save_picture, "Save &picture...");
    add_solution_extras(window);
}

// A drag pans, repainting as it goes, then the read-out follows the pointer.
void on_move(window_handle window, std::int32_t long_param) {
    pointer_x = low_word(long_param);
    pointer_y = high_word(long_param);
    if (drag_user_view(pointer_x, pointer_y)) {
        invalidate_window(window, true);
        update_window(window);
    }
    on_mouse_move(window, long_param);
}

void on_left_down(window_handle window, std::int32_t long_param) {
    press_user_view(frame_of(window), low_word(long_param), high_word(long_param));
    set_capture(window);
}

// A press that did not pan is a click: while a step is taken apart it chooses the step.
void on_left_up(window_handle window, std::int32_t long_param) {
    release_capture();
    if (release_user_view()) return;
    extras_click(window, box_of(frame_of(window)), low_word(long_param), high_word(long_param));
}

bool on_key(window_handle window, std::uint16_t key, std::int32_t modifiers) {
    if (extras_key(window, key)) return true;
    if (const int notches = zoom_notches_of_key(key, modifiers)) {
        zoom(window, notches, pointer_x, pointer_y);
        return true;
    }
    if (key != key_home) return false;
    if (forget_user_view()) invalidate_window(window, true);
    return true;
}

std::int32_t solution_procedure(window_handle window, std::uint32_t message, std::uint16_t word,
                                std::int32_t long_param) {
    switch (message) {
    case msg_create: on_create(window); return 0;
    case msg_paint: on_paint(window); return 0;
    case msg_mouse_move: on_move(window, long_param); return 0;
    case msg_left_down: on_left_down(window, long_param); return 0;
    case msg_left_up: on_left_up(window, long_param); return 0;
    case msg_mouse_wheel:
        zoom(window, std::int16_t(word), low_word(long_param), high_word(long_param));
        return 0;
    case msg_system_command:
        if (word == cmd_save_picture) {
            save_client_picture(window);
            return 0;
        }
        if (extras_command(window, word)) return 0;
        break;
    case msg_key_down:
        if (on_key(window, word, long_param)) return 0;
        break;
    default: break;
    }
    return answer_plot_message(window, message, word, long_param, shown_table);
}

} // namespace

window_handle create_solution_graph(window_handle owner, int x, int y, int width, int height) {
    return create_plot_window(graph_class, solution_procedure, "Solution graph", owner, x, y, width,
                              height);
}

void follow_solution_graph(window_handle window) {
    follow_solution_extras();
    forget_user_view();
    invalidate_window(window, true);
}
