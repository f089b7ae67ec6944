// Writing the last runs as the Show windows' tables.
#include "methods/method_tables.h"

#include "expr/eval_error.h"
#include "methods/approximation.h"
#include "methods/scaled_sums.h"
#include "methods/simpson_bound.h"
#include "methods/strip_zeros.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// An empty cell still gets its tab, so later cells keep their columns. Cells are joined as they
// are, so none may hold a tab or a line break itself.
std::string row(std::initializer_list<std::string> cells) {
    std::string line;
    for (const std::string& cell : cells) {
        // Testing the line alone would lose the tab after an empty first cell: for {"", "a"} the
        // line is still empty at the second cell. Comparing addresses with the first cell settles
        // it, and the row becomes "\ta\n".
        if (!line.empty() || &cell != cells.begin()) line += '\t';
        line += cell;
    }
    return line + '\n';
}

// The first answer that applies wins: the measured value, then the reason recorded with the model,
// then too few points, and a bare "none" when nothing explains the gap.
std::string measure_cell(const ComparedModel& model, int points) {
    if (model.measure != unmeasured) return table_number(model.measure);
    if (model.measure_reason) return std::string("none: ") + model.measure_reason;
    if (points < 3) return "none: the choice measures 3 points or more";
    return "none";
}

// A sum that no double holds, as "%.10g" would write its value: ten significant digits and
// the exponent of ten, worked out from its logarithm.
std::string beyond_doubles_text(const SquareSum& s) {
    // The value is sum * 2^(2 scale), so its logarithm is a plain sum that cannot overflow. With
    // sum 1 and scale 600 it is about 361.236: exponent 361, and digits 10^0.236, about 1.72.
    const double log10_value = std::log10(s.sum) + 2.0 * s.scale * std::log10(2.0);
    // floor, unlike a cast, also rounds a negative logarithm down, which keeps the digits in the
    // range from 1 to below 10.
    double exponent = std::floor(log10_value);
    char digits[number_text_capacity];
    std::snprintf(digits, sizeof digits, "%.10g", std::pow(10.0, log10_value - exponent));
    // Ten significant digits can round up to the next power: 9.99999999996 prints as "10". It
    // becomes "1" with the exponent raised by one, so that no "10e+361" appears.
    if (std::strcmp(digits, "10") == 0) {
        std::snprintf(digits, sizeof digits, "1");
        exponent += 1;
    }
    // snprintf writes the decimal separator of the current C locale, hence this step before the
    // text is used.
    use_decimal_point(digits);
    const int e = static_cast<int>(exponent);
    return std::string(digits) + (e < 0 ? "e-" : "e+") + std::to_string(e < 0 ? -e : e);
}

// Blank for a model that was not fitted; the x and the reason where its formula could not be
// evaluated; otherwise the number.
std::string sse_cell(const ComparedModel& model) {
    if (!model.fitted) return "";
    if (!model.quality.evaluated) {
        const char* why = eval_error_text(model.quality.failed_code);
        return "undefined at x = " + table_number(model.quality.failed_x) +
               (why ? std::string(": ") + why : std::string());
    }
    // The sum travels with its scale because a double may not hold it. beyond_doubles is asked
    // first, and value_of makes a plain double only when the answer is no.
    const SquareSum sse{model.quality.sse, model.quality.sse_scale};
    return beyond_doubles(sse) ? beyond_doubles_text(sse) : table_number(value_of(sse));
}

// Stays blank for a formula that could not be evaluated, since the SSE cell beside it already says
// where and why. With every y equal, the spread about the mean that R2 divides by is zero.
std::string r2_cell(const ComparedModel& model) {
    if (!model.fitted || !model.quality.evaluated) return "";
    if (!model.quality.r2_defined) return "undefined: every y is the same";
    return table_number(model.quality.r2);
}

// A miss and where it is largest: "0.25 at x = 3"; "0" when the formula gives every value
// exactly; where the formula cannot be evaluated, and why.
std::string miss_at(const PointMiss& m) {
    if (!m.evaluated) {
        const char* why = eval_error_text(m.code);
        return "undefined at x = " + table_number(m.x) +
               (why ? std::string(": ") + why : std::string());
    }
    // Only an exact zero drops the x; any other miss, however small, names its point.
    if (m.miss == 0.0) return "0";
    return table_number(m.miss) + " at x = " + table_number(m.x);
}

