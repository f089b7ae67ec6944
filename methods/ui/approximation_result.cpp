// Approximation's dispatch, the walk through the best-fit choice, and the result dialog.
#include "methods/ui/approximation_result.h"

#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "methods/approximation.h"
#include "methods/best_fit.h"
#include "methods/last_runs.h"
#include "methods/result_texts.h"
#include "methods/ui/result_acceptance.h"
#include "methods/ui/show_windows.h"
#include "resources/resource_ids.h"
#include "ui/dialog_procedure.h"
#include "ui/dialog_support.h"
#include "ui/dialog_toolkit.h"

namespace {

// The choice's messages in order, then every chosen model with its own dialog.
void approximate_best_looking(int n) {
    // The choice is complete before the first message appears, so the fits below follow these
    // steps in order.
    BestFitChoice choice = choose_best_fit(n);
    for (int i = 0; i < choice.message_count; ++i)
        show_method_message(active_window(), *choice.messages[i]);
    for (const BestFitStep& step : choice.steps) {
        // fit_and_show and the dialog's handlers take the model from the global ApproxKind, so it
        // must be set before each fit. It is set for a step without a fit too, and after the loop
        // it keeps the last step's kind rather than the 0 that led here.
        ApproxKind = step.approx_kind;
        if (step.fit) fit_and_show(n);
    }
}

// The five models over these points, for the Fit comparison window.
void compare_models(int n) {
    compare_fits(last_runs.fits, n, current_function, ApproxKind);
    last_runs.approximated = true;
    follow_run(ShowWindow::fit_comparison);
}

// Null when ApproxKind names no model; the handlers below test for it.
const ApproximationModel* current_model() {
    return approximation_model(ApproxKind);
}

// Fills the dialog from the globals ApproxKind and result_text, so the fit must have run before
// the dialog opens.
void show_result(window_handle dialog) {
    const ApproximationModel* model = current_model();
    set_dialog_item_text(dialog, model_name_output, model ? model->name : "");
    set_dialog_item_text(dialog, formula_output, result_text);
    set_dialog_item_text(dialog, into_other_button, into_other_label());
}

// The dialog goes from the screen first: the graph windows then repaint over the work.
void accept(window_handle dialog) {
    // Without a model the dialog still closes, but nothing is accepted.
    const ApproximationModel* model = current_model();
    end_dialog(dialog, 0);
    if (model != nullptr) accept_result_text(model->derivation);
}

void accept_into_other(window_handle dialog) {
    const ApproximationModel* model = current_model();
    end_dialog(dialog, 0);
    if (model != nullptr) accept_result_into_other(model->derivation);
}

// Ties each button to its handler; answer_dialog_message is given this table along with
// show_result, which fills the dialog.
constexpr DialogCommand approximation_result_commands[] = {
    {id_ok, accept}, {id_cancel, refuse_result}, {into_other_button, accept_into_other}};
constexpr DialogHandlers approximation_result_handlers = {show_result,
                                                          approximation_result_commands};

} // namespace

void approximate_points(int n) {
    // The comparison comes first because it records the ApproxKind the user asked for, and
    // approximate_best_looking overwrites that when it is 0.
    compare_models(n);
    if (ApproxKind == 0)
        approximate_best_looking(n);
    else
        fit_and_show(n);
}

void fit_and_show(int n) {
    const ApproximationModel* model = approximation_model(ApproxKind);
    if (model == nullptr) return;
    MethodOutcome outcome = model->fit(n);
    window_handle owner = active_window();
    if (!outcome.done) {
        show_method_message(owner, *outcome.message);
        return;
    }
    // The fit has already run here, so a point being dragged gets its new result and just the
    // dialog is left out.
    if (rederive_quietly) return;
    open_dialog(dlg_approximation_result, owner, PROCDLGAJUSTERESP);
}

std::int32_t PROCDLGAJUSTERESP(window_handle dialog, std::uint32_t message, std::uint16_t word,
                               std::int32_t) {
    return answer_dialog_message(approximation_result_handlers, dialog, message, word);
}
