// Logarithmic axes numbered at the powers of ten, for plots of quantities that span many
// orders of magnitude (an error against the number of steps).
//
// An axis runs over whole decades, 10^low to 10^high, so that its ends carry numbers; a long
// axis numbers every second, fifth, ... decade so that its numbers stay apart.
#pragma once

#include "graphs/axis_ticks.h"

// The decades 10^low .. 10^high of an axis.
struct DecadeRange {
    int low, high; // low < high
};

// The least whole decades that hold every value from least to most (both above 0 and finite,
// least <= most); a single decade at least. Outside that: the decades 10^0 .. 10^1.
DecadeRange decade_range(double least, double most);

// Where value lies along the axis, 0 at 10^low and 1 at 10^high (value above 0).
double decade_fraction(const DecadeRange& range, double value);

// Every how many decades a number goes, so that numbers along an axis of `pixels` pixels stand
// at least min_spacing pixels apart: 1, 2, 5, 10, 20, ...
int decade_label_step(const DecadeRange& range, double pixels, double min_spacing);

// The number of the power 10^exponent: "0.001" to "1000" in full, "1e-6" and "1e6" beyond.
void format_power_of_ten(char (&text)[tick_text_capacity], int exponent);
