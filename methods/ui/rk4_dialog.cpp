// The RK-4 dialog: its invalid-value messages that name y(xo), the solution and the editor.
#include "methods/ui/rk4_dialog.h"

#include "expr/eval_error.h"
#include "expr/function_store.h"
#include "expr/ui/show_eval_error.h"
#include "methods/method_bounds.h"
#include "methods/last_runs.h"
#include "methods/runge_kutta.h"
#include "methods/ui/show_windows.h"
#include "methods/ui/text_editor.h"
#include "resources/resource_ids.h"
#include "ui/dialog_procedure.h"
#include "ui/dialog_support.h"
#include "ui/dialog_toolkit.h"

namespace {

constexpr BoundMessages invalid_field_messages = bound_messages(
    "Ivalid y(xo) value", "Ivalid y(xo) and xn values", "Ivalid y(xo) and xo values");

// The solution just written, for the Solution graph window.
void keep_solution(std::int16_t k) {
    copy_text(last_runs.solved_formula, function_slots[k]);
    last_runs.solved = true;
    follow_run(ShowWindow::solution_graph);
}

// Closes the dialog, writes the table and opens it. A table cut short by an evaluation error
// is opened all the same; a file that cannot be written is not. A solution of too many steps
// is refused before the dialog closes, which keeps its values for a shorter interval.
void solve(window_handle dialog, double y0) {
    if (const MethodMessage* refusal = rk4_step_refusal(xo, xn, tolerance)) {
        show_method_message(dialog, *refusal);
        return;
    }
    const std::int16_t k = current_function;
    end_dialog(dialog, 0);
    Rk4Outcome outcome = solve_rk4(k, y0, xo, xn, tolerance, eqdif_file_name, &last_runs.solution);
    window_handle owner = active_window();
    if (outcome.status == Rk4Status::written || outcome.status == Rk4Status::stopped)
        keep_solution(k);
    switch (outcome.status) {
    case Rk4Status::written: break;
    case Rk4Status::stopped:
        EvalError = outcome.eval_error;
        show_eval_error(owner);
        break;
    case Rk4Status::refused:
    case Rk4Status::not_created:
    case Rk4Status::write_failed: show_message(owner, outcome.message, outcome.caption); return;
    }
    open_in_text_editor(eqdif_file_name, owner);
}

void accept(window_handle dialog) {
    BoundFields fields;
    if (!read_bound_fields(dialog, y0_field, invalid_field_messages, fields)) return;
    xo = fields.from.value;
    xn = fields.to.value;
    solve(dialog, fields.first.value);
}

constexpr DialogCommand rk4_commands[] = {
    {id_ok, accept}, {id_cancel, close_dialog}, {rk4_other_cancel, close_dialog}};
constexpr DialogHandlers rk4_handlers = {.commands = rk4_commands, .claims_every_command = true};

} // namespace

std::int32_t PROCDLGEQDIF(window_handle dialog, std::uint32_t message, std::uint16_t word,
                          std::int32_t) {
    return answer_dialog_message(rk4_handlers, dialog, message, word);
}
