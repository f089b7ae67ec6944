// The closed forms of the five fits and the text rules of their formulas.
#include "methods/least_squares.h"

#include "methods/data_points.h"
#include "methods/formula_builder.h"
#include "methods/result_texts.h"

#include <cmath>
#include <iterator>

namespace {

const MethodMessage messages[] = {
    // FitMessage order
    {"Division by zero!", error_caption},
    {"Ln function domain error!!", error_caption},
    {"The fit divides by zero: all the points have the same x value.", error_caption},
    {"The fit divides by zero: a parabola needs at least three different x values.", error_caption},
    {"The fit divides by zero: the fitted denominator a*x + b is 0 for every x.", error_caption},
    {"The fitted coefficients are too large to be written as a formula.", error_caption},
    {"The fitted formula would be longer than the 259 characters of a function.", error_caption},
    {"A fit needs at least 2 points and at most 260.", error_caption},
};
static_assert(std::size(messages) == static_cast<std::size_t>(FitMessage::count));

MethodOutcome refuse(FitMessage which) {
    result_text[0] = '\0';
    return {false, &fit_message(which)};
}

// Copies a finished formula into result_text, or refuses it when it cannot be a function.
MethodOutcome publish(const FormulaBuilder& formula) {
    if (formula.unwritable) return refuse(FitMessage::too_large);
    if (formula.length >= text_capacity) return refuse(FitMessage::too_long);
    copy_text(result_text, formula.text);
    return {true, nullptr};
}

bool is_zero(double v) {
    return std::fabs(v) < 1e-10;
}
double square(double v) {
    return std::pow(v, 2.0);
}
bool valid_count(int n) {
    return n >= 2 && n <= point_table_size;
}

// True when the n values are all the same, or the fit's denominator came out 0 all the same.
bool degenerate(const double* v, int n, double denominator) {
    if (denominator == 0.0) return true;
    for (int i = 1; i < n; ++i)
        if (v[i] != v[0]) return false;
    return true;
}

// Sums of a straight-line fit of v against u.
struct LineSums {
    double su = 0, sv = 0, suu = 0, suv = 0;
    void add(double u, double v) { add(u, v, u * v); }
    // With the product term given: the rational fit sums x / y, which differs from x * (1/y)
    // in the last bit.
    void add(double u, double v, double uv) {
        su += u;
        sv += v;
        suu += square(u);
        suv += uv;
    }
    double denominator(int n) const { return n * suu - square(su); }
    double slope(int n) const { return (n * suv - su * sv) / denominator(n); }
};

// The coefficient text of the linear terms: none for zero and one, else the number.
void line_coefficient(FormulaBuilder& f, double v) {
    if (!is_zero(v) && !is_one(v)) f.number(NumberStyle::plain, v);
}
void constant_term(FormulaBuilder& f, double v) {
    if (!is_zero(v)) f.number(NumberStyle::sign, v);
}

} // namespace

const MethodMessage& fit_message(FitMessage which) {
    return messages[static_cast<int>(which)];
}

MethodOutcome fit_straight_line(int n) {
    if (!valid_count(n)) return refuse(FitMessage::point_count);
    LineSums s;
    for (int i = 0; i < n; ++i) s.add(point_table.x[i], point_table.y[i]);
    if (degenerate(point_table.x, n, s.denominator(n))) return refuse(FitMessage::same_x);
    double m = s.slope(n);
    double c = (s.sv - s.su * m) / n;
    FormulaBuilder f;
    if (is_zero(m)) {
        constant_term(f, c);
        if (f.length == 0 && !f.unwritable) f.put("0");
        return publish(f);
    }
    line_coefficient(f, m);
    f.put(is_one(m) ? "x " : "*x ");
    constant_term(f, c);
    return publish(f);
}

MethodOutcome fit_rational(int n) {
    if (!valid_count(n)) return refuse(FitMessage::point_count);
    LineSums s;
    for (int i = 0; i < n; ++i) {
        const double x = point_table.x[i], y = point_table.y[i];
        if (y == 0.0) return refuse(FitMessage::division_by_zero);
        s.add(x, 1.0 / y, x / y);
    }
    if (degenerate(point_table.x, n, s.denominator(n))) return refuse(FitMessage::same_x);
    double a = s.slope(n);
    double b = (s.sv - s.su * a) / n;
    FormulaBuilder f;
    if (is_zero(a)) {
        if (b == 0.0) return refuse(FitMessage::rational_constant);
        return publish(f.number(NumberStyle::sign, 1.0 / b));
    }
    if (is_one(a) && is_zero(b)) return publish(f.put("1/x"));
    f.put("1/(");
    line_coefficient(f, a);
    f.put(is_one(a) ? "x " : "*x ");
    constant_term(f, b);
    return publish(f.put(")"));
}

