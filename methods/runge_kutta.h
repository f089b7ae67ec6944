// The initial value problem y' = f(x, y), y(xo) = y0, by the classical fourth-order
// Runge-Kutta method, written as a text table to eqdif.txt.
//
// The step is fixed in advance from the tolerance: N steps with h^4 |xn - xo| within it. Each
// row shows a point (xn, yn) and the four increments of the step that leaves it. The file has
// CR LF line ends, so that every text editor shows its lines. The table goes into a temporary
// file beside eqdif.txt, which is then renamed over it: a table that cannot be finished never
// costs the earlier one, and a link or pipe of that name is replaced, never written through or
// waited on.
#pragma once

#include "base/fixed_text.h"
#include "methods/method_message.h"
#include "methods/rk4_rows.h"

#include <cstdint>
#include <vector>

// The table's file, by its bare name in the current directory.
inline constexpr char eqdif_file_name[] = "eqdif.txt";

// The most steps one table holds: 50001 rows, about 4 MB, written within about a second for a
// formula such as sin(x)*y**2+3*x-1/(x+2) (four evaluations a row).
inline constexpr double rk4_step_limit = 50000;

enum class Rk4Status {
    written,      // the whole table is in the file: open it in the editor
    stopped,      // an evaluation failed after `rows` rows: show EvalError, then open the file
    refused,      // the step count is beyond the limit: message; the file is left as it was
    not_created,  // the file cannot be created or put in place (a folder of that name): message
                  // with the reason; no table, no editor, an earlier file left as it was
    write_failed, // writing the file failed: message with the reason; no editor, an earlier
                  // table left as it was
};

struct Rk4Outcome {
    Rk4Status status;
    double steps;                    // N, once computed
    int rows;                        // rows written to the file
    std::int16_t eval_error;         // the evaluation's code when stopped
    char message[2 * text_capacity]; // when refused, not_created or write_failed
    const char* caption;             // the message's caption
};

// The rows that a solution wrote, with what it was solved for: each row's point (xn, yn) and
// the increments k1 .. k4 of the step that leaves it, the numbers the file was written from.
struct Rk4Solution {
    std::int16_t function; // k
    double y0, from, to, tolerance;
    double steps;             // N
    double step;              // h, as the steps used it
    std::vector<double> x;    // xn of each row written
    std::vector<double> y;    // yn of each row written
    std::vector<Rk4Step> k;   // k1 .. k4 of each row written
};

// Where increment j of a step is evaluated (0 for k1 .. 3 for k4), given the increments before
// it in s: (x, y), (x + h/2, y + k1/2), (x + h/2, y + k2/2) and (x + h, y + k3). The steps of
// solve_rk4 take their points from here, and so does whatever shows a step.
struct Rk4Stage {
    double x, y;
};
inline Rk4Stage rk4_stage(int j, double x, double y, double h, const Rk4Step& s) {
    switch (j) {
    case 0: return {x, y};
    case 1: return {x + h / 2, y + s.k1 / 2};
    case 2: return {x + h / 2, y + s.k2 / 2};
    default: return {x + h, y + s.k3};
    }
}

// The refusal of a solution from `from` to `to` within tol whose step count is beyond
// rk4_step_limit: the message that solve_rk4 gives it, or null when solve_rk4 takes the
// solution. A dialog asks first, to keep its fields open for a shorter interval.
const MethodMessage* rk4_step_refusal(double from, double to, double tol);

// Solves from `from` to `to` (they differ) within tol (above 0) for function k, and writes the
// table to path (eqdif.txt in the program). When solution is given, a run that wrote its table
// (whole, or cut short by an evaluation error) fills it with the rows' points.
Rk4Outcome solve_rk4(std::int16_t k, double y0, double from, double to, double tol,
                     const char* path = eqdif_file_name, Rk4Solution* solution = nullptr);

// The same steps and points without the table's file: a solution rebuilt from its inputs (a
// lesson's last run) gets the numbers solve_rk4 gave it and leaves eqdif.txt alone. The status
// is written, stopped (with eval_error and the rows up to the failure) or refused.
Rk4Outcome solve_rk4_points(std::int16_t k, double y0, double from, double to, double tol,
                            Rk4Solution& solution);
