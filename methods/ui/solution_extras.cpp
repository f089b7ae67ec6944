// The slope field, the step taken apart and Euler's and Heun's methods in the Solution graph.
#include "methods/ui/solution_extras.h"

#include "expr/evaluator_snapshot.h"
#include "expr/formula_program.h"
#include "graphs/ui/projector_view.h"
#include "methods/euler_heun.h"
#include "methods/last_runs.h"
#include "methods/step_anatomy.h"
#include "methods/ui/plot_frame.h"
#include "platform/accelerators.h"
#include "platform/draw.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "resources/resource_ids.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Draws optional layers around the Runge-Kutta solution and answers the menu, keys and clicks that
// control them. All choices live in the single extras object, and the solution itself is read from
// last_runs. The graph calls add_solution_extras when its window is created and
// follow_solution_extras after a new run. While painting it asks for the ranges and lines first,
// then draws the under layer, its own curve and the over layer. Euler's and Heun's results are
// worked out on first use and kept until the next run.
constexpr colour field_colour = rgb(170, 170, 170);
// Indexed like the slopes k1 to k4; brush_of and draw_anatomy rely on the same order.
constexpr colour slope_colours[4] = {rgb(220, 0, 0), rgb(0, 150, 0), rgb(230, 120, 0),
                                     rgb(150, 0, 200)};
constexpr colour step_colour = rgb(0, 0, 0);
constexpr colour euler_colour = rgb(210, 0, 120);
constexpr colour heun_colour = rgb(0, 150, 150);
constexpr colour solution_colour = rgb(0, 0, 255); // the window's own curve, for the legend
constexpr double field_spacing = 24, field_length = 14;
constexpr double slope_length = 60; // of each slope drawn from its point

struct Extras {
    bool slope_field = false;
    bool anatomy = false;
    bool euler_heun = false;
    // Counted from 0 and kept below anatomy_steps(solution()), or 0 when there are no steps.
    std::size_t step = 0;
    // False means that companions is out of date and must be worked out before use.
    bool companions_known = false;
    Companions companions;
};
Extras extras;

const Rk4Solution& solution() {
    return last_runs.solution;
}

// One repaint asks for these results several times, for the range, the lines and the curves, but
// only the first call after a run computes them. The record they come from can change without
// notice here, so a new run has to clear companions_known through follow_solution_extras.
const Companions& companions() {
    if (!extras.companions_known) {
        extras.companions = euler_and_heun(last_runs.solved_formula, solution());
        extras.companions_known = true;
    }
    return extras.companions;
}

// The item can be checked while the solution has no step. The drawing, zoom and click functions
// ask this, not the flag, so they never take apart a step that does not exist.
bool anatomy_shown() {
    return extras.anatomy && anatomy_steps(solution()) > 0;
}

// The segment is taken by value because clip_to_box moves its ends to the plot's edges.
void segment(context_handle dc, const PlotBox& box, PixelSegment s) {
    if (clip_to_box(box, s)) plot_line_between(dc, s.x0, s.y0, s.x1, s.y1);
}

// A line through points of the graph, cut to the plot; a point that is no number breaks it.
void polyline(context_handle dc, const PlotBox& box, const std::vector<double>& x,
              const std::vector<double>& y, colour c) {
    const pen_handle pen = create_pen(projector_on() ? projector_curve_width : 2, c);
    select_pen(dc, pen);
    // Starts at 1 to join each point to the one before, so no points or a single one draw nothing.
    // With four points and the second not a number, only the line from the third to the fourth is
    // left.
    for (std::size_t i = 1; i < std::min(x.size(), y.size()); ++i)
        segment(dc, box, {box.px(x[i - 1]), box.py(y[i - 1]), box.px(x[i]), box.py(y[i])});
    // The pen is deselected first, since a pen still selected into a context must not be deleted.
    select_pen(dc, {});
    delete_pen(pen);
}

