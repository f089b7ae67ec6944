// Drawing the residuals' stems and the linearised planes.
#include "methods/ui/fit_view_plots.h"

#include "methods/fit_views.h"
#include "methods/last_runs.h"
#include "methods/ui/plot_frame.h"
#include "platform/draw.h"

#include <algorithm>
#include <vector>

namespace {

// Paints two plots from the fit comparison kept in last_runs.fits: the residual stems of one
// model, and the points of one linearised plane with their line. Both painters go the same way:
// the text lines are written first, the row they end on sets the top margin, the values to be
// drawn give the ranges, and plot_frame makes from these the Frame whose px and py turn values
// into pixels. Axes, names, lines and dots are all placed through that frame, so it has to exist
// before them.
constexpr int text_left = 8;

// Writes the lines from the top; returns the row below the last.
int write_lines(context_handle dc, const std::vector<std::string>& lines) {
    int y = 6;
    for (const std::string& line : lines) {
        text_out(dc, text_left, y, line.c_str(), -1);
        y += measure_text(dc, "0").height + 2;
    }
    return y;
}

// A point's mark, five pixels square.
void dot(context_handle dc, int x, int y) {
    static const brush_handle blue = create_brush(residual_colour); // kept for the run
    fill_rect(dc, {x - 2, y - 2, x + 3, y + 3}, blue);
}

// The segment of the line Y = a + b X that lies within the frame.
void draw_plane_line(context_handle dc, const Frame& f, double a, double b) {
    double x0 = f.x.low, x1 = f.x.high;
    if (b != 0.0) {
        // Where the line crosses the bottom and the top of the frame; a negative b swaps the two,
        // hence the min and max below. With a = 1, b = 2 and Y from 0 to 5 the crossings are X =
        // -0.5 and 2, so a frame with X from 0 to 10 gets the segment from 0 to 2.
        const double at_low = (f.y.low - a) / b, at_high = (f.y.high - a) / b;
        x0 = std::max(x0, std::min(at_low, at_high));
        x1 = std::min(x1, std::max(at_low, at_high));
    } else if (a < f.y.low || a > f.y.high) {
        return;
    }
    // Nothing is left to draw when the line passes the frame by or only touches a corner.
    if (!(x0 < x1)) return;
    const pen_handle pen = create_pen(2, plane_line_colour);
    select_pen(dc, pen);
    plot_line(dc, f.px(x0), f.py(a + b * x0), f.px(x1), f.py(a + b * x1));
    select_pen(dc, {});
    delete_pen(pen);
}

// The name of x under the numbers at the right, that of y above them at the top.
void name_axes(context_handle dc, const Frame& f, const char* across, const char* up) {
    const text_extent e = measure_text(dc, across);
    text_out(dc, f.right - e.width, f.bottom + 24, across, -1);
    text_out(dc, std::max(text_left, f.left - 8 - measure_text(dc, up).width), f.top - e.height - 4,
             up, -1);
}

} // namespace

void paint_residuals(context_handle dc, window_handle window, int model, const std::string& keys) {
    const FitComparison& c = last_runs.fits;
    PlotMargins m;
    // The row where the text ends decides where the frame can start; one text height plus 10 more
    // leaves room for the name of the y axis above it.
    m.top = write_lines(dc, {residual_line(c, model), keys}) + measure_text(dc, "0").height + 10;
    m.bottom = 44;
    const std::vector<FormulaAtPoint> at = formula_at_points(c, model);
    // The 0 keeps the zero line within the range, and the range from having no values when no
    // point could be evaluated.
    std::vector<double> xs(c.x, c.x + c.points), rs{0.0};
    for (const FormulaAtPoint& p : at)
        if (p.evaluated) rs.push_back(p.y - p.fx);
    const Frame f = plot_frame(window, range_of(xs, true), range_of(rs, true), m);
    draw_numbered_frame(dc, f);
    name_axes(dc, f, "x", "residual y - f(x)");
    plot_line(dc, f.left, f.py(0), f.right, f.py(0));
    const pen_handle pen = create_pen(2, residual_colour);
    for (const FormulaAtPoint& p : at) {
        if (!p.evaluated) continue;
        select_pen(dc, pen);
        plot_line(dc, f.px(p.x), f.py(0), f.px(p.x), f.py(p.y - p.fx));
        dot(dc, f.px(p.x), f.py(p.y - p.fx));
    }
    select_pen(dc, {});
    delete_pen(pen);
}

void paint_linearised_view(context_handle dc, window_handle window, int plane,
                           const std::string& keys) {
    const FitComparison& c = last_runs.fits;
    const LinearisedView v = linearised_view(c, LinearPlane(plane));
    std::vector<std::string> lines = {linearised_title(c, v), linearised_line(c, v), keys};
    const std::vector<std::string> listed = points_not_in_plane(v);
    for (std::size_t i = 0; i < listed.size(); ++i)
        lines.push_back((i == 0 ? "not in this plane, not drawn: " : "    ") + listed[i]);
    PlotMargins m;
    m.top = write_lines(dc, lines) + measure_text(dc, "0").height + 10;
    m.bottom = 44;
    std::vector<double> across, up;
    for (const PlanePoint& p : v.points) {
        if (!p.in_plane) continue;
        across.push_back(p.across);
        up.push_back(p.up);
        // The line's height at this point joins the range too, so that the frame does not cut the
        // line off there.
        if (p.on_line) up.push_back(p.line);
    }
    const Frame f = plot_frame(window, range_of(across, true), range_of(up, true), m);
    draw_numbered_frame(dc, f);
    name_axes(dc, f, plane_names(v.plane).across, plane_names(v.plane).up);
    if (v.line_known) draw_plane_line(dc, f, v.intercept, v.slope);
    // The dots come after the line, so they stay visible on top of it.
    for (const PlanePoint& p : v.points)
        if (p.in_plane) dot(dc, f.px(p.across), f.py(p.up));
}
