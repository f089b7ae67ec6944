// The table of the five approximation models.
#include "methods/approximation.h"

#include "methods/data_points.h"
#include "methods/least_squares.h"

// Two lookups scan one constant table, by the number the dialogs use or by the recorded
// derivation. The numberings differ: a rational is 5 in the first and 3 in the second.
std::int16_t ApproxKind;

namespace {

const ApproximationModel models[] = {
    {1, "a straight line", derived_straight_line, fit_straight_line},
    {2, "a parabola", derived_parabola, fit_parabola},
    {3, "an exponential", derived_exponential, fit_exponential},
    {4, "a power", derived_power, fit_power},
    {5, "a rational", derived_rational, fit_rational},
};

} // namespace

const ApproximationModel* approximation_model(std::int16_t approx_kind) {
    for (const auto& model : models)
        if (model.approx_kind == approx_kind) return &model;
    return nullptr;
}

const ApproximationModel* model_of_derivation(std::int16_t derivation) {
    for (const auto& model : models)
        if (model.derivation == derivation) return &model;
    // Reached for derived_none and derived_interpolation, which no row carries.
    return nullptr;
}