void draw_field(context_handle dc, const PlotBox& box) {
    // Declared before the compilation so that it lives through that and every evaluation below.
    EvaluatorSnapshot kept;
    // Static, so the lambda can use it without a capture. It is compiled again at each painting
    // and so follows a changed formula.
    static FormulaProgram f;
    compile_formula(last_runs.solved_formula, f);
    const auto field = slope_field(box, field_spacing, field_length,
                                   [](double x, double y, double& m) {
                                       const Evaluation e = run_formula_at(f, x, y);
                                       m = e.value;
                                       // An evaluation that ends with an error code reports false,
                                       // so its value is not offered as a slope.
                                       return e.code == 0;
                                   });
    const pen_handle pen = create_pen(projector_on() ? 2 : 1, field_colour);
    select_pen(dc, pen);
    for (const PixelSegment& s : field) segment(dc, box, s);
    select_pen(dc, {});
    delete_pen(pen);
}

// The brush of a colour of the step's points; brushes are kept for the run.
brush_handle brush_of(int j) {
    // Created on the first call and reused by later paintings. j must be 0 to 4, where 4 is the
    // black of the next point.
    static const brush_handle brushes[5] = {create_brush(slope_colours[0]),
                                            create_brush(slope_colours[1]),
                                            create_brush(slope_colours[2]),
                                            create_brush(slope_colours[3]),
                                            create_brush(step_colour)};
    return brushes[j];
}

// The point of increment j (4 for the next point) as a small square, where it is in the plot.
void dot(context_handle dc, const PlotBox& box, double x, double y, int j) {
    const int px = plot_pixel(box.px(x)), py = plot_pixel(box.py(y));
    // Unlike a line, a point is not cut at the border: it is left out when its centre lies
    // outside.
    if (px < box.left || px > box.right || py < box.top || py > box.bottom) return;
    const int half = projector_length(3);
    // fill_rect leaves out the right and bottom edges, hence the + 1: a half of 3 gives a square
    // of 7 pixels.
    fill_rect(dc, {px - half, py - half, px + half + 1, py + half + 1}, brush_of(j));
}

// The weighted step to the next point under the slopes, then each slope from its point
// forwards (in the step's direction), its point and its name.
void draw_anatomy(context_handle dc, const PlotBox& box) {
    const StepAnatomy a = step_anatomy(solution(), extras.step);
    const bool forwards = solution().step > 0;
    static const char* const names[4] = {"k1", "k2", "k3", "k4"};
    static constexpr int label_dy[4] = {-7, -20, 6, -7}; // k2 above its point, k3 below
    const pen_handle step = create_pen(projector_on() ? 2 : 1, step_colour);
    select_pen(dc, step);
    segment(dc, box, {box.px(a.k[0].x), box.py(a.k[0].y), box.px(a.next_x), box.py(a.next_y)});
    select_pen(dc, {});
    delete_pen(step);
    dot(dc, box, a.next_x, a.next_y, 4);
    for (int j = 0; j < 4; ++j) {
        const SlopePoint& p = a.k[j];
        // Twice the length is asked for because only the half from the point to one end is drawn:
        // 120 in all, 60 of it shown. A negative step runs to the left and so takes the other end,
        // x0.
        const PixelSegment whole = slope_segment(box, p.x, p.y, p.slope, 2 * slope_length);
        const double cx = box.px(p.x), cy = box.py(p.y);
        const PixelSegment half = forwards ? PixelSegment{cx, cy, whole.x1, whole.y1}
                                           : PixelSegment{cx, cy, whole.x0, whole.y0};
        const pen_handle pen = create_pen(projector_length(3), slope_colours[j]);
        select_pen(dc, pen);
        segment(dc, box, half);
        select_pen(dc, {});
        delete_pen(pen);
        dot(dc, box, p.x, p.y, j);
        const ProjectorText larger(dc);
        const colour before = set_text_colour(dc, slope_colours[j]);
        const bool opaque = set_text_opaque(dc, false);
        // The name stands on the side away from the slope: to the left when the step goes
        // forwards, to the right when it goes back. k2 and k3 share the middle x of the step, so
        // their heights must differ to keep the names apart.
        text_out(dc, plot_pixel(cx) + projector_length(forwards ? -22 : 8),
                 plot_pixel(cy) + projector_length(label_dy[j]), names[j], -1);
        set_text_opaque(dc, opaque);
        set_text_colour(dc, before);
    }
}

