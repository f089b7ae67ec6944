// How the error of Simpson's rule falls as its steps double, for the last integration: for
// M = 2, 4, 8, ... the rule's result S(M), the estimate of its error from the rule with twice
// the steps, and the error bound that chose the integration's N, evaluated for M steps.
//
// Each S(M) is computed by the integration's own rule (simpson.h), for the function's text as
// it was integrated, so a function changed since does not change the table.
#pragma once

#include "methods/method_tables.h"
#include "methods/simpson.h"

#include <vector>

// The largest M of the table: the counts go up to 4N, and never past this one.
inline constexpr double most_tabled_steps = 4194304; // 2^22

struct StepErrorRow {
    double m;        // M, a power of two
    double h;        // (xn - xo) / M
    bool computed;   // false when the function has no value at a sample of S(M)
    double s;        // S(M)
    bool estimated;  // S(M) and S(2M) were both computed
    double estimate; // 16 |S(2M) - S(M)| / 15
    double bound;    // |(xn - xo)^5 D / (180 M^4)|, D the integration's fourth-derivative estimate
};

struct StepErrors {
    double steps;     // the integration's N
    double tolerance; // its error bound
    std::vector<StepErrorRow> rows;
    // The guide of slope -4 on the log-log plot passes through (guide_m, guide_error): the
    // estimate of the row nearest N that has one above 0; guided is false when none has.
    bool guided;
    double guide_m, guide_error;
};

// The table of the integration that details describe, of the function text formula.
StepErrors error_against_steps(const SimpsonDetails& details, const char* formula);

// The guide's value at m: guide_error (guide_m / m)^4.
double guide_at(const StepErrors& errors, double m);

// "M	h	S(M)	estimate	bound", one row per M.
ShownTable step_error_table(const StepErrors& errors);
