// A Runge-Kutta solution of f1 for the tests of what shows it, its table written to a file of
// its own and read back.
#pragma once

#include "methods/runge_kutta.h"

#include "function_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

// Solves y' = formula from `from` to `to` with y(from) = y0 within tol; the table's text goes
// to table when given.
inline Rk4Solution solved(const char* formula, double y0, double from, double to, double tol,
                          std::string* table = nullptr) {
    define_f1(formula);
    Rk4Solution s;
    char path[] = "/tmp/quadrivex-solution-XXXXXX";
    const int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    close(fd);
    solve_rk4(0, y0, from, to, tol, path, &s);
    if (table) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        *table = text.str();
    }
    std::remove(path);
    return s;
}
