// The closed forms of the five fits and the text rules of their formulas.
#include "methods/least_squares.h"

#include "methods/data_points.h"
#include "methods/formula_builder.h"
#include "methods/result_check.h"
#include "methods/result_texts.h"
#include "methods/stable_least_squares.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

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
    {"The points lie too far from x = 0 for the fitted formula to follow them. Shift x (for "
     "example use x - 1980 for years) and try again.",
     error_caption},
    {"The fitted formula cannot be written closely enough in the 259 characters of a function "
     "to give the fit's values at the points. Use smaller numbers, or points closer to x = 0, "
     "and try again.",
     error_caption},
};
// Ties the table's length to the enum, so a message added to only one of them stops the build; the
// order of the entries is not checked.
static_assert(std::size(messages) == static_cast<std::size_t>(FitMessage::count));

// Empties result_text first, so that the formula of an earlier fit cannot be taken for the result
// of this one.
MethodOutcome refuse(FitMessage which) {
    result_text[0] = '\0';
    return {false, &fit_message(which)};
}

bool is_zero(double v, const FormulaBuilder& f) {
    return is_negligible(v, f.decimals);
}
bool is_one(double v, const FormulaBuilder& f) {
    return ::is_one(v, f.decimals);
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
    // Equal values can still give a tiny nonzero denominator through rounding, so they are
    // compared directly instead of relying on the test above.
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
    if (!is_zero(v, f) && !is_one(v, f)) f.number(NumberStyle::plain, v);
}
void constant_term(FormulaBuilder& f, double v) {
    if (!is_zero(v, f)) f.number(NumberStyle::sign, v);
}

// A model's coefficients (line m, c; rational a, b; parabola a2, a1, a0; exponential and power
// a, b) and the rule that writes them with the builder's decimals.
struct Coefficients {
    double c[3];
};
using TextRule = void (*)(FormulaBuilder& f, const Coefficients& k);

// The rule's writing of these coefficients, for the check's search. The decimals tried go up
// to those that the numbers it writes hold, which a writing with the most decimals finds out.
FormulaWriting writing_of(TextRule rule, const Coefficients& k, bool stable) {
    FormulaBuilder widest;
    widest.decimals = most_decimals;
    rule(widest, k);
    auto write = [rule, k](int decimals, char(&text)[text_capacity]) {
        FormulaBuilder f;
        f.decimals = decimals;
        rule(f, k);
        if (f.unwritable) return Writing::unwritable;
        if (f.length >= text_capacity) return Writing::too_long;
        copy_text(text, f.text);
        return Writing::written;
    };
    return {write, widest.held, stable};
}

// The model's values at the points, computed the stable way: what a fit's formula must give.
double wanted[point_table_size];

// The message of each reason why no text passed, in CheckRefusal order.
FitMessage refusal_of_check(int n) {
    constexpr FitMessage by_reason[] = {FitMessage::far_from_zero, FitMessage::imprecise,
                                        FitMessage::too_long, FitMessage::too_large};
    return by_reason[static_cast<int>(check_refusal(point_table.x, n))];
}

// Offers the first text that passes the check: the closed form's coefficients, then the
// stable ones when they differ. Without the stable fit nothing can be checked.
MethodOutcome offer(TextRule rule, const Coefficients& closed_form,
                    const std::optional<Coefficients>& stable, int n) {
    if (!stable) return refuse(FitMessage::too_large);
    FormulaWriting writings[2] = {writing_of(rule, closed_form, false)};
    int count = 1;
    if (!std::equal(std::begin(closed_form.c), std::end(closed_form.c), std::begin(stable->c)))
        writings[count++] = writing_of(rule, *stable, true);
    if (offer_checked_text(writings, count, point_table.x, wanted, point_table.y, n))
        return {true, nullptr};
    return refuse(refusal_of_check(n));
}

// How one model is fitted the stable way: v(y) against t(x) with a polynomial of this degree,
// the model's value from v, and its coefficients from the polynomial's.
struct StableForm {
    int degree;
    DoubleDouble (*t)(double);
    DoubleDouble (*v)(double);
    DoubleDouble (*model_value)(const DoubleDouble&);
    Coefficients (*coefficients)(const StablePolynomial& fit);
};

// The stable fit's coefficients, with the model's values at the points in wanted; none when
// the points do not fix it.
std::optional<Coefficients> stable_fit(const StableForm& form, int n) {
    static DoubleDouble ts[point_table_size], vs[point_table_size];
    static StablePolynomial fit;
    for (int i = 0; i < n; ++i) {
        ts[i] = form.t(point_table.x[i]);
        vs[i] = form.v(point_table.y[i]);
    }
    if (!fit_stable_polynomial(ts, vs, n, form.degree, fit)) return std::nullopt;
    for (int i = 0; i < n; ++i) wanted[i] = to_double(form.model_value(fit.value[i]));
    return form.coefficients(fit);
}

