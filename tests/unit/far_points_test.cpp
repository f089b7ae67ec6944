// Points far from x = 0 (years, offsets of 10^4 to 10^6, x close together) through
// interpolation, each fit and the best-fit choice: every formula offered gives, as the
// evaluator reads it, what its method means at the points, or the method refuses.
//
// What a fit means is computed here on its own: the linearised model's least-squares line or
// parabola in long double, about the points' mean, from the centred normal equations.
#include "methods/approximation.h"
#include "methods/best_fit.h"
#include "methods/function_sampling.h"
#include "methods/interpolation.h"
#include "methods/least_squares.h"
#include "methods/result_check.h"
#include "methods/result_texts.h"
#include "methods/strip_zeros.h"

#include "function_fixture.h"
#include "point_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

enum class Method { interpolation, line, rational, parabola, exponential, power };

// The value of the model at each point: line and parabola on (x, y), exponential on
// (x, ln y), power on (ln x, ln y), rational on (x, 1/y).
std::vector<double> model_values(Method method, const std::vector<double>& x,
                                 const std::vector<double>& y) {
    const std::size_t n = x.size();
    if (method == Method::interpolation) return y;
    std::vector<long double> t(n), v(n);
    for (std::size_t i = 0; i < n; ++i) {
        t[i] = method == Method::power ? std::log(static_cast<long double>(x[i])) : x[i];
        v[i] = method == Method::rational ? 1.0L / y[i]
               : method == Method::exponential || method == Method::power
                   ? std::log((long double)y[i])
                   : y[i];
    }
    long double tm = 0, vm = 0;
    for (std::size_t i = 0; i < n; ++i) tm += t[i], vm += v[i];
    tm /= n, vm /= n;
    long double s = 0;
    for (std::size_t i = 0; i < n; ++i) s = std::fmax(s, std::fabs(t[i] - tm));
    // sums of u^k and of u^k v over u = (t - mean) / s, k = 0 .. 4
    long double su[5] = {}, suv[3] = {};
    for (std::size_t i = 0; i < n; ++i) {
        const long double u = (t[i] - tm) / s;
        for (int k = 0; k < 5; ++k) su[k] += std::pow(u, k);
        for (int k = 0; k < 3; ++k) suv[k] += std::pow(u, k) * (v[i] - vm);
    }
    long double c0 = 0, c1 = suv[1] / su[2], c2 = 0;
    if (method == Method::parabola) { // v - vm = c0 + c1 u + c2 u^2 by Cramer's rule
        const long double m[3][3] = {
            {su[0], su[1], su[2]}, {su[1], su[2], su[3]}, {su[2], su[3], su[4]}};
        auto det = [](const long double a[3][3]) {
            return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                   a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                   a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
        };
        long double c[3];
        for (int k = 0; k < 3; ++k) {
            long double a[3][3];
            for (int r = 0; r < 3; ++r)
                for (int col = 0; col < 3; ++col) a[r][col] = col == k ? suv[r] : m[r][col];
            c[k] = det(a) / det(m);
        }
        c0 = c[0], c1 = c[1], c2 = c[2];
    }
    std::vector<double> values(n);
    for (std::size_t i = 0; i < n; ++i) {
        const long double u = (t[i] - tm) / s;
        const long double w = vm + c0 + c1 * u + c2 * u * u;
        values[i] = static_cast<double>(method == Method::rational ? 1.0L / w
                                        : method == Method::exponential || method == Method::power
                                            ? std::exp(w)
                                            : w);
    }
    return values;
}

