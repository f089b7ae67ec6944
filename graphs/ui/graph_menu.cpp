// The graph windows' system-menu items and what they do.
#include "graphs/ui/graph_menu.h"

#include "graphs/graph_settings.h"
#include "graphs/ui/graph_registry.h"
#include "platform/clipboard.h"
#include "platform/draw.h"
#include "platform/menu.h"
#include "platform/picture_file.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "ui/program_messages.h"

#include <cstdio>

const char clipboard_failure_text[] = "Can't copy the picture to the clipboard:\n"
                                      "it is in use by another program or not available.";

// graph_background holds the command that chose the background.
static_assert(background_white == cmd_white_background && background_gray == cmd_gray_background);

namespace {

struct Background {
    int command;
    stock_brush brush;
};

constexpr Background backgrounds[] = {
    {cmd_gray_background, stock_brush::light_grey},
    {cmd_white_background, stock_brush::white},
};

const Background* background_of(int command) {
    for (const Background& b : backgrounds)
        if (b.command == command) return &b;
    return nullptr;
}

// Checks the item of the chosen background and unchecks the other one.
void check_background(window_handle window, int command) {
    const menu_handle menu = get_system_menu(window, false);
    for (const Background& b : backgrounds)
        check_menu_item(menu, b.command, menu_by::command, b.command == command);
}

// Which windows have a view item.
enum class ViewWindows { all, graph_windows, area_windows };

// The view items: each switches one part of the window's view on or off.
struct ViewItem {
    int command;
    const char* text;
    bool GraphView::*part;
    ViewWindows windows;
};

constexpr ViewItem view_items[] = {
    {cmd_axis_numbers, "Axis &numbers and grid", &GraphView::numbers_and_grid, ViewWindows::all},
    {cmd_other_function, "Show the &other function too", &GraphView::other_function,
     ViewWindows::graph_windows},
    {cmd_show_parabolas, "Show &parabolas", &GraphView::parabolas, ViewWindows::area_windows},
};

bool has_item(const ViewItem& v, int index) {
    if (v.windows == ViewWindows::all) return true;
    return (v.windows == ViewWindows::area_windows) == (index == area_index);
}

const ViewItem* view_item_of(int command) {
    for (const ViewItem& v : view_items)
        if (v.command == command) return &v;
    return nullptr;
}

bool toggle_view(window_handle window, int index, int command) {
    const ViewItem* v = view_item_of(command);
    if (!v || !has_item(*v, index)) return false;
    bool& on = view_of(window).*(v->part);
    on = !on;
    check_menu_item(get_system_menu(window, false), command, menu_by::command, on);
    invalidate_window(window, true);
    return true;
}

// The client's pixels in a new bitmap of its size.
bitmap_handle client_bitmap(window_handle window) {
    const rect client = client_rect(window);
    const context_handle screen = get_context(window);
    const context_handle memory = create_memory_context(screen);
    const bitmap_handle picture = create_bitmap(screen, client.right, client.bottom);
    const bitmap_handle first = select_bitmap(memory, picture);
    block_copy(memory, 0, 0, client.right, client.bottom, screen, 0, 0);
    select_bitmap(memory, first);
    delete_context(memory);
    release_context(window, screen);
    return picture;
}

void show_save_failure(window_handle window, const char* path, const char* reason) {
    char text[600];
    std::snprintf(text, sizeof text, "Can't save the picture as\n%.300s:\n%.200s", path, reason);
    show_program_message(window, text);
}

void use_background(window_handle window, int command) {
    const Background* b = background_of(command);
    if (!b) b = &backgrounds[0];
    set_class_background(window, get_stock_brush(b->brush));
    check_background(window, b->command);
}

} // namespace

void remove_system_items(window_handle window, std::initializer_list<int> commands) {
    const menu_handle menu = get_system_menu(window, false);
    // The separator before the task-switch item: the last item once that item is gone.
    delete_menu_item(menu, sys_switch_to, menu_by::command);
    delete_menu_item(menu, menu_item_count(menu) - 1, menu_by::position);
    for (int command : commands) delete_menu_item(menu, command, menu_by::command);
}

void remove_graph_system_items(window_handle window) {
    remove_system_items(window, {sys_minimise});
}

void append_graph_menu_items(window_handle window, int index) {
    const menu_handle menu = get_system_menu(window, false);
    append_menu_item(menu, 0, nullptr);
    append_menu_item(menu, cmd_gray_background, "Gray background");
    append_menu_item(menu, cmd_white_background, "White background");
    append_menu_item(menu, 0, nullptr);
    for (const ViewItem& v : view_items)
        if (has_item(v, index)) append_menu_item(menu, v.command, v.text);
    if (index == area_index) {
        append_menu_item(menu, cmd_more_strips, "&More strips");
        append_menu_item(menu, cmd_fewer_strips, "&Fewer strips");
    }
    append_menu_item(menu, 0, nullptr);
    append_menu_item(menu, cmd_save_picture, "Save &picture...");
    append_menu_item(menu, cmd_copy_to_clipboard, "Copy to clipboard");
    use_background(window, graph_background[index]);
}

bool graph_menu_command(window_handle window, int index, int command) {
    if (command == cmd_copy_to_clipboard) {
        copy_client_to_clipboard(window);
        return true;
    }
    if (command == cmd_save_picture) {
        save_client_picture(window);
        return true;
    }
    if (toggle_view(window, index, command)) return true;
    if (!background_of(command)) return false;
    graph_background[index] = std::int16_t(command);
    use_background(window, command);
    for (window_handle other : graph_windows(index)) check_background(other, command);
    repaint_graph_windows(index);
    invalidate_window(window, true);
    return true;
}

void set_graph_view(window_handle window, const GraphView& view) {
    view_of(window) = view;
    const menu_handle menu = get_system_menu(window, false);
    for (const ViewItem& v : view_items)
        check_menu_item(menu, v.command, menu_by::command, view.*(v.part));
    invalidate_window(window, true);
}

void copy_client_to_clipboard(window_handle window) {
    const bitmap_handle picture = client_bitmap(window);
    bool placed = false;
    if (open_clipboard(window)) {
        placed = empty_clipboard() && set_clipboard_bitmap(picture);
        close_clipboard();
    }
    if (placed) return;
    delete_bitmap(picture);
    show_program_message(window, clipboard_failure_text);
}

void save_client_picture(window_handle window) {
    char path[1024];
    const picture_format format = ask_picture_file(window, "Save picture", path, sizeof path);
    if (format == picture_format::none) return;
    char reason[300] = "";
    bool saved = false;
    if (format == picture_format::png) {
        const bitmap_handle picture = client_bitmap(window);
        saved = save_bitmap_png(picture, path, reason, sizeof reason);
        delete_bitmap(picture);
    } else {
        saved = save_client_svg(window, path, reason, sizeof reason);
    }
    if (!saved) show_save_failure(window, path, reason);
}
