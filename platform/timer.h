// Timers: a window's timer sends it msg_timer with the timer's id at every period, in the main
// loop and inside modal dialogs alike.
#pragma once

#include "platform/handles.h"

// Starts (or restarts) timer id of the window; false for a window that is gone.
bool set_timer(window_handle window, int id, int period_ms);
// Stops timer id of the window; false when it was not running.
bool kill_timer(window_handle window, int id);
