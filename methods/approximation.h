// The approximation asked for, and the five models by the number that names them.
//
// ApproxKind tells which approximation the point-count dialog leads to (0 the model the points
// most look like, 1 .. 5 a model of the table below) and which model the result dialog names.
// The tolerance and scale dialogs also use it as their confirmation flag: the command clears
// it, an accepted OK sets it to 1.
#pragma once

#include "methods/method_message.h"

#include <cstdint>

// The approximation asked for or being shown; see above.
extern std::int16_t ApproxKind;

struct ApproximationModel {
    std::int16_t approx_kind;         // 1 .. 5
    const char* name;                 // shown after "Approximated to" in the result dialog
    std::int16_t derivation;          // the DerivationKind recorded when the result is accepted
    MethodOutcome (*fit)(int points); // the fit of the work table's points
};

// The model that approx_kind names, or null for 0 (the best-looking model) and other values.
const ApproximationModel* approximation_model(std::int16_t approx_kind);

// The model that produced a function of the given DerivationKind, or null when it was not fitted.
const ApproximationModel* model_of_derivation(std::int16_t derivation);
