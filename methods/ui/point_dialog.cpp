// Dialog 310: the point's number, the reading of x and y, and the three invalid-value messages.
#include "methods/ui/point_dialog.h"

#include "base/fixed_text.h"
#include "methods/data_points.h"
#include "resources/resource_ids.h"
#include "ui/dialog_procedure.h"
#include "ui/dialog_support.h"
#include "ui/dialog_toolkit.h"

EnteredPoint entered_point;

namespace {

// By failing_fields(x, y).
const char* const invalid_point_messages[] = {
    nullptr,
    "Invalid y value",
    "Invalid x value",
    "Invalid x and y values",
};

void show_point_number(window_handle dialog) {
    char text[32];
    format_text(text, sizeof text, "point #%d", point_count());
    set_dialog_item_text(dialog, point_number_text, text);
}

// OK: a point when both fields hold numbers; a message when one fails; nothing when one is
// empty.
void accept_point(window_handle dialog) {
    FieldReading y = read_field(dialog, point_y_field);
    FieldReading x = read_field(dialog, point_x_field);
    if (unsigned bad = failing_fields({x, y})) {
        show_field_error(dialog, invalid_point_messages[bad], {x, y});
        return;
    }
    if (field_empty(x) || field_empty(y)) return;
    entered_point = {true, x.value, y.value};
    end_dialog(dialog, 0);
}

void cancel_point(window_handle dialog) {
    entered_point.accepted = false;
    end_dialog(dialog, 0);
}

constexpr DialogCommand point_commands[] = {{id_ok, accept_point}, {id_cancel, cancel_point}};
constexpr DialogHandlers point_handlers = {
    .open = show_point_number, .commands = point_commands, .claims_every_command = true};

} // namespace

std::int32_t PROCDLGENTPTO(window_handle dialog, std::uint32_t message, std::uint16_t word,
                           std::int32_t) {
    return answer_dialog_message(point_handlers, dialog, message, word);
}
