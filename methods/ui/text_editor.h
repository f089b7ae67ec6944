// Opening a text file in the system's text editor.
#pragma once

#include "platform/handles.h"

// Starts the editor on file, without waiting for it: notepad when a program of that name is on
// the search path, with the file name as its one argument; else the desktop's default program
// for the file's type, as its desktop entry says, with the file name where the entry puts the
// document. No shell reads the file name. When no editor is found or it cannot be
// started, a message owned by owner says so and names the file and the folder it is in.
void open_in_text_editor(const char* file, window_handle owner);
