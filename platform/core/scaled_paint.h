// A recorded paint drawn again at another scale: the pixels a screen of that scale has for the
// picture, as sharp as its own (lines and curves as wide as the scale makes them, texts in the
// font that much larger), for the copy and the PNG file of a window on a high-density screen.
#pragma once

#include "platform/core/paint_recording.h"
#include "platform/core/pixels.h"

namespace platform_core {

// The paint's picture at scale (at least 1): a buffer of its size times the scale, in whole
// pixels.
pixel_buffer draw_recording(const paint_recording& paint, double scale);
// A picture enlarged by scale, each pixel a block of the nearest source pixel.
pixel_buffer enlarged(const pixel_buffer& picture, double scale);

} // namespace platform_core
