// The projector view's menu command.
#include "app/projector_view_command.h"

#include "graphs/graph_settings.h"
#include "graphs/ui/graph_registry.h"
#include "graphs/ui/mouse_window.h"
#include "graphs/ui/readout_window.h"
#include "methods/ui/show_windows.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "resources/resource_ids.h"

// Brings the screen into step with projector_view, which the toggle flips first because the check
// mark and the redrawing follow it. The loop runs up to and including area_index, and the Show
// windows follow only when tables is true.
void show_projector_view(window_handle main, bool tables) {
    check_menu_item(get_menu(main), cmd_projector_view, menu_by::command, projector_view != 0);
    for (int index = 0; index <= area_index; ++index) repaint_graph_windows(index);
    if (mouse_window_open) invalidate_window(mouse_window, true);
    repaint_readouts();
    if (tables) follow_projector_view();
}

void toggle_projector_view(window_handle main) {
    projector_view = projector_view ? 0 : 1;
    show_projector_view(main, true);
}
