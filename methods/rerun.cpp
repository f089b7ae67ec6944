// The methods run again with the work table and the result texts kept.
#include "methods/rerun.h"

#include "base/fixed_text.h"

#include <utility>

// Repeats an interpolation or a comparison of fits for a record on display, without disturbing the
// shared work table and result texts. A KeptMethodState copies them when it is built and puts them
// back when its scope ends, so each rerun creates one before loading points. The two follow
// functions rerun only when the record shows the points as they were before a move and the move
// changed them.
KeptMethodState::KeptMethodState() : table_(point_table) {
    copy_text(newton_, newton_text);
    copy_text(result_, result_text);
    copy_text(degree_, degree_text);
}

KeptMethodState::~KeptMethodState() {
    point_table = table_;
    copy_text(newton_text, newton_);
    copy_text(result_text, result_);
    copy_text(degree_text, degree_);
}

MethodOutcome interpolate_again(const EntryPoints& points, InterpolationDetails& details) {
    // Must come before the load, which overwrites the work table. The outcome is computed before
    // the destructor puts the old state back, so the restoring cannot affect it.
    KeptMethodState kept;
    const double y0 = load_point_set(points);
    return interpolate_points(y0, &details);
}

void compare_fits_again(const EntryPoints& points, FitComparison& comparison, std::int16_t function,
                        std::int16_t asked) {
    KeptMethodState kept;
    load_point_set(points);
    compare_fits(comparison, saved_last(points) + 1, function, asked);
}

bool same_points(const EntryPoints& points, const double* x, const double* y, int n) {
    // The counts are compared first, so the loop reads no entry beyond either set; the values must
    // then be equal exactly, with no tolerance.
    if (saved_last(points) + 1 != n) return false;
    for (int i = 0; i < n; ++i)
        if (points.x[i] != x[i] || points.y[i] != y[i]) return false;
    return true;
}

bool fits_follow(FitComparison& fits, std::int16_t k, const EntryPoints& before,
                 const EntryPoints& now) {
    if (fits.function != k || !same_points(before, fits.x, fits.y, fits.points)) return false;
    if (same_points(now, fits.x, fits.y, fits.points)) return false;
    // The record is both source and target here; function and asked are passed by value, so
    // refilling it cannot alter them during the run.
    compare_fits_again(now, fits, fits.function, fits.asked);
    return true;
}

bool interpolation_follows(InterpolationDetails& details, std::int16_t function, std::int16_t k,
                           const EntryPoints& before, const EntryPoints& now) {
    if (function != k || !same_points(before, details.x, details.y, details.points)) return false;
    if (same_points(now, details.x, details.y, details.points)) return false;
    static InterpolationDetails moved; // a refusal may fill it: the record keeps its run then
    if (!interpolate_again(now, moved).done) return false;
    // The old run ends up in the static record, where the next call overwrites it.
    std::swap(details, moved);
    return true;
}
