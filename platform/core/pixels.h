// Pixel buffers and the layer's own drawing into them: every client area, dialog overlay and
// bitmap is one of these, and every line, pixel, fill and copy that the program draws is
// written here, so that each back end shows the same pixels and a test reads back exactly
// what was drawn. Only text comes from the back end (backend.h), which draws the glyphs into
// a buffer.
//
// A pixel is 0xAARRGGBB in one 32-bit word, rows top to bottom. Clients and bitmaps are opaque
// (AA = FF); a dialog's overlay starts transparent (0) and what is drawn on it is opaque.
#pragma once

#include "platform/handles.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform_core {

inline constexpr std::uint32_t opaque = 0xFF000000u;

struct pixel_buffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool alpha = false; // its pixels may be transparent (a dialog's overlay)

    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint32_t* row(int y) { return pixels.data() + std::size_t(y) * std::size_t(width); }
    const std::uint32_t* row(int y) const {
        return pixels.data() + std::size_t(y) * std::size_t(width);
    }
    std::uint32_t at(int x, int y) const { return row(y)[x]; }
};

// A buffer of width x height pixels (at least 0 x 0), every pixel word.
pixel_buffer make_buffer(int width, int height, std::uint32_t word);
// Sets every pixel to the opaque colour. A large buffer is written without reading it into the
// cache first: a maximised client is several megabytes, and the erase would otherwise take
// most of a repaint.
void erase(pixel_buffer& buffer, colour c);
// Fills the part of the rectangle inside the buffer with the opaque colour.
void fill(pixel_buffer& buffer, const rect& area, colour c);
// Sets the pixels inside the buffer to the opaque colour; those outside are left out.
void set_pixels(pixel_buffer& buffer, const pixel_position* pixels, std::size_t count, colour c);
// A line of a pen width pixels wide from (x0, y0) up to, not including, (x1, y1), clipped to the
// buffer without walking the part outside it.
void draw_line(pixel_buffer& buffer, int x0, int y0, int x1, int y1, int width, colour c);
// Copies the source block (sx, sy, source_width, source_height) stretched or shrunk to
// width x height at (x, y) of target, each target pixel taking the source pixel nearest to its
// centre; source pixels outside the source count as black. Target and source may be one buffer.
void copy_stretched(pixel_buffer& target, int x, int y, int width, int height,
                    const pixel_buffer& source, int sx, int sy, int source_width,
                    int source_height);
// The colour of a pixel, black outside the buffer.
colour pixel_colour(const pixel_buffer& buffer, int x, int y);

} // namespace platform_core
