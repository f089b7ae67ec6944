// The residuals and the linearised planes of the compared models.
#include "methods/fit_views.h"

#include "expr/eval_error.h"
#include "expr/evaluator_snapshot.h"
#include "expr/formula_program.h"

#include <cmath>

namespace {

// Turns a finished FitComparison into what is shown of it: residuals, and the points moved to the
// planes where three of the models are straight lines. Both paths start at formula_at_points,
// which evaluates the stored formula text at the points. linearised_view then places each point by
// its plane's rule, adds up the squared distances and finds the line, and the title, line and
// table functions put that view into words. Nothing is fitted again here: the line is drawn from
// the formula's own values.
std::string point_text(double x, double y) {
    return "(" + table_number(x) + ", " + table_number(y) + ")";
}

std::string failure_text(const FormulaAtPoint& p) {
    const char* why = eval_error_text(p.code);
    return why ? std::string("undefined: ") + why : std::string("undefined");
}

// How a plane takes a point: its place there, or why it cannot.
struct PlaneRule {
    LinearPlane plane;
    PlaneNames names;
    // Also decides the table's layout: only a plane with ln x gets a separate column for it.
    bool log_across; // x is ln x
    bool reciprocal; // y is 1/y, else ln y
};

const PlaneRule rules[] = {
    {LinearPlane::exponential, {"exponential", "x", "ln y", "ln f(x)"}, false, false},
    {LinearPlane::power, {"power", "ln x", "ln y", "ln f(x)"}, true, false},
    {LinearPlane::rational, {"rational", "x", "1/y", "1/f(x)"}, false, true},
};

const PlaneRule& rule_of(LinearPlane plane) {
    for (const PlaneRule& r : rules)
        if (r.plane == plane) return r;
    // A plane without a rule is treated as the exponential one, so the order of rules matters for
    // its first entry.
    return rules[0];
}

// The plane's y of a value: ln v or 1/v; false where it has none.
bool plane_up(const PlaneRule& r, double v, double& up) {
    // The reciprocal refuses only 0, so y = -2 has a place at -0.5, while the logarithm needs a
    // value above 0. Writing !(v > 0.0) refuses NaN as well.
    if (r.reciprocal ? v == 0.0 : !(v > 0.0)) return false;
    up = r.reciprocal ? 1.0 / v : std::log(v);
    return true;
}

PlanePoint place(const PlaneRule& r, const FormulaAtPoint& f) {
    PlanePoint p{f.x, f.y, true, nullptr, f.x, 0, false, 0};
    // x is tested before y, so a point that fails on both, such as (0, -1) in the power plane, is
    // reported for its x.
    if (r.log_across && !(f.x > 0.0)) {
        p.in_plane = false;
        p.why_not = "x <= 0: no ln x";
    } else if (!plane_up(r, f.y, p.up)) {
        p.in_plane = false;
        p.why_not = r.reciprocal ? "y = 0: no 1/y" : "y <= 0: no ln y";
    }
    if (r.log_across && p.in_plane) p.across = std::log(f.x);
    // A point can be in the plane and still have no line value: the formula may fail at its x, or
    // give a value the plane cannot take. line then stays 0 and must not be read.
    p.on_line = p.in_plane && f.evaluated && plane_up(r, f.fx, p.line);
    return p;
}

// The line through the points of the plane that lie furthest apart across.
void find_line(LinearisedView& v) {
    // These point into v.points, which must not grow while they are in use.
    const PlanePoint* left = nullptr;
    const PlanePoint* right = nullptr;
    for (const PlanePoint& p : v.points) {
        if (!p.on_line) continue;
        if (!left || p.across < left->across) left = &p;
        if (!right || p.across > right->across) right = &p;
    }
    // A single usable point is both left and right, and points sharing one x give no width; either
    // way the slope would divide by 0.
    v.line_known = left && right && left->across != right->across;
    if (!v.line_known) return;
    // The widest pair lets rounding in the two values tilt the slope least. With line values 0.7
    // at 0 and 6.7 at 2, the slope is 3 and the intercept 0.7.
    v.slope = (right->line - left->line) / (right->across - left->across);
    v.intercept = left->line - v.slope * left->across;
}

} // namespace

std::vector<FormulaAtPoint> formula_at_points(const FitComparison& c, int model) {
    std::vector<FormulaAtPoint> at;
    // An empty result is how linearised_view learns that there is no formula to draw.
    if (model < 0 || model >= compared_models || !c.models[model].fitted) return at;
    EvaluatorSnapshot kept;
    static FormulaProgram program;
    compile_formula(c.models[model].formula, program);
    for (int i = 0; i < c.points && i < point_table_size; ++i) {
        const Evaluation f = run_formula_at(program, c.x[i], 0.0);
        // A point where the formula fails is kept, with its code and 0 for f(x), so that the list
        // still has an entry for it and the tables can say why.
        at.push_back({c.x[i], c.y[i], f.code == 0, f.code == 0 ? f.value : 0.0, f.code});
    }
    return at;
}

