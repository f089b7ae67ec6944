// The main window's client: the two functions, each with its formula (or "not defined"), how
// it was obtained and how many entry points it keeps, the current one marked with a bar and
// "(current)", one whose text quadvx.def does not hold marked "(not saved)", and under a text
// Define Function refused a line of hint, in the desktop's font at a size that reads from the
// back of a classroom.
#pragma once

#include "platform/handles.h"

// Paints the panel into the main window's client (inside its paint message).
void paint_function_panel(window_handle window);

// Asks the main window to show the functions as they now stand. Every change of a function
// text, of the current function or of the entry points reaches it: the notice of a changed
// function text answers with it, and the main window calls it after each of its commands.
void show_function_changes();

// The pixel height of the panel's formula lines on a screen of this height.
int panel_text_height(int screen_height);
