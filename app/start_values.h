// The start values of the program's shared settings.
//
// The main window's creation calls this once the start-up screen has closed, so that every run
// (and every test) begins from the same known state.
#pragma once

#include "expr/function_store.h"

// Gives every shared setting its start value, reads quadvx.def on the way, and marks both
// functions as having no saved data points. The order matters only for the definitions, which
// are read after the settings and before the saved points are cleared. Returns what the
// reading of quadvx.def found.
LoadResult set_start_values();
