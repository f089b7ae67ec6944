// The Save Functions command: both function texts into quadvx.def.
#pragma once

#include "platform/handles.h"

// Saves both slots; with nothing defined shows the not-defined message, and when the file
// cannot be written says why. Either way the file already there and the texts are kept.
void save_functions(window_handle main);