std::string written_with(const CheckedText& t) {
    return std::to_string(t.decimals) + " decimals" + (t.stable ? " and stable coefficients" : "");
}

// The text offered is another than the closed form's with ten decimals.
bool offered_another(const ResultCheck& r) {
    // Ten decimals with stable coefficients count as another text too. A best text that was never
    // checked does not count, so its other fields are not read.
    return r.best.checked && (r.best.decimals != result_decimals || r.best.stable);
}

// The largest miss of the formula offered; after a refusal by the check, "refused" and the
// miss of the ten-decimal text (or of the closest one, when ten decimals had no room).
std::string miss_cell(const ResultCheck& r) {
    // A passed result shows the miss of the text offered. A refused one prefers the ten-decimal
    // text, falls back to the closest, and leaves the cell blank when neither was checked.
    if (r.passed) return miss_at(r.best.miss);
    if (r.first.checked) return "refused: " + miss_at(r.first.miss);
    if (r.best.checked) return "refused: " + miss_at(r.best.miss);
    return "";
}

// "misses by 0.25 at x = 3", or "is undefined at x = 3: ..."
std::string misses(const PointMiss& m) {
    return (m.evaluated ? "misses by " : "is ") + miss_at(m);
}

// How the text offered was written, beside the ten decimals' miss; after a refusal, the closest
// any text came. Empty for a result written as always; else a sentence.
std::string miss_detail(const ResultCheck& r) {
    // Empty when no ten-decimal text was checked; the cases below then leave out that half of the
    // sentence and its "; ".
    const std::string ten = r.first.checked ? "with ten decimals it " + misses(r.first.miss) : "";
    std::string detail;
    // Four cases: passed with another text names how it was written, then the ten decimals' miss;
    // passed as usual leaves the detail empty; refused with no other text gives the ten decimals'
    // miss alone; refused with another adds the closest text.
    if (r.passed && offered_another(r))
        detail = "written with " + written_with(r.best) + (ten.empty() ? "" : "; " + ten);
    else if (!r.passed && !offered_another(r))
        detail = ten;
    else if (!r.passed)
        detail = (ten.empty() ? "" : ten + "; ") + "the closest text, with " +
                 written_with(r.best) + ", " + misses(r.best.miss);
    // The detail can end with an evaluation error's text, and one that closes with "!" gets no
    // full stop after it. back() needs a non-empty string, hence the first test.
    if (!detail.empty() && detail.back() != '!') detail += '.';
    return detail;
}

// What the largest miss means, and how far the formula may miss these points.
std::string miss_note(const char* wanted, const double* y, int n) {
    // The limit shown comes from miss_tolerance, but 1e-6 and 1e-9 are spelled out in the
    // sentence, so a change to that rule has to be made here as well.
    return std::string("largest miss: how far the formula as written, read by the evaluator, "
                       "lies at a point from ") +
           wanted + "; it may miss by " + table_number(miss_tolerance(y, n)) +
           " (1e-6 of the y range, and 1e-9). More decimals, or stable coefficients (x about "
           "the points' mean, in double-double arithmetic), are used where ten decimals miss.";
}

// A code that approximation_model does not know, giving null, is worded as the best-fit choice.
std::string asked_for(std::int16_t asked) {
    const ApproximationModel* model = approximation_model(asked);
    return model ? model->name : "the function the points most look like";
}

std::string count_of(int n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// A number as the results write it (strip_zeros of "%.10lf"), as the integration dialog
// writes its result beside "Integral = ".
std::string plain_number(double value) {
    char text[number_text_capacity];
    strip_zeros(text, NumberStyle::plain, value);
    return text;
}

} // namespace

std::string fit_sse_text(const ComparedModel& model) {
    return sse_cell(model);
}

std::string fit_r2_text(const ComparedModel& model) {
    return r2_cell(model);
}

// Every value other than 1 reads as f1.
const char* function_name(std::int16_t function) {
    return function == 1 ? "f2" : "f1";
}

std::string table_row(std::initializer_list<std::string> cells) {
    return row(cells);
}

// Only values that would show as zero change form: 1e-12 becomes "1e-12" instead of "0". A value
// that merely loses digits stays rounded, so 0.00001234567 is still 0.0000123457. The "-0" test
// covers tiny negative values.
std::string table_number(double value) {
    const std::string plain = plain_number(value);
    if (value == 0.0 || (plain != "0" && plain != "-0")) return plain;
    char text[number_text_capacity];
    std::snprintf(text, sizeof text, "%.10g", value);
    use_decimal_point(text);
    return text;
}

