// Integration of a function by the composite Simpson rule.
//
// The number of steps is fixed in advance from the error bound of the rule, with the fourth
// derivative estimated from five equally spaced samples: (b - a)^5 max|f''''| / (180 N^4) must
// stay within the tolerance. The samples are summed as they are evaluated; none is kept.
#pragma once

#include "methods/method_message.h"
#include "methods/strip_zeros.h"

#include <cstdint>
#include <vector>

struct FormulaProgram;

// The most steps one integration takes, so that it ends within about a second: with the
// compiled evaluator a million evaluations of an 11-term polynomial of 200 characters take
// about 0.4 s, of a short formula such as sin(x)*x**2+3*x-1/(x+2) about 0.07 s.
inline constexpr double simpson_step_limit = 1000000;

enum class SimpsonStatus {
    integrated,      // steps_text and integral_text hold the results
    estimate_failed, // an evaluation of the estimate failed: EvalError holds its code
    sum_failed,      // steps_text holds N, then an evaluation of the sum failed: EvalError
    refused,         // the step count is beyond the limit or cannot be computed, or the sum is
                     // beyond the range of numbers: message
};

struct SimpsonOutcome {
    SimpsonStatus status;
    double steps;                             // N
    double integral;                          // I
    char steps_text[32];                      // N as "%.0lf", for "Number of steps ="
    char integral_text[number_text_capacity]; // I by the strip_zeros rule, for "Integral = "
    const MethodMessage* message; // when refused; when integrated, the check's dispute or null
};

// What one integration used and found on its way, and how far its result may lie from the
// integral: Simpson's error shrinks about 16-fold when the steps double, so the same rule with
// N/2 steps (when N/2 is even) or with 2N steps estimates the error of the result.
struct SimpsonDetails {
    std::int16_t function;      // k
    double from, to, tolerance; // the bounds and the error bound
    double estimate_x[5];       // where the fourth derivative was estimated
    double fourth_derivative;   // D, 24 times the fourth divided difference there
    double steps;               // N
    double step;                // h
    double integral;            // the result, S(N)
    double other_steps;         // N/2, or 2N when N/2 is odd
    double other_integral;      // the rule with other_steps steps
    bool error_estimated;       // false when an evaluation of the other rule failed
    double error_estimate;      // |S(N) - S(N/2)| / 15, or 16 |S(2N) - S(N)| / 15
    bool check_made;            // false when an evaluation of the check failed
    double check_integral;      // the two-point Gauss rule on each pair of the N steps
};

// Integrates function k at y = 0 from `from` to `to` (they differ) within tol (above 0). When
// details is given, a successful run fills it, the error estimate included. When the two-point
// Gauss rule on the same pairs of steps, at other points, contradicts the sum, the result is
// plainly not the integral: the outcome's message then says so.
SimpsonOutcome integrate_simpson(std::int16_t k, double from, double to, double tol,
                                 SimpsonDetails* details = nullptr);

// The composite Simpson rule with n (even) steps, as the integration computes it; false when an
// evaluation fails (EvalError holds its code).
bool simpson_rule(std::int16_t k, double from, double to, double n, double& integral);

// The samples that the rule summed: x_i, accumulated from the first bound as the rule makes
// them, and f(x_i, 0), for i = 0 .. n, or up to the first that failed, at failed_x.
struct SimpsonSamples {
    std::vector<double> x, y;
    double failed_x = 0.0;
};

// simpson_rule, keeping the samples it sums in samples.
bool simpson_rule_keeping(std::int16_t k, double from, double to, double n, double& integral,
                          SimpsonSamples& samples);

// simpson_rule for a formula compiled for the purpose (compile_formula) rather than read from
// its slot: the same samples, weights and sum, so the same result as a slot holding the text.
// It touches neither the slots nor the evaluator's state.
bool simpson_rule_of_text(const FormulaProgram& program, double from, double to, double n,
                          double& integral);

// Whether the check at other points (check_integral of SimpsonDetails) shows that the rule's
// result is plainly not the integral: they differ by more than 100 tol and by more than a
// hundredth of their size.
bool simpson_check_disputes(double integral, double check, double tol);

// The error bound of the rule with n steps for the fourth-derivative estimate d,
// |(to - from)^5 d / (180 n^4)|: the bound that the step count keeps within the tolerance.
double simpson_error_bound(double from, double to, double d, double n);

// The estimate of the actual error of S(N): |S(N) - S(N/2)| / 15 from the rule with half the
// steps, or 16 |S(2N) - S(N)| / 15 from the rule with twice the steps.
double simpson_error_estimate(double result, double other, bool other_has_half_the_steps);

// The refusals, all with the caption "Error!": a step count beyond the limit; no estimate of
// the fourth derivative because the function's values are beyond the range of numbers, because
// the bounds are too close for five distinct estimate points, or because the interval's length
// is beyond that range; a result that a check at other points shows is not the integral; a sum
// beyond the range of numbers. All but the dispute are refusals.
enum class SimpsonMessage {
    too_many_steps,
    no_estimate,
    too_close,
    too_long,
    disputed,
    too_large,
    count
};
const MethodMessage& simpson_message(SimpsonMessage which);
