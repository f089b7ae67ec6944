// The integration dialog: the bounds and their messages, the outputs, and the Show Area button.
#include "methods/ui/integration_dialog.h"

#include "expr/function_store.h"
#include "expr/ui/show_eval_error.h"
#include "graphs/ui/area_window.h"
#include "methods/last_runs.h"
#include "methods/method_bounds.h"
#include "methods/simpson.h"
#include "methods/ui/show_windows.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "ui/dialog_procedure.h"
#include "ui/dialog_support.h"
#include "ui/dialog_toolkit.h"

namespace {

constexpr BoundMessages invalid_bound_messages = bound_messages();

// The integration just computed, for the Integration details and Error against steps windows.
void keep_integration() {
    copy_text(last_runs.integrated_formula, function_slots[current_function]);
    last_runs.integrated = true;
    follow_run(ShowWindow::integration_details);
    follow_run(ShowWindow::error_against_steps);
}

// Integrates from xo to xn and shows what was computed; an evaluation error leaves the
// outputs that it did not reach as they were.
void integrate(window_handle dialog) {
    SimpsonOutcome outcome =
        integrate_simpson(current_function, xo, xn, tolerance, &last_runs.integration);
    switch (outcome.status) {
    case SimpsonStatus::integrated:
        set_dialog_item_text(dialog, steps_output, outcome.steps_text);
        set_dialog_item_text(dialog, integral_output, outcome.integral_text);
        keep_integration();
        // a result that a check at other points contradicts is shown with what is wrong with it
        if (outcome.message) show_method_message(dialog, *outcome.message);
        break;
    case SimpsonStatus::sum_failed:
        set_dialog_item_text(dialog, steps_output, outcome.steps_text);
        show_eval_error(dialog);
        break;
    case SimpsonStatus::estimate_failed: show_eval_error(dialog); break;
    case SimpsonStatus::refused: show_method_message(dialog, *outcome.message); break;
    }
}

void accept(window_handle dialog) {
    BoundFields fields;
    if (!read_bound_fields(dialog, 0, invalid_bound_messages, fields)) return;
    xo = fields.from.value;
    xn = fields.to.value;
    enable_window(get_dialog_item(dialog, show_area_button), true);
    integrate(dialog);
}

// The area windows find the dialog as their owner, to give it the activation back.
void open(window_handle dialog) {
    enable_window(get_dialog_item(dialog, show_area_button), false);
}

// The dialog's own area window, none when it has none open.
window_handle open_area_of(window_handle dialog) {
    return is_window(area_window) && window_owner(area_window) == dialog ? area_window
                                                                         : window_handle{};
}

// The open area window comes up again with the bounds just computed; else a new one opens and
// the dialog, kept above it, moves beside it, or where there is no room beside it the two share
// the screen. Either way the keyboard stays with the dialog and the control that had it, for
// the dialog is where the user goes on working.
void show_area(window_handle dialog) {
    const window_handle focus = get_focus();
    if (const window_handle shown = open_area_of(dialog)) {
        set_window_pos(shown, z_order::topmost, 0, 0, 0, 0, pos_keep_position | pos_keep_size);
        invalidate_window(shown, true);
    } else {
        // Placed before it shows: the desktop frames it where it is asked to.
        const window_handle area = create_area_window(dialog, false);
        place_beside_or_share(dialog, area);
        show_window(area, show_mode::normal);
    }
    set_active_window(dialog);
    if (focus) set_focus(focus);
}

constexpr DialogCommand integration_commands[] = {
    {id_ok, accept}, {id_cancel, close_dialog}, {show_area_button, show_area}};
constexpr DialogHandlers integration_handlers = {open, integration_commands};

} // namespace

std::int32_t PROCDLGINTEGRACAO(window_handle dialog, std::uint32_t message, std::uint16_t word,
                               std::int32_t) {
    return answer_dialog_message(integration_handlers, dialog, message, word);
}
