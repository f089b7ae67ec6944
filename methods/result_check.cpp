// The check of result formulas at their points, and the search for a text that passes it.
#include "methods/result_check.h"

#include "expr/evaluator_snapshot.h"
#include "expr/formula_program.h"
#include "methods/result_texts.h"
#include "methods/strip_zeros.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Evaluates candidate formula texts at the data points and puts the first one that stays within
// the tolerance into result_text. This record holds how the latest search went: the first text,
// the closest or accepted one, and what stopped the others. Each search clears it before trying
// anything, and check_refusal reads it afterwards to choose a reason, so it must be asked before
// another search or a reset.
ResultCheck last_result_check;

PointMiss largest_miss(const char* formula, const double* x, const double* wanted, int n) {
    EvaluatorSnapshot kept;
    static FormulaProgram program;
    compile_formula(formula, program);
    // With no points the miss stays 0, which passes the tolerance.
    PointMiss m{true, 0.0, n > 0 ? x[0] : 0.0, 0};
    for (int i = 0; i < n; ++i) {
        const Evaluation f = run_formula_at(program, x[i], 0.0);
        if (f.code != 0) return {false, NAN, x[i], f.code};
        const double miss = std::fabs(f.value - wanted[i]);
        // A NaN compares false with everything, so the test below would pass over it and the
        // formula would seem to fit.
        if (std::isnan(miss)) return {true, NAN, x[i], 0};
        if (miss > m.miss) {
            m.miss = miss;
            m.x = x[i];
        }
    }
    return m;
}

double miss_tolerance(const double* y, int n) {
    double low = INFINITY, high = -INFINITY, largest = 0.0;
    for (int i = 0; i < n; ++i) {
        low = std::min(low, y[i]);
        high = std::max(high, y[i]);
        largest = std::max(largest, std::fabs(y[i]));
    }
    const double range = high - low;
    // For y from 2 to 12 this allows 1e-5 + 1e-9; for every y equal to 5 it allows 5e-9 + 1e-9.
    // The last term keeps the tolerance above zero when every y is 0.
    return (range > 0.0 ? 1e-6 * range : 1e-9 * largest) + 1e-9;
}

bool far_from_zero(const double* x, int n) {
    if (n < 1) return false;
    double low = x[0], high = x[0], nearest = std::fabs(x[0]);
    for (int i = 1; i < n; ++i) {
        low = std::min(low, x[i]);
        high = std::max(high, x[i]);
        nearest = std::min(nearest, std::fabs(x[i]));
    }
    // x from 100 to 103 gives 100 > 3, true; x values -1, 2 and 5 give 1 > 6, false. A single
    // point has no spread, so it counts as far unless its x is 0.
    return nearest > high - low;
}

void forget_result_check() {
    last_result_check = ResultCheck{};
}

bool result_checked() {
    return last_result_check.first.checked || last_result_check.best.checked;
}

CheckRefusal check_refusal(const double* x, int n) {
    const ResultCheck& r = last_result_check;
    // The distance from zero counts only when some text missed or was too long; it does not
    // explain a result that could not be written at all.
    if ((r.missed || r.too_long) && far_from_zero(x, n)) return CheckRefusal::far_from_zero;
    if (r.missed) return CheckRefusal::missed;
    if (r.too_long) return CheckRefusal::too_long;
    return CheckRefusal::unwritable;
}

namespace {

bool passes(const PointMiss& m, double tolerance) {
    return m.evaluated && m.miss <= tolerance; // a NaN miss never passes
}

// The nearer of two misses: an evaluated one before a failing one, then the smaller.
bool closer(const PointMiss& a, const CheckedText& than) {
    if (!than.checked) return true;
    if (a.evaluated != than.miss.evaluated) return a.evaluated;
    // The second half lets a number replace a NaN, which the plain comparison would refuse. Equal
    // misses keep the earlier text.
    return a.miss < than.miss.miss || (std::isnan(than.miss.miss) && !std::isnan(a.miss));
}

void keep(CheckedText& into, const char* text, const PointMiss& m, int decimals, bool stable) {
    into.checked = true;
    copy_text(into.text, text);
    into.miss = m;
    into.decimals = decimals;
    into.stable = stable;
}

} // namespace

bool offer_checked_text(const FormulaWriting* writings, int count, const double* x,
                        const double* wanted, const double* y, int n) {
    ResultCheck& r = last_result_check;
    r = ResultCheck{};
    r.tolerance = miss_tolerance(y, n);
    for (int k = 0; k < count; ++k) {
        const FormulaWriting& w = writings[k];
        const int most = std::clamp(w.most_decimals, result_decimals, most_decimals);
        // Starts empty for each writing, so repeats are recognised only between successive decimal
        // counts of the same writing.
        char previous[text_capacity] = "";
        for (int d = result_decimals; d <= most; ++d) {
            char text[text_capacity];
            const Writing written = w.write(d, text);
            if (written == Writing::unwritable) break; // more decimals only lengthen it
            if (written == Writing::too_long) {
                r.too_long = true;
                continue;
            }
            // The same text would give the same miss, so it is not compiled and evaluated again.
            if (std::strcmp(text, previous) == 0) continue;
            copy_text(previous, text);
            const PointMiss m = largest_miss(text, x, wanted, n);
            // Stays unchecked when the first writing has no text that fits at this number of
            // decimals; a later text does not take its place.
            if (k == 0 && d == result_decimals) keep(r.first, text, m, d, w.stable);
            if (closer(m, r.best)) keep(r.best, text, m, d, w.stable);
            if (passes(m, r.tolerance)) {
                keep(r.best, text, m, d, w.stable);
                r.passed = true;
                copy_text(result_text, text);
                return true;
            }
            // Also set when the formula failed to evaluate at a point, not only when its value was
            // too far off.
            r.missed = true;
        }
    }
    // Clears what an earlier run may have left, so that a refused result cannot be taken for a
    // formula.
    result_text[0] = '\0';
    return false;
}
