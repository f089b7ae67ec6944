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
#include "ui/dialog_support.h"
#include "ui/dialog_toolkit.h"

void interpolate_and_show(double y0) {
    MethodOutcome outcome =
        interpolate_points(y0, rederive_quietly ? nullptr : &last_runs.interpolation);
    window_handle owner = active_window();
    if (!outcome.done) {
        show_method_message(owner, *outcome.message);
        return;
    }
    if (rederive_quietly) return;
    last_runs.interpolated = true;
    last_runs.interpolation_function = current_function;
    follow_run(ShowWindow::divided_differences);
    open_dialog(dlg_interpolation_result, owner, PROCDLGINTRESP);
}

std::int32_t PROCDLGINTRESP(window_handle dialog, std::uint32_t message, std::uint16_t word,
                            std::int32_t) {
    if (message == msg_init_dialog) {
        place_dialog(dialog);
        set_dialog_item_text(dialog, degree_output, degree_text);
        set_dialog_item_text(dialog, newton_output, newton_text);
        set_dialog_item_text(dialog, formula_output, result_text);
        set_dialog_item_text(dialog, into_other_button, into_other_label());
        return 1;
    }
    if (message != msg_command) return 0;
    if (word != id_ok && word != id_cancel && word != into_other_button) return 0;
    end_dialog(dialog, 0);
    if (word == id_ok) accept_result_text(derived_interpolation);
    if (word == into_other_button) accept_result_into_other(derived_interpolation);
    return 1;
}
