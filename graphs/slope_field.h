// Short segments in a plot of fitted ranges: the slope field of a differential equation on a
// grid of the plot, and the clipping of any segment to the plot's rectangle.
//
// A plot shows the ranges x_low .. x_high across and y_low .. y_high upwards in the pixel
// rectangle left .. right, top .. bottom. Its pixels per unit differ between the two axes, so a
// slope m of the graph is drawn with the pixel slope m times their ratio.
#pragma once

#include <functional>
#include <vector>

struct PlotBox {
    double left, top, right, bottom;       // pixels, top < bottom
    double x_low, x_high, y_low, y_high;   // the graph's ranges, low < high
    double px(double x) const { return left + (x - x_low) * (right - left) / (x_high - x_low); }
    double py(double y) const { return bottom - (y - y_low) * (bottom - top) / (y_high - y_low); }
    double value_x(double p) const { return x_low + (p - left) * (x_high - x_low) / (right - left); }
    double value_y(double p) const { return y_low + (bottom - p) * (y_high - y_low) / (bottom - top); }
};

// A segment between two pixel positions.
struct PixelSegment {
    double x0, y0, x1, y1;
};

// Cuts the segment to the box's rectangle; false when no part of it lies inside (or it is not
// made of finite numbers).
bool clip_to_box(const PlotBox& box, PixelSegment& segment);

// The segment of `length` pixels whose middle is the graph point (x, y) and whose graph slope is
// m, in pixels of the box; from left to right.
PixelSegment slope_segment(const PlotBox& box, double x, double y, double m, double length);

// The slope f(x, y) at a graph point into slope; false where it has none.
using SlopeAt = std::function<bool(double x, double y, double& slope)>;

// The slope field: the plot cut into square-ish cells about `spacing` pixels wide and high, and
// in the middle of each the segment of `length` pixels with the slope there, clipped to the
// box. Cells where the slope has no value, or no finite one, get none.
std::vector<PixelSegment> slope_field(const PlotBox& box, double spacing, double length,
                                      const SlopeAt& slope);
