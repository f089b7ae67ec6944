// The tolerance dialog: the offered bound, its checks and the confirmation.
#include "methods/ui/tolerance_dialog.h"

#include "methods/approximation.h"
#include "methods/method_bounds.h"
#include "resources/resource_ids.h"
#include "ui/dialog_procedure.h"
#include "ui/dialog_support.h"
#include "ui/dialog_toolkit.h"

namespace {

// Every check that fails returns before the two globals are set, so the dialog stays open and the
// earlier tolerance holds.
void accept(window_handle dialog) {
    FieldReading bound = read_field(dialog, tolerance_field);
    if (field_empty(bound)) return;
    // A bound of -0.5 is refused here like an unreadable one; 0 passes on to its own message
    // below.
    if (field_fails(bound) || bound.value < 0) {
        show_field_error(dialog, "Invalid error value", {bound});
        return;
    }
    if (bound.value == 0) {
        show_input_error(dialog, "The error value can't be 0");
        return;
    }
    // Both are set before the dialog ends; its result is 0, so ApproxKind carries the
    // confirmation.
    tolerance = bound.value;
    ApproxKind = 1;
    end_dialog(dialog, 0);
}

void open(window_handle dialog) {
    // A fixed text, so a tolerance accepted earlier is not offered again.
    set_dialog_item_text(dialog, tolerance_field, "0.000001");
}

constexpr DialogCommand tolerance_commands[] = {{id_ok, accept}, {id_cancel, close_dialog}};
constexpr DialogHandlers tolerance_handlers = {
    .open = open, .commands = tolerance_commands, .claims_every_command = true};

} // namespace

std::int32_t PROCDLGERRO(window_handle dialog, std::uint32_t message, std::uint16_t word,
                         std::int32_t) {
    return answer_dialog_message(tolerance_handlers, dialog, message, word);
}
