// The step count from the error bound, and the weighted sum of the samples.
#include "methods/simpson.h"

#include "base/fixed_text.h"
#include "expr/batch_evaluation.h"
#include "expr/evaluator.h"
#include "expr/evaluator_snapshot.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

const MethodMessage messages[] = {
    // SimpsonMessage order
    {"This integral would need more than 1000000 steps.\n"
     "Use a larger error value or a shorter interval.",
     error_caption},
    {"The number of steps cannot be estimated: the function's values are too large here.\n"
     "Try a shorter interval.",
     error_caption},
    {"The number of steps cannot be estimated: xo and xn are too close together.\n"
     "Try bounds further apart.",
     error_caption},
    {"The number of steps cannot be estimated: the interval from xo to xn is too long.\n"
     "Try a shorter interval.",
     error_caption},
    {"The result is not this integral: a check at other points between xo and xn differs from "
     "it far beyond the error value.\n"
     "f may have a pole there, or change faster than the steps can follow. Look at f between "
     "xo and xn, or split the interval.",
     error_caption},
    {"The integral is beyond the range of numbers.\nTry a shorter interval.", error_caption},
};
static_assert(std::size(messages) == static_cast<std::size_t>(SimpsonMessage::count));

const MethodMessage* message(SimpsonMessage which) {
    return &messages[static_cast<int>(which)];
}

// The samples are evaluated this many at a time.
constexpr std::size_t sample_batch = 1024;

// Where the samples' values come from: the slot of function k, or a program compiled from a
// formula text that need no longer be in its slot (the two give the same values to the bit).
struct ValueSource {
    std::int16_t slot;
    const FormulaProgram* program; // null: the slot
};

// f(x, 0) at the n points x into values, from the source; how many points evaluated before the
// first evaluation error (n when none failed). For a slot, EvalError then holds the failure's code.
std::size_t values_at(const ValueSource& source, const double* x, std::size_t n, double* values) {
    std::int16_t codes[sample_batch];
    const BatchPoints points{x, nullptr, 0.0, n};
    if (!source.program) {
        const std::size_t evaluated =
            evaluate_function_batch_until_error(source.slot, points, values, codes);
        return codes[evaluated - 1] == 0 ? evaluated : evaluated - 1;
    }
    run_program_batch(*source.program, points, values, codes);
    return std::size_t(std::find_if(codes, codes + n, [](std::int16_t c) { return c != 0; }) -
                       codes);
}

// The same for slot k; false at the first evaluation error, where EvalError holds its code.
bool values_at(std::int16_t k, const double* x, std::size_t n, double* values) {
    return values_at(ValueSource{k, nullptr}, x, n, values) == n;
}

// The five equally spaced points of the estimate, each the one before plus the step; false when
// the bounds are so close that two of them fall on the same number.
bool estimate_points(double from, double to, double (&x)[5]) {
    double h0 = (to - from) / 4;
    x[0] = from;
    for (int i = 1; i < 5; ++i) x[i] = x[i - 1] + h0;
    for (int i = 1; i < 5; ++i)
        if (x[i] == x[i - 1]) return false;
    return true;
}

// 24 times the fourth divided difference of function k over the five points x, in d.
bool fourth_derivative(std::int16_t k, const double (&x)[5], double& d) {
    double y[5];
    if (!values_at(k, x, 5, y)) return false;
    for (int order = 1; order <= 4; ++order)
        for (int i = 1; i <= 5 - order; ++i)
            y[i - 1] = (y[i] - y[i - 1]) / (x[i - 1 + order] - x[i - 1]);
    d = 24 * y[0];
    return true;
}

// The even step count that keeps the error bound within tol; NaN when it cannot be computed.
double step_count(double from, double to, double d, double tol) {
    double n = std::ceil(std::pow(std::fabs(std::pow(to - from, 5.0) * d / (180 * tol)), 0.25));
    if (!(n <= simpson_step_limit)) return n;
    if (n == 0) return 2;
    if (std::fmod(n, 2.0) != 0) return n + 1;
    return n;
}

