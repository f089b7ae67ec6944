// Placing a window beside another so that neither covers the other, frames included.
#include "platform/core/placement.h"

#include "platform/backend.h"
#include "platform/core/records.h"
#include "platform/window.h"

#include <algorithm>
#include <vector>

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

// The owner at the top of a window's chain of owners, none for an unowned window: its frame lends
// its border to frames the desktop has not framed yet.
window_handle root_owner(window_handle w) {
    window_handle top = w;
    for (const window_record* r = find_window(top); r && find_window(r->owner);
         r = find_window(top))
        top = r->owner;
    return top == w ? window_handle{} : top;
}

int area_of(const rect& r) {
    return std::max(0, r.right - r.left) * std::max(0, r.bottom - r.top);
}

rect intersection(const rect& a, const rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

void move_frame(window_handle window, int x, int y) {
    frame_place to{x, y, 0, 0};
    to.resize = false;
    backend().place_frame(window, to);
}

// Moves a frame so that its outside with the border starts at (x, y). A back end places a frame
// by the point its frame_rect starts at, which for a dialog in a page is the inside's top left,
// below the title bar.
void move_framed(window_handle window, int x, int y) {
    const rect framed = backend().frame_with_border(window, {});
    const rect placed = backend().frame_rect(window);
    move_frame(window, x + placed.left - framed.left, y + placed.top - framed.top);
}

// How the moving frame and the other share the area: where the moving one goes, and the part
// of the area it leaves to the other.
struct shared_place {
    pixel_position at;
    rect free;
};

// The four ways to share, in the order tried: the moving frame against the area's right edge,
// its left edge, its bottom, its top; level with the other where the area allows.
shared_place sharing(int way, const rect& area, const rect& other, int width, int height) {
    const pixel_position level = into_area({other.left, other.top}, width, height, area);
    switch (way) {
    case 0:
        return {{area.right - width, level.y},
                {area.left, area.top, area.right - width, area.bottom}};
    case 1: return {{area.left, level.y}, {area.left + width, area.top, area.right, area.bottom}};
    case 2:
        return {{level.x, area.bottom - height},
                {area.left, area.top, area.right, area.bottom - height}};
    default: return {{level.x, area.top}, {area.left, area.top + height, area.right, area.bottom}};
    }
}

// Where the other frame goes within the free part: moved in as little as needed, and cut to
// the part where it is larger.
rect into_part(const rect& frame, const rect& part) {
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const pixel_position at = into_area({frame.left, frame.top}, width, height, part);
    return intersection({at.x, at.y, at.x + width, at.y + height}, part);
}

// The frames a window owns (its read-out) move as it moves, so that they keep their places
// beside it.
void move_owned_along(window_handle owner, int dx, int dy) {
    std::vector<window_handle> owned;
    for (const auto& [id, record] : windows())
        if (record.owner == owner && is_frame(record)) owned.push_back({id});
    for (window_handle w : owned) {
        const rect at = backend().frame_with_border(w, owner);
        move_frame(w, at.left + dx, at.top + dy);
    }
}

// The other frame at its new place and size: its frame's border kept around the new size.
void place_framed(window_handle window, const rect& framed, const rect& now_framed) {
    move_owned_along(window, framed.left - now_framed.left, framed.top - now_framed.top);
    const rect inner = backend().frame_rect(window);
    const int border_w = (now_framed.right - now_framed.left) - (inner.right - inner.left);
    const int border_h = (now_framed.bottom - now_framed.top) - (inner.bottom - inner.top);
    frame_place to{framed.left, framed.top, std::max(1, framed.right - framed.left - border_w),
                   std::max(1, framed.bottom - framed.top - border_h)};
    backend().place_frame(window, to);
    sync_client_size(window);
}

bool share_area(window_handle window, window_handle other) {
    const rect area = backend().screen_area(true);
    const rect framed = backend().frame_with_border(window, {});
    const int width = framed.right - framed.left, height = framed.bottom - framed.top;
    const rect beside = backend().frame_with_border(other, window);
    int best = -1;
    shared_place chosen{};
    rect kept{};
    for (int way = 0; way < 4; ++way) {
        const shared_place s = sharing(way, area, beside, width, height);
        if (s.free.right <= s.free.left || s.free.bottom <= s.free.top) continue;
        const rect r = into_part(beside, s.free);
        if (area_of(r) > area_of(kept) || best < 0) {
            best = way;
            chosen = s;
            kept = r;
        }
    }
    if (best < 0 || area_of(kept) == 0) return false;
    move_framed(window, chosen.at.x, chosen.at.y);
    if (kept.left != beside.left || kept.top != beside.top || kept.right != beside.right ||
        kept.bottom != beside.bottom)
        place_framed(other, kept, beside);
    return true;
}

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
    const rect beside = backend().frame_with_border(other, window);
    for (side s : sides) {
        const pixel_position at = into_area(s(beside, width, height), width, height, area);
        const rect place{at.x, at.y, at.x + width, at.y + height};
        if (!inside(place, area) || overlap(place, beside)) continue;
        move_framed(window, at.x, at.y);
        return true;
    }
    return false;
}

bool place_beside_or_share(window_handle window, window_handle other) {
    if (place_beside(window, other)) return true;
    const window_record* moving = find_window(window);
    const window_record* fixed = find_window(other);
    if (!moving || !fixed || window == other || !is_frame(*moving) || !is_frame(*fixed))
        return false;
    return share_area(window, other);
}

// A frame the desktop has not framed yet has its caption reckoned as all of the border it
// borrows; one framed has its caption down to its client (or menu bar). A frame not framed yet
// is also reckoned with 8 pixels of room for a grip bar that it may not have (backend.h): a
// window that reaches no further than that into its owner's frame clears the caption.
bool keep_off_owner_caption(window_handle window) {
    constexpr int grip_room = 8;
    const window_record* r = find_window(window);
    if (!r || !is_frame(*r) || !find_window(r->owner)) return false;
    const window_handle owner = r->owner, lender = root_owner(window);
    const rect own = backend().frame_with_border(owner, lender);
    const rect own_inner = backend().frame_rect(owner);
    const int below_caption = backend().client_origin(owner, true).y;
    const int border = (own.bottom - own.top) - (own_inner.bottom - own_inner.top);
    const int caption = below_caption > own.top ? below_caption - own.top : std::max(1, border);
    const rect w = backend().frame_with_border(window, lender);
    const bool across = w.left < own.right && own.left < w.right;
    if (!across || w.bottom <= own.top + grip_room || w.top >= own.top + caption) return false;
    const int height = w.bottom - w.top;
    int top = own.top - height;
    if (top < backend().screen_area(true).top) top = own.top + caption;
    move_frame(window, w.left, top);
    return true;
}