// "RK-4", "Euler" and "Heun" in their colours at the plot's top right, as much larger in the
// projector view as its texts.
void draw_legend(context_handle dc, const PlotBox& box) {
    const struct {
        colour c;
        const char* name;
    } entries[] = {{solution_colour, "RK-4"}, {euler_colour, "Euler"}, {heun_colour, "Heun"}};
    const auto at = [](int length) { return projector_length(length); };
    // Before projector scaling the box is 84 wide and 4 + 3 * 16 = 52 high, with rows starting 2,
    // 18 and 34 below its top. Each sample line is 24 long and its name starts 6 after it.
    const int right = plot_pixel(box.right) - at(6), top = plot_pixel(box.top) + at(6),
              row = at(16);
    // The white ground keeps curves already drawn there from running through the names.
    fill_rect(dc, {right - at(84), top, right, top + at(4) + 3 * row},
              get_stock_brush(stock_brush::white));
    const ProjectorText larger(dc);
    for (int i = 0; i < 3; ++i) {
        const int y = top + at(2) + i * row;
        const pen_handle pen = create_pen(projector_on() ? projector_curve_width : 2, entries[i].c);
        select_pen(dc, pen);
        move_to(dc, right - at(78), y + at(7));
        line_to(dc, right - at(54), y + at(7));
        select_pen(dc, {});
        delete_pen(pen);
        text_out(dc, right - at(48), y, entries[i].name, -1);
    }
}

// The system menu does not change its check marks by itself, so each switch of an item comes
// through here, which also repaints.
void check(window_handle window, int command, bool on) {
    check_menu_item(get_system_menu(window, false), command, menu_by::command, on);
    invalidate_window(window, true);
}

// Takes any step number and limits it to the last one. With 10 steps, Right on step 9 asks for 10,
// gets 9 again and returns without a repaint.
void choose_step(window_handle window, std::size_t step) {
    const std::size_t steps = anatomy_steps(solution());
    if (steps == 0) return;
    step = std::min(step, steps - 1);
    if (step == extras.step) return;
    extras.step = step;
    invalidate_window(window, true);
}

} // namespace

void add_solution_extras(window_handle window) {
    // Everything goes off together with the new, unchecked items, so the menu and the drawing
    // agree from the start.
    extras = {};
    const menu_handle menu = get_system_menu(window, false);
    append_menu_item(menu, 0, nullptr);
    append_menu_item(menu, cmd_slope_field, "Slope &field");
    append_menu_item(menu, cmd_step_anatomy, "Step &anatomy");
    append_menu_item(menu, cmd_euler_and_heun, "&Euler and Heun too");
}

// If step 9 was chosen and the new solution has 4 steps, step 3 is chosen. No steps are handled
// apart, because steps - 1 is unsigned and would wrap round.
void follow_solution_extras() {
    extras.companions_known = false;
    const std::size_t steps = anatomy_steps(solution());
    extras.step = steps == 0 ? 0 : std::min(extras.step, steps - 1);
}

bool extras_view(double& x_low, double& x_high, double& y_low, double& y_high) {
    // On false the four ranges are left untouched and the caller has to fit them itself.
    if (!anatomy_shown()) return false;
    const StepAnatomy a = step_anatomy(solution(), extras.step);
    x_low = a.x_low;
    x_high = a.x_high;
    y_low = a.y_low;
    y_high = a.y_high;
    return true;
}

