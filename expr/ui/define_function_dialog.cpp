// The Define Function dialog: keypad, CLEAR, the check on OK, and Cancel.
#include "expr/ui/define_function_dialog.h"

#include "expr/eval_error.h"
#include "expr/formula_fault.h"
#include "expr/function_store.h"
#include "methods/data_points.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "ui/dialog_procedure.h"
#include "ui/dialog_toolkit.h"
#include "ui/function_text_change.h"

#include <cstring>

namespace {

struct Key {
    int id;
    const char* text;
};

// What each keypad button appends. There is no key for pi or "**": those are typed.
// In step with: resources/dialog_define_function.cpp (the keypad's buttons and their ids).
constexpr Key keypad[] = {
    {400, "0"},  {401, "1"},   {402, "2"},   {403, "3"},   {404, "4"}, {405, "5"}, {406, "6"},
    {407, "7"},  {408, "8"},   {409, "9"},   {410, "."},   {412, "x"}, {413, "y"}, {414, "*"},
    {415, "/"},  {416, "+"},   {417, "-"},   {418, "log"}, {420, "("}, {421, ")"}, {422, "sqr"},
    {423, "ln"}, {424, "sin"}, {425, "cos"}, {426, "tan"},
};

// Each key once, in order, within the ids the template gives the keypad.
constexpr bool keys_within_keypad_ids() {
    int previous = define_first_key - 1;
    for (const Key& key : keypad) {
        if (key.id <= previous || key.id > define_last_key) return false;
        previous = key.id;
    }
    return keypad[0].id == define_first_key && previous == define_last_key;
}
static_assert(keys_within_keypad_ids());

// The slot's text when the dialog opened, for Cancel.
FunctionText opening_text;

char* edited_slot() {
    return function_slots[current_slot()];
}

// The field takes no more than the slot holds, so the text read is the text shown.
void read_field(window_handle dialog) {
    get_dialog_item_text(dialog, define_formula_field, edited_slot(), text_capacity);
}

void show_slot(window_handle dialog) {
    set_dialog_item_text(dialog, define_formula_field, edited_slot());
}

const char* key_text(int id) {
    for (const Key& key : keypad) {
        if (key.id == id) return key.text;
    }
    return nullptr;
}

// The text always goes at the end, wherever the caret is. A key whose text would no longer
// fit the slot is refused whole, so that no name is ever cut in half. The keyboard stays with
// the formula, its caret at the end, so that typing goes on and Enter means OK.
void press_key(window_handle dialog, const char* text) {
    read_field(dialog);
    char* slot = edited_slot();
    if (std::strlen(slot) + std::strlen(text) < text_capacity)
        append_text(slot, text_capacity, text);
    show_slot(dialog);
    set_focus(get_dialog_item(dialog, define_formula_field));
}

void clear_formula(window_handle dialog) {
    edited_slot()[0] = '\0';
    set_dialog_item_text(dialog, define_formula_field, "");
    set_focus(get_dialog_item(dialog, define_formula_field));
}

// A refused text: the main window's summary shows its hint, the message says what the check
// found, and the field then selects the token where the text stopped being a formula.
void refuse_formula(window_handle dialog, const FormulaFault& fault) {
    const char* text = fault.code == lexical_error_code ? "Lexicon Error!" : "Sytax error!";
    message_box(dialog, text, "Error while defining the function", box_ok | box_icon_exclamation);
    select_dialog_item_text(dialog, define_formula_field, std::size_t(fault.start),
                            std::size_t(fault.length));
}

// An empty field is not checked: the function is then undefined and the dialog stays open. A
// text the user changed is the user's own: no method produced it, so a drag of the points it
// keeps moves them and runs no method over the new text.
void accept_formula(window_handle dialog) {
    read_field(dialog);
    const char* slot = edited_slot();
    const bool empty = slot[0] == '\0';
    const FormulaFault fault = empty ? FormulaFault{} : find_formula_fault(slot);
    const bool accepted = !empty && fault.code == 0;
    if (!empty && !accepted) note_refused_formula(current_slot(), slot, fault);
    if (accepted && std::strcmp(slot, opening_text) != 0)
        derivation_kind[current_slot()] = derived_none;
    announce_function_text_change();
    if (accepted) end_dialog(dialog, 0);
    else if (!empty) refuse_formula(dialog, fault);
}

void cancel(window_handle dialog) {
    copy_text(edited_slot(), text_capacity, opening_text);
    end_dialog(dialog, 0);
}

std::int32_t on_command(window_handle dialog, int id) {
    if (const char* text = key_text(id)) {
        press_key(dialog, text);
    } else if (id == define_clear_button) {
        clear_formula(dialog);
    } else if (id == id_ok) {
        accept_formula(dialog);
    } else if (id == id_cancel) {
        cancel(dialog);
    } else {
        return 0;
    }
    return 1;
}

void open(window_handle dialog) {
    limit_dialog_item_text(dialog, define_formula_field, text_capacity - 1);
    show_slot(dialog);
    copy_text(opening_text, edited_slot());
}

// The keypad's keys are looked up in their own table; Clear, OK and Cancel come after them.
constexpr DialogHandlers define_handlers = {open, {}, on_command};

} // namespace

std::int32_t PROCDLGENTRADA(window_handle dialog, std::uint32_t message, std::uint16_t word,
                            std::int32_t) {
    return answer_dialog_message(define_handlers, dialog, message, word);
}
