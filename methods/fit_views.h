// Two views of the fits of the last approximation, each for one model at a time: the residuals
// y - f(x) of the model's formula as written, and the plane in which the exponential, power or
// rational fit is the straight line that least squares fitted (x against ln y, ln x against ln
// y, x against 1/y).
//
// Everything comes from the Fit comparison's record: its points, its models' formulas and their
// SSE and R2. The formulas are evaluated with the program's own evaluator, which is left as it
// was found.
#pragma once

#include "methods/fit_comparison.h"
#include "methods/method_tables.h"

#include <cstdint>
#include <string>
#include <vector>

// One point under a formula.
struct FormulaAtPoint {
    double x, y;
    bool evaluated;    // false when the formula fails at x (code)
    double fx;         // f(x) when evaluated
    std::int16_t code; // the evaluator's code where it failed
};

// The model's formula at each point of the comparison; empty when the model has no formula.
std::vector<FormulaAtPoint> formula_at_points(const FitComparison& comparison, int model);

// The model that a view of the comparison first shows: the one asked for, or for the
// best-looking function the first model the choice takes, else the first row.
int first_shown_model(const FitComparison& comparison);

// "x	y	f(x)	residual", one row per point; f(x) says why where the formula fails.
ShownTable residual_table(const FitComparison& comparison, int model);
// "exponential: 2**x; SSE = 0, R2 = 1", the SSE and R2 cells of the Fit comparison, and
// "; chosen by the best fit" when the best-fit choice takes it; a model without a formula gives its
// reason.
std::string residual_line(const FitComparison& comparison, int model);

// The three planes, numbered as the approximation numbers their models (ApproxKind).
enum class LinearPlane { exponential = 3, power = 4, rational = 5 };

struct PlaneNames {
    const char* model;  // "exponential"
    const char* across; // the plane's x: "x" or "ln x"
    const char* up;     // its y: "ln y" or "1/y"
    const char* line;   // the formula in the plane: "ln f(x)" or "1/f(x)"
};
const PlaneNames& plane_names(LinearPlane plane);

// One point in the plane.
struct PlanePoint {
    double x, y;         // the point
    bool in_plane;       // false: the plane cannot take it (why_not)
    const char* why_not; // "y <= 0: no ln y", ...
    double across, up;   // its place in the plane, when in_plane
    bool on_line;        // the formula's line is defined at x (line)
    double line;         // ln f(x) or 1/f(x)
};

struct LinearisedView {
    LinearPlane plane;
    std::vector<PlanePoint> points;
    bool fitted;     // the model has a formula; then the line is through (across, line)
    bool line_known; // two points of the line at different places across
    double slope, intercept;
    bool sse_known; // every point's line value is defined
    double sse;     // sum of (up - line)^2 over the points, in the plane
};

LinearisedView linearised_view(const FitComparison& comparison, LinearPlane plane);

// "exponential: 2**x, in the plane of x and ln y" (no formula where the model has none).
std::string linearised_title(const FitComparison& comparison, const LinearisedView& view);
// "least squares of this line here; SSE in this plane = ..., SSE of y = ..." where the model
// has a formula, the second the Fit comparison's SSE; else "no line here: " and why.
std::string linearised_line(const FitComparison& comparison, const LinearisedView& view);
// The points the plane cannot take, "(0, -1) y <= 0: no ln y", one a line; empty when none.
std::vector<std::string> points_not_in_plane(const LinearisedView& view);
// "x	y	ln x	ln y	ln f(x)": the points, their place in the plane and the line's value
// there (the column of x once for the planes whose x is x).
ShownTable linearised_table(const LinearisedView& view);
