// The command table of the main window: each command's guard, the settings it presets, and its
// dialog or action, with the second dialog of the commands that take two steps.
#include "app/commands.h"

#include "app/about_box.h"
#include "app/function_select_dialog.h"
#include "app/graph_command.h"
#include "app/help_commands.h"
#include "app/lesson_commands.h"
#include "app/notes_window.h"
#include "app/save_functions.h"
#include "expr/function_store.h"
#include "expr/ui/define_function_dialog.h"
#include "expr/ui/evaluate_dialog.h"
#include "graphs/graph_settings.h"
#include "graphs/ui/scale_dialog.h"
#include "methods/approximation.h"
#include "methods/data_points.h"
#include "methods/ui/integration_dialog.h"
#include "methods/ui/paste_points_dialog.h"
#include "methods/ui/point_count_dialogs.h"
#include "methods/ui/rk4_dialog.h"
#include "methods/ui/sampling_dialog.h"
#include "methods/ui/show_windows.h"
#include "methods/ui/tolerance_dialog.h"
#include "platform/messages.h"
#include "resources/resource_ids.h"
#include "ui/dialog_toolkit.h"
#include "ui/program_messages.h"

#include <cstdint>

namespace {

// Turns a command id into work through one constant table. run_command finds the row by its menu
// or button id, checks the guard, presets ApproxKind and points_from_keyboard, and runs the first
// step, then the confirmed one where the row has it. The two steps are linked through ApproxKind:
// each row with a confirmed step presets it to 0, so the second step runs just when the first has
// left another value there. Dialogs that several rows share are told apart by the same presets.
enum class Guard : std::uint8_t {
    none,
    defined,             // the current function must be defined, else the not-defined message
    mouse_window_closed, // while the mouse entry window is open the command does nothing
};

// A dialog to run, or an action to call.
struct Step {
    // A step holds either a dialog with its procedure or an action. With the defaults of all three
    // it is empty, which is how a row says that it has no second step.
    int dialog = 0;
    dialog_procedure procedure = nullptr;
    void (*action)(window_handle main) = nullptr;
};

constexpr Step dialog(int id, dialog_procedure procedure) {
    return {id, procedure, nullptr};
}
constexpr Step act(void (*action)(window_handle)) {
    return {0, nullptr, action};
}

// ApproxKind and points_from_keyboard are left alone where a row says so.
constexpr std::int16_t keep = -1;

struct Command {
    // Either id finds the row, so the menu and the picture button get the same guard, presets and
    // steps.
    int ids[2]; // menu command and picture button (0: none)
    Guard guard;
    // Written to ApproxKind before the first step unless it is keep. The parabola row, for
    // example, sets 2 and then opens the approximation dialog.
    std::int16_t approx_kind;
    std::int16_t from_keyboard;
    Step first;
    Step confirmed; // after first, when it left ApproxKind non-zero
};

void exit_program(window_handle) {
    post_quit(0);
}

// The dialogs that several commands open.
constexpr Step tolerance = dialog(dlg_tolerance, PROCDLGERRO);
// The keyboard and the mouse interpolation rows both open this dialog; they differ in
// points_from_keyboard, which they preset to 1 and to 0.
constexpr Step point_count = dialog(dlg_point_count, PROCDLGPONTOS);
// Six rows share this dialog and differ in the ApproxKind they preset: 1 for the straight line, 2
// parabola, 3 exponential, 4 power, 5 rational and 0 for the best fit.
constexpr Step approximation = dialog(dlg_approximation, PROCDLGAJUSTE);

// clang-format off
constexpr Command commands[] = {
    {{cmd_define_function, button_define_function}, Guard::none, keep, keep,
     dialog(dlg_define_function, PROCDLGENTRADA), {}},
    {{cmd_evaluate, button_evaluate}, Guard::defined, keep, keep,
     dialog(dlg_evaluate, PROCDLGAVALIA), {}},
    {{cmd_about, button_about}, Guard::none, keep, keep, dialog(dlg_about, PROCDLGSOBRE), {}},
    {{cmd_exit, button_exit}, Guard::none, keep, keep, act(exit_program), {}},
    {{cmd_save_functions, button_save_functions}, Guard::none, keep, keep,
     act(save_functions), {}},
    {{cmd_function_graph, button_function_graph}, Guard::defined, 0, 1,
     dialog(dlg_scale, PROCDLGESCALA), act(open_graph_window)},
    {{cmd_differential_equation, button_differential_equation}, Guard::defined, 0, keep,
     tolerance, dialog(dlg_differential_equation, PROCDLGEQDIF)},
    {{cmd_interpolate_entry_function, 0}, Guard::defined, keep, keep,
     dialog(dlg_interpolation, PROCDLGINTERPOLACAO), {}},
    {{cmd_interpolate_keyboard, 0}, Guard::none, keep, 1, point_count, {}},
    {{cmd_parabola, 0}, Guard::none, 2, keep, approximation, {}},
    {{cmd_straight_line, 0}, Guard::none, 1, keep, approximation, {}},
    {{cmd_integration, button_integration}, Guard::defined, 0, keep,
     tolerance, dialog(dlg_integration, PROCDLGINTEGRACAO)},
    {{cmd_power, 0}, Guard::none, 4, keep, approximation, {}},
    {{cmd_exponential, 0}, Guard::none, 3, keep, approximation, {}},
    {{cmd_rational, 0}, Guard::none, 5, keep, approximation, {}},
    {{cmd_best_fit, button_best_fit}, Guard::none, 0, keep, approximation, {}},
    {{cmd_help_index, button_help_index}, Guard::none, keep, keep, act(show_help_index), {}},
    {{cmd_using_help, 0}, Guard::none, keep, keep, act(show_using_help), {}},
    {{cmd_interpolate_mouse, button_interpolate_mouse}, Guard::mouse_window_closed, keep, 0,
     point_count, {}},
    {{cmd_function_select, 0}, Guard::none, keep, keep,
     dialog(dlg_function_select, PROCDLGFUNCAO), {}},
    {{cmd_hints, 0}, Guard::none, keep, keep, act(show_hints), {}},
    {{cmd_show_fit_comparison, 0}, Guard::none, keep, keep, act(show_fit_comparison), {}},
    {{cmd_show_residuals, 0}, Guard::none, keep, keep, act(show_residuals), {}},
    {{cmd_show_linearised_view, 0}, Guard::none, keep, keep, act(show_linearised_view), {}},
    {{cmd_show_divided_differences, 0}, Guard::none, keep, keep,
     act(show_divided_differences), {}},
    {{cmd_show_integration_details, 0}, Guard::none, keep, keep,
     act(show_integration_details), {}},
    {{cmd_show_solution_graph, 0}, Guard::none, keep, keep, act(show_solution_graph), {}},
    {{cmd_show_error_against_steps, 0}, Guard::none, keep, keep, act(show_error_against_steps),
     {}},
    {{cmd_save_lesson, 0}, Guard::none, keep, keep, act(save_lesson), {}},
    {{cmd_open_lesson, 0}, Guard::none, keep, keep, act(open_lesson), {}},
    {{cmd_lesson_notes, 0}, Guard::none, keep, keep, act(show_lesson_notes), {}},
    {{cmd_paste_points, 0}, Guard::none, keep, keep, act(paste_points), {}},
};
// clang-format on

const Command* find_command(int id) {
    // Rows without a picture button hold 0 as their second id, so an id of 0 would otherwise match
    // the first of them, cmd_interpolate_entry_function.
    if (id == 0) return nullptr;
    for (const Command& c : commands) {
        if (c.ids[0] == id || c.ids[1] == id) return &c;
    }
    return nullptr;
}

// Tells whether the command may go on. A closed guard for the mouse window refuses silently, while
// an undefined function is reported to the user before the refusal.
bool guard_passes(Guard guard, window_handle main) {
    if (guard == Guard::mouse_window_closed) return mouse_window_open == 0;
    if (guard == Guard::defined && !function_defined()) {
        show_not_defined_message(main);
        return false;
    }
    return true;
}

bool is_empty(const Step& step) {
    return step.dialog == 0 && step.action == nullptr;
}

// False when the step could not be carried out; the command then ends.
bool run_step(const Step& step, window_handle main) {
    // An action gives no result and so counts as carried out; a dialog step passes on what
    // open_dialog returned.
    if (step.action) {
        step.action(main);
        return true;
    }
    return open_dialog(step.dialog, main, step.procedure);
}

} // namespace

// The result tells whether the id belongs to the table, not whether the command succeeded: a
// refused guard and a failed first step also return true, which keeps the id from the default
// handling.
bool run_command(window_handle main, int id) {
    const Command* command = find_command(id);
    if (!command) return false;
    if (!guard_passes(command->guard, main)) return true;
    // The presets come after the guard, so a refused command leaves both settings as they were,
    // and before the first step, so its dialog already finds them. They are not put back if that
    // step fails.
    if (command->approx_kind != keep) ApproxKind = command->approx_kind;
    if (command->from_keyboard != keep) points_from_keyboard = command->from_keyboard;
    if (!run_step(command->first, main)) return true;
    // Both tests are needed. The parabola row leaves ApproxKind at 2 but has no second step, and
    // running its empty one would open dialog 0 with a null procedure. Integration starts from 0,
    // so its second dialog opens only if the tolerance dialog has changed the value.
    if (!is_empty(command->confirmed) && ApproxKind != 0) run_step(command->confirmed, main);
    return true;
}
