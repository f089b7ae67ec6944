// Repainting the open graph windows after a function text changed.
#pragma once

// Invalidates, with erasing, the graph window of each function whose graph is open, so that it
// draws the function texts as they now stand.
void repaint_open_graph_windows();
