// The notes window: a text pane in a sizable window of its own.
#include "app/notes_window.h"

#include "platform/accelerators.h"
#include "platform/messages.h"
#include "platform/text_pane.h"
#include "platform/window.h"
#include "ui/main_window_handle.h"
#include "ui/window_class_names.h"

// Keeps the notes in the pane while the window is open and in lesson_notes while it is closed.
// Opening fills the pane from the string, destruction writes the pane back, and
// current_lesson_notes reads whichever holds them now.
std::string lesson_notes;

namespace {

constexpr char notes_class[] = "Quadrivex lesson notes";

window_handle notes_window;

std::int32_t notes_procedure(window_handle window, std::uint32_t message, std::uint16_t word,
                             std::int32_t long_param) {
    switch (message) {
    case msg_key_down:
        if (word == key_escape) destroy_window(window);
        return 0;
    case msg_destroy:
        // Destroying an open window overwrites lesson_notes, so notes from a new lesson must be
        // stored after the old window has gone.
        lesson_notes = text_pane_text(window);
        if (window == notes_window) notes_window = {};
        return 0;
    default: return default_window_procedure(window, message, word, long_param);
    }
}

// A third of the screen at its lower right, clear of the graphs' default places.
window_handle create_notes_window(window_handle owner) {
    if (!class_registered(notes_class)) register_class({notes_class, notes_procedure});
    const int w = screen_width(), h = screen_height();
    const int width = w / 3, height = h / 3;
    // On a 1200 by 900 screen this gives a 400 by 300 window at 770, 510.
    return create_window(notes_class, lesson_notes_caption, sizable_window_style,
                         w - width - w / 40, h - height - h / 10, width, height, owner,
                         quadrivex_instance);
}

} // namespace

void show_lesson_notes(window_handle main) {
    // A window already open is only activated, since filling it again from lesson_notes would lose
    // the edits made in it.
    if (!is_window(notes_window)) {
        notes_window = create_notes_window(main);
        if (!notes_window) return;
        show_text_pane(notes_window, lesson_notes);
    }
    set_active_window(notes_window);
}

std::string current_lesson_notes() {
    return is_window(notes_window) ? text_pane_text(notes_window) : lesson_notes;
}

window_handle lesson_notes_window() {
    return is_window(notes_window) ? notes_window : window_handle{};
}
