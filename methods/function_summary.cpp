// The main window's summary of the two functions.
#include "methods/function_summary.h"

#include "expr/formula_fault.h"
#include "expr/function_store.h"
#include "methods/data_points.h"

#include <cstdio>
#include <cstring>

namespace {

struct Origin {
    std::int16_t derivation;
    const char* name;
};

constexpr Origin origins[] = {
    {derived_interpolation, "interpolation"}, {derived_straight_line, "straight-line fit"},
    {derived_rational, "rational fit"},       {derived_parabola, "parabola fit"},
    {derived_exponential, "exponential fit"}, {derived_power, "power fit"},
};

} // namespace

const char* origin_name(std::int16_t derivation) {
    for (const Origin& o : origins)
        if (o.derivation == derivation) return o.name;
    return "typed";
}

// k must be 0 or 1, since it indexes the two elements of saved as well as the shared arrays.
FunctionSummary summarise_function(std::int16_t k) {
    FunctionSummary s{};
    const int number = k == 0 ? 1 : 2;
    s.current = current_function == k;
    s.defined = function_slots[k][0] != '\0';
    FunctionText saved[2];
    read_definitions(saved);
    s.saved = std::strcmp(saved[k], function_slots[k]) == 0;
    // The prefix takes 10 characters and the precision caps the formula at 259, so with the
    // terminator at most 270 of the 300 bytes are used.
    if (s.defined)
        std::snprintf(s.formula, sizeof s.formula, "f%d(x,y) = %.259s", number, function_slots[k]);
    else
        std::snprintf(s.formula, sizeof s.formula, "f%d(x,y): not defined", number);
    // The last index plus one is the count: 4 gives "5 entry points", 0 gives "1 entry point", and
    // -1 gives 0, which leaves the default text in count.
    const int points = saved_last(entry_points[k]) + 1;
    char count[32] = "no entry points";
    if (points > 0)
        std::snprintf(count, sizeof count, "%d entry point%s", points, points == 1 ? "" : "s");
    if (s.defined)
        std::snprintf(s.origin, sizeof s.origin, "%s \xB7 %s", origin_name(derivation_kind[k]),
                      count);
    else
        std::snprintf(s.origin, sizeof s.origin, "%s", count);
    // Copied through "%s" so that a percent sign in the hint is not read as a format.
    std::snprintf(s.hint, sizeof s.hint, "%s", refused_formula_hint(k));
    return s;
}