// A formula offered for the points must give the model's values within 1e-6 of the y range
// (1e-9 of the largest |y| when all are equal), and 1e-9.
void expect_follows(const char* formula, Method method, const std::vector<double>& x,
                    const std::vector<double>& y) {
    double low = y[0], high = y[0], largest = 0;
    for (double v : y) low = std::fmin(low, v), high = std::fmax(high, v);
    for (double v : y) largest = std::fmax(largest, std::fabs(v));
    const double allowed = (high > low ? 1e-6 * (high - low) : 1e-9 * largest) + 1e-9;
    const std::vector<double> wanted = model_values(method, x, y);
    const std::string text = formula;
    for (std::size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(value_of(text.c_str(), x[i]), wanted[i], allowed) << text << " at " << x[i];
}

MethodOutcome run(Method method, const std::vector<double>& x, const std::vector<double>& y) {
    for (std::size_t i = 0; i < x.size(); ++i) {
        point_table.x[i] = x[i];
        point_table.y[i] = y[i];
    }
    point_table.last = static_cast<double>(x.size()) - 1;
    const int n = static_cast<int>(x.size());
    switch (method) {
    case Method::interpolation: return interpolate_points(y[0]);
    case Method::line: return fit_straight_line(n);
    case Method::rational: return fit_rational(n);
    case Method::parabola: return fit_parabola(n);
    case Method::exponential: return fit_exponential(n);
    case Method::power: return fit_power(n);
    }
    return {};
}

// A text that passes with these decimals, from the closed form's coefficients or the stable
// ones; or the refusal.
struct Expected {
    const MethodMessage* refusal;
    int decimals;
    bool stable;
};
Expected passes(int decimals, bool stable = false) {
    return {nullptr, decimals, stable};
}
Expected refused(const MethodMessage& message) {
    return {&message, 0, false};
}

struct FarCase {
    const char* name;
    std::vector<double> x, y;
    Expected by_method[6]; // in Method order
};

TEST(FarPoints, EachMethodOffersAFormulaThatFollowsItsPointsOrRefuses) {
    const MethodMessage& far_polynomial =
        interpolation_message(InterpolationMessage::far_from_zero);
    const MethodMessage& far_fit = fit_message(FitMessage::far_from_zero);
    const MethodMessage& ln_domain = fit_message(FitMessage::ln_domain);
    const MethodMessage& too_large = fit_message(FitMessage::too_large);
    const FarCase cases[] = {
        {"world population by year, 1900 .. 2020",
         {1900, 1920, 1940, 1960, 1980, 2000, 2020},
         {1.6, 1.9, 2.3, 3.0, 4.4, 6.1, 7.8},
         {refused(far_polynomial), passes(10), passes(10), passes(12), passes(17), passes(94)}},
        {"years 1950 .. 2010",
         {1950, 1960, 1970, 1980, 1990, 2000, 2010},
         {2.5, 3.0, 3.7, 4.4, 5.3, 6.1, 6.9},
         {refused(far_polynomial), passes(10), passes(11), passes(12, true), passes(20),
          passes(118)}},
        {"the same years as x - 1980",
         {-30, -20, -10, 0, 10, 20, 30},
         {2.5, 3.0, 3.7, 4.4, 5.3, 6.1, 6.9},
         {passes(11), passes(10), passes(10), passes(10), passes(10), refused(ln_domain)}},
        {"offset 10^4",
         {10000, 10001, 10002, 10003},
         {1, 2, 4, 8},
         {passes(17, true), passes(10), passes(10), passes(10, true), refused(far_fit),
          refused(far_fit)}},
        {"offset 10^5",
         {100000, 100002, 100004, 100006, 100008},
         {3, 5, 4, 6, 8},
         {refused(far_polynomial), passes(10), passes(10), passes(15, true), refused(far_fit),
          refused(far_fit)}},
        {"offset 10^6",
         {1e6, 1e6 + 1, 1e6 + 2, 1e6 + 3},
         {1, 2, 4, 8},
         {refused(far_polynomial), passes(10), passes(10), refused(far_fit), refused(far_fit),
          refused(far_fit)}},
        // e^(ln 2 / 0.000004) has no double: the exponential's b cannot be written
        {"x close together",
         {1, 1.000001, 1.000002, 1.000003, 1.000004},
         {2, 2.5, 2.9, 3.6, 4},
         {refused(far_polynomial), passes(10, true), passes(10, true), refused(far_fit),
          refused(too_large), passes(10)}},
    };
    for (const FarCase& c : cases) {
        for (int m = 0; m < 6; ++m) {
            const Method method = static_cast<Method>(m);
            SCOPED_TRACE(std::string(c.name) + ", method " + std::to_string(m));
            const Expected& e = c.by_method[m];
            copy_text(result_text, "stale");
            const MethodOutcome outcome = run(method, c.x, c.y);
            if (e.refusal) {
                EXPECT_FALSE(outcome.done) << result_text;
                EXPECT_EQ(outcome.message, e.refusal)
                    << (outcome.message ? outcome.message->text : "");
                EXPECT_STREQ(result_text, "");
                continue;
            }
            ASSERT_TRUE(outcome.done) << outcome.message->text;
            const ResultCheck& check = last_result_check;
            EXPECT_EQ(check.best.decimals, e.decimals) << result_text;
            EXPECT_EQ(check.best.stable, e.stable) << result_text;
            EXPECT_STREQ(check.best.text, result_text);
            if (e.decimals > result_decimals || e.stable) {
                EXPECT_FALSE(check.first.checked && check.first.miss.miss <= check.tolerance)
                    << "ten decimals of the closed form would have passed: " << check.first.text;
            }
            const std::string text = result_text;
            expect_follows(text.c_str(), method, c.x, c.y);
        }
    }
}

// The texts of the years 1950 .. 2010 that ten decimals made 0 everywhere, and the
// polynomial of the help page, typed with x - 1980 as x.
TEST(FarPoints, TheFewestDecimalsThatPass) {
    const std::vector<double> years = {1950, 1960, 1970, 1980, 1990, 2000, 2010};
    const std::vector<double> shifted = {-30, -20, -10, 0, 10, 20, 30};
    const std::vector<double> y = {2.5, 3.0, 3.7, 4.4, 5.3, 6.1, 6.9};
    ASSERT_TRUE(run(Method::exponential, years, y).done);
    EXPECT_STREQ(result_text, "0.00000000000000656761*1.01737936170998066743**x");
    EXPECT_STREQ(last_result_check.first.text, "0*1.0173793617**x");
    ASSERT_TRUE(run(Method::interpolation, shifted, y).done);
    EXPECT_STREQ(result_text, "+0.0000000025*x**6 -0.00000333333*x**4 -0.00000833333*x**3 "
                              "+0.00130833333*x**2 +0.08083333333*x +4.4");
    // the refused polynomial, as ten decimals write it, misses 2.5 at 1950 by hundreds
    const MethodOutcome refused = run(Method::interpolation, years, y);
    EXPECT_FALSE(refused.done);
    EXPECT_EQ(std::string(last_result_check.first.text).rfind("+0.0000000025*x**6 ", 0), 0u);
    EXPECT_GT(last_result_check.first.miss.miss, 100);
    EXPECT_STREQ(refused.message->text,
                 "The points lie too far from x = 0 for the polynomial to pass through them. "
                 "Shift x (for example use x - 1980 for years) and try again.");
}

// 1/x sampled at 7 points of [-1, -0.999999]: ten decimals give coefficients of 10^22 whose
// terms do not all fit a function. No text passes, and none with a term left out is offered.
TEST(FarPoints, ASampledFunctionWhosePolynomialHasNoRoomIsRefused) {
    set_data_point_start_values();
    define_f1("1/x");
    const SampleOutcome s = sample_function_points(0, 6, -1, -0.999999);
    ASSERT_TRUE(s.sampled);
    const MethodOutcome outcome = interpolate_points(s.y0);
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.message, &interpolation_message(InterpolationMessage::far_from_zero));
    EXPECT_STREQ(result_text, "");
}

