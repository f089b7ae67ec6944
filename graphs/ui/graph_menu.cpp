// The graph windows' system-menu items and what they do.
#include "graphs/ui/graph_menu.h"

#include "graphs/graph_settings.h"
#include "graphs/ui/graph_registry.h"
#include "platform/clipboard.h"
#include "platform/draw.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "ui/program_messages.h"

const char clipboard_failure_text[] = "Can't copy the picture to the clipboard:\n"
                                      "it is in use by another program or not available.";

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
    append_menu_item(menu, cmd_copy_to_clipboard, "Copy to clipboard");
    use_background(window, graph_background[index]);
}

bool graph_menu_command(window_handle window, int index, int command) {
    if (command == cmd_copy_to_clipboard) {
        copy_client_to_clipboard(window);
        return true;
    }
    if (!background_of(command)) return false;
    graph_background[index] = std::int16_t(command);
    use_background(window, command);
    for (window_handle other : graph_windows(index)) check_background(other, command);
    repaint_graph_windows(index);
    invalidate_window(window, true);
    return true;
}

void copy_client_to_clipboard(window_handle window) {
    const rect client = client_rect(window);
    const context_handle screen = get_context(window);
    const context_handle memory = create_memory_context(screen);
    const bitmap_handle picture = create_bitmap(screen, client.right, client.bottom);
    const bitmap_handle first = select_bitmap(memory, picture);
    block_copy(memory, 0, 0, client.right, client.bottom, screen, 0, 0);
    select_bitmap(memory, first);
    delete_context(memory);
    release_context(window, screen);
    bool placed = false;
    if (open_clipboard(window)) {
        placed = empty_clipboard() && set_clipboard_bitmap(picture);
        close_clipboard();
    }
    if (placed) return;
    delete_bitmap(picture);
    show_program_message(window, clipboard_failure_text);
}
