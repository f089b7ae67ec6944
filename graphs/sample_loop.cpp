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

namespace {

// Takes at once as many of the k steps x += d as stay in the binade of x + d, where they add
// the same number of spacings each: in units of that binade's spacing g, x is a whole number
// X, d is t with the nearest whole number D (t not halfway between two), and every sum lands
// on X + jD as long as that stays one spacing inside the binade, so that the exact sum, within
// half a spacing of it, is rounded on that binade's grid. False, with nothing taken, where one
// of those conditions does not hold; the caller then takes one step as it is.
bool jump_within_binade(double& x, double d, long long& k) {
    const double y = x + d;
    if (!std::isnormal(y)) return false;
    int exponent = 0;
    std::frexp(y, &exponent); // |y| in [2^(exponent-1), 2^exponent), spacing 2^(exponent-53)
    const int shift = 53 - exponent;
    const double whole_x = std::ldexp(x, shift), spacings = std::ldexp(d, shift);
    if (std::ldexp(whole_x, -shift) != x || std::ldexp(spacings, -shift) != d) return false;
    if (!(std::fabs(whole_x) < 0x1p62) || std::trunc(whole_x) != whole_x) return false;
    if (!(spacings < 0x1p53) || spacings - std::floor(spacings) == 0.5) return false;
    const long long start = (long long)whole_x, step = (long long)std::nearbyint(spacings);
    constexpr long long low = (1LL << 52) + 1, high = (1LL << 53) - 1;
    const long long first = start + step;
    long long taken = 0;
    if (first >= low && first <= high)
        taken = step == 0 ? k : std::min(k, (high - start) / step);
    else if (-first >= low && -first <= high)
        taken = step == 0 ? k : std::min(k, (-low - start) / step);
    if (taken <= 0) return false;
    x = std::ldexp(double(start + taken * step), -shift);
    k -= taken;
    return true;
}

} // namespace

double advance_samples(const SampleLoop& loop, double x, long long k) {
    while (k > 0) {
        if (!std::isfinite(x)) return x; // the sum stays where it is
        if (!jump_within_binade(x, loop.step, k)) {
            x += loop.step;
            --k;
        }
    }
    return x;
}

void complete_samples(const SampleLoop& loop, SampleBatch& batch) {
    double x = batch.x[0];
    std::size_t n = 1;
    for (; n < batch.n; ++n) {
        x += loop.step;
        if (!(x <= loop.last)) break;
        batch.x[n] = x;
    }
    batch.n = n;
}
