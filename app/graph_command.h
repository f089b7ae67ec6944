// The graph window that the Function Graph command opens once the scale dialog was accepted.
#pragma once

#include "platform/handles.h"

// Creates a graph window of the current function, owned by main, and keeps its handle in
// graph_window. A new window is created each time, also when one is open already.
void open_graph_window(window_handle main);
