// What a graph or area window draws besides the design's picture when the user asks for it in
// its system menu: light grid lines and numbered ticks at round values along both axes, and,
// in a graph window, the other function's curve in a colour of its own with a small legend.
//
// The grid goes under everything; the ticks and numbers go over the axes and under the curve,
// the marks and the area lines; the other curve goes under this window's own curve, so that
// every pixel the design draws stays as it is.
#pragma once

#include "platform/handles.h"

#include <cstdint>
#include <vector>

// Ticks at least this many pixels apart (1.6 times as many in the projector view, whose
// numbers are that much larger).
inline constexpr double tick_spacing = 50.0;

inline constexpr colour other_curve_colour = rgb(0, 128, 0);

// The colour of the grid lines on a background (graph_background's value).
colour grid_colour(std::int16_t background);

// Vertical and horizontal grid lines through every tick of the client at s pixels per unit.
void draw_grid(context_handle dc, int w, int h, double s, std::int16_t background);

// Tick marks across both axes and their numbers: below the x axis, left of the y axis; the
// origin's 0 once, below and left of it. A number that would leave the client or cover an
// axis letter is left out.
void draw_axis_numbers(context_handle dc, int w, int h, double s);
// Where draw_axis_numbers writes its numbers, each one's box.
std::vector<rect> axis_number_boxes(context_handle dc, int w, int h, double s);

// Function k's curve in the other function's colour, sampled like the window's own curve.
void draw_other_curve(context_handle dc, std::int16_t k, int w, int h, double s, double q);

// "f1" and "f2" in the top left corner, each in the colour of its curve in the window of
// function k; a function with no text reads "f1 not defined" or "f2 not defined" there, as it
// draws no curve.
void draw_curve_legend(context_handle dc, std::int16_t k);
