// Dialog 304, Graph f(x): the scale (pixels per unit) and the quality (samples per pixel column)
// of one function's graph, and whether the entry points are shown. The main window's Function
// Graph command and the read-out windows open it; scale_dialog_target says for which function.
#pragma once

#include "platform/handles.h"

#include <cstdint>

// The dialog procedure. An accepted OK stores the settings and sets ApproxKind to 1, which
// tells the Function Graph command to open the graph window; every close ends the dialog with 0.
std::int32_t PROCDLGESCALA(window_handle dialog, std::uint32_t message, std::uint16_t word,
                           std::int32_t long_param);
