// The help commands of the main window; the help viewer is owned by the main window.
#pragma once

#include "platform/handles.h"

// The index of QUADVX.HLP (command 517, button 541, F1).
void show_help_index(window_handle main);
// The index of WINHELP.HLP, help on using help (command 518).
void show_using_help(window_handle main);
// The hints topic of QUADVX.HLP, context number 552 (command 552).
void show_hints(window_handle main);

// F1 in a dialog: the page of QUADVX.HLP about the dialog's command, in the help viewer owned by
// the main window. A dialog of one command names its page; one that several commands share (the
// error bound, a data point) takes the page of the command that opened it; else the contents.
void show_dialog_help(window_handle dialog);