ShownTable fit_comparison_table(const FitComparison& c) {
    ShownTable t;
    // The cells appended for each model follow this header's order; a new column needs both
    // changed.
    t.cells = row({"model", "formula", "measure", "SSE", "R2", "largest miss", "chosen"});
    for (const ComparedModel& m : c.models)
        t.cells += row({m.name, m.formula, measure_cell(m, c.points), sse_cell(m), r2_cell(m),
                        miss_cell(m.check), m.chosen ? "chosen" : ""});
    t.note = std::string("Approximation of ") + function_name(c.function) + " over " +
             count_of(c.points, "point") + ", asked for " + asked_for(c.asked) + ".\n" +
             "measure: how far the model's slopes between the points vary (s / mean^2); the "
             "best-fit choice takes the smallest.\n"
             "SSE and R2: of each formula as written, at the points.\n" +
             miss_note("the model's value there", c.y, c.points);
    // A second pass, so that these lines stand below the general explanation; models whose text
    // needs no remark add none.
    for (const ComparedModel& m : c.models) {
        const std::string detail = miss_detail(m.check);
        if (!detail.empty()) t.note += std::string("\n") + m.name + ": " + detail;
    }
    return t;
}

// The number of columns depends on the orders, so lines are built by hand instead of with row().
// Each line has 2 + orders cells.
ShownTable divided_differences_table(const InterpolationDetails& d, std::int16_t function) {
    ShownTable t;
    std::string header = "x\ty";
    for (int k = 1; k <= d.orders; ++k) header += "\torder " + std::to_string(k);
    t.cells = header + '\n';
    for (int i = 0; i < d.points; ++i) {
        std::string line = table_number(d.x[i]) + '\t' + table_number(d.y[i]);
        // A difference of order k spans k + 1 points, so it exists only while i < points - k. With
        // 4 points, order 1 fills rows 0 to 2 and order 3 only row 0; the other cells stay empty.
        for (int k = 1; k <= d.orders; ++k)
            line += '\t' + (i < d.points - k ? table_number(d.difference(k, i)) : std::string());
        t.cells += line + '\n';
    }
    // The trailing tab leaves the y cell empty, and each order adds its own tab, so the first
    // spread lands under "order 1".
    std::string spread = "spread\t";
    std::string chosen = "chosen\t";
    for (int k = 1; k <= d.orders; ++k) {
        spread += '\t' + table_number(d.spread[k]);
        chosen += k == d.degree ? "\tdegree " + std::to_string(k) : "\t";
    }
    // The miss stands in the y column; one tab per order then fills the line to the full width.
    const std::string miss = "largest miss\t" + miss_cell(d.check) +
                             std::string(static_cast<std::size_t>(d.orders), '\t');
    t.cells += spread + '\n' + chosen + '\n' + miss + '\n';
    t.note = std::string("Interpolation of ") + function_name(function) + " over " +
             count_of(d.points, "point") + ": degree " + std::to_string(d.degree) +
             ", the order whose divided differences vary least (smallest spread).\n" +
             "Newton form: " + d.newton + "\nSimplified polynomial" +
             (d.refused ? ", refused: " : ": ") + d.polynomial + "\n" +
             (d.refused ? std::string(d.refused->text) + "\n" : std::string()) +
             miss_note("the point's y", d.y, d.points);
    const std::string detail = miss_detail(d.check);
    if (!detail.empty()) t.note += "\nThe simplified polynomial: " + detail;
    return t;
}

// With xn < xo the dialog shows the integral from the smaller bound to the larger: say so, and
// give the integral in the order typed.
std::string reversed_bounds_row(const SimpsonDetails& d) {
    if (!(d.to < d.from)) return "";
    // Zero is handled apart because negating it gives -0.0, which could print with a minus sign.
    // For xo = 3, xn = 1 and a result of 4, the row gives 4's integral as from 1 to 3 and -4 as
    // from 3 to 1.
    const double typed_order = d.integral == 0 ? 0.0 : -d.integral;
    return row({"xn < xo", "the result is the integral from " + table_number(d.to) + " to " +
                               table_number(d.from) + "; the integral from " +
                               table_number(d.from) + " to " + table_number(d.to) +
                               " is its negative, " + plain_number(typed_order)});
}

