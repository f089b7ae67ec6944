// Simpson's rule drawn in an area window when "Show parabolas" is on: the boundaries of M
// strips in light grey over the shading, over each pair of strips the parabola through its
// three samples, the pairs in two alternating colours, and a line at the top of the client that
// compares S(M) with the integration's result, on a box that covers no axis letter or number,
// broken in two where it does not fit the client's width (strip_line_place.h). "+" and "-" (and
// the system menu's "More strips" and "Fewer strips") double and halve M within the limits of
// simpson_strips.h.
//
// Everything follows the window's graph mapping, so a new scale or size keeps it on the curve;
// it is drawn in the paint, so the copy and the saved picture hold it.
#pragma once

#include "platform/handles.h"

#include <cstdint>

inline constexpr colour strip_boundary_colour = rgb(215, 215, 215);
inline constexpr colour parabola_colours[2] = {rgb(0, 128, 0), rgb(176, 0, 176)};
// The comparison line's box: white with a slate grey edge, readable on both backgrounds; its
// text starts line_inset pixels inside it (1.6 times that in the projector view), and the box
// line_left pixels from the client's left edge or from the letter "y".
inline constexpr colour line_box_colour = rgb(255, 255, 255);
inline constexpr colour line_edge_colour = rgb(96, 96, 112);
inline constexpr int line_inset = 3;
inline constexpr int line_left = 2;

// Draws the strips, the parabolas and the line of function k in the window's client (w x h at
// s pixels a unit), when the window's view asks for them.
void draw_simpson_parabolas(context_handle dc, window_handle window, std::int16_t k, int w, int h,
                            double s);

// "Show parabolas" switched: the count starts afresh when they are next shown.
void forget_strip_choice(window_handle window);

// "More strips" or "Fewer strips" for function k's area window: changes M and repaints while the
// parabolas are shown (else nothing happens); false for any other command.
bool strip_command(window_handle window, std::int16_t k, int command);
