// The help commands of the main window; the help viewer is owned by the main window.
#pragma once

#include "platform/handles.h"

// The index of QUADVX.HLP (command 517, button 541, F1).
void show_help_index(window_handle main);
// The index of WINHELP.HLP, help on using help (command 518).
void show_using_help(window_handle main);
// The hints topic of QUADVX.HLP, context number 552 (command 552).
void show_hints(window_handle main);
