// The program-level messages and their texts.
#include "ui/program_messages.h"

#include "base/captions.h"
#include "platform/message_box.h"

// Holds the fixed texts of the program's messages and shows them, or a caller's own text, through
// show_program_message, which gives them all the same caption and icon.
const char not_defined_text[] = "Function not defined.\n"
                                "Define a function using the menu 'Function->Define Function',\n"
                                "'Numerical Methods->Interpolation->Using the keyboard',\n"
                                "'Numerical Methods->Interpolation->Using the mouse'\n"
                                "or 'Numerical Methods->Approximation'.";

// A const at namespace scope has internal linkage by default; the extern declarations in the
// included header are what let other files use these texts.
const char dialog_failure_text[] = "Can't open dialog box.\nProbably file BWCC.DLL not found.";

void show_program_message(window_handle owner, const char* text) {
    message_box(owner, text, program_caption, box_ok | box_icon_exclamation);
}

void show_not_defined_message(window_handle owner) {
    show_program_message(owner, not_defined_text);
}

void show_dialog_failure(window_handle owner) {
    show_program_message(owner, dialog_failure_text);
}
