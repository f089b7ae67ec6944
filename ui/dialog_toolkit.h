// How the program runs its dialogs: modally over an owner, placed at the centre of the screen,
// with one message for every dialog that cannot be opened.
#pragma once

#include "platform/dialog.h"

// Runs dialog template_id over owner with its procedure. When the dialog cannot be opened,
// shows the dialog failure message owned by owner and returns false.
bool open_dialog(int template_id, window_handle owner, dialog_procedure procedure);

// Places an opening dialog topmost at the centre of the screen, at its fixed pixel size (twice
// its template's size in dialog units), without changing its size. answer_dialog_message
// calls it for every dialog on msg_init_dialog.
void place_dialog(window_handle dialog);

struct DialogSize {
    int width = 0;
    int height = 0;
};

// The fixed pixel size a dialog centres itself by; 0 x 0 for an id that is no dialog's.
DialogSize dialog_pixel_size(int template_id);
