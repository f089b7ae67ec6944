// The commands of the main window's menu, picture buttons and accelerators.
#pragma once

#include "platform/handles.h"

// Carries out command id for the main window: its guard, the settings it presets, its dialog
// or action, and for the two-step commands a second dialog once the first was confirmed.
// False for an id that is no command of the table (the default handling gets it).
bool run_command(window_handle main, int id);

// The menu command (not its picture button) that run_command is carrying out now, 0 while none
// is; the innermost one where a command's dialog starts another.
int running_command();
