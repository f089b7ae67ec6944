// The Function select dialog.
#include "app/function_select_dialog.h"

#include "expr/function_store.h"
#include "platform/dialog.h"
#include "resources/resource_ids.h"
#include "ui/dialog_procedure.h"
#include "ui/dialog_toolkit.h"

namespace {

// Ticks the current function's button and puts the focus, with its mark, on it: the arrow keys
// then move the choice, and Space or Enter keep it.
void show_current_function(window_handle dialog) {
    check_dialog_button(dialog, select_f1_radio, current_function == 0);
    check_dialog_button(dialog, select_f2_radio, current_function != 0);
    focus_dialog_item(dialog, current_function == 0 ? select_f1_radio : select_f2_radio);
}

void select_ticked_function(window_handle dialog) {
    current_function = is_dialog_button_checked(dialog, select_f1_radio) ? 0 : 1;
    end_dialog(dialog, 0);
}

constexpr DialogCommand select_commands[] = {{id_ok, select_ticked_function},
                                             {id_cancel, close_dialog}};
constexpr DialogHandlers select_handlers = {
    .open = show_current_function, .commands = select_commands, .open_sets_focus = true};

} // namespace

std::int32_t PROCDLGFUNCAO(window_handle dialog, std::uint32_t message, std::uint16_t word,
                           std::int32_t) {
    return answer_dialog_message(select_handlers, dialog, message, word);
}