// The weighted sum S of the samples at x = from, from + h, ... (x accumulated), i = 0 .. n,
// in that order, the samples evaluated a batch at a time. When kept is given, the samples go
// into it too, up to the first that fails, whose x becomes its failed_x.
bool weighted_sum(const ValueSource& source, double from, double h, long n, double& s,
                  SimpsonSamples* kept) {
    double x = from;
    s = 0.0;
    double xs[sample_batch], ys[sample_batch];
    for (long first = 0; first <= n; first += long(sample_batch)) {
        const std::size_t count = std::size_t(std::min(long(sample_batch), n + 1 - first));
        for (std::size_t j = 0; j < count; ++j) {
            xs[j] = x;
            x += h;
        }
        const std::size_t evaluated = values_at(source, xs, count, ys);
        if (kept) {
            kept->x.insert(kept->x.end(), xs, xs + evaluated);
            kept->y.insert(kept->y.end(), ys, ys + evaluated);
            if (evaluated < count) kept->failed_x = xs[evaluated];
        }
        if (evaluated < count) return false;
        for (std::size_t j = 0; j < count; ++j) {
            const long i = first + long(j);
            double w = (i == 0 || i == n) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
            s += w * ys[j];
        }
    }
    return true;
}

// The rule with n steps from the source: S h / 3, the sign turned for to < from.
bool rule(const ValueSource& source, double from, double to, double n, double& integral,
          SimpsonSamples* kept) {
    double h = (to - from) / n;
    double s = 0.0;
    if (!weighted_sum(source, from, h, static_cast<long>(n), s, kept)) return false;
    integral = s * h / 3;
    if (to < from) integral = -integral;
    return true;
}

// The two-point Gauss rule on each pair of the rule's steps: samples at other points than the
// rule's, (2h)^4 f/4320 from the integral where the rule is h^4 f/180. The sign is
// turned for to < from as the rule turns it. False when an evaluation fails.
bool gauss_check(std::int16_t k, double from, double to, double n, double& integral) {
    const long pairs = static_cast<long>(n) / 2;
    const double width = (to - from) / double(pairs);
    const double offset = width / (2 * std::sqrt(3.0));
    double xs[sample_batch], ys[sample_batch];
    double s = 0.0;
    for (long first = 0; first < pairs; first += long(sample_batch / 2)) {
        const long count = std::min(long(sample_batch / 2), pairs - first);
        for (long j = 0; j < count; ++j) {
            const double middle = from + (double(first + j) + 0.5) * width;
            xs[2 * j] = middle - offset;
            xs[2 * j + 1] = middle + offset;
        }
        if (!values_at(k, xs, std::size_t(2 * count), ys)) return false;
        for (long j = 0; j < 2 * count; ++j) s += ys[j];
    }
    integral = s * width / 2;
    if (to < from) integral = -integral;
    return true;
}

struct Check {
    bool made;
    double integral;
};

Check check_result(std::int16_t k, double from, double to, double n) {
    EvaluatorSnapshot kept; // the integration's own last evaluation stays the last one
    Check c{false, 0.0};
    c.made = gauss_check(k, from, to, n, c.integral);
    return c;
}

SimpsonOutcome stopped(SimpsonStatus status, const MethodMessage* message) {
    SimpsonOutcome outcome{};
    outcome.status = status;
    outcome.message = message;
    return outcome;
}

// Why the step count cannot be estimated over from .. to, or null when it can be tried.
const MethodMessage* unusable_interval(double from, double to, double (&x)[5]) {
    if (!std::isfinite(to - from)) return message(SimpsonMessage::too_long);
    if (!estimate_points(from, to, x)) return message(SimpsonMessage::too_close);
    return nullptr;
}

// Why the step count n from the estimate d cannot be used, or null when it can.
const MethodMessage* unusable_count(double d, double n) {
    if (!std::isfinite(d)) return message(SimpsonMessage::no_estimate);
    if (std::isnan(n)) return message(SimpsonMessage::too_long); // (b - a)^5 * 0
    if (n > simpson_step_limit) return message(SimpsonMessage::too_many_steps);
    return nullptr;
}

