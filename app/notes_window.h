// The "Lesson notes" window: the teacher's notes of a lesson, as plain text the user can edit.
// Opening a lesson with notes shows them here; saving a lesson keeps what the window holds.
#pragma once

#include "platform/handles.h"

#include <string>

inline constexpr char lesson_notes_caption[] = "Lesson notes";

// The notes as last left in the window, or as the last lesson opened brought them.
extern std::string lesson_notes;

// Opens the window with lesson_notes (or brings it to the front), owned by main: the command
// "Lesson &notes". It closes with Escape or its close box, keeping its text.
void show_lesson_notes(window_handle main);
// The notes as they stand: the open window's text, else lesson_notes.
std::string current_lesson_notes();
// The open window, none when it is closed.
window_handle lesson_notes_window();
