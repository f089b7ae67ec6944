// Placing a window beside another so that neither covers the other, frames included.
#include "platform/core/placement.h"

#include "platform/backend.h"
#include "platform/core/records.h"
#include "platform/window.h"

#include <algorithm>

using namespace platform_core;

namespace {

bool overlap(const rect& a, const rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool inside(const rect& r, const rect& area) {
    return r.left >= area.left && r.top >= area.top && r.right <= area.right &&
           r.bottom <= area.bottom;
}

// Where a frame of the given size starts on one side of the other frame, in the order tried:
// at its right, at its left, below it, above it; aligned with its top or its left edge.
using side = pixel_position (*)(const rect& other, int width, int height);
constexpr side sides[] = {
    [](const rect& o, int, int) {
        return pixel_position{o.right, o.top};
    },
    [](const rect& o, int w, int) {
        return pixel_position{o.left - w, o.top};
    },
    [](const rect& o, int, int) {
        return pixel_position{o.left, o.bottom};
    },
    [](const rect& o, int, int h) {
        return pixel_position{o.left, o.top - h};
    },
};

} // namespace

namespace platform_core {

pixel_position into_area(pixel_position p, int width, int height, const rect& area) {
    p.x = std::clamp(p.x, area.left, std::max(area.left, area.right - width));
    p.y = std::clamp(p.y, area.top, std::max(area.top, area.bottom - height));
    return p;
}

} // namespace platform_core

bool place_beside(window_handle window, window_handle other) {
    const window_record* moving = find_window(window);
    const window_record* fixed = find_window(other);
    if (!moving || !fixed || window == other || !is_frame(*moving) || !is_frame(*fixed))
        return false;
    const rect area = backend().screen_area(true);
    const rect framed = backend().frame_with_border(window, {});
    const int width = framed.right - framed.left, height = framed.bottom - framed.top;
    // A back end places a frame by the point its frame_rect starts at, which for a dialog in a
    // page is the inside's top left, below the title bar.
    const rect placed = backend().frame_rect(window);
    const int dx = placed.left - framed.left, dy = placed.top - framed.top;
    const rect beside = backend().frame_with_border(other, window);
    for (side s : sides) {
        const pixel_position at = into_area(s(beside, width, height), width, height, area);
        const rect place{at.x, at.y, at.x + width, at.y + height};
        if (!inside(place, area) || overlap(place, beside)) continue;
        frame_place to{at.x + dx, at.y + dy, 0, 0};
        to.resize = false;
        backend().place_frame(window, to);
        return true;
    }
    return false;
}
