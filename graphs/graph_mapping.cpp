// Pixels back to graph coordinates (graph_to_pixel is inline in the header).
#include "graphs/graph_mapping.h"

GraphPoint pixel_to_graph(int mx, int my, int w, int h, double s) {
    return {(mx - w / 2.0) / s, (h / 2.0 - my) / s};
}
