// The windows of a lesson: which are open and where, taken into a lesson and opened again.
//
// A lesson keeps every open graph window of each function with its read-out's place and what
// its system menu switched on, every open Show window and the notes window by caption and
// place. A Show window joins by being a row of the Show windows' table (its caption names it in
// the file); its method's inputs join the lesson in lesson/lesson_state.cpp.
#pragma once

#include "lesson/lesson.h"
#include "platform/handles.h"

// Adds the open windows' places to the lesson, and the notes as they stand.
void capture_lesson_windows(Lesson& lesson);

// Closes every window that a lesson opens: the graph windows, the Show windows, the notes
// window and the mouse window (whose points are then dropped, as when it is closed early).
void close_lesson_windows();

// Opens the lesson's windows where they were, owned by main, each kept on the screen; the notes
// window when the lesson has notes. Windows this program does not know are passed over. The
// engine's part of the lesson is in place already.
void open_lesson_windows(const Lesson& lesson, window_handle main);
