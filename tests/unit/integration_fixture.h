// An integration of f1 for the tests of what reports on it, with what it used and found.
#pragma once

#include "methods/simpson.h"

#include "function_fixture.h"

#include <gtest/gtest.h>

// f1 := formula, integrated from `from` to `to` within tol; the integration must succeed.
inline SimpsonDetails integrated(const char* formula, double from, double to, double tol) {
    define_f1(formula);
    SimpsonDetails d{};
    EXPECT_EQ(integrate_simpson(0, from, to, tol, &d).status, SimpsonStatus::integrated);
    return d;
}