// The rule with N/2 steps when that is even, else with 2N, and the estimate from it.
void estimate_error(SimpsonDetails& d) {
    EvaluatorSnapshot kept; // the integration's own last evaluation stays the last one
    const bool half = std::fmod(d.steps / 2, 2.0) == 0;
    d.other_steps = half ? d.steps / 2 : d.steps * 2;
    d.error_estimated = simpson_rule(d.function, d.from, d.to, d.other_steps, d.other_integral);
    if (d.error_estimated)
        d.error_estimate = simpson_error_estimate(d.integral, d.other_integral, half);
}

void fill_details(SimpsonDetails& d, std::int16_t k, double from, double to, double tol,
                  const double (&x)[5], double fourth, const SimpsonOutcome& outcome) {
    d.function = k;
    d.from = from;
    d.to = to;
    d.tolerance = tol;
    for (int i = 0; i < 5; ++i) d.estimate_x[i] = x[i];
    d.fourth_derivative = fourth;
    d.steps = outcome.steps;
    d.step = (to - from) / outcome.steps;
    d.integral = outcome.integral;
    estimate_error(d);
}

} // namespace

const MethodMessage& simpson_message(SimpsonMessage which) {
    return *message(which);
}

bool simpson_rule(std::int16_t k, double from, double to, double n, double& integral) {
    return rule(ValueSource{k, nullptr}, from, to, n, integral, nullptr);
}

bool simpson_rule_keeping(std::int16_t k, double from, double to, double n, double& integral,
                          SimpsonSamples& samples) {
    samples = {};
    return rule(ValueSource{k, nullptr}, from, to, n, integral, &samples);
}

bool simpson_rule_of_text(const FormulaProgram& program, double from, double to, double n,
                          double& integral) {
    return rule(ValueSource{-1, &program}, from, to, n, integral, nullptr);
}

// Whether the rule's result is plainly not the integral: the check at other points differs
// from it by more than a hundred times the tolerance and more than a hundredth of their size.
// For a function that the steps follow the two differ by about the tolerance; a pole between
// the samples, a singular end or samples that all fall on the zeros of an oscillation make
// them differ by about the result itself. Where the check cannot be evaluated, nothing is said.
bool simpson_check_disputes(double integral, double check, double tol) {
    const double apart = std::fabs(integral - check);
    return apart > 100 * tol && apart > 0.01 * (std::fabs(integral) + std::fabs(check));
}

double simpson_error_bound(double from, double to, double d, double n) {
    return std::fabs(std::pow(to - from, 5.0) * d / (180 * std::pow(n, 4.0)));
}

double simpson_error_estimate(double result, double other, bool other_has_half_the_steps) {
    if (other_has_half_the_steps) return std::fabs(result - other) / 15;
    return 16 * std::fabs(other - result) / 15;
}

SimpsonOutcome integrate_simpson(std::int16_t k, double from, double to, double tol,
                                 SimpsonDetails* details) {
    double x[5];
    if (const MethodMessage* why = unusable_interval(from, to, x))
        return stopped(SimpsonStatus::refused, why);
    double d = 0.0;
    if (!fourth_derivative(k, x, d)) return stopped(SimpsonStatus::estimate_failed, nullptr);
    double n = step_count(from, to, d, tol);
    if (const MethodMessage* why = unusable_count(d, n))
        return stopped(SimpsonStatus::refused, why);
    SimpsonOutcome outcome = stopped(SimpsonStatus::sum_failed, nullptr);
    outcome.steps = n;
    format_text(outcome.steps_text, sizeof outcome.steps_text, "%.0lf", n);
    double integral = 0.0;
    if (!simpson_rule(k, from, to, n, integral)) return outcome;
    if (!std::isfinite(integral))
        return stopped(SimpsonStatus::refused, message(SimpsonMessage::too_large));
    const Check check = check_result(k, from, to, n);
    if (check.made && simpson_check_disputes(integral, check.integral, tol))
        outcome.message = message(SimpsonMessage::disputed);
    outcome.status = SimpsonStatus::integrated;
    outcome.integral = integral;
    strip_zeros(outcome.integral_text, NumberStyle::plain, integral);
    if (details) {
        fill_details(*details, k, from, to, tol, x, d, outcome);
        details->check_made = check.made;
        details->check_integral = check.integral;
    }
    return outcome;
}
