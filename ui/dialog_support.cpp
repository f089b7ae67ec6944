// Field reading and messages of the methods' dialogs.
#include "ui/dialog_support.h"

#include "base/fixed_text.h"
#include "expr/formula_fault.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "ui/main_window_handle.h"

// Reads the number fields of a dialog, sorts them into numbers, empty fields and failing text, and
// picks the message to show. The formula mark is set only on a field that fails, and
// show_field_error later uses it to lengthen the message. Every message here ends in show_message,
// which blends in the icon and the button.
FieldReading read_field(window_handle dialog, int id) {
    char text[text_capacity];
    get_dialog_item_text(dialog, id, text, sizeof text);
    FieldReading reading = read_number_field(text);
    reading.formula = field_fails(reading) && is_constant_formula(text);
    return reading;
}

bool field_fails(const FieldReading& field) {
    return field.kind == FieldKind::blanks || field.kind == FieldKind::invalid;
}

bool field_empty(const FieldReading& field) {
    return field.kind == FieldKind::empty;
}

// Each field shifts the earlier ones up by one bit. With the first field good and the next two
// failing, bits goes 0, 1, 3, which selects entry 3 of a BoundMessages table.
unsigned failing_fields(std::initializer_list<FieldReading> fields) {
    unsigned bits = 0;
    for (const FieldReading& field : fields) bits = (bits << 1) | (field_fails(field) ? 1u : 0u);
    return bits;
}

bool read_bound_fields(window_handle dialog, int first_id, const BoundMessages& invalid_messages,
                       BoundFields& fields) {
    // Without a first field the number 0 takes its place; it neither fails nor counts as empty, so
    // only entries 1 to 3 can be chosen.
    fields.first = first_id ? read_field(dialog, first_id) : FieldReading{FieldKind::number, 0};
    fields.from = read_field(dialog, xo_field);
    fields.to = read_field(dialog, xn_field);
    if (unsigned bad = failing_fields({fields.first, fields.from, fields.to})) {
        show_field_error(dialog, invalid_messages.texts[bad],
                         {fields.first, fields.from, fields.to});
        return false;
    }
    // No field fails by this point, so an empty one ends the reading silently. An empty field
    // beside a failing one still gets the failing one's message.
    if (field_empty(fields.first) || field_empty(fields.from) || field_empty(fields.to))
        return false;
    // Only equality is refused: bounds in descending order pass.
    if (fields.from.value == fields.to.value) {
        show_input_error(dialog, "Initial x = final x");
        return false;
    }
    return true;
}

window_handle active_window() {
    window_handle active = get_active_window();
    return active && is_window_visible(active) ? active : main_window;
}

void show_message(window_handle owner, const char* text, const char* caption) {
    message_box(owner, text, caption, box_ok | box_icon_exclamation);
}

void show_input_error(window_handle dialog, const char* text) {
    show_message(dialog, text, error_caption);
}

void show_field_error(window_handle dialog, const char* text,
                      std::initializer_list<FieldReading> fields) {
    bool formula = false;
    // One formula among the fields is enough to add the extra line, whichever field it is in.
    for (const FieldReading& field : fields) formula = formula || field.formula;
    if (!formula) {
        show_input_error(dialog, text);
        return;
    }
    char message[2 * text_capacity];
    format_text(message, sizeof message,
                "%s\nA number is asked for here, not a formula such as pi/2.", text);
    show_input_error(dialog, message);
}

void show_method_message(window_handle owner, const MethodMessage& message) {
    show_message(owner, message.text, message.caption);
}
