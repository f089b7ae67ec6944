// The one shape of the program's dialog procedures.
//
// Every dialog places itself when it opens (place_dialog), does its own opening, and answers
// the commands of its buttons. A dialog procedure hands its message to answer_dialog_message
// with a table of that: its opening and one handler per command id, like the main window's
// command table.
#pragma once

#include "platform/dialog.h"

#include <cstdint>
#include <span>

struct DialogCommand {
    int id;                            // the command id of a button or a check box
    void (*run)(window_handle dialog); // what the dialog does for it
};

struct DialogHandlers {
    // What the dialog does on opening, after placing itself; nullptr for nothing more.
    void (*open)(window_handle dialog) = nullptr;
    std::span<const DialogCommand> commands;
    // A command missing from the table goes here when set, and its result is returned.
    std::int32_t (*other_command)(window_handle dialog, int id) = nullptr;
    // Otherwise what such a command returns: 1 when the dialog claims every command, 0 when it
    // leaves the others to the default handling.
    bool claims_every_command = false;
    // True when open puts the keyboard focus itself; otherwise the first control takes it.
    bool open_sets_focus = false;
};

// Answers msg_init_dialog (place, then open; returns 1, or 0 when open sets the focus) and
// msg_command by the table; every other message returns 0.
std::int32_t answer_dialog_message(const DialogHandlers& handlers, window_handle dialog,
                                   std::uint32_t message, std::uint16_t word);

// Ends the dialog with 0: the Cancel of most dialogs.
void close_dialog(window_handle dialog);
