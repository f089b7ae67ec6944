// The bounds of the curve's sample loop.
#include "graphs/sample_loop.h"

#include <algorithm>
#include <cmath>

SampleLoop sample_loop(int w, double s, double q) {
    SampleLoop loop{0.0, 0.0, 0.0, 0};
    if (!(s > 0.0) || !(q > 0.0) || w <= 0) return loop;
    const double per_column = std::min(q, max_samples_per_column);
    loop.first = -w / (s * 2);
    loop.last = w / (s * 2);
    loop.step = (1 / per_column) / s;
    // In exact arithmetic the loop takes floor(w·q) + 1 samples; the running sum's rounding may
    // add one more.
    if (std::isfinite(loop.first) && std::isfinite(loop.last) && loop.step > 0.0)
        loop.bound = (long long)std::floor(w * per_column) + 2;
    return loop;
}
