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
    // The value a pixel's step stands for first: a range near the largest doubles times a count
    // of pixels would pass them.
    double value_x(int p) const { return x.low + (p - left) * ((x.high - x.low) / (right - left)); }
    double value_y(int p) const {
        return y.low + (bottom - p) * ((y.high - y.low) / (bottom - top));
    }
    bool inside(int px_, int py_) const {
        return px_ >= left && px_ <= right && py_ >= top && py_ <= bottom;
    }
    rect edges() const { return {left, top, right, bottom}; }
    static int pixel(int from, int to, double t);
};

// The margins around the plot in a client; the top one leaves room for the lines above it.
struct PlotMargins {
    int left = 80, right = 24, top = 28, bottom = 36;
};

Frame plot_frame(window_handle window, Range x, Range y, PlotMargins margins = {});

// Where the numbers go beside the frame, for the font they are written in: a digit's width,
// half a line's height, the gap from the frame's edge, and the least room between two of them
// along x and along y.
struct PlotText {
    int char_width = plot_char_width;
    int half_height = 7;
    int gap = 8;
    int x_spacing = 70;
    int y_spacing = 40;
};

void plot_line(context_handle dc, int x0, int y0, int x1, int y1);
// A position in pixels as a coordinate of the client: rounded, and held within a million pixels
// so that any value, a huge one too, converts to an int.
int plot_pixel(double v);
// The line between two positions in pixels, each rounded by plot_pixel.
void plot_line_between(context_handle dc, double x0, double y0, double x1, double y1);
// A grid line in the light pen across the plot with the edges given, at column p (x) or row p
// (y), and where there is a text, a tick and the text: below the frame for x, left of it for y.
// The light pen stays selected where there is no text.
void draw_x_grid_line(context_handle dc, const rect& edges, int p, pen_handle light,
                      const char* text, PlotText t = {});
void draw_y_grid_line(context_handle dc, const rect& edges, int p, pen_handle light,
                      const char* text, PlotText t = {});
// Grid lines in the light pen and numbers at round values: below the frame for x, left of it
// for y.
void draw_x_numbers(context_handle dc, const Frame& f, pen_handle light, PlotText t = {});
void draw_y_numbers(context_handle dc, const Frame& f, pen_handle light, PlotText t = {});
// The frame's four edges, and the numbers with their grid first.
void draw_frame(context_handle dc, const rect& edges);
void draw_numbered_frame(context_handle dc, const Frame& f, PlotText t = {});
