// What the windows that show a graph draw alike: the axes with their letters, the curve of a
// function as single pixels, and the plus signs that mark points.
#pragma once

#include "graphs/graph_mapping.h"
#include "methods/data_points.h"
#include "platform/handles.h"

#include <cstdint>

inline constexpr colour curve_colour = rgb(0, 0, 255);
inline constexpr colour shading_colour = rgb(255, 0, 0);

// The colour of the entry marks on a background, and of a mark picked for dragging.
colour mark_colour(std::int16_t background);
colour highlight_colour(std::int16_t background);

// The axes through (w div 2, h div 2) with the context's pen, then "y" and "x" beside them.
void draw_axes(context_handle dc, int w, int h);

// Where draw_axes writes its letters in the context's present font: "y" first, then "x".
struct AxisLetterBoxes {
    rect y, x;
};
AxisLetterBoxes axis_letter_boxes(context_handle dc, int w, int h);

// The width of the curves: 1, or 3 in the projector view.
int curve_width();

// The curve of function k at s pixels per unit and q samples per pixel column: one pixel per
// sample whose row lies within reach of the client (|py| < h), or in the projector view the
// samples joined by a line 3 pixels wide, broken where a sample draws nothing. Shows the
// hourglass meanwhile.
void draw_curve(context_handle dc, std::int16_t k, int w, int h, double s, double q);
// The same pixels in colour c, without the hourglass.
void draw_curve_pixels(context_handle dc, std::int16_t k, int w, int h, double s, double q,
                       colour c);

// A plus sign of five pixels centred on p.
void draw_plus(context_handle dc, PixelPoint p, colour c);

// Marks points 0 .. last of a saved set at s pixels per unit.
void draw_marks(context_handle dc, const EntryPoints& points, int w, int h, double s, colour c);
