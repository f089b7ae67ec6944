// Building a result formula from literal pieces and coefficient texts.
//
// The fits join up to three coefficients with "*x", "**" and blanks. The builder has room for
// any coefficients a formula can hold, so that a text too long for a function slot is noticed
// and refused rather than cut into something that no longer parses.
#pragma once

#include "methods/strip_zeros.h"

#include <cstddef>

struct FormulaBuilder {
    char text[1024] = "";
    std::size_t length = 0;  // characters of text
    bool unwritable = false; // a coefficient was infinite, not a number, or longer than a text
    int decimals = result_decimals; // of every coefficient
    int held = 0; // the most decimals that any coefficient appended holds (decimals_held)

    // Appends a literal piece of the formula.
    FormulaBuilder& put(const char* piece);
    // Appends a coefficient by the strip_zeros rule, with the builder's decimals.
    FormulaBuilder& number(NumberStyle style, double value);
};
