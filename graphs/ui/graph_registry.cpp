// The list of open graph and area windows.
#include "graphs/ui/graph_registry.h"

#include "graphs/graph_settings.h"
#include "platform/window.h"

#include <algorithm>

// Keeps one list of the open graph and area windows, in the order they were opened, each with its
// read-out and view. Lookups by window search that list; lookups by index collect its matches.
// Creating code adds a window and sets graph_open and the two arrays here itself, while removal
// brings them up to date through follow_newest.
window_handle graph_window[2];
window_handle readout_window[2];

namespace {

struct OpenGraph {
    int index;
    window_handle window;
    window_handle readout;
    GraphView view;
};

std::vector<OpenGraph>& open_graphs() {
    static std::vector<OpenGraph> list;
    return list;
}

// After a graph window of function k closed: the newest one left, if any, takes its place.
void follow_newest(int k) {
    graph_open[k] = 0;
    for (const OpenGraph& g : open_graphs()) {
        if (g.index != k) continue;
        // There is no break: later entries overwrite earlier ones, so the newest match remains.
        graph_open[k] = 1;
        graph_window[k] = g.window;
        readout_window[k] = g.readout;
    }
}

} // namespace

void add_graph_window(int index, window_handle window, window_handle readout) {
    open_graphs().push_back({index, window, readout, {}});
}

void remove_graph_window(window_handle window) {
    auto& list = open_graphs();
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const OpenGraph& g) { return g.window == window; });
    if (it == list.end()) return;
    // Read before the erase, which invalidates the iterator.
    const int index = it->index;
    list.erase(it);
    // Area windows have index 2 and no slot in the two-element arrays.
    if (index < 2) follow_newest(index);
}

window_handle readout_of(window_handle window) {
    for (const OpenGraph& g : open_graphs())
        if (g.window == window) return g.readout;
    return {};
}

// The reference points into a vector, so do not keep it across adding or removing a window.
GraphView& view_of(window_handle window) {
    for (OpenGraph& g : open_graphs())
        if (g.window == window) return g.view;
    static GraphView none;
    // Reset on each call so that writes made through an earlier reference do not show up later.
    none = {};
    return none;
}

std::vector<window_handle> graph_windows(int index) {
    std::vector<window_handle> windows;
    for (const OpenGraph& g : open_graphs())
        if (g.index == index) windows.push_back(g.window);
    return windows;
}

void repaint_graph_windows(int index) {
    for (window_handle w : graph_windows(index)) invalidate_window(w, true);
}
