// The layer's drawing into pixel buffers.
#include "platform/core/pixels.h"

#include "platform/core/line_raster.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform_core {

namespace {

// Draws a square of width by width pixels, each tested against the buffer. An odd pen is centred:
// width 3 covers x - 1 to x + 1. An even one leans right and down: width 2 covers x and x + 1.
void plot(pixel_buffer& buffer, int x, int y, std::uint32_t word, int width) {
    const int half = (width - 1) / 2;
    for (int py = y - half; py < y - half + width; ++py) {
        for (int px = x - half; px < x - half + width; ++px) {
            if (buffer.contains(px, py)) buffer.row(py)[px] = word;
        }
    }
}

// The pixels from..to - 1 of one row or column, clipped to [0, size).
void clipped_span(std::int64_t from, std::int64_t to, int size, std::int64_t& first,
                  std::int64_t& last) {
    // The end is left out in either direction: 5 to 2 covers 3 to 5, and -3 to 4 is clipped to 0
    // to 3. The two ends must differ, and a span wholly outside gives last < first.
    const std::int64_t step = to > from ? 1 : -1;
    first = std::max<std::int64_t>(std::min(from, to - step), 0);
    last = std::min<std::int64_t>(std::max(from, to - step), size - 1);
}

// A vertical or horizontal line of a one-pixel pen at a cost of one store a pixel: the same
// pixels as the general line. False for other lines.
bool straight_line(pixel_buffer& buffer, int x0, int y0, int x1, int y1, std::uint32_t word) {
    const bool vertical = x0 == x1, horizontal = y0 == y1;
    // Equal when the line is slanted (both false) or its ends coincide (both true); the general
    // line handles these.
    if (vertical == horizontal) return false;
    const int across = vertical ? x0 : y0;
    // True although nothing is drawn: the line lies wholly outside, and the general line has
    // nothing to add.
    if (across < 0 || across >= (vertical ? buffer.width : buffer.height)) return true;
    std::int64_t first = 0, last = -1;
    if (vertical)
        clipped_span(y0, y1, buffer.height, first, last);
    else
        clipped_span(x0, x1, buffer.width, first, last);
    for (std::int64_t i = first; i <= last; ++i) {
        if (vertical)
            buffer.row(int(i))[across] = word;
        else
            buffer.row(across)[i] = word;
    }
    return true;
}

} // namespace

pixel_buffer make_buffer(int width, int height, std::uint32_t word) {
    pixel_buffer buffer;
    buffer.width = std::max(0, width);
    buffer.height = std::max(0, height);
    // Multiplied as std::size_t, so that a large width and height do not overflow int.
    buffer.pixels.assign(std::size_t(buffer.width) * std::size_t(buffer.height), word);
    return buffer;
}

void erase(pixel_buffer& buffer, colour c) {
    const std::uint32_t word = opaque | c;
    std::uint32_t* p = buffer.pixels.data();
    const std::size_t n = buffer.pixels.size();
#if defined(__SSE2__)
    // From 1 MiB on, which is 262144 pixels or 512 x 512; smaller buffers take the plain fill
    // below.
    if (n * sizeof word >= (std::size_t(1) << 20)) {
        std::size_t i = 0;
        // The streaming store needs an address that is a multiple of 16, so up to three pixels are
        // written singly first; the loop after it writes the up to three left over.
        for (; i < n && (reinterpret_cast<std::uintptr_t>(p + i) & 15); ++i) p[i] = word;
        const __m128i four = _mm_set1_epi32(int(word));
        for (; i + 4 <= n; i += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(p + i), four);
        for (; i < n; ++i) p[i] = word;
        // Streaming stores are weakly ordered; the fence puts them before any store that follows.
        _mm_sfence();
        return;
    }
#endif
    std::fill(p, p + n, word);
}

void fill(pixel_buffer& buffer, const rect& area, colour c) {
    // The right and bottom edges are exclusive: left 2 and right 5 colour columns 2, 3 and 4.
    const int left = std::max(area.left, 0), right = std::min(area.right, buffer.width);
    const int top = std::max(area.top, 0), bottom = std::min(area.bottom, buffer.height);
    for (int y = top; y < bottom; ++y)
        std::fill(buffer.row(y) + left, buffer.row(y) + right, opaque | c);
}

void set_pixels(pixel_buffer& buffer, const pixel_position* pixels, std::size_t count, colour c) {
    const std::uint32_t word = opaque | c;
    for (std::size_t i = 0; i < count; ++i) {
        if (buffer.contains(pixels[i].x, pixels[i].y)) buffer.row(pixels[i].y)[pixels[i].x] = word;
    }
}

void draw_line(pixel_buffer& buffer, int x0, int y0, int x1, int y1, int width, colour c) {
    const std::uint32_t word = opaque | c;
    if (width == 1 && straight_line(buffer, x0, y0, x1, y1, word)) return;
    const int slack = width; // wide pens reach a little outside the target
    // The line is shifted by the slack into a field larger by it on every side, and plot shifts it
    // back. A pen 5 wide centred at x = -2 still reaches column 0; its centre is rastered at 3,
    // inside the field, and is not clipped away.
    raster_line(x0 + slack, y0 + slack, x1 + slack, y1 + slack, buffer.width + 2 * slack,
                buffer.height + 2 * slack,
                [&](int px, int py) { plot(buffer, px - slack, py - slack, word, width); });
}

void copy_stretched(pixel_buffer& target, int x, int y, int width, int height,
                    const pixel_buffer& source, int sx, int sy, int source_width,
                    int source_height) {
    // Also keeps the divisions below from dividing by zero.
    if (width <= 0 || height <= 0 || source_width <= 0 || source_height <= 0) return;
    // The block first: source and target may be the same buffer.
    pixel_buffer block = make_buffer(source_width, source_height, opaque);
    for (int j = 0; j < source_height; ++j) {
        for (int i = 0; i < source_width; ++i) {
            if (source.contains(sx + i, sy + j)) block.row(j)[i] = source.at(sx + i, sy + j);
        }
    }
    // Starts at the first row inside the target: with y = -3, j begins at 3, which lands on row 0.
    for (int j = std::max(0, -y); j < height && y + j < target.height; ++j) {
        // The row's centre, (j + 1/2) * source_height / height, in whole numbers. Stretching 2
        // rows to 4 takes rows 0, 0, 1, 1; shrinking 4 to 2 takes rows 1 and 3. The result stays
        // below source_height, and 64 bits hold the product.
        const int from_row =
            int((2 * std::int64_t(j) + 1) * source_height / (2 * std::int64_t(height)));
        std::uint32_t* to = target.row(y + j);
        for (int i = std::max(0, -x); i < width && x + i < target.width; ++i) {
            const int from_column =
                int((2 * std::int64_t(i) + 1) * source_width / (2 * std::int64_t(width)));
            to[x + i] = block.at(from_column, from_row);
        }
    }
}

// The AA byte is masked off, so a transparent overlay pixel (0) reads as black too.
colour pixel_colour(const pixel_buffer& buffer, int x, int y) {
    return buffer.contains(x, y) ? buffer.at(x, y) & 0xFFFFFFu : 0;
}

} // namespace platform_core
