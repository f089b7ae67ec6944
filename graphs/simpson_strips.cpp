// The area window's count of strips, the pair parabolas and the comparison line.
#include "graphs/simpson_strips.h"

#include "methods/method_tables.h"
#include "methods/simpson.h"

#include <algorithm>
#include <cmath>

// Limits and steps the even number of strips, evaluates the parabola over a pair of them and words
// the comparison line. most_strips supplies the upper limit that first_strips and more_strips
// take; since it is even, doubling and capping keep an even count even. strip_line joins the parts
// that strip_line_parts makes, so both forms share their wording.
long most_strips(double from, double to, double s) {
    const double fit = std::floor(std::fabs(to - from) * s / least_strip_pixels);
    if (!(fit >= 2)) return 2; // also NaN
    // Capped while still a double, so that a huge or infinite fit never reaches the cast.
    const long most = static_cast<long>(std::min(fit, simpson_step_limit));
    return most - most % 2;
}

long first_strips(long n, long most) {
    return n >= 2 && n <= most ? n : most;
}

long more_strips(long m, long most) {
    return std::min(2 * m, most);
}

long fewer_strips(long m) {
    const long half = m / 2;
    // From 10, half is 5 and becomes 6; from 2, half is 1 and the count stays 2.
    return std::max(2L, half % 2 == 0 ? half : half + 1);
}

double parabola_at(const StripPair& p, double x) {
    // Each term below is its own y at its own x and zero at the other two, so the sum meets all
    // three samples.
    const double a = p.x[0], b = p.x[1], c = p.x[2];
    return p.y[0] * (x - b) * (x - c) / ((a - b) * (a - c)) +
           p.y[1] * (x - a) * (x - c) / ((b - a) * (b - c)) +
           p.y[2] * (x - a) * (x - b) / ((c - a) * (c - b));
}

StripLineParts strip_line_parts(const StripRule& r) {
    const std::string m = "M = " + std::to_string(r.m) + ": ";
    if (!r.computed)
        return {m + "no S", "the function has no value at x = " + table_number(r.failed_x)};
    const std::string first = m + "S = " + table_number(r.s);
    if (!r.compared) return {first, ""};
    return {first, "|S - S(N)| = " + table_number(std::fabs(r.s - r.result))};
}

std::string strip_line(const StripRule& r) {
    const StripLineParts parts = strip_line_parts(r);
    return parts.second.empty() ? parts.first : parts.first + ", " + parts.second;
}
