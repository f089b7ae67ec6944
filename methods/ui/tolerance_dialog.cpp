// The tolerance dialog: the offered bound, its checks and the confirmation.
#include "methods/ui/tolerance_dialog.h"

#include "methods/approximation.h"
#include "methods/method_bounds.h"
#include "resources/resource_ids.h"
#include "ui/dialog_support.h"
#include "ui/dialog_toolkit.h"

namespace {

void accept(window_handle dialog) {
    FieldReading bound = read_field(dialog, tolerance_field);
    if (field_empty(bound)) return;
    if (field_fails(bound) || bound.value < 0) {
        show_input_error(dialog, "Invalid error value");
        return;
    }
    if (bound.value == 0) {
        show_input_error(dialog, "The error value can't be 0");
        return;
    }
    tolerance = bound.value;
    ApproxKind = 1;
    end_dialog(dialog, 0);
}

} // namespace

std::int32_t PROCDLGERRO(window_handle dialog, std::uint32_t message, std::uint16_t word,
                         std::int32_t) {
    if (message == msg_init_dialog) {
        place_dialog(dialog);
        set_dialog_item_text(dialog, tolerance_field, "0.000001");
        return 1;
    }
    if (message != msg_command) return 0;
    if (word == id_ok) accept(dialog);
    if (word == id_cancel) end_dialog(dialog, 0);
    return 1;
}