// The values of both methods one after the other, without their x, as they serve only to find a
// range. An empty result tells the graph to fit the solution alone.
std::vector<double> extras_values() {
    if (!extras.euler_heun) return {};
    std::vector<double> values = companions().euler.y;
    values.insert(values.end(), companions().heun.y.begin(), companions().heun.y.end());
    return values;
}

// The graph also uses the number of lines to set its top margin, so the result must depend only on
// state that stays the same during one painting.
std::vector<std::string> extras_lines() {
    std::vector<std::string> lines;
    // Tests the flag and not anatomy_shown, so that a user who chose the item is told why nothing
    // is taken apart.
    if (extras.anatomy)
        lines.push_back(anatomy_shown() ? step_anatomy_line(solution(), extras.step)
                                        : "no step to take apart: the solution has one point");
    if (!extras.euler_heun) return lines;
    for (const std::string& line : companions_lines(companions(), solution()))
        lines.push_back(line);
    return lines;
}

void draw_extras_under(context_handle dc, const PlotBox& box) {
    // The field comes first so that the methods' curves lie on top of it.
    if (extras.slope_field) draw_field(dc, box);
    if (!extras.euler_heun) return;
    polyline(dc, box, companions().euler.x, companions().euler.y, euler_colour);
    polyline(dc, box, companions().heun.x, companions().heun.y, heun_colour);
}

void draw_extras_over(context_handle dc, const PlotBox& box) {
    if (anatomy_shown()) draw_anatomy(dc, box);
    if (extras.euler_heun) draw_legend(dc, box);
}

bool extras_zoomed() {
    return anatomy_shown();
}

bool extras_command(window_handle window, int command) {
    // A pointer to a member lets one piece of code flip whichever of the three flags the command
    // names. Null marks a command that belongs to someone else.
    bool Extras::*item = command == cmd_slope_field      ? &Extras::slope_field
                         : command == cmd_step_anatomy   ? &Extras::anatomy
                         : command == cmd_euler_and_heun ? &Extras::euler_heun
                                                         : nullptr;
    if (!item) return false;
    extras.*item = !(extras.*item);
    check(window, command, extras.*item);
    return true;
}

bool extras_key(window_handle window, int key) {
    // Here too the flag alone counts, so Escape can end the view even when there is no step. A key
    // answered with true goes no further: Home then does not reset the zoom.
    if (!extras.anatomy) return false;
    // Raising the count to at least 1 before subtracting gives 0 for no steps instead of a wrapped
    // number.
    const std::size_t last = std::max<std::size_t>(anatomy_steps(solution()), 1) - 1;
    switch (key) {
    case key_escape: extras.anatomy = false; check(window, cmd_step_anatomy, false); return true;
    // Step 0 stays 0: subtracting would wrap to a huge number, which choose_step would limit to
    // the last step.
    case key_left: choose_step(window, extras.step == 0 ? 0 : extras.step - 1); return true;
    case key_right: choose_step(window, extras.step + 1); return true;
    case key_home: choose_step(window, 0); return true;
    case key_end: choose_step(window, last); return true;
    default: return false;
    }
}

// Distance is measured in pixels, so both axes count as the user sees them. A point that is not
// finite never compares as nearer and is passed over, and of two equally near points the earlier
// wins.
void extras_click(window_handle window, const PlotBox& box, int x, int y) {
    if (!anatomy_shown()) return;
    const Rk4Solution& s = solution();
    std::size_t nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < s.x.size(); ++i) {
        const double d = std::hypot(box.px(s.x[i]) - x, box.py(s.y[i]) - y);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    // Point i begins step i, but the last point begins none: with 11 points and 10 steps, a click
    // on point 10 is limited to step 9.
    choose_step(window, nearest);
}

bool extras_copy(ShownTable& table) {
    // The step's table wins when both items are on. When false is returned the table is left as it
    // was, and the graph fills it with the plain points.
    if (anatomy_shown()) {
        table = step_anatomy_table(solution(), extras.step);
        return true;
    }
    if (!extras.euler_heun) return false;
    table = companions_table(companions(), solution());
    return true;
}
