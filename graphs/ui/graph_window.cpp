// The graph window procedure, parameterised by its slot k.
#include "graphs/ui/graph_window.h"

#include "graphs/graph_settings.h"
#include "graphs/readout_format.h"
#include "graphs/tiled_places.h"
#include "graphs/ui/graph_menu.h"
#include "graphs/ui/graph_picture.h"
#include "graphs/ui/graph_registry.h"
#include "graphs/ui/readout_window.h"
#include "methods/point_drag.h"
#include "platform/draw.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "ui/main_window_handle.h"

namespace {

// The drag in progress: the window that picked a point, and which point. The window captures
// the mouse from the press to the release, so there is at most one.
struct PendingDrag {
    window_handle window;
    int dragged_point = -1;
};
PendingDrag drag;

struct Client {
    int w, h;
};

Client client_of(window_handle window) {
    const rect r = client_rect(window);
    return {r.right, r.bottom};
}

GraphPoint graph_point_at(int k, window_handle window, std::int32_t long_param) {
    const Client c = client_of(window);
    return pixel_to_graph(low_word(long_param), high_word(long_param), c.w, c.h, graph_scale[k]);
}

// Both graphs side by side, each half the screen wide, their read-outs above their right ends.
void tile_graph_windows(int k, window_handle window) {
    const window_handle graphs[2] = {k == 0 ? window : graph_window[0],
                                     k == 1 ? window : graph_window[1]};
    for (int slot = 0; slot < 2; ++slot) {
        const TiledPlace p = tiled_place(slot, screen_width(), screen_height());
        set_window_pos(graphs[slot], z_order::topmost, p.left, p.top, p.width, p.height, 0);
        set_window_pos(readout_window[slot], z_order::topmost, p.readout_left, p.readout_top, 0, 0,
                       pos_keep_size);
    }
    invalidate_window(graphs[1 - k], true);
}

void on_create(int k, window_handle window) {
    readout_text[k][0] = '\0';
    remove_graph_system_items(window);
    graph_open[k] = 1;
    readout_window[k] = create_readout_window(k, window);
    add_graph_window(k, window, readout_window[k]);
    if (graph_open[1 - k]) tile_graph_windows(k, window);
    append_graph_menu_items(window, k);
}

void end_drag() {
    drag = {};
}

// Derives the function again from the dropped point without a result dialog. The quiet flag
// holds only for this call: a command run while the button was held (Ctrl+T, say) opens its
// dialogs as always.
DropOutcome drop_quietly(int k, int i, GraphPoint p) {
    rederive_quietly = 1;
    const DropOutcome drop = drop_quietly(k, i, p);
    rederive_quietly = 0;
    return drop;
}

void on_destroy(window_handle window) {
    if (drag.window == window) end_drag();
    remove_graph_window(window);
    set_focus(main_window);
}

void on_paint(int k, window_handle window) {
    const context_handle dc = begin_paint(window);
    const Client c = client_of(window);
    const double s = graph_scale[k];
    draw_axes(dc, c.w, c.h);
    draw_curve(dc, k, c.w, c.h, s, graph_quality[k]);
    if (view_entry_points)
        draw_marks(dc, entry_points[k], c.w, c.h, s, mark_colour(graph_background[k]));
    end_paint(window, dc);
}

void on_mouse_move(int k, window_handle window, std::int32_t long_param) {
    const GraphPoint p = graph_point_at(k, window, long_param);
    format_readout(readout_text[k], p.x, p.y, readout_decimals[k]);
    invalidate_window(readout_of(window), true);
}

// The picked point is drawn at once in the highlight colour; the next paint removes it.
void on_left_down(int k, window_handle window, std::int32_t long_param) {
    if (!view_entry_points || drag.window) return;
    const GraphPoint p = graph_point_at(k, window, long_param);
    const int i = pick_entry_point(entry_points[k], p.x, p.y, 4.0 / graph_scale[k]);
    if (i < 0) return;
    drag = {window, i};
    set_capture(window);
    const Client c = client_of(window);
    const context_handle dc = get_context(window);
    draw_plus(dc,
              graph_to_pixel(entry_points[k].x[i], entry_points[k].y[i], c.w, c.h, graph_scale[k]),
              highlight_colour(graph_background[k]));
    release_context(window, dc);
}

bool inside_client(window_handle window, std::int32_t long_param) {
    const Client c = client_of(window);
    const int x = low_word(long_param), y = high_word(long_param);
    return x >= 0 && y >= 0 && x < c.w && y < c.h;
}

// A release outside the client puts nothing down: the point stays where it was.
void on_left_up(int k, window_handle window, std::int32_t long_param) {
    if (drag.window != window) return;
    release_capture();
    const int i = drag.dragged_point;
    if (!inside_client(window, long_param)) {
        end_drag();
        invalidate_window(window, true);
        return;
    }
    const GraphPoint p = graph_point_at(k, window, long_param);
    const DropOutcome drop = drop_entry_point(std::int16_t(k), i, p.x, p.y);
    if (drop.message)
        message_box(window, drop.message->text, drop.message->caption,
                    box_ok | box_icon_exclamation);
    end_drag();
    repaint_graph_windows(k);
}

std::int32_t graph_procedure(int k, window_handle window, std::uint32_t message, std::uint16_t word,
                             std::int32_t long_param) {
    switch (message) {
    case msg_create: on_create(k, window); return 0;
    case msg_destroy: on_destroy(window); return 0;
    case msg_paint: on_paint(k, window); return 0;
    case msg_mouse_move: on_mouse_move(k, window, long_param); return 0;
    case msg_left_down: on_left_down(k, window, long_param); return 0;
    case msg_left_up: on_left_up(k, window, long_param); return 0;
    case msg_command: return 0;
    case msg_system_command: graph_menu_command(window, k, word); break;
    default: break;
    }
    return default_window_procedure(window, message, word, long_param);
}

} // namespace

std::int32_t PROCJANFILHA(window_handle window, std::uint32_t message, std::uint16_t word,
                          std::int32_t long_param) {
    return graph_procedure(0, window, message, word, long_param);
}

std::int32_t PROCJANFILHA2(window_handle window, std::uint32_t message, std::uint16_t word,
                           std::int32_t long_param) {
    return graph_procedure(1, window, message, word, long_param);
}
