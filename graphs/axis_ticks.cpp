// Choosing and labelling round tick values.
#include "graphs/axis_ticks.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// Turns a wanted pixel spacing into a round step, lists the multiples of that step inside an
// interval and prints them. axis_ticks takes its step from tick_step and returns it with the
// ticks, so that format_tick can be given the same step and choose matching decimals.
// centred_axis_ticks only works out a symmetric interval and hands it on.
constexpr int mantissas[] = {1, 2, 5};

// 10^e as the nearest double, from whole powers so that each is rounded once.
double power_of_ten(int e) {
    return e >= 0 ? std::pow(10.0, e) : 1.0 / std::pow(10.0, -e);
}

bool usable(double v) {
    return std::isfinite(v) && v > 0;
}

} // namespace

double step_length(TickStep step) {
    return step.mantissa * power_of_ten(step.exponent);
}

double tick_value(TickStep step, long long index) {
    const double whole = double(index) * step.mantissa;
    // Multiplying by 0.1 would round twice: index 3 of step {1, -1} is 3 / 10 = 0.3, whereas 3 *
    // 0.1 gives 0.30000000000000004.
    if (step.exponent >= 0) return whole * power_of_ten(step.exponent);
    return whole / std::pow(10.0, -step.exponent);
}

TickStep tick_step(double pixels_per_unit, double min_spacing) {
    if (!usable(pixels_per_unit) || !usable(min_spacing)) return {1, 0};
    const double raw = min_spacing / pixels_per_unit;
    // Two usable inputs can still have a quotient that overflows or underflows to zero, which
    // log10 below could not take.
    if (!usable(raw)) return {1, 0};
    // Start a decade low so that rounding in log10 cannot skip the right step.
    const int first = int(std::floor(std::log10(raw))) - 1;
    // Lengths are tried in ascending order, so the first that fits is the smallest: for 30 pixels
    // at 1 pixel per unit, 1, 2, 5, 10 and 20 fail and 50 is returned.
    for (int e = first; e <= first + 2; ++e)
        for (int m : mantissas) {
            const TickStep step{m, e};
            const double length = step_length(step);
            if (std::isfinite(length) && length * pixels_per_unit >= min_spacing) return step;
        }
    return {1, first + 2};
}

AxisTicks axis_ticks(double low, double high, double pixels, double min_spacing) {
    if (low > high) std::swap(low, high);
    const double span = high - low;
    AxisTicks result{{1, 0}, {}};
    if (!usable(span) || !(pixels >= 1) || !std::isfinite(pixels)) return result;
    result.step = tick_step(pixels / span, min_spacing);
    const double length = step_length(result.step);
    // One more multiple at each end: low / length may round across a whole number.
    const double first = std::ceil(low / length) - 1;
    const double last = std::floor(high / length) + 1;
    // Tested before the casts and the loop. For 0 to 10 with step 1, first is -1 and last is 11,
    // which leaves 11 multiples inside.
    if (!std::isfinite(first) || !std::isfinite(last) || last - first - 1 > double(max_ticks))
        return result;
    for (long long i = (long long)first; i <= (long long)last; ++i) {
        const double v = tick_value(result.step, i);
        // Drops the extra multiples taken at the ends.
        if (v >= low && v <= high) result.ticks.push_back({i, v == 0 ? 0.0 : v});
    }
    return result;
}

AxisTicks centred_axis_ticks(double pixels_per_unit, int extent, double min_spacing) {
    if (!usable(pixels_per_unit) || extent < 1) return AxisTicks{{1, 0}, {}};
    const double half = extent / (2.0 * pixels_per_unit);
    return axis_ticks(-half, half, extent, min_spacing);
}

void format_tick(char (&text)[tick_text_capacity], TickStep step, double value) {
    if (value == 0) value = 0.0; // no "-0"
    if (step.exponent < -6 || step.exponent > 9) {
        std::snprintf(text, sizeof text, "%.6g", value);
        return;
    }
    const int decimals = step.exponent < 0 ? -step.exponent : 0;
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
}
