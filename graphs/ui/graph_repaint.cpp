// Repainting the graph windows that are open.
#include "graphs/ui/graph_repaint.h"

#include "graphs/graph_settings.h"
#include "graphs/ui/graph_registry.h"
#include "platform/window.h"

void repaint_open_graph_windows() {
    for (int k = 0; k < 2; ++k) {
        if (!graph_open[k]) continue;
        invalidate_window(graph_window[k], true);
        repaint_graph_windows(k);
    }
}
