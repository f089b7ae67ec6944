// The main window's handle and the program instance; the main window's creation sets both.
#include "ui/main_window_handle.h"

window_handle main_window;
instance_handle quadrivex_instance;
