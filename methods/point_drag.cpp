// Picking and dropping entry points.
#include "methods/point_drag.h"

#include "base/fixed_text.h"
#include "expr/function_store.h"
#include "methods/approximation.h"
#include "methods/interpolation.h"
#include "methods/result_texts.h"

#include <cmath>

namespace {

// Finds the saved point under a press and moves it, then derives the function's text again by the
// method that made it. The shared arrays entry_points and function_slots are changed in place, so
// a live drag first remembers the origin. Each preview puts that origin back and then runs the
// same drop as the release does.
bool x_taken_by_another(const EntryPoints& points, int i, double x) {
    return shares_an_x(points.x, saved_last(points) + 1, x, i);
}

// Runs the method of derivation kind on the work table; false when the kind names none.
bool run_method(std::int16_t kind, double y0, MethodOutcome& outcome) {
    if (kind == derived_interpolation) {
        outcome = interpolate_points(y0);
        return true;
    }
    const ApproximationModel* model = model_of_derivation(kind);
    if (!model) return false;
    outcome = model->fit(point_count());
    return true;
}

} // namespace

int pick_entry_point(const EntryPoints& points, double x, double y, double t) {
    const int last = saved_last(points);
    if (last < 1) return -1;
    // Each axis is tested on its own, so the reach is a square: with t = 4 a point 3 away in both
    // x and y is picked, though it lies about 4.24 away.
    for (int i = 0; i <= last; ++i)
        if (std::fabs(x - points.x[i]) < t && std::fabs(y - points.y[i]) < t) return i;
    return -1;
}

DropOutcome drop_entry_point(std::int16_t k, int i, double x, double y) {
    EntryPoints& points = entry_points[k];
    if (i < 0 || i > saved_last(points)) return {false, nullptr};
    const std::int16_t kind = derivation_kind[k];
    if (kind == derived_interpolation && x_taken_by_another(points, i, x))
        return {false, &interpolation_message(InterpolationMessage::same_x)};
    points.x[i] = x;
    points.y[i] = y;
    // The new place must be stored before this call, because the method runs on the work table
    // loaded here from the saved set.
    const double y0 = load_saved_points(k);
    MethodOutcome outcome{true, nullptr};
    if (!run_method(kind, y0, outcome)) return {true, nullptr};
    copy_text(function_slots[k], result_text);
    return {true, outcome.done ? nullptr : outcome.message};
}

DragOrigin remember_drag_origin(std::int16_t k) {
    DragOrigin origin{};
    origin.points = entry_points[k];
    copy_text(origin.text, function_slots[k]);
    return origin;
}

void restore_drag_origin(std::int16_t k, const DragOrigin& origin) {
    entry_points[k] = origin.points;
    copy_text(function_slots[k], origin.text);
}

void preview_drop(std::int16_t k, int i, double x, double y, const DragOrigin& origin) {
    // Without this, a position refused for a shared x would leave the point where the previous
    // preview put it, since such a drop returns before changing anything.
    restore_drag_origin(k, origin);
    const DropOutcome outcome = drop_entry_point(k, i, x, y);
    // Only the text goes back; when the method itself refused, the point stays at its previewed
    // place.
    if (outcome.message) copy_text(function_slots[k], origin.text);
}
