// The points, slopes and view of one step, and its row's texts.
#include "methods/step_anatomy.h"

#include "methods/table_number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A number as the table writes it ("%lf").
std::string row_number(double v) {
    char text[table_number_longest + 1];
    char* end = write_table_number(text, text + sizeof text, v);
    // A null end from write_table_number becomes an empty text, which short_number then returns
    // unchanged because it has no point.
    return end ? std::string(text, end) : std::string();
}

// The same without its trailing zeros and point: 1.200000 becomes 1.2.
std::string short_number(double v) {
    std::string t = row_number(v);
    // Without a point the zeros at the end are significant: 100 must not become 1.
    if (t.find('.') == std::string::npos) return t;
    t.erase(t.find_last_not_of('0') + 1);
    // 2.000000 is cut to "2." above, so the point goes too.
    if (t.back() == '.') t.pop_back();
    return t;
}

// An interval around low .. high that puts it in its middle half.
void middle_half(double low, double high, double& from, double& to) {
    double half = (high - low) / 2;
    // Equal ends would give an interval of no width: 5 .. 5 takes half = 2.5 and becomes 2.5 ..
    // 7.5, and 0 .. 0 becomes -1 .. 1. The negated test also catches NaN.
    if (!(half > 0)) half = low == 0 ? 1 : std::fabs(low) / 2;
    from = low - half;
    to = high + half;
    // Infinite or NaN ends, or a width that overflows, fall back to -1 .. 1.
    if (!std::isfinite(to - from)) from = -1, to = 1;
}

} // namespace

std::size_t anatomy_steps(const Rk4Solution& s) {
    // The size is unsigned, so an empty solution would wrap around without the test.
    return s.x.size() < 2 ? 0 : s.x.size() - 1;
}

// i must be below anatomy_steps(s), since point i + 1 is read as well.
StepAnatomy step_anatomy(const Rk4Solution& s, std::size_t i) {
    StepAnatomy a{};
    a.step = i;
    const Rk4Step& k = s.k[i];
    const double increments[] = {k.k1, k.k2, k.k3, k.k4};
    for (int j = 0; j < 4; ++j) {
        const Rk4Stage at = rk4_stage(j, s.x[i], s.y[i], s.step, k);
        // k1 .. k4 are increments in y over the whole step; dividing by the step turns them into
        // slopes.
        a.k[j] = {at.x, at.y, increments[j] / s.step};
    }
    a.next_x = s.x[i + 1];
    a.next_y = s.y[i + 1];
    // Ordering the two ends lets a step run towards smaller x.
    middle_half(std::min(s.x[i], a.next_x), std::max(s.x[i], a.next_x), a.x_low, a.x_high);
    // The y range starts at the step's end and grows to take in the four stage points.
    double low = a.next_y, high = a.next_y;
    for (const SlopePoint& p : a.k) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    middle_half(low, high, a.y_low, a.y_high);
    return a;
}

std::string step_anatomy_line(const Rk4Solution& s, std::size_t i) {
    char steps[32];
    std::snprintf(steps, sizeof steps, "%.0f", s.steps);
    const Rk4Step& k = s.k[i];
    return "step " + std::to_string(i) + " of " + steps + ": x = " + short_number(s.x[i]) +
           ", y = " + short_number(s.y[i]) + ", k1 = " + short_number(k.k1) +
           ", k2 = " + short_number(k.k2) + ", k3 = " + short_number(k.k3) +
           ", k4 = " + short_number(k.k4);
}

ShownTable step_anatomy_table(const Rk4Solution& s, std::size_t i) {
    const Rk4Step& k = s.k[i];
    ShownTable t;
    t.cells = table_row({"n", "xn", "yn", "k1", "k2", "k3", "k4"}) +
              table_row({std::to_string(i), row_number(s.x[i]), row_number(s.y[i]),
                         row_number(k.k1), row_number(k.k2), row_number(k.k3), row_number(k.k4)});
    return t;
}