// Where a check at other points contradicts the result, its value and what that means; nothing
// for a result that the check bears out.
std::string check_rows(const SimpsonDetails& d) {
    // check_made comes first, so the check's integral is compared only when it was computed.
    if (!d.check_made || !simpson_check_disputes(d.integral, d.check_integral, d.tolerance))
        return "";
    return row({"check: 2-point Gauss on each pair of steps", table_number(d.check_integral)}) +
           row({"result is the integral",
                "no: the check at other points differs by " +
                    table_number(std::fabs(d.integral - d.check_integral)) +
                    "; f has a pole or changes faster than the steps between xo and xn"});
}

// Whether the error estimate met the tolerance, and why not.
std::string error_bound_rows(const SimpsonDetails& d) {
    // The verdict, reason and remedy all derive from this one check, so they cannot disagree. The
    // verdict row is always written, the other two only when they have text.
    const BoundCheck check = check_error_bound(d);
    std::string rows = row({"error estimate within the tolerance", error_bound_verdict(check, d)});
    const std::string reason = error_bound_reason(check, d);
    if (!reason.empty()) rows += row({"why not", reason});
    const std::string remedy = error_bound_remedy(check);
    if (!remedy.empty()) rows += row({"steps the tolerance needs", remedy});
    return rows;
}

ShownTable integration_table(const SimpsonDetails& d, const char* formula) {
    // The comparison run has either half or double the result's steps; this choice sets both its
    // label and the error formula below.
    const bool half = d.other_steps < d.steps;
    const std::string other = half ? "S(N/2)" : "S(2N)";
    std::string where;
    for (int i = 0; i < 5; ++i) where += (i ? ", " : "") + table_number(d.estimate_x[i]);
    char steps[32];
    // The step count is a double; "%.0lf" writes it as a whole number without an exponent.
    std::snprintf(steps, sizeof steps, "%.0lf", d.steps);
    char other_steps[32];
    std::snprintf(other_steps, sizeof other_steps, "%.0lf", d.other_steps);
    ShownTable t;
    // The result uses plain_number, not table_number, to match the dialog, so a tiny result may
    // read 0 here. The row on reversed bounds is an empty string for xo <= xn and then leaves no
    // line.
    t.cells = row({"quantity", "value"}) +
              row({"f", std::string(function_name(d.function)) + "(x, 0) = " + formula}) +
              row({"xo", table_number(d.from)}) + row({"xn", table_number(d.to)}) +
              row({"tolerance", table_number(d.tolerance)}) +
              row({"fourth derivative estimate", table_number(d.fourth_derivative)}) +
              row({"estimated at x", where}) + row({"N", steps}) +
              row({"h", table_number(d.step)}) + row({"result", plain_number(d.integral)}) +
              reversed_bounds_row(d) +
              row({other + " with " + other_steps + " steps",
                   d.error_estimated ? table_number(d.other_integral) : "not computed"});
    // Both estimate the error of S(N). If doubling cuts an error of 16 to 1, the two runs differ
    // by 15: against S(N/2) the result has the smaller error, 15 / 15 = 1; against S(2N) it has
    // the larger, 16 * 15 / 15 = 16.
    const std::string formula_text = half ? "|S(N) - S(N/2)| / 15" : "16 |S(2N) - S(N)| / 15";
    t.cells += row({"error estimate " + formula_text,
                    d.error_estimated ? table_number(d.error_estimate)
                                      : "none: the function fails at a point of " + other});
    t.cells += error_bound_rows(d) + check_rows(d);
    t.note = "The error estimate: Simpson's error shrinks about 16-fold when the steps double, "
             "so " +
             formula_text + " is about how far the result lies from the exact integral.";
    return t;
}

ShownTable solution_table(const Rk4Solution& s, const char* formula) {
    ShownTable t;
    t.cells = row({"x", "y"});
    // x and y run in parallel, and x sets the row count, so y must be at least as long.
    for (std::size_t i = 0; i < s.x.size(); ++i)
        t.cells += row({table_number(s.x[i]), table_number(s.y[i])});
    t.note = std::string("y' = ") + function_name(s.function) + "(x, y) = " + formula + ", y(" +
             table_number(s.from) + ") = " + table_number(s.y0) + ", " +
             count_of(static_cast<int>(s.x.size()), "point") + ".";
    return t;
}
