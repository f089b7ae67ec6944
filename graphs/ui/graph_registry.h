// The windows that show a graph and are open now, each with its read-out window.
//
// They are listed by the index of the settings they share: 0 the graph windows of f1, 1 those
// of f2, 2 the area windows (the index of graph_background). Every accepted Function Graph
// command opens one more window of its function, so a function can have several; graph_open,
// graph_window and readout_window follow the newest one still open, and a change that concerns
// a function repaints all of its windows.
#pragma once

#include "graphs/simpson_strips.h"
#include "platform/handles.h"

#include <vector>

inline constexpr int area_index = 2;

// The function's last graph window (valid while graph_open is 1).
extern window_handle graph_window[2];
// The read-out window each graph window created.
extern window_handle readout_window[2];

// Lists a window that has just been created.
void add_graph_window(int index, window_handle window, window_handle readout);
// Takes a window off the list as it is destroyed; for a graph window, graph_open, graph_window
// and readout_window then name the newest window of its function still open, or graph_open
// becomes 0.
void remove_graph_window(window_handle window);
// The read-out window of a listed window, none for another window.
window_handle readout_of(window_handle window);
// The listed windows of an index, oldest first.
std::vector<window_handle> graph_windows(int index);
// Invalidates with erasing every listed window of an index.
void repaint_graph_windows(int index);

// What the user switched on in a window's system menu; all off when it opens.
struct GraphView {
    bool numbers_and_grid = false;
    bool other_function = false; // graph windows only
    bool newton_terms = false;   // graph windows of an interpolated function only
    int newton_order = 0;        // the last partial sum drawn, P_0 .. P_order
    bool parabolas = false;      // area windows only
    StripChoice strips;          // area windows: how many strips the parabolas cover
};
// The view of a listed window; a window that is not listed gets a view that is all off.
GraphView& view_of(window_handle window);
