// The area window's procedure: creation, painting of the shaded area, the read-out, the menu.
#include "graphs/ui/area_window.h"

#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "graphs/readout_format.h"
#include "graphs/sample_loop.h"
#include "graphs/ui/area_parabolas.h"
#include "graphs/ui/graph_extras.h"
#include "graphs/ui/graph_menu.h"
#include "graphs/ui/graph_picture.h"
#include "graphs/ui/graph_registry.h"
#include "graphs/ui/readout_window.h"
#include "methods/method_bounds.h"
#include "platform/draw.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "ui/main_window_handle.h"
#include "ui/window_class_names.h"

window_handle area_window;

namespace {

// The function the window draws: the current one.
std::int16_t area_function() {
    return current_slot();
}

bool between_bounds(double x) {
    return (xo <= x && x <= xn) || (xn <= x && x <= xo);
}

void on_create(window_handle window) {
    remove_graph_system_items(window);
    append_graph_menu_items(window, area_index);
    add_graph_window(area_index, window, create_readout_window(readout_of_area_window, window));
}

// The modal integration dialog that owns the window becomes the active window again.
void on_destroy(window_handle window) {
    const window_handle owner = window_owner(window);
    remove_graph_window(window);
    set_active_window(main_window);
    if (owner) set_active_window(owner);
}

// One red line from the axis towards the value for each sample between the bounds, then the
// sample's blue pixel where its row is within reach. Lines beyond the client are clipped.
void draw_area(context_handle dc, std::int16_t k, int w, int h, double s) {
    set_cursor(load_cursor(cursor_shape::hourglass));
    for_each_curve_value(k, sample_loop(w, s, graph_quality[k]), [&](double x, double f) {
        const PixelPoint p = graph_to_pixel(x, f, w, h, s);
        if (between_bounds(x)) {
            move_to(dc, p.x, h / 2);
            line_to(dc, p.x, p.y);
        }
        if (row_in_reach(p.y, h)) set_pixel(dc, p.x, p.y, curve_colour);
    });
    set_cursor(load_cursor(cursor_shape::arrow));
}

void on_paint(window_handle window) {
    const context_handle dc = begin_paint(window);
    const rect client = client_rect(window);
    const std::int16_t k = area_function();
    const bool numbers = view_of(window).numbers_and_grid;
    if (numbers)
        draw_grid(dc, client.right, client.bottom, graph_scale[k], graph_background[area_index]);
    draw_axes(dc, client.right, client.bottom);
    if (numbers) draw_axis_numbers(dc, client.right, client.bottom, graph_scale[k]);
    const pen_handle red = create_pen(1, shading_colour);
    select_pen(dc, red);
    draw_area(dc, k, client.right, client.bottom, graph_scale[k]);
    draw_simpson_parabolas(dc, window, k, client.right, client.bottom, graph_scale[k]);
    end_paint(window, dc);
    delete_pen(red);
}

void on_mouse_move(window_handle window, std::int32_t long_param) {
    const rect client = client_rect(window);
    const GraphPoint p = pixel_to_graph(low_word(long_param), high_word(long_param), client.right,
                                        client.bottom, graph_scale[area_function()]);
    format_readout(readout_text[readout_of_area_window], p.x, p.y,
                   readout_decimals[readout_of_area_window]);
    show_readout_text(readout_of_area_window, readout_of(window));
}

// The commands of the system menu; "Show parabolas" starts the count afresh when it switches.
void on_system_command(window_handle window, std::uint16_t command) {
    if (command == cmd_show_parabolas) forget_strip_choice(window);
    if (!strip_command(window, area_function(), command))
        graph_menu_command(window, area_index, command);
}

// "+" and "-" are the keys of "More strips" and "Fewer strips".
void on_char(window_handle window, std::uint16_t character) {
    if (character == '+') strip_command(window, area_function(), cmd_more_strips);
    if (character == '-') strip_command(window, area_function(), cmd_fewer_strips);
}

} // namespace

// The window opens while its integration dialog stays open, so no dialog's end hands the
// activation to it: its read-out, shown last, would take the keyboard. The area window takes it;
// the dialog, topmost, stays above.
window_handle create_area_window(window_handle owner) {
    const int width = screen_width(), height = screen_height();
    area_window =
        create_window(area_window_class, area_window_class, sizable_window_style, width / 4,
                      height / 4, width / 2, height / 2, owner, quadrivex_instance);
    set_active_window(area_window);
    return area_window;
}

std::int32_t PROCJANFILHA3(window_handle window, std::uint32_t message, std::uint16_t word,
                           std::int32_t long_param) {
    switch (message) {
    case msg_create: on_create(window); return 0;
    case msg_destroy: on_destroy(window); return 0;
    case msg_paint: on_paint(window); return 0;
    case msg_mouse_move: on_mouse_move(window, long_param); return 0;
    case msg_system_command: on_system_command(window, word); break;
    case msg_char: on_char(window, word); break;
    default: break;
    }
    return default_window_procedure(window, message, word, long_param);
}
