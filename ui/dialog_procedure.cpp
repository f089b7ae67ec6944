// The dialog procedures' shared skeleton: place on opening, dispatch the commands by table.
#include "ui/dialog_procedure.h"

#include "platform/messages.h"
#include "ui/dialog_toolkit.h"

// Turns a dialog's opening and its commands into calls through the caller's handlers, and returns
// the value the dialog procedure passes back. A command goes to its table row first, then to
// other_command, and only without either does claims_every_command decide the result.
std::int32_t answer_dialog_message(const DialogHandlers& handlers, window_handle dialog,
                                   std::uint32_t message, std::uint16_t word) {
    if (message == msg_init_dialog) {
        place_dialog(dialog);
        if (handlers.open != nullptr) handlers.open(dialog);
        return handlers.open_sets_focus ? 0 : 1;
    }
    if (message != msg_command) return 0;
    // The first row with a matching id runs and ends the search, so a later row with the same id
    // is never reached.
    for (const DialogCommand& command : handlers.commands) {
        if (command.id != word) continue;
        command.run(dialog);
        return 1;
    }
    if (handlers.other_command != nullptr) return handlers.other_command(dialog, word);
    return handlers.claims_every_command ? 1 : 0;
}

void close_dialog(window_handle dialog) {
    end_dialog(dialog, 0);
}
