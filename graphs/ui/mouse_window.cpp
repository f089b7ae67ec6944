// The mouse window's procedure: clicks, their marks, the closing that interpolates.
#include "graphs/ui/mouse_window.h"

#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "graphs/readout_format.h"
#include "graphs/ui/graph_menu.h"
#include "graphs/ui/graph_picture.h"
#include "graphs/ui/readout_window.h"
#include "methods/data_points.h"
#include "methods/interpolation.h"
#include "platform/draw.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "ui/function_text_change.h"
#include "ui/main_window_handle.h"
#include "ui/window_class_names.h"

window_handle mouse_window;

namespace {

constexpr colour point_colour = rgb(255, 255, 255);

// The read-out; the last index the clicks fill, taken from the work table when the window
// opens, so that a method run meanwhile cannot change how many points are asked for; and
// whether the user closed the window (rather than the main window's destruction).
window_handle readout;
double target_last = 0.0;
bool closed_by_user = false;
// What runs on the points once the user closed the window with all of them in.
void (*take_points)() = nullptr;

std::int16_t current() {
    return current_slot();
}

bool all_points_in() {
    return entry_points[current()].last >= target_last;
}

void on_create(window_handle window) {
    remove_graph_system_items(window);
    mouse_window_open = 1;
    closed_by_user = false;
    target_last = point_table.last;
    entry_points[current()].last = -1.0;
    readout = create_readout_window(readout_of_mouse_window, window);
}

// The window goes from the screen first: the interpolation's result dialog follows.
void on_destroy(window_handle window) {
    mouse_window_open = 0;
    set_focus(main_window);
    if (!all_points_in()) {
        entry_points[current()].last = -1.0;
        return;
    }
    if (!closed_by_user) return;
    show_window(window, show_mode::hide);
    take_points();
}

void on_paint(window_handle window) {
    const context_handle dc = begin_paint(window);
    const rect client = client_rect(window);
    draw_axes(dc, client.right, client.bottom);
    if (all_points_in()) text_out(dc, 10, 10, "Close the window", 16);
    draw_marks(dc, entry_points[current()], client.right, client.bottom, graph_scale[current()],
               point_colour);
    end_paint(window, dc);
}

GraphPoint graph_point_at(window_handle window, std::int32_t long_param) {
    const rect client = client_rect(window);
    return pixel_to_graph(low_word(long_param), high_word(long_param), client.right, client.bottom,
                          graph_scale[current()]);
}

// A point at an x already taken is refused and not counted; clicks after the last are ignored.
void on_left_down(window_handle window, std::int32_t long_param) {
    EntryPoints& points = entry_points[current()];
    if (all_points_in() || points.last + 1 >= saved_points_size) return;
    const GraphPoint p = graph_point_at(window, long_param);
    const int i = int(points.last + 1);
    points.x[i] = p.x;
    points.y[i] = p.y;
    points.last = i;
    if (any_shared_x(points.x, saved_last(points) + 1)) {
        const MethodMessage& same_x = interpolation_message(InterpolationMessage::same_x);
        message_box(window, same_x.text, same_x.caption, box_ok | box_icon_exclamation);
        points.last = i - 1;
        return;
    }
    invalidate_window(window, true);
    invalidate_window(main_window, true); // the main window's summary counts the point at once
}

void on_mouse_move(window_handle window, std::int32_t long_param) {
    const GraphPoint p = graph_point_at(window, long_param);
    format_readout(readout_text[readout_of_mouse_window], p.x, p.y,
                   readout_decimals[readout_of_mouse_window]);
    show_readout_text(readout_of_mouse_window, readout);
}

} // namespace

window_handle create_mouse_window(void (*interpolate)()) {
    take_points = interpolate;
    const int width = screen_width(), height = screen_height();
    mouse_window =
        create_window(mouse_window_class, mouse_window_class, sizable_window_style, width / 10,
                      height / 4, width / 2, height / 2, main_window, quadrivex_instance);
    return mouse_window;
}

std::int32_t PROCJANMOUSE(window_handle window, std::uint32_t message, std::uint16_t word,
                          std::int32_t long_param) {
    switch (message) {
    case msg_create: on_create(window); return 0;
    case msg_destroy:
        on_destroy(window);
        announce_function_text_change(); // the points, and perhaps the text, are new
        return 0;
    case msg_paint: on_paint(window); return 0;
    case msg_mouse_move: on_mouse_move(window, long_param); return 0;
    case msg_left_down: on_left_down(window, long_param); return 0;
    case msg_command: return 0;
    case msg_close: closed_by_user = true; break;
    default: break;
    }
    return default_window_procedure(window, message, word, long_param);
}
