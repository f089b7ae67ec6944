// The main window's handle and the program instance, which every window of the program uses:
// other windows are owned by the main window and give the focus back to it when they close.
#pragma once

#include "platform/handles.h"

// The main window; other windows give the focus back to it when they close.
extern window_handle main_window;
// The program instance, kept at the main window's creation for every later window.
extern instance_handle quadrivex_instance;
