// The graph window procedure, parameterised by its slot k.
#include "graphs/ui/graph_window.h"

#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "graphs/readout_format.h"
#include "graphs/tiled_places.h"
#include "graphs/ui/graph_extras.h"
#include "graphs/ui/graph_menu.h"
#include "graphs/ui/graph_picture.h"
#include "graphs/ui/graph_registry.h"
#include "graphs/ui/graph_repaint.h"
#include "graphs/ui/newton_terms_view.h"
#include "graphs/ui/readout_window.h"
#include "methods/point_drag.h"
#include "platform/draw.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "ui/entry_point_moves.h"
#include "ui/function_text_change.h"
#include "ui/main_window_handle.h"

#include <cstring>

namespace {

// The drag in progress: the window that picked a point, and which point. The window captures
// the mouse from the press to the release, so there is at most one.
struct PendingDrag {
    window_handle window;
    int dragged_point = -1;
    DragOrigin origin{};       // the function as the press found it
    DragOrigin shown{};        // the function as the drag last left it
    bool moved = false;        // a live position is shown
    std::int32_t latest = 0;   // the last mouse position not yet shown
    bool update_pending = false;
};
PendingDrag drag;

// Moves of a drag are shown by a message the window posts to itself, one at a time: the moves
// that arrive while one position is derived and repainted are shown together as the last.
constexpr std::uint32_t msg_show_live_drag = msg_user;

// One notch of the wheel zooms by this factor; the scale stays within these bounds.
constexpr double zoom_factor = 1.25;
constexpr double least_scale = 1e-6;
constexpr double greatest_scale = 1e9;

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
    show_newton_terms_item(window, derivation_kind[k] == derived_interpolation);
}

void end_drag() {
    drag = {};
}

// True when the function is no longer what the drag last left it, because a command run while
// the button was held (Ctrl+T, say) gave it other points or another text: the drag then has
// nothing to put back or to drop, and ends without a change.
bool drag_overtaken(int k) {
    const DragOrigin now = remember_drag_origin(std::int16_t(k));
    return std::memcmp(&now.points, &drag.shown.points, sizeof now.points) != 0 ||
           std::strcmp(now.text, drag.shown.text) != 0;
}

void end_overtaken_drag(window_handle window) {
    release_capture();
    end_drag();
    invalidate_window(window, true);
}

// Derives the function again from the dropped point without a result dialog. The quiet flag
// holds only for this call: a command run while the button was held (Ctrl+T, say) opens its
// dialogs as always.
DropOutcome drop_quietly(int k, int i, GraphPoint p) {
    rederive_quietly = 1;
    const DropOutcome drop = drop_entry_point(std::int16_t(k), i, p.x, p.y);
    rederive_quietly = 0;
    return drop;
}

// The same for a position shown while the button is still held.
void preview_quietly(int k, int i, GraphPoint p) {
    rederive_quietly = 1;
    preview_drop(std::int16_t(k), i, p.x, p.y, drag.origin);
    rederive_quietly = 0;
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
    const bool newton_terms =
        show_newton_terms_item(window, derivation_kind[k] == derived_interpolation);
    const GraphView view = view_of(window);
    if (view.numbers_and_grid) draw_grid(dc, c.w, c.h, s, graph_background[k]);
    draw_axes(dc, c.w, c.h);
    if (view.numbers_and_grid) draw_axis_numbers(dc, c.w, c.h, s);
    if (view.other_function)
        draw_other_curve(dc, std::int16_t(1 - k), c.w, c.h, s, graph_quality[k]);
    if (newton_terms) draw_newton_terms(dc, entry_points[k], c.w, c.h, s, view.newton_order);
    draw_curve(dc, k, c.w, c.h, s, graph_quality[k]);
    if (view_entry_points)
        draw_marks(dc, entry_points[k], c.w, c.h, s, mark_colour(graph_background[k]));
    if (view.other_function) draw_curve_legend(dc, std::int16_t(k));
    if (newton_terms) draw_newton_legend(dc, entry_points[k], c.h, view.newton_order);
    end_paint(window, dc);
}

bool inside_client(window_handle window, std::int32_t long_param) {
    const Client c = client_of(window);
    const int x = low_word(long_param), y = high_word(long_param);
    return x >= 0 && y >= 0 && x < c.w && y < c.h;
}

void show_readout(int k, window_handle window, std::int32_t long_param) {
    const GraphPoint p = graph_point_at(k, window, long_param);
    format_readout(readout_text[k], p.x, p.y, readout_decimals[k]);
    show_readout_text(k, readout_of(window));
}