DoubleDouble same(double v) {
    return v;
}
DoubleDouble same_wide(const DoubleDouble& v) {
    return v;
}
DoubleDouble reciprocal(double v) {
    return DoubleDouble(1.0) / DoubleDouble(v);
}
DoubleDouble reciprocal_wide(const DoubleDouble& v) {
    return DoubleDouble(1.0) / v;
}
DoubleDouble ln(double v) {
    return logarithm(v);
}

} // namespace

const MethodMessage& fit_message(FitMessage which) {
    return messages[static_cast<int>(which)];
}

namespace {

void line_text(FormulaBuilder& f, const Coefficients& k) {
    const double m = k.c[0], c = k.c[1];
    if (is_zero(m, f)) {
        constant_term(f, c);
        if (f.length == 0 && !f.unwritable) f.put("0");
        return;
    }
    line_coefficient(f, m);
    f.put(is_one(m, f) ? "x " : "*x ");
    constant_term(f, c);
}

// A denominator that is 0 everywhere has no formula.
void rational_text(FormulaBuilder& f, const Coefficients& k) {
    const double a = k.c[0], b = k.c[1];
    if (is_zero(a, f)) {
        if (b == 0.0)
            f.unwritable = true;
        else
            f.number(NumberStyle::sign, 1.0 / b);
        return;
    }
    if (is_one(a, f) && is_zero(b, f)) {
        f.put("1/x");
        return;
    }
    f.put("1/(");
    line_coefficient(f, a);
    f.put(is_one(a, f) ? "x " : "*x ");
    constant_term(f, b);
    f.put(")");
}

// The line v = c[0] + c[1] t: slope c[1], constant c[0].
Coefficients line_of(const StablePolynomial& fit) {
    return {{to_double(fit.c[1]), to_double(fit.c[0]), 0.0}};
}

} // namespace

MethodOutcome fit_straight_line(int n) {
    forget_result_check();
    if (!valid_count(n)) return refuse(FitMessage::point_count);
    LineSums s;
    for (int i = 0; i < n; ++i) s.add(point_table.x[i], point_table.y[i]);
    if (degenerate(point_table.x, n, s.denominator(n))) return refuse(FitMessage::same_x);
    double m = s.slope(n);
    double c = (s.sv - s.su * m) / n;
    return offer(line_text, {{m, c, 0.0}}, stable_fit({1, same, same, same_wide, line_of}, n), n);
}

