// Help requests: which book and which page each help command shows.
#include "app/help_commands.h"

#include "app/commands.h"
#include "platform/dialog.h"
#include "platform/help.h"
#include "resources/resource_ids.h"
#include "ui/main_window_handle.h"

#include <iterator>

// Opens the help viewer at the page that fits the request. The menu's help commands name their
// book and page outright, while show_dialog_help looks its page up in two tables, first by the
// dialog's template and then by the running command.
void show_help_index(window_handle main) {
    open_help(main, program_help_book_name, help_index, 0);
}

void show_using_help(window_handle main) {
    open_help(main, using_help_book_name, help_index, 0);
}

void show_hints(window_handle main) {
    open_help(main, program_help_book_name, help_context, hints_context);
}

namespace {

struct Topic {
    // Dialog and command ids are kept in separate tables, so a dialog and a command with equal
    // numbers cannot be mistaken for each other.
    int id; // a dialog template or a menu command
    int context;
};

// The dialogs that belong to one command, and their pages.
constexpr Topic dialog_topics[] = {
    {dlg_define_function, formulas_context},
    {dlg_evaluate, commands_context},
    {dlg_about, contents_context},
    {dlg_scale, graphs_context},
    {dlg_differential_equation, differential_context},
    {dlg_interpolation, interpolation_context},
    {dlg_interpolation_result, interpolation_context},
    {dlg_point_count, interpolation_context},
    {dlg_approximation, approximation_context},
    {dlg_approximation_result, approximation_context},
    {dlg_integration, integration_context},
    {dlg_function_select, commands_context},
};

// The commands that open a dialog shared with others (dlg_tolerance, dlg_point), and their pages.
constexpr Topic command_topics[] = {
    {cmd_integration, integration_context},
    {cmd_differential_equation, differential_context},
    {cmd_interpolate_keyboard, interpolation_context},
    {cmd_interpolate_mouse, interpolation_context},
    {cmd_straight_line, approximation_context},
    {cmd_parabola, approximation_context},
    {cmd_exponential, approximation_context},
    {cmd_power, approximation_context},
    {cmd_rational, approximation_context},
    {cmd_best_fit, approximation_context},
};

int context_of(const Topic* begin, const Topic* end, int id) {
    for (const Topic* t = begin; t != end; ++t)
        if (t->id == id) return t->context;
    // 0 stands for no entry, so no topic may use 0 as its context.
    return 0;
}

} // namespace

void show_dialog_help(window_handle dialog) {
    int context =
        context_of(std::begin(dialog_topics), std::end(dialog_topics), dialog_template_id(dialog));
    // A shared dialog has no row in the first table. For dlg_tolerance the first search gives 0,
    // and with cmd_integration running the second gives integration_context. If that fails too,
    // the contents page is shown.
    if (context == 0)
        context =
            context_of(std::begin(command_topics), std::end(command_topics), running_command());
    // The owner is the main window and not the dialog, so the viewer is not tied to a dialog that
    // may soon close.
    open_help(main_window, program_help_book_name, help_context,
              context ? context : contents_context);
}