int first_shown_model(const FitComparison& c) {
    for (int m = 0; m < compared_models; ++m) {
        // With asked 0 the first model chosen by the best fit is shown; otherwise the one asked
        // for, so asked = 5 gives row 1. Row 0 is the answer when neither search finds a model.
        if (c.asked == 0 && c.models[m].chosen) return m;
        if (c.asked != 0 && compared_row(c.asked) == m) return m;
    }
    return 0;
}

ShownTable residual_table(const FitComparison& c, int model) {
    ShownTable t;
    t.cells = table_row({"x", "y", "f(x)", "residual"});
    for (const FormulaAtPoint& p : formula_at_points(c, model))
        t.cells += p.evaluated
                       ? table_row({table_number(p.x), table_number(p.y), table_number(p.fx),
                                    table_number(p.y - p.fx)})
                       : table_row({table_number(p.x), table_number(p.y), failure_text(p), ""});
    t.note = residual_line(c, model);
    return t;
}

std::string residual_line(const FitComparison& c, int model) {
    const ComparedModel& m = c.models[model];
    // Without a fit, the formula field holds the fit's reason instead, which is why it can end
    // this sentence.
    if (!m.fitted) return std::string(m.name) + ": no formula: " + m.formula;
    std::string line = std::string(m.name) + ": " + m.formula + "; SSE = " + fit_sse_text(m);
    const std::string r2 = fit_r2_text(m);
    if (!r2.empty()) line += ", R2 = " + r2;
    return line + (m.chosen ? "; chosen by the best fit" : "");
}

const PlaneNames& plane_names(LinearPlane plane) {
    return rule_of(plane).names;
}

LinearisedView linearised_view(const FitComparison& c, LinearPlane plane) {
    const PlaneRule& r = rule_of(plane);
    // The value of a LinearPlane is used directly as an ApproxKind, so the two enumerations must
    // stay in step; a value that no row has would give the index -1.
    const int row = compared_row(std::int16_t(plane));
    LinearisedView v{plane, {}, c.models[row].fitted, false, 0, 0, false, 0};
    std::vector<FormulaAtPoint> at = formula_at_points(c, row);
    if (at.empty()) // no formula: the points alone
        for (int i = 0; i < c.points && i < point_table_size; ++i)
            at.push_back({c.x[i], c.y[i], false, 0.0, 0});
    v.sse_known = v.fitted;
    for (const FormulaAtPoint& f : at) {
        v.points.push_back(place(r, f));
        const PlanePoint& p = v.points.back();
        // One point off the line makes the sum unknown for good. v.sse then holds only a part of
        // it, and linearised_line writes "undefined" instead.
        v.sse_known = v.sse_known && p.on_line;
        if (p.on_line) v.sse += std::pow(p.up - p.line, 2.0);
    }
    if (v.fitted) find_line(v);
    return v;
}

std::string linearised_title(const FitComparison& c, const LinearisedView& v) {
    const PlaneRule& r = rule_of(v.plane);
    const ComparedModel& m = c.models[compared_row(std::int16_t(v.plane))];
    return std::string(m.name) + (v.fitted ? std::string(": ") + m.formula : std::string()) +
           ", in the plane of " + r.names.across + " and " + r.names.up;
}

std::string linearised_line(const FitComparison& c, const LinearisedView& v) {
    const ComparedModel& m = c.models[compared_row(std::int16_t(v.plane))];
    if (!v.fitted) return std::string("no line here: ") + m.formula;
    const std::string in_plane = v.sse_known ? table_number(v.sse) : "undefined";
    return "least squares of this line here; SSE in this plane = " + in_plane +
           ", SSE of y = " + fit_sse_text(m);
}

std::vector<std::string> points_not_in_plane(const LinearisedView& v) {
    std::vector<std::string> lines;
    for (const PlanePoint& p : v.points)
        if (!p.in_plane) lines.push_back(point_text(p.x, p.y) + " " + p.why_not);
    return lines;
}

ShownTable linearised_table(const LinearisedView& v) {
    const PlaneRule& r = rule_of(v.plane);
    ShownTable t;
    // Without ln x the across value is x itself, already in the first column. The rows below
    // choose by the same flag, so their cells match this heading.
    t.cells = r.log_across ? table_row({"x", "y", r.names.across, r.names.up, r.names.line})
                           : table_row({"x", "y", r.names.up, r.names.line});
    for (const PlanePoint& p : v.points) {
        // The reason takes the place of the point's y in the plane, so a point that cannot be
        // drawn still has its row.
        const std::string up =
            p.in_plane ? table_number(p.up) : std::string("not in this plane: ") + p.why_not;
        const std::string line = p.on_line ? table_number(p.line) : "";
        const std::string across = p.in_plane ? table_number(p.across) : "";
        t.cells += r.log_across
                       ? table_row({table_number(p.x), table_number(p.y), across, up, line})
                       : table_row({table_number(p.x), table_number(p.y), up, line});
    }
    return t;
}
