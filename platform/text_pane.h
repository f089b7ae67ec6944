// An editable plain text that fills the client of a top-level window: the user types in it,
// and every key typed there stays with it (the main loop's accelerators do not take them);
// Escape, which it does not use, reaches the window's procedure as msg_key_down.
#pragma once

#include "platform/handles.h"

#include <string>

// Shows text (UTF-8) in the window's pane, making the pane on the first call. False when the
// window is no top-level window.
bool show_text_pane(window_handle window, const std::string& text);
// The pane's text as the user left it, as UTF-8; empty when the window has no pane.
std::string text_pane_text(window_handle window);
