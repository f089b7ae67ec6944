// The pixels of a line as the drawing contexts draw it: from the start point up to, not
// including, the end point, clipped to a width x height target without walking the part
// outside it, so a line to a point millions of pixels away costs no more than the target.
#pragma once

#include <algorithm>
#include <cstdint>

namespace line_detail {

// Steps of the minor axis after i steps of the major one: i * minor / major rounded to nearest,
// a half upwards, for 0 <= i, minor <= major < 2^32. The product stays below 2^64, and the
// rounding looks at the remainder, so 64-bit words hold every value on the way.
inline std::int64_t minor_steps(std::int64_t i, std::int64_t minor, std::int64_t major) {
    const std::uint64_t product = std::uint64_t(i) * std::uint64_t(minor);
    const std::uint64_t q = product / std::uint64_t(major), r = product % std::uint64_t(major);
    return std::int64_t(q + (2 * r >= std::uint64_t(major) ? 1 : 0));
}

// First i in [lo, hi] with minor_steps(i) >= target (hi + 1 when none).
inline std::int64_t first_at_least(std::int64_t lo, std::int64_t hi, std::int64_t target,
                                   std::int64_t minor, std::int64_t major) {
    while (lo <= hi) {
        std::int64_t mid = lo + (hi - lo) / 2;
        if (minor_steps(mid, minor, major) >= target)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return lo;
}

} // namespace line_detail

// Calls plot(x, y) for each pixel of the line inside the target, in order from the start.
template <typename Plot>
void raster_line(int x0, int y0, int x1, int y1, int width, int height, Plot plot) {
    using line_detail::first_at_least;
    using line_detail::minor_steps;
    const std::int64_t dx = std::int64_t(x1) - x0, dy = std::int64_t(y1) - y0;
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const std::int64_t steps = std::max(adx, ady);
    if (steps == 0 || width <= 0 || height <= 0) return;
    const bool x_major = adx >= ady;
    const std::int64_t m0 = x_major ? x0 : y0, n0 = x_major ? y0 : x0;
    const int sm = (x_major ? dx : dy) < 0 ? -1 : 1, sn = (x_major ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t m_size = x_major ? width : height, n_size = x_major ? height : width;
    const std::int64_t minor = x_major ? ady : adx;
    // Steps whose major coordinate lies inside the target.
    std::int64_t lo = sm > 0 ? -m0 : m0 - (m_size - 1);
    std::int64_t hi = sm > 0 ? m_size - 1 - m0 : m0;
    lo = std::max<std::int64_t>(lo, 0);
    hi = std::min<std::int64_t>(hi, steps - 1);
    if (lo > hi) return;
    // Steps whose minor coordinate lies inside it: minor_steps grows with i.
    const std::int64_t need_lo = sn > 0 ? -n0 : n0 - (n_size - 1);
    const std::int64_t need_hi = sn > 0 ? n_size - 1 - n0 : n0;
    std::int64_t first = first_at_least(lo, hi, need_lo, minor, steps);
    std::int64_t last = first_at_least(lo, hi, need_hi + 1, minor, steps) - 1;
    for (std::int64_t i = first; i <= last; ++i) {
        std::int64_t m = m0 + sm * i, n = n0 + sn * minor_steps(i, minor, steps);
        if (x_major)
            plot(int(m), int(n));
        else
            plot(int(n), int(m));
    }
}
