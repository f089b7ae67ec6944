// The texts that interpolation and the fits leave for their result dialogs.
//
// result_text is a formula of the program's own language: the result dialogs copy it into the
// current function's slot, and a graph window copies it into its slot after a dragged point was
// fitted again. newton_text and degree_text are only shown.
#pragma once

#include "base/fixed_text.h"

#include <cstddef>

// Room of the Newton form: 499 characters and the NUL.
inline constexpr std::size_t newton_text_capacity = 500;

// The interpolating polynomial in Newton's form, with juxtaposed factors; never parsed.
extern char newton_text[newton_text_capacity];
// The formula of the last interpolation or fit, at most 259 characters; empty after a refusal.
extern char result_text[text_capacity];
// The degree of the last interpolation, in decimal.
extern char degree_text[12];

// Empties the three texts.
void clear_result_texts();
