// The compiled program of each function slot, kept between evaluations and tied to the exact
// text it was compiled from.
//
// evaluate_function (evaluator.h) compares the slot's text with the kept one at every call and
// compiles it anew when they differ, so a changed text takes effect at the next evaluation
// without any notification. Compiling and running use fixed storage only.
#pragma once

#include "base/fixed_text.h"
#include "expr/formula_program.h"

#include <cstddef>

struct SlotProgram {
    char text[text_capacity] = {}; // the text the program was compiled from
    std::size_t key_length = 0;    // bytes of a slot compared with text: up to its NUL, at most 259
    FormulaProgram program;
};

// One per slot of function_slots.
extern SlotProgram slot_programs[2];
