// Decades, their numbers and the place of a value along a logarithmic axis.
#include "graphs/log_axis.h"

#include <cmath>
#include <cstdio>

// Fits whole decades around a range of values, places a value along them by its logarithm and
// thins and writes their numbers. decade_fraction and decade_label_step divide by high - low, so
// they rely on decade_range never returning an empty range: 100 to 100 becomes decades 2 to 3.
DecadeRange decade_range(double least, double most) {
    if (!(least > 0 && least <= most && std::isfinite(most))) return {0, 1};
    const int low = static_cast<int>(std::floor(std::log10(least)));
    int high = static_cast<int>(std::ceil(std::log10(most)));
    if (high <= low) high = low + 1;
    return {low, high};
}

double decade_fraction(const DecadeRange& range, double value) {
    return (std::log10(value) - range.low) / (range.high - range.low);
}

int decade_label_step(const DecadeRange& range, double pixels, double min_spacing) {
    // Six decades over 120 pixels give 20 pixels each; for a spacing of 50, steps 1 and 2 reach 20
    // and 40, so 5 is returned.
    const double per_decade = pixels / (range.high - range.low);
    static constexpr int mantissas[] = {1, 2, 5};
    for (int scale = 1;; scale *= 10)
        for (int m : mantissas)
            if (m * scale * per_decade >= min_spacing || m * scale >= range.high - range.low)
                return m * scale;
}

void format_power_of_ten(char (&text)[tick_text_capacity], int exponent) {
    if (exponent >= 0 && exponent <= 3)
        std::snprintf(text, sizeof text, "%.0f", std::pow(10.0, exponent));
    else if (exponent < 0 && exponent >= -3)
        std::snprintf(text, sizeof text, "%.*f", -exponent, std::pow(10.0, exponent));
    else
        std::snprintf(text, sizeof text, "1e%d", exponent);
}
