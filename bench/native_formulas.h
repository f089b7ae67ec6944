// The benchmark formulas written by hand in C++: a literal translation of each text, making the
// same math-library calls and the same domain tests in the same order as the evaluator, so that
// it shows what the evaluation costs at best.
#pragma once

#include <cmath>

namespace native {

// The power with the evaluator's tests.
inline bool power(double a, double b, double& r) {
    double whole = 0;
    if (a < 0 && std::modf(b, &whole) != 0) return false;
    if (a == 0 && b <= 0) return false;
    r = std::pow(a, b);
    return r != HUGE_VAL;
}

inline bool divide(double a, double b, double& r) {
    if (b == 0) return false;
    r = a / b;
    return true;
}

// sin(x)*cos(x)+x**2/3
inline bool trigonometry(double x, double, double& r) {
    double p = 0, q = 0;
    const double s = std::sin(x) * std::cos(x);
    if (!power(x, 2, p) || !divide(p, 3, q)) return false;
    r = s + q;
    return true;
}

// +2*x**10 -3*x**9 +1.5*x**8 -0.25*x**7 +4*x**6 -1*x**5 +0.75*x**4 -2*x**3 +3*x**2 -5*x +0.5
inline bool polynomial(double x, double, double& r) {
    double p10, p9, p8, p7, p6, p5, p4, p3, p2;
    if (!power(x, 10, p10)) return false;
    double sum = 2 * p10;
    if (!power(x, 9, p9)) return false;
    sum = sum - 3 * p9;
    if (!power(x, 8, p8)) return false;
    sum = sum + 1.5 * p8;
    if (!power(x, 7, p7)) return false;
    sum = sum - 0.25 * p7;
    if (!power(x, 6, p6)) return false;
    sum = sum + 4 * p6;
    if (!power(x, 5, p5)) return false;
    sum = sum - 1 * p5;
    if (!power(x, 4, p4)) return false;
    sum = sum + 0.75 * p4;
    if (!power(x, 3, p3)) return false;
    sum = sum - 2 * p3;
    if (!power(x, 2, p2)) return false;
    sum = sum + 3 * p2;
    r = sum - 5 * x + 0.5;
    return true;
}

// sqr(x)*ln(x)+log(x)/(x+1)
inline bool logarithms(double x, double, double& r) {
    if (x < 0) return false;
    const double s = std::sqrt(x);
    if (x <= 0) return false;
    const double product = s * std::log(x);
    if (x <= 0) return false;
    double q = 0;
    if (!divide(std::log10(x), x + 1, q)) return false;
    r = product + q;
    return true;
}

// x**2.5
inline bool power_of_x(double x, double, double& r) {
    return power(x, 2.5, r);
}

// 2*pi*x/(1+3)
inline bool constants(double x, double, double& r) {
    return divide(2 * 3.141592653589793 * x, 1.0 + 3.0, r);
}

// x*y-y/(1+x*x)
inline bool two_variables(double x, double y, double& r) {
    double q = 0;
    const double p = x * y;
    if (!divide(y, 1 + x * x, q)) return false;
    r = p - q;
    return true;
}

} // namespace native
