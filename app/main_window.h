// The main window: its procedure, its handle and the program instance it keeps.
#pragma once

#include "platform/handles.h"

#include <cstdint>

// The main window; other windows give the focus back to it when they close.
extern window_handle main_window;
// The program instance, kept at the main window's creation for every later window.
extern instance_handle quadrivex_instance;

// The main window's procedure: creation (start-up screen, start values, definitions), the
// activation change after a browser start, the commands, and the end of the program.
std::int32_t PROCJAN(window_handle window, std::uint32_t message, std::uint16_t word,
                     std::int32_t long_param);