// The choice measures far points as any others; each model it fits offers a formula that
// follows the points, or refuses.
TEST(FarPoints, TheBestFitChoiceOffersOnlyFormulasThatFollowThePoints) {
    const struct {
        std::vector<double> x, y;
        std::vector<Method> fitted; // in the order of the choice
    } cases[] = {
        {{1950, 1960, 1970, 1980, 1990, 2000, 2010},
         {2.5, 3.0, 3.7, 4.4, 5.3, 6.1, 6.9},
         {Method::power}},
        {{10000, 10001, 10002, 10003}, {1, 2, 4, 8}, {Method::exponential}},
        {{1e6, 1e6 + 2, 1e6 + 4, 1e6 + 6}, {1, 3, 5, 7.5}, {Method::power}},
    };
    const Method by_kind[] = {Method::interpolation, Method::line,  Method::parabola,
                              Method::exponential,   Method::power, Method::rational};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x[0]);
        run(Method::line, c.x, c.y); // loads the points
        const BestFitChoice choice = choose_best_fit(static_cast<int>(c.x.size()));
        std::vector<Method> fitted;
        for (const BestFitStep& step : choice.steps) {
            if (!step.fit) continue;
            const Method method = by_kind[step.approx_kind];
            fitted.push_back(method);
            const MethodOutcome outcome =
                approximation_model(step.approx_kind)->fit(static_cast<int>(c.x.size()));
            if (!outcome.done) {
                EXPECT_EQ(outcome.message, &fit_message(FitMessage::far_from_zero));
                continue;
            }
            const std::string text = result_text;
            expect_follows(text.c_str(), method, c.x, c.y);
        }
        EXPECT_EQ(fitted, c.fitted);
    }
}

} // namespace
