// Modal dialogs built from dialog templates, and the calls that read and set their controls.
//
// A template places its controls in dialog units, two pixels each. Every control is a window:
// its handle works with enable_window, set_focus, get_window_text and set_window_text.
// The dialog procedure receives msg_init_dialog before the dialog shows, and msg_command for
// every button press and every click on a check box or radio button. Escape, the close box and
// the system menu's Close send command 2; only the procedure closes the dialog, by end_dialog.
// Enter presses the focused push button, or else the default button.
#pragma once

#include "platform/handles.h"
#include "platform/messages.h"

#include <cstddef>
#include <span>

enum class control_kind {
    static_text,    // a line of text
    push_button,    // a plain button with its text
    toolkit_button, // ids 1 and 2: OK and Cancel with pictures; id n: the bitmaps n + 1000
                    // (normal), n + 3000 (pressed) and n + 5000 (focused)
    static_picture, // id n: the bitmap n + 1000 at its own size
    shade,          // style shade_frame: recessed frame; shade_line: horizontal dividing line
    check_box,      // ticks itself when clicked
    radio_button,   // ticks itself and clears the others of its group when clicked
    input_field,    // one-line input field that scrolls sideways as the text grows
    multiline_edit, // several lines with a horizontal scroll bar, no line wrapping
};

// Style bits of a control.
enum control_style : unsigned {
    shade_frame = 1u,         // shade: recessed frame around a group of controls
    shade_line = 2u,          // shade: horizontal dividing line
    button_default = 1u << 4, // push or toolkit button pressed by Enter
    radio_group = 1u << 5,    // radio button that starts a new group
    edit_read_only = 1u << 6, // multi-line edit that the user cannot change
    text_centred = 1u << 7,   // static text centred in its box
};

struct dialog_control {
    control_kind kind = control_kind::static_text;
    int id = -1; // -1 for controls the procedure never names
    const char* text = nullptr;
    int x = 0, y = 0, width = 0, height = 0; // dialog units
    unsigned style = 0;
};

// Style bits of a dialog.
enum dialog_style : unsigned {
    dialog_caption = 1u,     // title bar with the caption
    dialog_system_menu = 2u, // system menu and close box
    dialog_modal_frame = 4u, // fixed size frame
};

struct dialog_template {
    int id = 0;
    const char* caption = "";
    const char* class_name = "";             // "BorDlg" (any case) gives the grey dialog frame
    int x = 0, y = 0, width = 0, height = 0; // dialog units, from the owner's top left
    unsigned style = dialog_caption | dialog_system_menu | dialog_modal_frame;
    std::span<const dialog_control> controls;
};

// Pixels per dialog unit.
inline constexpr int pixels_per_dialog_unit = 2;

// Registers a template; it must live as long as the program.
void register_dialog(const dialog_template& dialog);
// Runs a dialog modally in its own loop and returns the value given to end_dialog, or -1 when
// the template is unknown or cannot be built (a control of no size, a duplicate control id).
int run_dialog(int template_id, window_handle owner, dialog_procedure procedure);
// Ends the dialog with result once its procedure returns.
void end_dialog(window_handle dialog, int result);
// The template id of an open dialog, 0 for another window.
int dialog_template_id(window_handle dialog);

// The control with this id, none when the dialog has none.
window_handle get_dialog_item(window_handle dialog, int id);
// Copies the control's text into buffer, cut to size - 1 characters; returns its length.
std::size_t get_dialog_item_text(window_handle dialog, int id, char* buffer, std::size_t size);
// Sets the control's text; false when there is no such control.
bool set_dialog_item_text(window_handle dialog, int id, const char* text);
// Makes an input field refuse every typed or pasted change that would leave more than limit
// characters in it: such a change is not made at all, so the field holds what it shows.
void limit_dialog_item_text(window_handle dialog, int id, std::size_t limit);
// Moves the keyboard focus to the control and shows its focus mark at once, as after a move by
// the keyboard. A procedure that calls it from msg_init_dialog returns 0, so that the focus is
// not moved on to the first control.
void focus_dialog_item(window_handle dialog, int id);
// Selects count characters of an input field from index first (a caret alone at first when
// count is 0) and moves the keyboard focus to it, so that the user sees the part meant.
void select_dialog_item_text(window_handle dialog, int id, std::size_t first, std::size_t count);
// Ticks or clears a check box or radio button; ticking a radio button clears its group's others.
void check_dialog_button(window_handle dialog, int id, bool checked);
// True when the check box or radio button is ticked.
bool is_dialog_button_checked(window_handle dialog, int id);