MethodOutcome fit_rational(int n) {
    forget_result_check();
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
    if (is_negligible(a, result_decimals) && b == 0.0) return refuse(FitMessage::rational_constant);
    return offer(rational_text, {{a, b, 0.0}},
                 stable_fit({1, same, reciprocal, reciprocal_wide, line_of}, n), n);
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

// The normal equations solved by elimination, in the closed form of the fit: a2, a1, a0.
Coefficients solve_parabola(const ParabolaSums& s, int n) {
    double p1 = s.s1 * s.s3 * s.sy - n * s.s3 * s.sxy + n * s.s2 * s.sx2y - square(s.s1) * s.sx2y;
    double p2 = 1 / (n * square(s.s2) - square(s.s1) * s.s2);
    double p3 = n * square(s.s3) - s.s1 * s.s2 * s.s3 - n * s.s2 * s.s4 + square(s.s1) * s.s4;
    double p4 = 1 / (n * s.s2 - square(s.s1));
    double p5 = n * s.sxy - s.s1 * s.sy;
    double a2 = (s.sy - n * p1 * p2 - s.s1 * p4 * p5) /
                ((s.s1 * s.s2 - n * s.s3) * s.s1 * p4 + s.s2 + n * p2 * p3);
    double a1 = p4 * ((s.s1 * s.s2 - n * s.s3) * a2 + p5);
    double a0 = (s.sy - s.s1 * a1 - s.s2 * a2) / n;
    return {{a2, a1, a0}};
}

void parabola_text(FormulaBuilder& f, const Coefficients& a) {
    const double a2 = a.c[0], a1 = a.c[1], a0 = a.c[2];
    bool quadratic = !is_zero(a2, f);
    bool linear = !is_zero(a1, f);
    if (quadratic) {
        if (!is_one(a2, f)) f.number(NumberStyle::plain, a2).put("*");
        f.put("x**2 ");
    }
    if (linear) {
        if (is_one(a1, f))
            f.put("+");
        else
            f.number(NumberStyle::sign, a1).put("*");
        f.put("x ");
    }
    constant_term(f, a0);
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

// Compares the logarithms, not the x values, because two different x can round to the same
// logarithm and leave the slope without a divisor.
bool all_logarithms_equal(int n) {
    for (int i = 1; i < n; ++i)
        if (std::log(point_table.x[i]) != std::log(point_table.x[0])) return false;
    return true;
}

void exponential_text(FormulaBuilder& f, const Coefficients& k) {
    const double a = k.c[0], b = k.c[1];
    if (is_one(a, f) && is_one(b, f))
        f.put("1");
    else if (is_one(a, f))
        f.number(NumberStyle::plain, b).put("**x");
    else if (is_one(b, f))
        f.number(NumberStyle::plain, a);
    else
        f.number(NumberStyle::plain, a).put("*").number(NumberStyle::plain, b).put("**x");
}

void power_text(FormulaBuilder& f, const Coefficients& k) {
    const double a = k.c[0], b = k.c[1];
    if (is_one(a, f)) {
        if (is_one(b, f))
            f.put("x");
        else if (is_zero(b, f))
            f.put("1");
        else
            f.put("x**(").number(NumberStyle::sign, b).put(")");
        return;
    }
    f.number(NumberStyle::plain, a);
    if (is_zero(b, f)) return;
    if (is_one(b, f))
        f.put("*x");
    else
        f.put("*x**(").number(NumberStyle::sign, b).put(")");
}

// ln(x / x0) for the power's stable fit. Near x0 it is ln(1 + (x - x0) / x0) with x - x0
// exact, so points close together keep the digits of their differences, which ln x itself
// rounds away; elsewhere ln x - ln x0, whose terms keep their digits for any two doubles
// (their quotient may lie outside the doubles).
double power_origin = 1.0;
DoubleDouble log_ratio(double x) {
    const DoubleDouble x0 = power_origin;
    const DoubleDouble step = DoubleDouble(x) - x0;
    if (absolute(step) < DoubleDouble(power_origin / 2)) return logarithm_of_one_plus(step / x0);
    return logarithm(x) - logarithm(x0);
}

// a2, a1, a0 from v = c[0] + c[1] x + c[2] x^2.
Coefficients parabola_of(const StablePolynomial& fit) {
    return {{to_double(fit.c[2]), to_double(fit.c[1]), to_double(fit.c[0])}};
}

// a = e^c0 and b = e^c1, from ln y = c0 + c1 x.
Coefficients exponential_of(const StablePolynomial& fit) {
    return {{to_double(exponential(fit.c[0])), to_double(exponential(fit.c[1])), 0.0}};
}

// a = e^(c0 - c1 ln x0) and b = c1, from ln y = c0 + c1 ln(x / x0).
Coefficients power_of(const StablePolynomial& fit) {
    const DoubleDouble ln_a = fit.c[0] - fit.c[1] * logarithm(power_origin);
    return {{to_double(exponential(ln_a)), to_double(fit.c[1]), 0.0}};
}

} // namespace

MethodOutcome fit_parabola(int n) {
    forget_result_check();
    if (!valid_count(n)) return refuse(FitMessage::point_count);
    if (distinct_x_values(n, 3) < 3) return refuse(FitMessage::parabola_x);
    ParabolaSums s;
    for (int i = 0; i < n; ++i) s.add(point_table.x[i], point_table.y[i]);
    return offer(parabola_text, solve_parabola(s, n),
                 stable_fit({2, same, same, same_wide, parabola_of}, n), n);
}

MethodOutcome fit_exponential(int n) {
    forget_result_check();
    if (!valid_count(n)) return refuse(FitMessage::point_count);
    LineSums s;
    if (!logarithm_sums(s, n, false)) return refuse(FitMessage::ln_domain);
    if (degenerate(point_table.x, n, s.denominator(n))) return refuse(FitMessage::same_x);
    double m = s.slope(n);
    double a = std::exp((s.sv - s.su * m) / n);
    double b = std::exp(m);
    return offer(exponential_text, {{a, b, 0.0}},
                 stable_fit({1, same, ln, exponential, exponential_of}, n), n);
}

MethodOutcome fit_power(int n) {
    forget_result_check();
    if (!valid_count(n)) return refuse(FitMessage::point_count);
    LineSums s;
    if (!logarithm_sums(s, n, true)) return refuse(FitMessage::ln_domain);
    if (s.denominator(n) == 0.0 || all_logarithms_equal(n)) return refuse(FitMessage::same_x);
    double b = s.slope(n);
    double a = std::exp((s.sv - s.su * b) / n);
    power_origin = point_table.x[0];
    return offer(power_text, {{a, b, 0.0}},
                 stable_fit({1, log_ratio, ln, exponential, power_of}, n), n);
}
