// The choice of the model that the points "most look like".
//
// Each model's linearised form is measured by how constant its slopes are between consecutive
// points: V = s / mean^2 over those slopes, s their population standard deviation. The model
// with the smallest V is fitted, and so is every other model whose V equals it. A model that
// cannot be measured (a logarithm or quotient undefined, slopes whose mean is 0) gets 1e10 and
// cannot win.
#pragma once

#include "methods/method_message.h"

#include <cstdint>

// The models in the order they are measured and their messages appear.
enum class BestFitModel { straight_line, parabola, exponential, power, rational, count };

inline constexpr double unmeasured = 1e10; // the measure of a model that does not apply

// One step of the choice: set ApproxKind to approx_kind, then run its fit when fit is true.
struct BestFitStep {
    std::int16_t approx_kind;
    bool fit;
};

struct BestFitChoice {
    double measure[static_cast<int>(BestFitModel::count)];                // by BestFitModel
    const MethodMessage* messages[static_cast<int>(BestFitModel::count)]; // to show, in order
    int message_count;
    // Straight line, rational, parabola, power, exponential: every model whose measure is the
    // smallest is fitted, each with its own result dialog, in this order. ApproxKind ends 3.
    BestFitStep steps[static_cast<int>(BestFitModel::count)];
};

// Measures the n points of the work table (3 .. 260; otherwise only the point-count message).
// Changes nothing: the caller shows the messages, then walks the steps.
BestFitChoice choose_best_fit(int n);

// The messages of the choice, all with the caption "Error!": too_large where the numbers'
// sums overflow, beyond where the measure itself passes the largest double (slopes whose mean
// is nearly 0 beside their spread, as rounding leaves the slopes of tiny values).
enum class BestFitMessage { domain, division, too_large, beyond };
const MethodMessage& best_fit_message(BestFitModel model, BestFitMessage which);
