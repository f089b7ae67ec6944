// Numbers of about 106 bits as the unevaluated sum of two doubles, for the fits' stable check.
//
// The check compares a formula with the least-squares model computed the stable way, so the
// model must carry more digits than a double. Every operation here is made of the double's own
// correctly rounded +, -, *, / and square root, so it gives the same bits on every machine whose
// doubles are IEEE ones; a long double would not (64 bits of mantissa on x86, 113 in
// WebAssembly, whose library computes its logarithm and exponential in double precision only).
//
// A value is hi + lo with |lo| at most half an ulp of hi; hi alone is the value rounded to the
// nearest double. The range is the double's: callers scale by powers of two where a sum or a
// quotient could leave it.
#pragma once

struct DoubleDouble {
    double hi = 0.0;
    double lo = 0.0;
    constexpr DoubleDouble() = default;
    constexpr DoubleDouble(double v) : hi(v), lo(0.0) {} // NOLINT: a double is one exactly
    constexpr DoubleDouble(double high, double low) : hi(high), lo(low) {}
};

DoubleDouble operator+(const DoubleDouble& a, const DoubleDouble& b);
DoubleDouble operator-(const DoubleDouble& a, const DoubleDouble& b);
DoubleDouble operator*(const DoubleDouble& a, const DoubleDouble& b);
DoubleDouble operator/(const DoubleDouble& a, const DoubleDouble& b);
DoubleDouble operator-(const DoubleDouble& a);
inline DoubleDouble& operator+=(DoubleDouble& a, const DoubleDouble& b) {
    return a = a + b;
}
inline DoubleDouble& operator-=(DoubleDouble& a, const DoubleDouble& b) {
    return a = a - b;
}

bool operator<(const DoubleDouble& a, const DoubleDouble& b);
inline bool operator>(const DoubleDouble& a, const DoubleDouble& b) {
    return b < a;
}

// The value rounded to the nearest double.
inline double to_double(const DoubleDouble& a) {
    return a.hi;
}
bool is_finite(const DoubleDouble& a);
DoubleDouble absolute(const DoubleDouble& a);
// a × 2^e, exact unless the result leaves the double's normal range.
DoubleDouble scale_by_power_of_two(const DoubleDouble& a, int e);
// The e of 2^e that brings the largest |value| of the n values to [0.5, 1); 0 when all are 0.
int exponent_of_largest(const DoubleDouble* values, int n);

// Square root, natural logarithm, ln(1 + a) and e^a, correct to about 2^-100 relative (the
// exponential to about 2^-95 at the ends of its range). The logarithm of a value that is not
// positive is NaN (of 0, minus infinity); e^a is infinite above about 709.78 and 0 below -745.
DoubleDouble square_root(const DoubleDouble& a);
DoubleDouble logarithm(const DoubleDouble& a);
DoubleDouble logarithm_of_one_plus(const DoubleDouble& a);
DoubleDouble exponential(const DoubleDouble& a);
