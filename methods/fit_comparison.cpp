// The comparison of the five models: each fit and the best-fit measure, run on the same points,
// and the squared residuals of each formula as written.
#include "methods/fit_comparison.h"

#include "expr/evaluator_snapshot.h"
#include "expr/formula_program.h"
#include "methods/approximation.h"
#include "methods/result_texts.h"
#include "methods/scaled_sums.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// The rows: the model, its ApproxKind (which names its fit) and where its measure stands.
struct ModelRow {
    const char* name;
    std::int16_t approx_kind;
    BestFitModel measured_as;
};
// The position here is the index into FitComparison::models and what compared_row returns. It is
// not the ApproxKind: rational has kind 5 but row 1.
const ModelRow rows[compared_models] = {
    {"straight line", 1, BestFitModel::straight_line},
    {"rational", 5, BestFitModel::rational},
    {"parabola", 2, BestFitModel::parabola},
    {"exponential", 3, BestFitModel::exponential},
    {"power", 4, BestFitModel::power},
};

// The reason the choice gives for a model it cannot measure, among the messages it left.
const char* measure_reason(const BestFitChoice& choice, BestFitModel model) {
    // The messages are matched by address, not by text, so this relies on best_fit_message
    // referring to the same object each time for a model and a reason. The list can hold messages
    // of several models; the first one of this model is returned.
    for (int i = 0; i < choice.message_count; ++i)
        for (BestFitMessage which : {BestFitMessage::domain, BestFitMessage::division,
                                     BestFitMessage::too_large, BestFitMessage::beyond})
            if (choice.messages[i] == &best_fit_message(model, which))
                return choice.messages[i]->text;
    return nullptr;
}

// The first step with this kind decides, and a model without a step counts as not chosen.
bool chosen_by(const BestFitChoice& choice, std::int16_t approx_kind) {
    for (const BestFitStep& step : choice.steps)
        if (step.approx_kind == approx_kind) return step.fit;
    return false;
}

void fit_model(ComparedModel& row, std::int16_t approx_kind, int n, const double* x,
               const double* y) {
    // The fit leaves its formula in result_text and its check in last_result_check, both shared by
    // all the fits, so they are copied into the row before the next model runs.
    MethodOutcome outcome = approximation_model(approx_kind)->fit(n);
    row.check = last_result_check;
    row.fitted = outcome.done;
    copy_text(row.formula, outcome.done ? result_text : outcome.message->text);
    // The quality is measured from the stored text, so the rounding of the coefficients as written
    // counts in the SSE. A model without a fit gets zeros, with evaluated false.
    row.quality = outcome.done ? fit_quality(row.formula, x, y, n) : FitQuality{};
}

} // namespace

int compared_row(std::int16_t approx_kind) {
    for (int k = 0; k < compared_models; ++k)
        if (rows[k].approx_kind == approx_kind) return k;
    return -1;
}

FitQuality fit_quality(const char* formula, const double* x, const double* y, int n) {
    EvaluatorSnapshot kept;
    static FormulaProgram program;
    // A negative n would turn into a huge size in the cast, hence the lower limit of 0.
    std::vector<double> f(static_cast<std::size_t>(std::max(n, 0)));
    FitQuality q{};
    compile_formula(formula, program);
    for (int i = 0; i < n; ++i) {
        const Evaluation at = run_formula_at(program, x[i], 0.0);
        // One failing point ends the evaluation: evaluated stays false and no partial sum is
        // reported.
        if (at.code != 0) {
            q.failed_x = x[i];
            q.failed_code = at.code;
            return q;
        }
        f[i] = at.value;
    }
    const SquareSum residuals = squared_differences(y, f.data(), n);
    const SquareSum about_mean = squared_deviations(y, mean_of(y, n), n);
    q.evaluated = true;
    q.sse = residuals.sum;
    q.sse_scale = residuals.scale;
    // Tested before the division below, which would otherwise divide by 0 when all the y are
    // equal.
    q.r2_defined = about_mean.sum != 0.0;
    // Each sum carries its own scale, so the bare sums cannot simply be divided. For y = 1, 2, 3
    // and f = 1, 2, 4 the sums are 1 and 2, so R^2 = 0.5.
    if (q.r2_defined) q.r2 = 1.0 - ratio_of(residuals, about_mean);
    return q;
}

void compare_fits(FitComparison& comparison, int n, std::int16_t function, std::int16_t asked) {
    // Every fit that succeeds writes over result_text; the caller's text is kept here and put back
    // after the last model.
    char kept_result[text_capacity];
    copy_text(kept_result, result_text);
    comparison.points = n;
    comparison.function = function;
    comparison.asked = asked;
    for (int i = 0; i < n && i < point_table_size; ++i) {
        comparison.x[i] = point_table.x[i];
        comparison.y[i] = point_table.y[i];
    }
    const BestFitChoice choice = choose_best_fit(n);
    for (int k = 0; k < compared_models; ++k) {
        ComparedModel& row = comparison.models[k];
        row.name = rows[k].name;
        // measure is indexed by BestFitModel, not by row, so the row's measured_as must translate.
        row.measure = choice.measure[static_cast<int>(rows[k].measured_as)];
        row.measure_reason = measure_reason(choice, rows[k].measured_as);
        row.chosen = chosen_by(choice, rows[k].approx_kind);
        fit_model(row, rows[k].approx_kind, n, comparison.x, comparison.y);
    }
    copy_text(result_text, kept_result);
}
