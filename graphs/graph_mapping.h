// The mapping between graph coordinates and client pixels that every graph window shares.
//
// The graph's origin lies at the client's centre, x grows to the right and y upwards, and one
// graph unit is s pixels on both axes. The two directions are not exact inverses: graph_to_pixel
// truncates s·x and uses the integer halves of the client, pixel_to_graph uses the exact halves
// and keeps the fraction, so that in an odd-sized client a drawn pixel and the read-out at that
// pixel differ by up to half a pixel.
#pragma once

// A client pixel.
struct PixelPoint {
    int x;
    int y;
};

// A point of the graph.
struct GraphPoint {
    double x;
    double y;
};

// Pixel coordinates are held within this distance of the client's centre: far outside any
// client, far inside the range of int, so that huge values of s·x draw nothing instead of
// overflowing. A value that is not a number counts as far away.
inline constexpr int pixel_limit = 1 << 24;

// trunc(v), held within ±pixel_limit. The conversion to int truncates by itself, and as the
// limit is a whole number, v is within it exactly when trunc(v) is; NaN goes to +pixel_limit.
inline int truncated_pixels(double v) {
    if (v < pixel_limit && v > -pixel_limit) return int(v);
    return v < 0 ? -pixel_limit : pixel_limit;
}

// (trunc(s·x) + w div 2, h div 2 - trunc(s·y)), each truncation held within ±pixel_limit.
// Inline: a repaint maps every sample through it on the interface thread.
inline PixelPoint graph_to_pixel(double x, double y, int w, int h, double s) {
    return {truncated_pixels(s * x) + w / 2, h / 2 - truncated_pixels(s * y)};
}

// ((mx - w/2) / s, (h/2 - my) / s) with the exact halves, unrounded.
GraphPoint pixel_to_graph(int mx, int my, int w, int h, double s);

// The curve's row test: a value is drawn only where |py| < h.
inline bool row_in_reach(int py, int h) {
    return py < h && -py < h;
}
