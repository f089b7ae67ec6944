// The lesson commands of the Function menu, "Save &lesson..." and "&Open lesson...", and the
// lesson named on the command line at start-up.
#pragma once

#include "platform/handles.h"

#include <string_view>

// Saves the lesson as a file the user chooses. A lesson that could not be opened again (a
// function whose text is no formula, notes beyond the size limit) is not saved, and a message
// says why.
void save_lesson(window_handle main);

// Opens a lesson file the user chooses.
void open_lesson(window_handle main);

// Opens the lesson file at path (the program's command line).
void open_lesson_file(window_handle main, const char* path);

// Opens a lesson from its bytes, name being where they came from (for the messages). A lesson
// that cannot be opened shows a message that says which and where, and changes nothing; else
// it replaces the functions, their points and settings, the methods' last runs and the windows.
// True when it was opened.
bool open_lesson_bytes(window_handle main, std::string_view bytes, const char* name);
