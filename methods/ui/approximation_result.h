// Dialog 312, Approximation: the fitted model and its formula, and the dispatch of an
// approximation to the fit that ApproxKind names or to the choice of the best-looking model.
#pragma once

#include "platform/messages.h"

// Approximates the n points of the work table as ApproxKind asks: 0 the models the points most
// look like (their messages first, then one dialog 312 per chosen model), 1 .. 5 one model.
void approximate_points(int n);

// Fits the model that ApproxKind names to the n points and shows the result in dialog 312,
// owned by the active window; a refusal shows its message instead. While a dragged point is
// being derived again (rederive_quietly), nothing is shown.
void fit_and_show(int n);

// The procedure of dialog 312. OK makes the formula the current function.
std::int32_t PROCDLGAJUSTERESP(window_handle dialog, std::uint32_t message, std::uint16_t word,
                               std::int32_t long_param);
