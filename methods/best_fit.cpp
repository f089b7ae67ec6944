// The measures of the five models and the choice among them.
#include "methods/best_fit.h"

#include "methods/data_points.h"
#include "methods/scaled_sums.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr int model_count = static_cast<int>(BestFitModel::count);

// The texts by model, in BestFitModel order: domain, division, too large, beyond.
const MethodMessage messages[model_count][4] = {
    {{"", error_caption},
     {"Division by zero! (Approximation to a straight line)", error_caption},
     {"The numbers are too large to measure. (Approximation to a straight line)", error_caption},
     {"The measure is too large to be computed. (Approximation to a straight line)",
      error_caption}},
    {{"", error_caption},
     {"Division by zero! (Approximation to a parabola)", error_caption},
     {"The numbers are too large to measure. (Approximation to a parabola)", error_caption},
     {"The measure is too large to be computed. (Approximation to a parabola)", error_caption}},
    {{"Ln function domain error! (Approximation to an exponential)", error_caption},
     {"Division by zero! (Approximation to an exponential)", error_caption},
     {"The numbers are too large to measure. (Approximation to an exponential)", error_caption},
     {"The measure is too large to be computed. (Approximation to an exponential)", error_caption}},
    {{"Ln function domain error! (Approximation to a power)", error_caption},
     {"Division by zero! (Approximation to a power)", error_caption},
     {"The numbers are too large to measure. (Approximation to a power)", error_caption},
     {"The measure is too large to be computed. (Approximation to a power)", error_caption}},
    {{"Division by zero! (Approximation to a rational))", error_caption},
     {"Division by zero! (Approximation to a rational))", error_caption},
     {"The numbers are too large to measure. (Approximation to a rational)", error_caption},
     {"The measure is too large to be computed. (Approximation to a rational)", error_caption}},
};

const MethodMessage count_message = {"It's necessary at least 3 points and at most 260",
                                     error_caption};

double same(double v) {
    return v;
}
double ln(double v) {
    return std::log(v);
}
double reciprocal(double v) {
    return 1.0 / v;
}
bool any(double) {
    return true;
}
bool positive(double v) {
    return v > 0.0;
}
bool non_zero(double v) {
    return v != 0.0;
}

// A model measured by the slopes of v(y) against u(x), where x and y pass their domain tests.
struct SlopeForm {
    double (*u)(double);
    double (*v)(double);
    bool (*x_allowed)(double);
    bool (*y_allowed)(double);
};

// By BestFitModel; the parabola uses the straight line's slopes.
const SlopeForm slope_forms[model_count] = {
    {same, same, any, any},
    {same, same, any, any},
    {same, ln, any, positive},
    {ln, ln, positive, positive},
    {same, reciprocal, any, non_zero},
};

enum class Slopes { measured, domain, division };

// The slopes of pairs j - 1, j for j = 1 .. n - 1 into d, testing each pair before its value.
Slopes slopes(const SlopeForm& form, int n, double* d) {
    const double* x = point_table.x;
    const double* y = point_table.y;
    for (int j = 1; j < n; ++j) {
        if (!form.x_allowed(x[j]) || !form.x_allowed(x[j - 1]) || !form.y_allowed(y[j]) ||
            !form.y_allowed(y[j - 1]))
            return Slopes::domain;
        double du = form.u(x[j]) - form.u(x[j - 1]);
        if (du == 0.0) return Slopes::division; // two points share an x
        d[j - 1] = (form.v(y[j]) - form.v(y[j - 1])) / du;
    }
    return Slopes::measured;
}

// The second divided differences, from the slopes of consecutive pairs already in d.
Slopes second_differences(int n, double* d) {
    const double* x = point_table.x;
    for (int j = 1; j <= n - 2; ++j) {
        double dx = x[j + 1] - x[j - 1];
        if (dx == 0.0) return Slopes::division;
        d[j - 1] = (d[j] - d[j - 1]) / dx;
    }
    return Slopes::measured;
}

// True when values as small as these lose their measure to squares that vanish: the mean's,
// or the deviations' while the values differ.
bool squares_vanish(const double* d, int m, double mean, double squares) {
    if (!std::isfinite(mean) || !std::isfinite(squares)) return false;
    if (mean != 0.0 && std::pow(mean, 2.0) < DBL_MIN) return true;
    if (squares >= DBL_MIN) return false;
    for (int i = 0; i < m; ++i)
        if (d[i] != mean) return true;
    return false;
}

// V = s / mean^2 of the m values; the mean is 0 when V cannot be formed. Values so small that
// squares vanish are measured scaled, as s / |mean| / |mean|; values so large that their sums
// overflow leave V not a number.
double variation(const double* d, int m, double& mean) {
    double sum = 0.0;
    for (int i = 0; i < m; ++i) sum += d[i];
    mean = sum / m;
    double squares = 0.0;
    for (int i = 0; i < m; ++i) squares += std::pow(d[i] - mean, 2.0);
    double s = std::sqrt(squares / m);
    if (!squares_vanish(d, m, mean, squares)) return s / std::pow(mean, 2.0);
    return spread_of(d, m) / std::fabs(mean) / std::fabs(mean);
}

// Measures one model; a message for it goes into the choice.
void measure_model(BestFitChoice& choice, BestFitModel model, int n) {
    static double d[point_table_size];
    int k = static_cast<int>(model);
    Slopes found = slopes(slope_forms[k], n, d);
    int m = n - 1;
    if (model == BestFitModel::parabola && found == Slopes::measured) {
        found = second_differences(n, d);
        m = n - 2;
    }
    double mean = 0.0;
    double v = found == Slopes::measured ? variation(d, m, mean) : unmeasured;
    const MethodMessage* message = nullptr;
    if (found == Slopes::domain)
        message = &messages[k][0];
    else if (found == Slopes::division || mean == 0.0)
        message = &messages[k][1];
    else if (std::isnan(v))
        message = &messages[k][2];
    else if (std::isinf(v))
        message = &messages[k][3];
    if (message != nullptr) {
        v = unmeasured;
        choice.messages[choice.message_count++] = message;
    }
    choice.measure[k] = v;
}

bool is_smallest(const BestFitChoice& choice, BestFitModel model) {
    double v = choice.measure[static_cast<int>(model)];
    if (v == unmeasured) return false;
    for (double other : choice.measure)
        if (v > other) return false;
    return true;
}

// The order of the fits, with the ApproxKind that names each in the result dialog.
struct FitOrder {
    BestFitModel model;
    std::int16_t approx_kind;
};
const FitOrder fit_order[model_count] = {
    {BestFitModel::straight_line, 1}, {BestFitModel::rational, 5},    {BestFitModel::parabola, 2},
    {BestFitModel::power, 4},         {BestFitModel::exponential, 3},
};

} // namespace

const MethodMessage& best_fit_message(BestFitModel model, BestFitMessage which) {
    return messages[static_cast<int>(model)][static_cast<int>(which)];
}

BestFitChoice choose_best_fit(int n) {
    BestFitChoice choice{};
    for (int k = 0; k < model_count; ++k) {
        choice.measure[k] = unmeasured;
        choice.steps[k] = {fit_order[k].approx_kind, false};
    }
    if (n < 3 || n > point_table_size) {
        choice.messages[choice.message_count++] = &count_message;
        return choice;
    }
    for (int k = 0; k < model_count; ++k) measure_model(choice, static_cast<BestFitModel>(k), n);
    for (int k = 0; k < model_count; ++k)
        choice.steps[k].fit = is_smallest(choice, fit_order[k].model);
    return choice;
}
