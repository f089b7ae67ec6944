// One step of the last Runge-Kutta solution taken apart: the four points where the step
// evaluated f, the slope it found at each (its increment divided by h), the weighted step to the
// next point, and a view that shows them.
//
// Every number is the solution's own: the increments are those the table's row was written
// from, and the points are where the solver evaluated them (rk4_stage), so nothing is computed
// a second time.
#pragma once

#include "methods/method_tables.h"
#include "methods/runge_kutta.h"

#include <cstddef>
#include <string>

struct SlopePoint {
    double x, y;  // where the increment was evaluated
    double slope; // f there: the increment divided by h
};

struct StepAnatomy {
    std::size_t step;              // i: the row of the table that the step leaves
    SlopePoint k[4];               // k1 .. k4
    double next_x, next_y;         // (x_(i+1), y_(i+1)), the next row's point
    double x_low, x_high;          // the view across: [x_i, x_(i+1)] is its middle half
    double y_low, y_high;          // the view upwards: the points lie in its middle half
};

// How many steps the solution holds whole: every row but the last, which has no next point.
std::size_t anatomy_steps(const Rk4Solution& solution);

// Step i (below anatomy_steps).
StepAnatomy step_anatomy(const Rk4Solution& solution, std::size_t i);

// "step 12 of 564: x = 1.2, y = 2.0417, k1 = ..., k2 = ..., k3 = ..., k4 = ...": the row's
// numbers as the table writes them, trailing zeros left out.
std::string step_anatomy_line(const Rk4Solution& solution, std::size_t i);

// The row as the table writes it, with the table's column names: "n	xn	yn	k1	k2	k3	k4".
ShownTable step_anatomy_table(const Rk4Solution& solution, std::size_t i);
