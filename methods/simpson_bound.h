// Whether an integration met the error bound it was asked for, by how much it missed it, and
// what made it miss.
//
// The step count comes from one estimate of the fourth derivative, at five points. Where the
// derivative is larger elsewhere between the bounds, the rule's actual error (estimated from
// the same rule with half or twice the steps) is larger than the bound. And a bound below what
// rounding leaves of a sum over N steps cannot be met by any step count.
#pragma once

#include "methods/simpson.h"

#include <string>

enum class BoundVerdict {
    met,            // the error estimate is within the tolerance
    too_few_steps,  // the five points saw a smaller fourth derivative than the rule met
    below_rounding, // the error estimate is of the size of the sums' rounding
    unknown,        // no error estimate: the other rule failed
};

struct BoundCheck {
    BoundVerdict verdict;
    double tolerance;       // the bound asked for
    double times;           // error estimate / tolerance
    double met_derivative;  // the fourth derivative that the error estimate fits, on average
    double steps_needed;    // about the steps the tolerance asks for at that derivative (even)
    double rounding;        // about how far rounding over N steps may move the result
    double rounding_needed; // the same over steps_needed steps
};

BoundCheck check_error_bound(const SimpsonDetails& d);

// "yes", "no: 1500000 times the tolerance", "not known: ..." for the row of the verdict.
std::string error_bound_verdict(const BoundCheck& check, const SimpsonDetails& d);
// Why a missed bound was missed; empty when it was met or is not known.
std::string error_bound_reason(const BoundCheck& check, const SimpsonDetails& d);
// About how many steps would meet a bound missed for too few steps, and whether rounding or
// the integration's step limit stands in the way; empty for the other verdicts.
std::string error_bound_remedy(const BoundCheck& check);
