// Interpolation's result dialog.
#include "methods/ui/interpolation_result.h"

#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "methods/data_points.h"
#include "methods/last_runs.h"
#include "methods/interpolation.h"
#include "methods/result_texts.h"
#include "methods/ui/result_acceptance.h"
#include "methods/ui/show_windows.h"
#include "resources/resource_ids.h"
#include "ui/dialog_procedure.h"
#include "ui/dialog_support.h"
#include "ui/dialog_toolkit.h"

namespace {

// The Divided differences window shows the run, and so a refused polynomial with its miss.
void keep_run() {
    // Both fields are set before follow_run, so that the window it addresses finds the new run
    // already marked.
    last_runs.interpolated = true;
    last_runs.interpolation_function = current_function;
    follow_run(ShowWindow::divided_differences);
}

} // namespace

void interpolate_and_show(double y0) {
    // A quiet derivation passes null in place of the record, so the run kept for the windows is
    // not handed over for writing.
    MethodOutcome outcome =
        interpolate_points(y0, rederive_quietly ? nullptr : &last_runs.interpolation);
    window_handle owner = active_window();
    if (!outcome.done) {
        // Only a refusal for which result_checked() holds counts as a run; after other refusals
        // the marks of the earlier run stay as they were.
        if (!rederive_quietly && result_checked()) keep_run();
        show_method_message(owner, *outcome.message);
        return;
    }
    if (rederive_quietly) return;
    // The run is kept before the dialog opens, so it does not wait for the user to accept the
    // polynomial.
    keep_run();
    open_dialog(dlg_interpolation_result, owner, PROCDLGINTRESP);
}

namespace {

// Fills the dialog as it opens. The texts are shared ones, not passed in, so they must be in place
// before open_dialog is called.
void show_result(window_handle dialog) {
    set_dialog_item_text(dialog, degree_output, degree_text);
    set_dialog_item_text(dialog, newton_output, newton_text);
    set_dialog_item_text(dialog, formula_output, result_text);
    set_dialog_item_text(dialog, into_other_button, into_other_label());
}

// The dialog goes from the screen first: the graph windows then repaint over the work.
void accept(window_handle dialog) {
    end_dialog(dialog, 0);
    accept_result_text(derived_interpolation);
}

// Keeps the order of accept, the dialog ended before the result is handed on, for the same
// repainting reason.
void accept_into_other(window_handle dialog) {
    end_dialog(dialog, 0);
    accept_result_into_other(derived_interpolation);
}

constexpr DialogCommand interpolation_result_commands[] = {
    {id_ok, accept}, {id_cancel, refuse_result}, {into_other_button, accept_into_other}};
constexpr DialogHandlers interpolation_result_handlers = {show_result,
                                                          interpolation_result_commands};

} // namespace

std::int32_t PROCDLGINTRESP(window_handle dialog, std::uint32_t message, std::uint16_t word,
                            std::int32_t) {
    return answer_dialog_message(interpolation_result_handlers, dialog, message, word);
}
