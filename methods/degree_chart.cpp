// The bars, the scale and the line of the degree chart.
#include "methods/degree_chart.h"

#include "methods/method_tables.h"

#include <algorithm>
#include <cmath>

namespace {

// The choice's own bound: no spread at or above it is ever taken.
constexpr double no_spread = 1e10;

// The order of the tests matters. With 4 points, order 3 has a single difference and so spread 0
// by itself; that case must come before the general spread 0, whose text speaks of differences
// that are all equal. A spread that is not a number never counts as below the bound.
std::string rule_of(const InterpolationDetails& d) {
    const std::string degree = "degree " + std::to_string(d.degree) + ": ";
    const std::string order = "order " + std::to_string(d.degree);
    bool any_below = false;
    for (int k = 1; k <= d.orders; ++k) any_below = any_below || d.spread[k] < no_spread;
    if (!any_below)
        return degree + "no order's spread is below 1e10, so the highest order computed is taken";
    if (d.spread[d.degree] == 0.0 && d.degree == d.points - 1)
        return degree + (d.degree > 1 ? "no lower order's differences are all equal, and " : "") +
               order + ", the last, has a single difference (spread 0)";
    if (d.spread[d.degree] == 0.0)
        return degree + order +
               " is the first whose divided differences are all equal (spread 0); the search "
               "stops there";
    return degree + order + " has the smallest spread of orders 1 to " + std::to_string(d.orders) +
           " (on a tie the lower order is kept)";
}

} // namespace

DegreeChart degree_chart(const InterpolationDetails& d) {
    DegreeChart chart{{}, 0, 0, rule_of(d)};
    double low = INFINITY, high = -INFINITY;
    for (int k = 1; k <= d.orders; ++k) {
        const double s = d.spread[k];
        // A spread of 0 has no finite logarithm, so it keeps its entry and number but does not
        // affect the scale.
        const bool drawn = std::isfinite(s) && s > 0.0;
        chart.bars.push_back({k, s, drawn, k == d.degree, table_number(s)});
        if (!drawn) continue;
        low = std::min(low, std::floor(std::log10(s)));
        high = std::max(high, std::ceil(std::log10(s)));
    }
    // Without a drawn bar both limits are still infinite and could not be cast to int.
    if (low > high) low = high = 0; // no bar to scale: one decade around 1
    // A lone spread of 100 gives 2 for both limits; lowering one leaves a decade to draw, 1 to 2.
    if (low == high) --low;
    chart.lowest_decade = int(std::max(low, -400.0));
    chart.highest_decade = int(std::min(high, 400.0));
    return chart;
}
