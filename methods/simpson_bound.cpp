// Checking an integration's error estimate against its tolerance.
#include "methods/simpson_bound.h"

#include "methods/method_tables.h"

#include <cfloat>
#include <cmath>

namespace {

// v with two significant digits: the figures here are estimates.
double about(double v) {
    if (!(v != 0) || !std::isfinite(v)) return v;
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 1);
    return std::round(v / unit) * unit;
}

std::string about_text(double v) {
    return table_number(about(v));
}

// How far the rounding of a sum over n steps may move a result of this size: one unit of the
// last digit per step, the most it can reach when every step rounds the same way.
double rounding_over(double n, const SimpsonDetails& d) {
    return DBL_EPSILON * n * std::fmax(std::fabs(d.integral), std::fabs(d.other_integral));
}

// The steps that bring an error estimate e at N steps within the tolerance, the error of the
// rule falling with the fourth power of the steps; made even as the integration makes them.
double steps_for(const SimpsonDetails& d, double e) {
    const double n = std::ceil(d.steps * std::pow(e / d.tolerance, 0.25));
    return std::fmod(n, 2) == 0 ? n : n + 1;
}

} // namespace

BoundCheck check_error_bound(const SimpsonDetails& d) {
    BoundCheck c{BoundVerdict::unknown, d.tolerance, 0, 0, 0, 0, 0};
    if (!d.error_estimated) return c;
    const double e = d.error_estimate;
    c.times = e / d.tolerance;
    c.rounding = rounding_over(d.steps, d);
    // The composite rule's error is (b - a) h^4 f''''/180, f'''' a mean over the interval.
    const double length = std::fabs(d.to - d.from);
    c.met_derivative = 180 * e / (length * std::pow(std::fabs(d.step), 4));
    c.steps_needed = steps_for(d, e);
    c.rounding_needed = rounding_over(c.steps_needed, d);
    if (e <= d.tolerance)
        c.verdict = BoundVerdict::met;
    else if (e <= c.rounding)
        c.verdict = BoundVerdict::below_rounding;
    else
        c.verdict = BoundVerdict::too_few_steps;
    return c;
}

std::string error_bound_verdict(const BoundCheck& c, const SimpsonDetails& d) {
    switch (c.verdict) {
    case BoundVerdict::met: return "yes";
    case BoundVerdict::unknown:
        return std::string("not known: the rule with ") + (d.other_steps < d.steps ? "N/2" : "2N") +
               " steps could not be computed";
    default: return "no: " + about_text(c.times) + " times the tolerance";
    }
}

std::string error_bound_reason(const BoundCheck& c, const SimpsonDetails& d) {
    if (c.verdict == BoundVerdict::below_rounding)
        return "the error estimate is within what rounding over N steps may leave (about " +
               about_text(c.rounding) + "): more steps do not bring the result closer";
    if (c.verdict != BoundVerdict::too_few_steps) return "";
    return "N came from the fourth derivative estimated at 5 points (" +
           table_number(d.fourth_derivative) + "); the error estimate fits one of about " +
           about_text(c.met_derivative) + " on average between xo and xn, so N is too small";
}

std::string error_bound_remedy(const BoundCheck& c) {
    if (c.verdict != BoundVerdict::too_few_steps) return "";
    std::string steps = "about " + about_text(c.steps_needed);
    if (c.steps_needed > simpson_step_limit) return steps + ", more than an integration takes";
    if (c.rounding_needed > c.tolerance)
        steps +=
            ", but rounding over that many steps may reach about " + about_text(c.rounding_needed);
    return steps;
}
