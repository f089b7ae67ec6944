// The Function select dialog.
#include "app/function_select_dialog.h"

#include "expr/function_store.h"
#include "platform/dialog.h"
#include "resources/resource_ids.h"
#include "ui/dialog_toolkit.h"

namespace {

void show_current_function(window_handle dialog) {
    check_dialog_button(dialog, select_f1_radio, current_function == 0);
    check_dialog_button(dialog, select_f2_radio, current_function != 0);
}

} // namespace

std::int32_t PROCDLGFUNCAO(window_handle dialog, std::uint32_t message, std::uint16_t word,
                           std::int32_t) {
    if (message == msg_init_dialog) {
        place_dialog(dialog);
        show_current_function(dialog);
        return 1;
    }
    if (message != msg_command || (word != id_ok && word != id_cancel)) return 0;
    if (word == id_ok) current_function = is_dialog_button_checked(dialog, select_f1_radio) ? 0 : 1;
    end_dialog(dialog, 0);
    return 1;
}
