// The main window: its procedure, its handle and the program instance it keeps.
#pragma once

#include "platform/handles.h"
#include "ui/main_window_handle.h"

#include <cstdint>

// The main window's procedure: creation (start-up screen, start values, definitions), the
// activation change after a browser start, the commands, and the end of the program.
std::int32_t PROCJAN(window_handle window, std::uint32_t message, std::uint16_t word,
                     std::int32_t long_param);
