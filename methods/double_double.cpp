// Double-double arithmetic: the error of each double operation kept as a second double
// (Dekker's and Knuth's exact sums and products), the functions from series in it.
#include "methods/double_double.h"

#include <cmath>

// The error terms must come from separate roundings: a multiply-add fused by the compiler
// would make them vanish on one machine and not on another.
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif

namespace {

// s + e = a + b exactly.
DoubleDouble two_sum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// The same when |a| >= |b| (or a is 0).
DoubleDouble quick_two_sum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a = hi + lo with each half of 26 bits, scaled down first where 2^27 a would overflow.
void split(double a, double& hi, double& lo) {
    constexpr double splitter = 134217729.0; // 2^27 + 1
    constexpr double large = 6.69692879491417e+299;
    if (std::fabs(a) > large) {
        const double down = a * 3.7252902984619140625e-09; // 2^-28
        const double t = splitter * down;
        hi = (t - (t - down)) * 268435456.0;
        lo = (down - (t - (t - down))) * 268435456.0;
        return;
    }
    const double t = splitter * a;
    hi = t - (t - a);
    lo = a - hi;
}

// p + e = a b exactly (but for underflow).
DoubleDouble two_product(double a, double b) {
    const double p = a * b;
    if (!std::isfinite(p)) return {p, 0.0};
    double ah = 0, al = 0, bh = 0, bl = 0;
    split(a, ah, al);
    split(b, bh, bl);
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

DoubleDouble not_finite(double v) {
    return {v, 0.0};
}

constexpr DoubleDouble ln2{6.931471805599452862e-01, 2.319046813846299558e-17};
constexpr double smallest_term = 7.7037197775489434e-34; // 2^-110

} // namespace

DoubleDouble operator+(const DoubleDouble& a, const DoubleDouble& b) {
    DoubleDouble s = two_sum(a.hi, b.hi);
    if (!std::isfinite(s.hi)) return not_finite(s.hi);
    const DoubleDouble t = two_sum(a.lo, b.lo);
    s = quick_two_sum(s.hi, s.lo + t.hi);
    return quick_two_sum(s.hi, s.lo + t.lo);
}

DoubleDouble operator-(const DoubleDouble& a) {
    return {-a.hi, -a.lo};
}

DoubleDouble operator-(const DoubleDouble& a, const DoubleDouble& b) {
    return a + (-b);
}

DoubleDouble operator*(const DoubleDouble& a, const DoubleDouble& b) {
    DoubleDouble p = two_product(a.hi, b.hi);
    if (!std::isfinite(p.hi)) return not_finite(p.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return quick_two_sum(p.hi, p.lo);
}

// Three quotients of doubles, each of what the ones before left over.
DoubleDouble operator/(const DoubleDouble& a, const DoubleDouble& b) {
    const double q1 = a.hi / b.hi;
    if (!std::isfinite(q1) || b.hi == 0.0) return not_finite(q1);
    DoubleDouble r = a - DoubleDouble(q1) * b;
    const double q2 = r.hi / b.hi;
    r = r - DoubleDouble(q2) * b;
    const double q3 = r.hi / b.hi;
    return quick_two_sum(q1, q2) + DoubleDouble(q3);
}

bool operator<(const DoubleDouble& a, const DoubleDouble& b) {
    return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo);
}

bool is_finite(const DoubleDouble& a) {
    return std::isfinite(a.hi);
}

DoubleDouble absolute(const DoubleDouble& a) {
    return a.hi < 0.0 || (a.hi == 0.0 && a.lo < 0.0) ? -a : a;
}

DoubleDouble scale_by_power_of_two(const DoubleDouble& a, int e) {
    return {std::ldexp(a.hi, e), std::ldexp(a.lo, e)};
}

int exponent_of_largest(const DoubleDouble* values, int n) {
    double largest = 0.0;
    for (int i = 0; i < n; ++i) largest = std::fmax(largest, std::fabs(values[i].hi));
    if (!(largest > 0.0) || !std::isfinite(largest)) return 0;
    int e = 0;
    std::frexp(largest, &e);
    return -e;
}

// One Newton step from the double's square root, which is correctly rounded everywhere.
DoubleDouble square_root(const DoubleDouble& a) {
    if (!(a.hi > 0.0)) return not_finite(a.hi == 0.0 ? 0.0 : NAN);
    if (!std::isfinite(a.hi)) return not_finite(a.hi);
    const double y = std::sqrt(a.hi);
    const DoubleDouble rest = a - two_product(y, y);
    return quick_two_sum(y, rest.hi / (2.0 * y));
}

// 2 atanh(s) with s = a / (2 + a): s + s^3/3 + s^5/5 + ..., which keeps the digits of a small a.
DoubleDouble logarithm_of_one_plus(const DoubleDouble& a) {
    if (!(a.hi > -1.0)) return not_finite(a.hi == -1.0 ? -INFINITY : NAN);
    if (!std::isfinite(a.hi)) return not_finite(a.hi);
    if (a.hi > 0.5 || a.hi < -0.3) return logarithm(DoubleDouble(1.0) + a);
    const DoubleDouble s = a / (DoubleDouble(2.0) + a);
    const DoubleDouble s2 = s * s;
    DoubleDouble power = s, sum = s;
    for (int k = 3; k < 200; k += 2) {
        power = power * s2;
        const DoubleDouble term = power / DoubleDouble(k);
        sum += term;
        if (std::fabs(term.hi) <= smallest_term * std::fabs(sum.hi)) break;
    }
    return sum + sum;
}

// a = m 2^e with m within [1/sqrt 2, sqrt 2): ln a = ln(1 + (m - 1)) + e ln 2.
DoubleDouble logarithm(const DoubleDouble& a) {
    if (!(a.hi > 0.0)) return not_finite(a.hi == 0.0 ? -INFINITY : NAN);
    if (!std::isfinite(a.hi)) return not_finite(a.hi);
    int e = 0;
    const double m = std::frexp(a.hi, &e);
    if (m < 0.70710678118654752) --e;
    const DoubleDouble mantissa = scale_by_power_of_two(a, -e);
    return logarithm_of_one_plus(mantissa - DoubleDouble(1.0)) + ln2 * DoubleDouble(e);
}

// a = k ln 2 + r; e^r from its series at r / 1024, squared ten times (kept as e^r - 1, whose
// square doubling 2p + p^2 loses nothing), then times 2^k.
DoubleDouble exponential(const DoubleDouble& a) {
    if (std::isnan(a.hi)) return not_finite(a.hi);
    if (a.hi > 709.79) return not_finite(INFINITY);
    if (a.hi < -745.2) return not_finite(0.0);
    const double k = std::nearbyint(a.hi / ln2.hi);
    const DoubleDouble r = scale_by_power_of_two(a - ln2 * DoubleDouble(k), -10);
    DoubleDouble power = r, p = r;
    for (int n = 2; n < 30; ++n) {
        power = power * r / DoubleDouble(n);
        p += power;
        if (std::fabs(power.hi) <= smallest_term * std::fabs(p.hi)) break;
    }
    for (int i = 0; i < 10; ++i) p = p + p + p * p;
    return scale_by_power_of_two(DoubleDouble(1.0) + p, int(k));
}