void on_mouse_move(int k, window_handle window, std::int32_t long_param) {
    show_readout(k, window, long_param);
    if (drag.window != window) return;
    drag.latest = long_param;
    if (drag.update_pending) return;
    drag.update_pending = true;
    post_message(window, msg_show_live_drag, 0, 0);
}

// The dragged point where the mouse last was, the function derived from there, and every
// window that shows the function repainted now. Outside the client the press's picture comes
// back, as a release there would leave it.
void show_live_drag(int k, window_handle window) {
    if (drag.window != window || !drag.update_pending) return;
    drag.update_pending = false;
    if (drag_overtaken(k)) {
        end_overtaken_drag(window);
        return;
    }
    if (inside_client(window, drag.latest)) {
        const GraphPoint p = graph_point_at(k, window, drag.latest);
        preview_quietly(k, drag.dragged_point, p);
    } else {
        restore_drag_origin(std::int16_t(k), drag.origin);
    }
    drag.moved = true;
    const EntryPoints before = drag.shown.points;
    drag.shown = remember_drag_origin(std::int16_t(k));
    announce_entry_point_move(std::int16_t(k), before);
    announce_function_text_change();
    repaint_graph_windows(k);
    update_window(window);
}

// Each notch multiplies or divides the function's scale by zoom_factor around the origin; the
// read-out follows at once for the point under the mouse, every window of the function (and
// an area window, which draws the current function) repaints.
void on_wheel(int k, window_handle window, int notches, std::int32_t long_param) {
    double s = graph_scale[k];
    for (; notches > 0 && s * zoom_factor <= greatest_scale; --notches) s *= zoom_factor;
    for (; notches < 0 && s / zoom_factor >= least_scale; ++notches) s /= zoom_factor;
    if (s == graph_scale[k]) return;
    graph_scale[k] = s;
    show_readout(k, window, long_param);
    repaint_graph_windows(k);
    if (current_function == k) repaint_graph_windows(area_index);
}

// The picked point is drawn at once in the highlight colour; the next paint removes it.
void on_left_down(int k, window_handle window, std::int32_t long_param) {
    if (!view_entry_points || drag.window) return;
    const GraphPoint p = graph_point_at(k, window, long_param);
    const int i = pick_entry_point(entry_points[k], p.x, p.y, 4.0 / graph_scale[k]);
    if (i < 0) return;
    drag = {};
    drag.window = window;
    drag.dragged_point = i;
    drag.origin = remember_drag_origin(std::int16_t(k));
    drag.shown = drag.origin;
    set_capture(window);
    const Client c = client_of(window);
    const context_handle dc = get_context(window);
    draw_plus(dc,
              graph_to_pixel(entry_points[k].x[i], entry_points[k].y[i], c.w, c.h, graph_scale[k]),
              highlight_colour(graph_background[k]));
    release_context(window, dc);
}

// A release outside the client puts nothing down: the point stays where it was.
void on_left_up(int k, window_handle window, std::int32_t long_param) {
    if (drag.window != window) return;
    if (drag_overtaken(k)) {
        end_overtaken_drag(window);
        return;
    }
    release_capture();
    const int i = drag.dragged_point;
    if (drag.moved) restore_drag_origin(std::int16_t(k), drag.origin);
    const EntryPoints shown = drag.shown.points;
    if (!inside_client(window, long_param)) {
        const bool moved = drag.moved;
        end_drag();
        if (moved) announce_entry_point_move(std::int16_t(k), shown);
        if (moved) announce_function_text_change();
        invalidate_window(window, true);
        return;
    }
    const GraphPoint p = graph_point_at(k, window, long_param);
    const DropOutcome drop = drop_quietly(k, i, p);
    if (drop.message)
        message_box(window, drop.message->text, drop.message->caption,
                    box_ok | box_icon_exclamation);
    end_drag();
    announce_entry_point_move(std::int16_t(k), shown);
    repaint_graph_windows(k);
    announce_function_text_change();
}

// "+" and "-" add a term to the Newton terms shown or take one away.
void on_char(int k, window_handle window, std::uint16_t c) {
    GraphView& view = view_of(window);
    const int step = c == '+' || c == '=' ? 1 : c == '-' ? -1 : 0;
    if (!view.newton_terms || step == 0) return;
    const int order = step_newton_order(entry_points[k], view.newton_order, step);
    if (order == view.newton_order) return;
    view.newton_order = order;
    invalidate_window(window, true);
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
    case msg_mouse_wheel: on_wheel(k, window, std::int16_t(word), long_param); return 0;
    case msg_show_live_drag: show_live_drag(k, window); return 0;
    case msg_char: on_char(k, window, word); return 0;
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
