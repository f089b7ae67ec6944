// The scale and quality dialog: its fields, its check box, its messages and silent refusals.
#include "graphs/ui/scale_dialog.h"

#include "base/fixed_text.h"
#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "graphs/scale_text.h"
#include "methods/approximation.h"
#include "methods/data_points.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "ui/dialog_procedure.h"
#include "ui/dialog_support.h"
#include "ui/dialog_toolkit.h"

#include <cmath>

namespace {

// The function whose settings the dialog edits.
int target_slot() {
    if (scale_dialog_target == 0) return current_slot();
    return scale_dialog_target == 1 ? 0 : 1;
}

void show_integer_part(window_handle dialog, int id, double value) {
    char text[text_capacity];
    format_text(text, sizeof text, "%.0f", std::trunc(value));
    set_dialog_item_text(dialog, id, text);
}

void show_scale(window_handle dialog, double scale) {
    char text[text_capacity];
    format_scale_text(text, sizeof text, scale);
    set_dialog_item_text(dialog, scale_field, text);
}

// The box can be ticked only for a function with at least two entry points, and then it is.
void on_init(window_handle dialog) {
    const int k = target_slot();
    show_scale(dialog, graph_scale[k]);
    show_integer_part(dialog, quality_field, graph_quality[k]);
    const bool points = entry_points[k].last > 0;
    check_dialog_button(dialog, view_points_box, points);
    if (!points) enable_window(get_dialog_item(dialog, view_points_box), false);
}

// By failing_fields(scale, quality).
const char* const invalid_field_messages[] = {
    nullptr,
    "Invalid quality value",
    "Invalid scale value",
    "Invalid scale and quality values",
};

// By the values that are not above 0: the scale 2, the quality 1.
const char* const not_positive_messages[] = {
    nullptr,
    "The quality value must be greater than 0",
    "The scale value must be greater than 0",
    "The scale and quality values must be greater than 0",
};

// The box takes effect at once, also when the values are then refused. A value that is not
// above 0 cannot be a scale or a quality: it is refused with a message, as a text that holds
// no number is.
void on_ok(window_handle dialog) {
    const FieldReading scale = read_field(dialog, scale_field);
    const FieldReading quality = read_field(dialog, quality_field);
    view_entry_points = is_dialog_button_checked(dialog, view_points_box) ? 1 : 0;
    if (unsigned bad = failing_fields({scale, quality})) {
        show_field_error(dialog, invalid_field_messages[bad], {scale, quality});
        return;
    }
    if (field_empty(scale) || field_empty(quality)) return;
    if (unsigned low = (scale.value <= 0 ? 2u : 0u) | (quality.value <= 0 ? 1u : 0u)) {
        show_input_error(dialog, not_positive_messages[low]);
        return;
    }
    const int k = target_slot();
    graph_scale[k] = scale.value;
    graph_quality[k] = quality.value;
    ApproxKind = 1;
    end_dialog(dialog, 0);
}

constexpr DialogCommand scale_commands[] = {{id_ok, on_ok}, {id_cancel, close_dialog}};
constexpr DialogHandlers scale_handlers = {on_init, scale_commands};

} // namespace

std::int32_t PROCDLGESCALA(window_handle dialog, std::uint32_t message, std::uint16_t word,
                           std::int32_t) {
    return answer_dialog_message(scale_handlers, dialog, message, word);
}
