// The graph window that the Function Graph command opens once the scale dialog was accepted.
#pragma once

#include "platform/handles.h"

// Creates a graph window of the current function, owned by main, and keeps its handle in
// graph_window. A new window is created each time, also when one is open already.
void open_graph_window(window_handle main);

// The same for function k (0 f1, 1 f2), whichever is current; returns the window.
window_handle create_graph_window(int k, window_handle main);
