// The Newton terms of a graph window whose function was derived by interpolation: the partial
// sums P_0 .. P_k of its Newton form across the span of its entry points, in orange from faint
// (P_0) to strong (P_k), under the window's own blue curve, which is the whole polynomial; and
// the legend "degree k of n: P_k(x) = ..." at the client's bottom left.
#pragma once

#include "methods/data_points.h"
#include "platform/handles.h"

// The partial sums' colours: P_j of P_0 .. P_k, faint to strong.
inline constexpr colour newton_faint = rgb(255, 176, 96);
inline constexpr colour newton_strong = rgb(190, 70, 0);
colour newton_term_colour(int j, int k);

// Draws P_0 .. P_order of the interpolation of the points at s pixels per unit; order is held
// within 0 .. the degree. Draws nothing when the interpolation refuses the points.
void draw_newton_terms(context_handle dc, const EntryPoints& points, int w, int h, double s,
                       int order);
// The legend of the same partial sum, written over everything else.
void draw_newton_legend(context_handle dc, const EntryPoints& points, int h, int order);

// The order after one step up (+1) or down (-1), held within 0 .. the degree.
int step_newton_order(const EntryPoints& points, int order, int step);
