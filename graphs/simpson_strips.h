// The strips of Simpson's rule as the area window shows them: how many strips M it shows and
// within which limits the user may change that count, the parabola that the rule puts over each
// pair of strips, and the line that compares the rule with M steps to the integration's result.
//
// The strips are the rule's own: their boundaries are the samples that simpson_rule sums with
// M steps, and S(M) is its result.
#pragma once

#include <string>

// A strip is shown only this many pixels wide or wider.
inline constexpr double least_strip_pixels = 8;

// The largest even M whose strips, over from .. to at s pixels a unit, are at least
// least_strip_pixels wide; 2 when not even two strips are, and at most the integration's limit
// on its steps.
long most_strips(double from, double to, double s);

// The count shown when the parabolas are switched on: the integration's N when its strips are
// wide enough (n <= most), else most. n is 0 when no integration of the window's function over
// its bounds is known.
long first_strips(long n, long most);

// "+": twice m, at most most (m itself at the limit).
long more_strips(long m, long most);
// "-": half m, made even by the next even count above it when it is odd, at least 2.
long fewer_strips(long m);

// What the user chose in one area window: the count, and the integration it was chosen for
// (a new integration starts the count afresh). m is 0 until chosen.
struct StripChoice {
    long m = 0;
    double from = 0, to = 0, n = 0;
};

// Three samples of a pair of strips, at three different x.
struct StripPair {
    double x[3];
    double y[3];
};

// The parabola through the pair's three samples, at x (Lagrange's form).
double parabola_at(const StripPair& pair, double x);

// The rule with M steps as the line at the top of the area window reports it.
struct StripRule {
    long m;
    bool computed;   // S could be computed: the function has a value at every sample
    double s;        // S(M) when computed
    double failed_x; // else the first sample without a value
    bool compared;   // the integration's result S(N) of this function and these bounds is known
    double result;   // S(N) when compared
};

// "M = 8: S = 12.3456789012, |S - S(N)| = 0.0001234567", without the comparison when no
// integration is known, or "M = 8: no S, the function has no value at x = 0.25". The numbers
// are written as the Show windows write them.
std::string strip_line(const StripRule& rule);

// The same line in the two parts it breaks into where it does not fit on one: before and after
// its ", " ("M = 8: S = 12.3456789012" and "|S - S(N)| = 0.0001234567"); second is empty for a
// line without a comparison, which does not break.
struct StripLineParts {
    std::string first, second;
};
StripLineParts strip_line_parts(const StripRule& rule);
