// The texts of the Show windows: each last run written as a table of tab-separated cells with
// one header row, and the lines shown below it.
//
// Numbers follow the result formulas' rule (strip_zeros of "%.10lf"); a value that this rule
// would write as 0 although it is not 0 (a tolerance of 1e-12, a tiny error estimate) is
// written with ten significant digits instead, so that no column hides a value.
#pragma once

#include "methods/fit_comparison.h"
#include "methods/interpolation.h"
#include "methods/runge_kutta.h"
#include "methods/simpson.h"

#include <cstdint>
#include <initializer_list>
#include <string>

struct ShownTable {
    std::string cells; // rows separated by '\n', cells by '\t'; the first row is the header
    std::string note;  // the lines below the table
};

// A number by the rule above.
std::string table_number(double value);
// One row of a table: the cells separated by tabs, ended by '\n'.
std::string table_row(std::initializer_list<std::string> cells);

// "model	formula	measure	SSE	R2	chosen", one row per model.
ShownTable fit_comparison_table(const FitComparison& comparison);
// A model's SSE and R2 cells of that table: the numbers, or why there are none.
std::string fit_sse_text(const ComparedModel& model);
std::string fit_r2_text(const ComparedModel& model);
// "x	y	order 1	...", one row per point, then the spread of each order and the chosen one;
// below it the Newton form and the simplified polynomial.
ShownTable divided_differences_table(const InterpolationDetails& details, std::int16_t function);
// "quantity	value": what the integration used and found, with what the error estimate means,
// whether it met the tolerance and why not, and, with xn < xo, which integral the result is.
// N and the result are written exactly as the integration dialog writes them.
ShownTable integration_table(const SimpsonDetails& details, const char* formula);
// "x	y": the points (xn, yn) of the solution's rows.
ShownTable solution_table(const Rk4Solution& solution, const char* formula);

// "f1" or "f2".
const char* function_name(std::int16_t function);
