// What the Show windows that draw a plot share: a frame in the client fitted around ranges of
// values, with light grid lines and round numbers along its left and bottom edges.
#pragma once

#include "platform/handles.h"

#include <vector>

inline constexpr int plot_char_width = 7; // of the default font's digits, for placing numbers
inline constexpr colour plot_grid = rgb(220, 220, 220);

// An interval of values.
struct Range {
    double low = 0, high = 0;
};

// The interval from low to high padded by a twentieth on each side, widened around a single
// value, and -1 .. 1 when there is none.
Range widened(double low, double high);
// The interval of the finite values, padded as widened when pad is set.
Range range_of(const std::vector<double>& values, bool pad);

// The plot's rectangle in the client and the ranges it shows.
struct Frame {
    int left, top, right, bottom;
    Range x, y;
    int px(double v) const { return pixel(left, right, (v - x.low) / (x.high - x.low)); }
    int py(double v) const { return pixel(bottom, top, (v - y.low) / (y.high - y.low)); }
    double value_x(int p) const { return x.low + (p - left) * (x.high - x.low) / (right - left); }
    double value_y(int p) const { return y.low + (bottom - p) * (y.high - y.low) / (bottom - top); }
    bool inside(int px_, int py_) const {
        return px_ >= left && px_ <= right && py_ >= top && py_ <= bottom;
    }
    static int pixel(int from, int to, double t);
};

// The margins around the plot in a client; the top one leaves room for the lines above it.
struct PlotMargins {
    int left = 80, right = 24, top = 28, bottom = 36;
};

Frame plot_frame(window_handle window, Range x, Range y, PlotMargins margins = {});

void plot_line(context_handle dc, int x0, int y0, int x1, int y1);
// Grid lines in the light pen and numbers at round values: below the frame for x, left of it
// for y.
void draw_x_numbers(context_handle dc, const Frame& f, pen_handle light);
void draw_y_numbers(context_handle dc, const Frame& f, pen_handle light);
// The frame's four edges, and the numbers with their grid first.
void draw_frame(context_handle dc, const Frame& f);
void draw_numbered_frame(context_handle dc, const Frame& f);