namespace {

int distinct_x_values(int n, int enough) {
    int distinct = 0;
    for (int i = 0; i < n && distinct < enough; ++i)
        if (!shares_an_x(point_table.x, i, point_table.x[i])) ++distinct;
    return distinct;
}

struct ParabolaSums {
    double s1 = 0, s2 = 0, s3 = 0, s4 = 0, sy = 0, sxy = 0, sx2y = 0;
    void add(double x, double y) {
        s1 += x;
        s2 += std::pow(x, 2.0);
        s3 += std::pow(x, 3.0);
        s4 += std::pow(x, 4.0);
        sy += y;
        sxy += x * y;
        sx2y += std::pow(x, 2.0) * y;
    }
};

struct ParabolaCoefficients {
    double a2, a1, a0;
};

// The normal equations solved by elimination, in the closed form of the fit.
ParabolaCoefficients solve_parabola(const ParabolaSums& s, int n) {
    double p1 = s.s1 * s.s3 * s.sy - n * s.s3 * s.sxy + n * s.s2 * s.sx2y - square(s.s1) * s.sx2y;
    double p2 = 1 / (n * square(s.s2) - square(s.s1) * s.s2);
    double p3 = n * square(s.s3) - s.s1 * s.s2 * s.s3 - n * s.s2 * s.s4 + square(s.s1) * s.s4;
    double p4 = 1 / (n * s.s2 - square(s.s1));
    double p5 = n * s.sxy - s.s1 * s.sy;
    double a2 = (s.sy - n * p1 * p2 - s.s1 * p4 * p5) /
                ((s.s1 * s.s2 - n * s.s3) * s.s1 * p4 + s.s2 + n * p2 * p3);
    double a1 = p4 * ((s.s1 * s.s2 - n * s.s3) * a2 + p5);
    double a0 = (s.sy - s.s1 * a1 - s.s2 * a2) / n;
    return {a2, a1, a0};
}

void parabola_text(FormulaBuilder& f, const ParabolaCoefficients& a) {
    bool quadratic = !is_zero(a.a2);
    bool linear = !is_zero(a.a1);
    if (quadratic) {
        if (!is_one(a.a2)) f.number(NumberStyle::plain, a.a2).put("*");
        f.put("x**2 ");
    }
    if (linear) {
        if (is_one(a.a1))
            f.put("+");
        else
            f.number(NumberStyle::sign, a.a1).put("*");
        f.put("x ");
    }
    constant_term(f, a.a0);
    if (!quadratic && !linear && f.length == 0 && !f.unwritable) f.put("0");
}

// Sums of ln y against x, or of ln y against ln x, refused at the first value ln cannot take.
bool logarithm_sums(LineSums& s, int n, bool log_of_x) {
    for (int i = 0; i < n; ++i) {
        double x = point_table.x[i];
        double y = point_table.y[i];
        if ((log_of_x && x <= 0.0) || y <= 0.0) return false;
        s.add(log_of_x ? std::log(x) : x, std::log(y));
    }
    return true;
}

bool all_logarithms_equal(int n) {
    for (int i = 1; i < n; ++i)
        if (std::log(point_table.x[i]) != std::log(point_table.x[0])) return false;
    return true;
}

} // namespace

MethodOutcome fit_parabola(int n) {
    if (!valid_count(n)) return refuse(FitMessage::point_count);
    if (distinct_x_values(n, 3) < 3) return refuse(FitMessage::parabola_x);
    ParabolaSums s;
    for (int i = 0; i < n; ++i) s.add(point_table.x[i], point_table.y[i]);
    FormulaBuilder f;
    parabola_text(f, solve_parabola(s, n));
    return publish(f);
}

MethodOutcome fit_exponential(int n) {
    if (!valid_count(n)) return refuse(FitMessage::point_count);
    LineSums s;
    if (!logarithm_sums(s, n, false)) return refuse(FitMessage::ln_domain);
    if (degenerate(point_table.x, n, s.denominator(n))) return refuse(FitMessage::same_x);
    double m = s.slope(n);
    double a = std::exp((s.sv - s.su * m) / n);
    double b = std::exp(m);
    FormulaBuilder f;
    if (is_one(a) && is_one(b)) return publish(f.put("1"));
    if (is_one(a)) return publish(f.number(NumberStyle::plain, b).put("**x"));
    if (is_one(b)) return publish(f.number(NumberStyle::plain, a));
    return publish(
        f.number(NumberStyle::plain, a).put("*").number(NumberStyle::plain, b).put("**x"));
}

MethodOutcome fit_power(int n) {
    if (!valid_count(n)) return refuse(FitMessage::point_count);
    LineSums s;
    if (!logarithm_sums(s, n, true)) return refuse(FitMessage::ln_domain);
    if (s.denominator(n) == 0.0 || all_logarithms_equal(n)) return refuse(FitMessage::same_x);
    double b = s.slope(n);
    double a = std::exp((s.sv - s.su * b) / n);
    FormulaBuilder f;
    if (is_one(a)) {
        if (is_one(b)) return publish(f.put("x"));
        if (is_zero(b)) return publish(f.put("1"));
        return publish(f.put("x**(").number(NumberStyle::sign, b).put(")"));
    }
    f.number(NumberStyle::plain, a);
    if (is_zero(b)) return publish(f);
    if (is_one(b)) return publish(f.put("*x"));
    return publish(f.put("*x**(").number(NumberStyle::sign, b).put(")"));
}
