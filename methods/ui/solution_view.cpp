// The Solution graph's zoom and pan.
#include "methods/ui/solution_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double zoom_step = 1.25; // per notch, as in the graph windows
constexpr int drag_threshold = 3;  // pixels a press moves before it pans

struct UserView {
    bool shown = false;
    Range x, y;    // what the plot shows
    Range whole_x; // the x range of the whole view they were zoomed or panned from
    // A press in progress: where, the ranges then, and whether it has started to pan.
    bool pressed = false;
    bool panning = false;
    int press_x = 0, press_y = 0;
    Frame at_press{};
};
UserView view;

bool same(const Range& a, const Range& b) {
    return a.low == b.low && a.high == b.high;
}

// A range the plot can show: finite, increasing, and wider than the doubles' resolution at its
// numbers, so that its pixels still tell values apart.
bool usable(const Range& r) {
    const double width = r.high - r.low;
    const double size = std::max(std::fabs(r.low), std::fabs(r.high));
    return std::isfinite(r.low) && std::isfinite(r.high) && std::isfinite(width) && width > 0 &&
           width > size * 1e-12 && width > 1e-300;
}

// The range scaled by 1/factor around at, written so that no difference of far-apart numbers
// is formed.
Range scaled(const Range& r, double at, double factor) {
    return {at - at / factor + r.low / factor, at - at / factor + r.high / factor};
}

// The padded range of the solution's y at the points whose x lies in x.
Range visible_y(const Rk4Solution& s, const Range& x) {
    std::vector<double> y;
    for (std::size_t i = 0; i < s.x.size() && i < s.y.size(); ++i)
        if (s.x[i] >= x.low && s.x[i] <= x.high) y.push_back(s.y[i]);
    return range_of(y, true);
}

void show(const Frame& from, const Range& x, const Range& y) {
    if (!view.shown) view.whole_x = from.x;
    view.shown = true;
    view.x = x;
    view.y = y;
}

} // namespace

void apply_user_view(Range& x, Range& y) {
    if (!view.shown) return;
    if (!same(x, view.whole_x)) {
        view.shown = false; // another whole view: another step, or another solution
        return;
    }
    x = view.x;
    y = view.y;
}

bool user_view_shown() {
    return view.shown;
}

bool forget_user_view() {
    const bool was = view.shown;
    view = {};
    return was;
}

bool zoom_user_view(const Frame& shown, int px, int py, int notches, const Rk4Solution& s,
                    bool fit_y) {
    if (notches == 0) return false;
    const bool inside = shown.inside(px, py);
    const double at_x = inside ? shown.value_x(px) : shown.x.low / 2 + shown.x.high / 2;
    const double at_y = inside ? shown.value_y(py) : shown.y.low / 2 + shown.y.high / 2;
    const double factor = std::pow(zoom_step, notches);
    const Range x = scaled(shown.x, at_x, factor);
    Range y = scaled(shown.y, at_y, factor);
    if (!usable(x) || !usable(y)) return false;
    if (fit_y) {
        const Range fitted = visible_y(s, x);
        const Range cut{std::max(y.low, fitted.low), std::min(y.high, fitted.high)};
        if (usable(cut))
            y = cut;
        else if (usable(fitted))
            y = fitted; // zoomed where no point is: the points come into view
    }
    show(shown, x, y);
    return true;
}

void press_user_view(const Frame& shown, int px, int py) {
    view.pressed = shown.inside(px, py);
    view.panning = false;
    view.press_x = px;
    view.press_y = py;
    view.at_press = shown;
}

bool drag_user_view(int px, int py) {
    if (!view.pressed) return false;
    const int dx = px - view.press_x, dy = py - view.press_y;
    if (!view.panning && std::abs(dx) < drag_threshold && std::abs(dy) < drag_threshold)
        return false;
    view.panning = true;
    const Frame& f = view.at_press;
    const double by_x = dx * ((f.x.high - f.x.low) / (f.right - f.left));
    const double by_y = dy * ((f.y.high - f.y.low) / (f.bottom - f.top));
    const Range x{f.x.low - by_x, f.x.high - by_x}, y{f.y.low + by_y, f.y.high + by_y};
    if (!usable(x) || !usable(y)) return false;
    show(f, x, y);
    return true;
}

bool release_user_view() {
    const bool dragged = view.panning;
    view.pressed = view.panning = false;
    return dragged;
}
