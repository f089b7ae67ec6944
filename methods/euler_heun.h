// The problem of the last Runge-Kutta solution solved again with the same step h by two simpler
// methods, for comparison: Euler's, y += h f(x, y), and Heun's (the improved Euler method),
// y += h (f(x, y) + f(x + h, y + h f(x, y))) / 2. x goes on as the solution's does (x := h + x),
// for the same N steps. Nothing of this is written to the table file.
#pragma once

#include "methods/method_tables.h"
#include "methods/runge_kutta.h"

#include <string>
#include <vector>

struct CompanionCurve {
    std::vector<double> x, y; // the points from (xo, y(xo)) on
    bool complete;            // all N steps taken; else f has no value at failed_x
    double failed_x;
};

struct Companions {
    CompanionCurve euler, heun;
};

// Both methods for the solution's problem, with the function text formula (the one solved).
Companions euler_and_heun(const char* formula, const Rk4Solution& solution);

// A line for each method: "Euler: y(1) = 2.6769901, Euler - RK-4 = -0.0412917", its value at
// xn and its difference from RK-4's, or where it stopped; "(RK-4 stopped before xn)" instead
// of the difference where RK-4 did not reach xn.
std::vector<std::string> companions_lines(const Companions& companions,
                                          const Rk4Solution& solution);

// The points of the solution with both methods' values beside them: "x	y	Euler	Heun", a row
// per step; a value a method did not reach is left empty.
ShownTable companions_table(const Companions& companions, const Rk4Solution& solution);
