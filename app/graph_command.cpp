// Creating a graph window: class and caption by its function, at a fixed place.
#include "app/graph_command.h"

#include "app/main_window.h"
#include "app/window_classes.h"
#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "graphs/ui/graph_registry.h"
#include "platform/window.h"

// Creates a graph window for one function, with the class name also used as the caption, and
// stores its handle in that function's place in graph_window, over any earlier handle.
void open_graph_window(window_handle main) {
    create_graph_window(current_slot(), main);
}

window_handle create_graph_window(int k, window_handle main) {
    const char* name = k == 0 ? graph_f1_class : graph_f2_class;
    const int width = screen_width();
    const int height = screen_height();
    // On a screen of 1920 by 1080 this gives position 192, 270 and size 960 by 540.
    graph_window[k] = create_window(name, name, sizable_window_style, width / 10, height / 4,
                                    width / 2, height / 2, main, quadrivex_instance);
    return graph_window[k];
}
