// A paint recorded call by call, for saving a window's picture as a vector drawing: the erase,
// each fill, line, run of pixels and text, in the order drawn, with the geometry that covers
// the pixels the raster drawing wrote. The back end turns a recording into its vector format
// (backend.h, encode_svg).
#pragma once

#include "platform/handles.h"

#include <string>
#include <vector>

namespace platform_core {

// The font of a text: the layer's default font, or the desktop's family at a pixel height.
struct text_font {
    bool desktop = false; // false: the default font of drawing contexts and dialogs
    int pixel_height = 12;
    bool bold = false;
    friend bool operator==(const text_font&, const text_font&) = default;
};

enum class paint_kind { fill, line, squares, text };

struct paint_step {
    paint_kind kind = paint_kind::fill;
    colour c = 0;
    // fill: the rectangle (not clipped); text: its clip, when clipped is set
    rect area;
    // line: from the centre of its first pixel to the centre of its last, square ends
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width = 1;
    // squares: one-pixel squares inside the client, a pixel repeated at once given once
    std::vector<pixel_position> squares;
    // text: its cell's top left in x0, y0
    std::string text;
    text_font font;
    bool opaque = true;
    bool clipped = false;
};

struct paint_recording {
    int width = 0;
    int height = 0;
    std::string title;
    std::vector<paint_step> steps;
};

} // namespace platform_core
