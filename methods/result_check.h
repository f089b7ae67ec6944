// The check that a result formula does what its method means at the points it came from.
//
// Before an interpolation or a fit offers its formula, the program's own evaluator reads the
// text at each point x_i and compares it with what the method means there: y_i for an
// interpolation, the value of the least-squares model computed the stable way for a fit. The
// text may miss by 1e-6 of the points' y range (1e-9 of the largest |y| when every y is the
// same), and 1e-9 more.
//
// The texts are tried in this order, and the first that fits a function's 259 characters and
// passes is the result: the coefficients as the method computes them with ten decimals (the
// text the result always had, which ordinary points pass), then with 11, 12, ... decimals up to
// those that write every coefficient as the double it is; then the coefficients computed the
// stable way, written the same ways. A result that no text carries is refused: a term is never
// left out for want of room, and a formula that misses its points is never offered.
#pragma once

#include "base/fixed_text.h"

#include <cstdint>
#include <functional>

// A formula's largest miss at a set of points.
struct PointMiss {
    bool evaluated;    // false when the formula fails at x (the evaluator's code)
    double miss;       // the largest |f(x_i) - wanted_i|; NaN when a value is not a number
    double x;          // where the miss is largest, or where the formula fails
    std::int16_t code; // the evaluator's code where it fails
};

// Evaluates formula at (x_i, 0) for the n points and compares with wanted. Leaves the
// evaluator's shared values as it found them.
PointMiss largest_miss(const char* formula, const double* x, const double* wanted, int n);

// How far a result may miss points with these y values.
double miss_tolerance(const double* y, int n);

// True when the points lie farther from x = 0 than they spread: the smallest |x| is larger than
// max x - min x. The powers of x in a formula then cancel each other in the last digits.
bool far_from_zero(const double* x, int n);

// One way of writing a result: its text with the given decimals, or why there is none.
enum class Writing { written, too_long, unwritable };
struct FormulaWriting {
    std::function<Writing(int decimals, char (&text)[text_capacity])> write;
    int most_decimals; // the decimals that hold every coefficient whole (decimals_held)
    bool stable;       // the coefficients were computed the stable way
};

// A text tried, and its miss.
struct CheckedText {
    bool checked; // a text was written and evaluated
    char text[text_capacity];
    PointMiss miss;
    int decimals;
    bool stable;
};

// What the last interpolation or fit found when it checked its formula.
struct ResultCheck {
    bool passed;       // result_text holds best.text
    bool missed;       // some text fit a function but missed
    bool too_long;     // some text was longer than a function
    double tolerance;  // the miss allowed
    CheckedText first; // the coefficients as computed, with ten decimals
    CheckedText best;  // the text offered; after a refusal, the one that came closest
};
extern ResultCheck last_result_check;

// Empties the record: a method that refuses before it writes a formula has checked nothing.
void forget_result_check();
// True when the last check evaluated a text, passed or not.
bool result_checked();

// Why the last check passed no text, in the order that helps the user most: points far from
// x = 0 (shifting x is what helps there), a text that fit but missed, every text longer than a
// function, or no text could be written at all (a coefficient not finite or of 260 digits).
enum class CheckRefusal { far_from_zero, missed, too_long, unwritable };
CheckRefusal check_refusal(const double* x, int n);

// Tries the writings in order (see above) against the wanted values at the n points x, with
// the tolerance of the points' values y; the first text that passes goes to result_text, and
// none leaves it empty. Fills last_result_check; true when one passed.
bool offer_checked_text(const FormulaWriting* writings, int count, const double* x,
                        const double* wanted, const double* y, int n);
