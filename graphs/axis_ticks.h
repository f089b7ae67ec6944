// Round tick values for the numbers along an axis.
//
// An axis shows the graph interval [low, high] over a length of pixels. Its ticks lie at the
// whole multiples of a round step: 1, 2 or 5 times a power of ten, the smallest such step whose
// ticks stand at least min_spacing pixels apart. Nothing here assumes where the origin is, so the
// same arithmetic serves a graph window centred on the origin and a window fitted around any
// range of values. Tick values are computed as index · mantissa · 10^exponent from whole numbers,
// so that 0.3 is 0.3 and not 0.30000000000000004, and the labels carry just the decimals the
// step needs.
#pragma once

#include <cstddef>
#include <vector>

// A round step: mantissa · 10^exponent with mantissa 1, 2 or 5.
struct TickStep {
    int mantissa;
    int exponent;
};

// One tick: its whole multiple of the step and its value.
struct Tick {
    long long index;
    double value;
};

struct AxisTicks {
    TickStep step;
    std::vector<Tick> ticks; // ascending, all within [low, high]
};

// No axis holds more ticks than this, whatever its settings.
inline constexpr std::size_t max_ticks = 1000;

// Room for a tick's label ("-1.5e+300", "0.000002"), terminated.
inline constexpr std::size_t tick_text_capacity = 32;

// The smallest round step that is at least min_spacing pixels long at pixels_per_unit pixels
// per graph unit. Settings that leave no finite positive step give {1, 0}.
TickStep tick_step(double pixels_per_unit, double min_spacing);

// The step's length in graph units.
double step_length(TickStep step);

// index · step, rounded once.
double tick_value(TickStep step, long long index);

// The ticks of the interval [low, high] shown over pixels pixels (either order of low and high).
// An empty or non-finite interval, a length below one pixel, or more than max_ticks ticks give
// no ticks.
AxisTicks axis_ticks(double low, double high, double pixels, double min_spacing);

// The ticks of one axis of a graph window: origin at the client's centre, extent pixels long,
// pixels_per_unit pixels per graph unit; the visible interval is ±extent / (2·pixels_per_unit).
AxisTicks centred_axis_ticks(double pixels_per_unit, int extent, double min_spacing);

// The label of a tick: fixed-point with the decimals the step needs ("0.5", "-20", "0.02");
// steps below 10^-6 or above 10^9 are written with six significant digits in exponent form.
void format_tick(char (&text)[tick_text_capacity], TickStep step, double value);
