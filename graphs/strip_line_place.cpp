// The place of the area window's comparison line.
#include "graphs/strip_line_place.h"

namespace {

constexpr int top_margin = 1;

bool covers_any(const LineBox& box, const std::vector<LineBox>& boxes) {
    for (const LineBox& b : boxes)
        if (boxes_overlap(box, b)) return true;
    return false;
}

// The inset is added on both sides of the text: with one_width 100, line_height 16 and inset 3,
// one line at (2, 1) gives right 108 and bottom 23.
LineBox box_at(const StripLineSizes& s, bool two, int left, int top) {
    const int width = two ? s.two_width : s.one_width;
    const int lines = two ? 2 : 1;
    return {left, top, left + width + 2 * s.inset, top + lines * s.line_height + 2 * s.inset};
}

// An edge equal to w or h still fits, since right and bottom lie outside the box.
bool inside(const LineBox& box, int w, int h) {
    return box.left >= 0 && box.top >= 0 && box.right <= w && box.bottom <= h;
}

// One layout: at the top beside the axes at the first column of lefts that keeps everything
// clear, else at the first column moved down, above the x axis, until it covers no text.
bool place_layout(const StripLineSizes& sizes, bool two, int w, int h,
                  const std::vector<int>& lefts, const StripLineKeepClear& clear,
                  LineBox& placed) {
    for (int left : lefts) {
        const LineBox box = box_at(sizes, two, left, top_margin);
        if (inside(box, w, h) && !covers_any(box, clear.texts) && !covers_any(box, clear.axes)) {
            placed = box;
            return true;
        }
    }
    // The descent below starts from lefts.front(), which is undefined on an empty vector.
    if (lefts.empty()) return false;
    // The axes are no longer tested here; as bottom is exclusive, the limit h / 2 still keeps the
    // box off the x axis row.
    for (LineBox box = box_at(sizes, two, lefts.front(), top_margin); box.bottom <= h / 2;
         box = box_at(sizes, two, lefts.front(), box.top + 1)) {
        // Moving down leaves the width unchanged, so one box that is too wide rules out every
        // lower row.
        if (box.right > w) return false;
        if (!covers_any(box, clear.texts)) {
            placed = box;
            return true;
        }
    }
    return false;
}

} // namespace

// Strict comparisons let boxes that only share an edge, such as columns 0..10 and 10..20, count as
// apart.
bool boxes_overlap(const LineBox& a, const LineBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

StripLinePlace place_strip_line(const StripLineSizes& sizes, int w, int h,
                                const std::vector<int>& lefts, const StripLineKeepClear& clear) {
    const bool can_break = sizes.two_width > 0;
    StripLinePlace place{false, {}, true};
    if (place_layout(sizes, false, w, h, lefts, clear, place.box)) return place;
    // Set before the second try, so the last resort below is sized and drawn in the same layout.
    place.two_lines = can_break;
    if (can_break && place_layout(sizes, true, w, h, lefts, clear, place.box)) return place;
    place.box = box_at(sizes, can_break, lefts.empty() ? 0 : lefts.front(), top_margin);
    place.fits = false;
    return place;
}
