// The rule with 2, 4, 8, ... steps, the estimates of their errors and their bounds.
#include "methods/error_against_steps.h"

#include "expr/evaluator_snapshot.h"
#include "expr/formula_program.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The largest power of two within 4N and the table's limit.
double largest_m(double steps) {
    // With N = 10 the limit is 40, so m runs 2, 4, 8, 16, 32 and stops because 64 is past it. The
    // result is never below 2, however small N is.
    const double most = std::min(4 * steps, most_tabled_steps);
    double m = 2;
    while (m * 2 <= most) m *= 2;
    return m;
}

// The row whose M lies nearest N on the log scale, among those with an estimate above 0.
void place_guide(StepErrors& e) {
    e.guided = false;
    double nearest = INFINITY;
    for (const StepErrorRow& r : e.rows) {
        // The logarithm compares ratios, not differences: for N = 12, M = 16 (ratio 1.33) is
        // nearer than M = 8 (ratio 1.5).
        const double distance = std::fabs(std::log(r.m / e.steps));
        // With >= an equally distant later row does not replace the earlier one, so a tie goes to
        // the smaller M.
        if (!r.estimated || !(r.estimate > 0) || distance >= nearest) continue;
        nearest = distance;
        e.guided = true;
        e.guide_m = r.m;
        e.guide_error = r.estimate;
    }
}

std::string count_text(double m) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", m);
    return text;
}

} // namespace

StepErrors error_against_steps(const SimpsonDetails& d, const char* formula) {
    EvaluatorSnapshot kept;
    // Static, so calls share one program and must not overlap; each call compiles its own formula
    // into it before running it.
    static FormulaProgram program;
    compile_formula(formula, program);
    StepErrors e{d.steps, d.tolerance, {}, false, 0, 0};
    const double last = largest_m(d.steps);
    // next carries S(2M) over to the following row, so no sum is computed twice. With last = 32
    // the rule runs for 2, 4, ..., 64, the final one serving only the estimate of row 32.
    StepErrorRow next{};
    next.m = 2;
    next.computed = simpson_rule_of_text(program, d.from, d.to, 2, next.s);
    for (double m = 2; m <= last; m *= 2) {
        StepErrorRow r = next;
        r.h = (d.to - d.from) / m;
        r.bound = simpson_error_bound(d.from, d.to, d.fourth_derivative, m);
        next = {};
        next.m = 2 * m;
        next.computed = simpson_rule_of_text(program, d.from, d.to, 2 * m, next.s);
        r.estimated = r.computed && next.computed;
        if (r.estimated) r.estimate = simpson_error_estimate(r.s, next.s, false);
        e.rows.push_back(r);
    }
    place_guide(e);
    return e;
}

double guide_at(const StepErrors& e, double m) {
    // Doubling m divides the value by 16. Without a guided row both guide fields are 0 and so is
    // the result, so callers should look at guided first.
    return e.guide_error * std::pow(e.guide_m / m, 4.0);
}

ShownTable step_error_table(const StepErrors& e) {
    ShownTable t;
    t.cells = table_row({"M", "h", "S(M)", "estimate", "bound"});
    for (const StepErrorRow& r : e.rows)
        t.cells += table_row({count_text(r.m), table_number(r.h),
                              r.computed ? table_number(r.s) : "not computed",
                              r.estimated ? table_number(r.estimate) : "none",
                              table_number(r.bound)});
    return t;
}
