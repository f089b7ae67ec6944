// Euler's and Heun's steps over the Runge-Kutta solution's grid, and the line comparing them.
#include "methods/euler_heun.h"

#include "expr/evaluator_snapshot.h"
#include "expr/formula_program.h"

#include <algorithm>

namespace {

// One step from (x, y) into y; false when f has no value where the method evaluates it.
using Step = bool (*)(FormulaProgram& f, double x, double h, double& y);

// y is written only after f has given a value, so a failed step leaves the last point reached.
bool euler_step(FormulaProgram& f, double x, double h, double& y) {
    const Evaluation k1 = run_formula_at(f, x, y);
    if (k1.code != 0) return false;
    y = y + h * k1.value;
    return true;
}

// The slope at the start predicts the end point, and the mean of both slopes makes the step. For f
// = x + y from (0, 1) with h = 0.1: k1 = 1, k2 = f(0.1, 1.1) = 1.2, y = 1 + 0.1 * 2.2 / 2 = 1.11,
// where Euler's step gives 1.1.
bool heun_step(FormulaProgram& f, double x, double h, double& y) {
    const Evaluation k1 = run_formula_at(f, x, y);
    if (k1.code != 0) return false;
    const Evaluation k2 = run_formula_at(f, x + h, y + h * k1.value);
    if (k2.code != 0) return false;
    y = y + h * (k1.value + k2.value) / 2;
    return true;
}

CompanionCurve solve(FormulaProgram& f, const Rk4Solution& s, Step step) {
    CompanionCurve c{{}, {}, false, 0};
    double x = s.from, y = s.y0;
    const long steps = static_cast<long>(s.steps);
    // The point is stored before the end test, so N steps give N + 1 points and no step is tried
    // from the last one. After a failed step the points already stored stay in the curve.
    for (long n = 0;; ++n) {
        c.x.push_back(x);
        c.y.push_back(y);
        if (n == steps) break;
        if (!step(f, x, s.step, y)) {
            c.failed_x = x;
            return c;
        }
        // Adding h repeatedly, as the solution does, gives the same rounding as its grid;
        // computing from + n h could differ in the last digits, and companions_table shows one x
        // for all the methods.
        x = s.step + x;
    }
    c.complete = true;
    return c;
}

std::string said(const char* name, const CompanionCurve& c, const Rk4Solution& s) {
    const std::string at = "y(" + table_number(s.to) + ")";
    if (!c.complete)
        return std::string(name) + ": stopped at x = " + table_number(c.failed_x) +
               ", where f has no value";
    const std::string line = std::string(name) + ": " + at + " = " + table_number(c.y.back());
    // A full solution has N + 1 points, 5 for N = 4. With fewer, s.y.back() belongs to an earlier
    // x and must not be subtracted from the value at xn.
    if (s.x.size() != static_cast<std::size_t>(s.steps) + 1)
        return line + " (RK-4 stopped before xn)";
    return line + ", " + name + " - RK-4 = " + table_number(c.y.back() - s.y.back());
}

} // namespace

Companions euler_and_heun(const char* formula, const Rk4Solution& s) {
    EvaluatorSnapshot kept;
    static FormulaProgram program;
    // Compiled once for both methods, which run the same program one after the other.
    compile_formula(formula, program);
    return {solve(program, s, euler_step), solve(program, s, heun_step)};
}

std::vector<std::string> companions_lines(const Companions& c, const Rk4Solution& s) {
    return {said("Euler", c.euler, s), said("Heun", c.heun, s)};
}

ShownTable companions_table(const Companions& c, const Rk4Solution& s) {
    const auto cell = [](const std::vector<double>& v, std::size_t i) {
        return i < v.size() ? table_number(v[i]) : std::string();
    };
    // The longest of the three curves sets the row count, so a method that went further than RK-4
    // still shows its points.
    const std::size_t rows = std::max({s.x.size(), c.euler.x.size(), c.heun.x.size()});
    ShownTable t;
    t.cells = table_row({"x", "y", "Euler", "Heun"});
    for (std::size_t i = 0; i < rows; ++i) {
        // x comes from the first curve that reaches row i. If neither of the first two does,
        // Heun's must, because rows is the largest of the three sizes.
        const std::vector<double>& x = i < s.x.size() ? s.x : i < c.euler.x.size() ? c.euler.x
                                                                                  : c.heun.x;
        t.cells += table_row({table_number(x[i]), cell(s.y, i), cell(c.euler.y, i),
                              cell(c.heun.y, i)});
    }
    return t;
}
