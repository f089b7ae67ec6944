// The degree chart drawn in the band under the Divided differences table: the rule that took
// the degree in one line, then one bar per order for the spread that the degree choice weighed,
// on a logarithmic scale numbered in powers of ten, the chosen order's bar in orange and marked
// "degree n", each bar with the spread written above it (a spread of 0, which the scale cannot
// show, is written at the foot of its column).
#pragma once

#include "methods/interpolation.h"
#include "platform/handles.h"

inline constexpr int degree_chart_height = 210;
inline constexpr colour degree_bar_colour = rgb(150, 170, 220);
inline constexpr colour chosen_bar_colour = rgb(200, 90, 0);

// The rule is wrapped to the band's width where it is wider.
void paint_degree_chart(context_handle dc, const rect& band, const InterpolationDetails& details);
// The client's width that shows the rule in one line.
int degree_rule_width(context_handle dc, const InterpolationDetails& details);
