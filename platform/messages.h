// Messages, window procedures and the program's message loop.
//
// Every window class has one window procedure and every dialog one dialog procedure. The layer
// turns what happens on screen into messages and calls the procedure with them; what a
// procedure does not handle it passes to default_window_procedure.
#pragma once

#include "platform/handles.h"

#include <cstdint>

// What a procedure is told. Parameters are noted as (word, long).
enum message : std::uint32_t {
    msg_create = 1,     // (0, instance id) inside create_window; return -1 to refuse
    msg_destroy,        // (0, 0) the window is being destroyed; owned windows are gone
    msg_close,          // (0, 0) close asked for; the default destroys the window
    msg_paint,          // (0, 0) draw between begin_paint and end_paint
    msg_size,           // (0, width | height << 16) the client has a new size
    msg_command,        // (command id, 0) menu item, picture item, control;
                        // (id, 1 << 16) accelerator
    msg_system_command, // (command id, 0) item of the system menu
    msg_mouse_move,     // (buttons, x | y << 16) client position
    msg_left_down,      // (buttons, x | y << 16)
    msg_left_up,        // (buttons, x | y << 16)
    msg_timer,          // (timer id, 0)
    msg_activate_app,   // (1 becoming active / 0 losing activation, 0) sent to every window
    msg_init_dialog,    // (0, 0) before a dialog shows; return non-zero for the default focus
    msg_key_down,       // (virtual key, key_modifier bits) a key that no accelerator took
    msg_char,           // (character, 0) a character that no accelerator took
    msg_mouse_wheel,    // (notches, x | y << 16) the wheel turned over the client: the word is a
                        // signed count, positive away from the user; the position as in moves
    msg_file_dropped,   // (0, 0) the user dropped a file on the window, which dropped_file_name
                        // names while the message is handled; the default hands it to the owner
    msg_user = 0x400,   // the first of the numbers a window procedure may give its own messages
};

// Button flags in the word of the mouse messages.
enum mouse_buttons : std::uint16_t { mouse_left = 1, mouse_right = 2 };

// A window procedure: (window, message, word, long) -> result.
using window_procedure = std::int32_t (*)(window_handle, std::uint32_t, std::uint16_t,
                                          std::int32_t);
// A dialog procedure has the same form; it returns non-zero for a message it handled.
using dialog_procedure = window_procedure;

// Calls the window's procedure now and returns its result (0 for a window that is gone).
std::int32_t send_message(window_handle window, std::uint32_t message, std::uint16_t word,
                          std::int32_t long_param);
// Queues a message for the window; it is delivered by the running loop.
void post_message(window_handle window, std::uint32_t message, std::uint16_t word,
                  std::int32_t long_param);
// What a window does with a message its procedure leaves alone: close destroys the window,
// the standard system commands restore, move, size, minimise, maximise and close it.
std::int32_t default_window_procedure(window_handle window, std::uint32_t message,
                                      std::uint16_t word, std::int32_t long_param);

// The path of the file of the msg_file_dropped being handled; "" outside one.
const char* dropped_file_name();

// Ends the message loop with this exit code; open dialogs (with 0) and message boxes end first.
void post_quit(int exit_code);
// Runs the program's loop until post_quit and returns its code. Every key stroke of the loop
// is first offered to the accelerator table, whatever top-level window has the focus (the help
// viewer keeps its keys); a match sends msg_command with the table's command to target. Keys
// are never translated while a modal dialog or message box runs its own loop. A null table
// translates nothing.
int run_message_loop(accelerator_handle table, window_handle target);
