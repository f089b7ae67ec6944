// The desktop's own dialogs for choosing a file to save or to open, for files of one kind.
//
// A kind is named for the filter ("Quadrivex lessons") and by its ending (".qvxlesson"). The
// chosen name goes into path (at most size - 1 bytes; a name that does not fit counts as
// cancelled). Both dialogs stay on top while they are open, as the program's dialogs do.
#pragma once

#include "platform/handles.h"

#include <cstddef>

// Asks where to save a file of the kind, offering the name suggested first (none when null). A
// name typed without an ending gets the kind's, before the dialog asks whether to replace a file
// of that name. False when the user cancelled.
bool ask_save_file(window_handle owner, const char* title, const char* kind, const char* ending,
                   const char* suggested, char* path, std::size_t size);

// Asks for a file to open, offering the files of the kind first and all files second. False
// when the user cancelled.
bool ask_open_file(window_handle owner, const char* title, const char* kind, const char* ending,
                   char* path, std::size_t size);
