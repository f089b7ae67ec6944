// The messages the program itself shows, owned by the window that asked for them.
#pragma once

#include "platform/handles.h"

// The text shown when a command needs the current function and it is not defined.
extern const char not_defined_text[];
// The text shown when a dialog could not be opened.
extern const char dialog_failure_text[];

// "Function not defined." and where to define one; caption "Quadrivex".
void show_not_defined_message(window_handle owner);
// "Can't open dialog box." after run_dialog failed; caption "Quadrivex".
void show_dialog_failure(window_handle owner);
// Any other program-level message with the exclamation icon; caption "Quadrivex".
void show_program_message(window_handle owner, const char* text);
