// What the methods' dialog procedures, and the graphs' scale and quality dialog, share: reading
// their number fields, choosing the message for the fields that fail, finding the owner of a
// message, and showing messages.
#pragma once

#include "base/number_field.h"
#include "methods/method_message.h"
#include "platform/dialog.h"

#include <initializer_list>

// Reads a dialog's number field, noting whether a text with no number is a number written as
// a formula (pi/2).
FieldReading read_field(window_handle dialog, int id);
// True when the field holds text with no number at its start (an empty field does not fail).
bool field_fails(const FieldReading& field);
// True when the field holds no text at all.
bool field_empty(const FieldReading& field);

// The fields that fail, as bits: the first field is the highest bit, the last one bit 0. A
// message table indexed by this value names every combination; entry 0 is for none.
unsigned failing_fields(std::initializer_list<FieldReading> fields);

// The window that owns what a method shows next: the active window, or the main window when
// the dialog that was active has just closed (hidden, or gone) and left no other active.
window_handle active_window();

// What a dialog with the bounds xo and xn holds, with the field before them (n, y(xo)).
struct BoundFields {
    FieldReading first; // a number when the dialog has no field before the bounds
    FieldReading from;  // xo
    FieldReading to;    // xn
};

// The message for each combination of failing fields of such a dialog, indexed by
// failing_fields(first, xo, xn); entry 0 is for none.
struct BoundMessages {
    const char* texts[8];
};

// The messages of a dialog whose field before the bounds is named in the three given: when it
// fails alone, with xn, and with xo. The bounds' own three and "Invalid values", for all three
// fields, are the same in every such dialog. A dialog without that field gives none.
constexpr BoundMessages bound_messages(const char* first = nullptr,
                                       const char* first_and_xn = nullptr,
                                       const char* first_and_xo = nullptr) {
    return {{nullptr, "Ivalid xn value", "Ivalid xo value", "Ivalid xo and xn values", first,
             first_and_xn, first_and_xo, "Invalid values"}};
}

// Reads the field first_id (none when 0) and the bounds xo and xn. When some fail, shows the
// message of invalid_messages owned by the dialog; an empty field does nothing; equal bounds
// give "Initial x = final x". True when every field holds a number and the bounds differ.
bool read_bound_fields(window_handle dialog, int first_id, const BoundMessages& invalid_messages,
                       BoundFields& fields);

// Shows text under caption with the exclamation icon.
void show_message(window_handle owner, const char* text, const char* caption);
// Shows an input error of a dialog: caption "Error!", owned by the dialog.
void show_input_error(window_handle dialog, const char* text);
// The same for fields that hold no number: when one of them holds a number written as a
// formula, such as pi/2, a line under text says that a number is asked for.
void show_field_error(window_handle dialog, const char* text,
                      std::initializer_list<FieldReading> fields);
// Shows a method's message.
void show_method_message(window_handle owner, const MethodMessage& message);
