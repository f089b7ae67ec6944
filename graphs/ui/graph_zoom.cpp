// The zoom of a function's graph by the wheel and by the keyboard.
#include "graphs/ui/graph_zoom.h"

#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "graphs/ui/graph_registry.h"
#include "platform/accelerators.h"

int zoom_notches_of_key(std::uint16_t key, std::int32_t modifiers) {
    if (!(unsigned(modifiers) & key_with_control)) return 0;
    if (key == key_plus) return 1;
    if (key == key_minus) return -1;
    return 0;
}

bool zoom_function(int k, int notches) {
    double s = graph_scale[k];
    // The bound is tested before each step, so leftover notches are dropped: at 9e8 one more would
    // give 1.125e9, over greatest_scale, and s stays.
    for (; notches > 0 && s * zoom_factor <= greatest_scale; --notches) s *= zoom_factor;
    for (; notches < 0 && s / zoom_factor >= least_scale; ++notches) s /= zoom_factor;
    // Exact comparison is enough, since s differs only if a step was taken.
    if (s == graph_scale[k]) return false;
    graph_scale[k] = s;
    repaint_graph_windows(k);
    // The area windows draw the current function only.
    if (current_function == k) repaint_graph_windows(area_index);
    return true;
}
