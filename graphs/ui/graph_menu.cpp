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

#include <string>

// Fills the system menus of the graph and area windows and carries out what is chosen there. Two
// tables, one of backgrounds and one of view switches, drive the appending, checking and looking
// up of items. A chosen command goes through graph_menu_command, which tries copy, save, view
// switch and background in that order. View switches are kept per window in the registry's
// GraphView, while the background is shared through graph_background[index]. A window must
// therefore be listed in the registry before its view is set.
const char clipboard_failure_text[] = "Can't copy the picture to the clipboard:\n"
                                      "it is in use by another program or not available.";

// graph_background holds the command that chose the background.
static_assert(background_white == cmd_white_background && background_gray == cmd_gray_background);

namespace {

struct Background {
    int command;
    stock_brush brush;
};

// The first entry is also the fallback of use_background, so the order matters.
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

// The view items: each switches one part of the window's view on or off. The interpolation's
// item stands in a group of its own above the backgrounds, the others below them.
struct ViewItem {
    int command;
    const char* text;
    // A pointer to member lets one toggle and one checking loop serve every switch; a further
    // switch needs a table row rather than code of its own.
    bool GraphView::*part;
    ViewWindows windows;
    bool above_backgrounds = false;
};

constexpr ViewItem view_items[] = {
    {cmd_newton_terms, "Newton &terms", &GraphView::newton_terms, ViewWindows::graph_windows,
     true},
    {cmd_axis_numbers, "Axis &numbers and grid", &GraphView::numbers_and_grid, ViewWindows::all},
    {cmd_other_function, "Show the &other function too", &GraphView::other_function,
     ViewWindows::graph_windows},
    {cmd_show_parabolas, "Show &parabolas", &GraphView::parabolas, ViewWindows::area_windows},
};

// An item for one kind of window fits when both comparisons agree: for index 0 a graph_windows
// item compares false with false and is kept, an area_windows item true with false and is dropped.
bool has_item(const ViewItem& v, int index) {
    if (v.windows == ViewWindows::all) return true;
    return (v.windows == ViewWindows::area_windows) == (index == area_index);
}

void append_view_items(menu_handle menu, int index, bool above_backgrounds) {
    for (const ViewItem& v : view_items)
        if (v.above_backgrounds == above_backgrounds && has_item(v, index))
            append_menu_item(menu, v.command, v.text);
}

const ViewItem* view_item_of(int command) {
    for (const ViewItem& v : view_items)
        if (v.command == command) return &v;
    return nullptr;
}

// True means the command is used up, even by a greyed item; false lets graph_menu_command go on to
// the backgrounds. The has_item test keeps a command of the other kind of window from changing
// this one's view.
bool toggle_view(window_handle window, int index, int command) {
    const ViewItem* v = view_item_of(command);
    if (!v || !has_item(*v, index)) return false;
    if (!is_menu_item_enabled(get_system_menu(window, false), command, menu_by::command))
        return true; // a greyed item does nothing
    // For a listed window this refers to the registry's own entry, so flipping it changes the view
    // that the next paint reads.
    bool& on = view_of(window).*(v->part);
    on = !on;
    check_menu_item(get_system_menu(window, false), command, menu_by::command, on);
    invalidate_window(window, true);
    return true;
}

// The most of a path that a failure message shows: a longer one shows its start and its end
// (where the file's name is) around "...", each cut where a character starts.
constexpr std::size_t shown_path_limit = 300;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx; those are the ones refused
// here.
bool starts_character(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
}

std::string shown_path(const std::string& path) {
    if (path.size() <= shown_path_limit) return path;
    const std::size_t part = (shown_path_limit - 3) / 2;
    // For a path of 400 bytes part is 148, so head starts at 148 and tail at 252. Head only moves
    // back and tail only forward, which keeps the result within 299 bytes.
    std::size_t head = part, tail = path.size() - part;
    while (head > 0 && !starts_character(path[head])) --head;
    while (tail < path.size() && !starts_character(path[tail])) ++tail;
    return path.substr(0, head) + "..." + path.substr(tail);
}

void show_save_failure(window_handle window, const std::string& path, const char* reason) {
    const std::string text = "Can't save the picture as\n" + shown_path(path) + ":\n" + reason;
    show_program_message(window, text.c_str());
}

void use_background(window_handle window, int command) {
    const Background* b = background_of(command);
    // A value that matches no entry falls back to gray, so the menu still gets a check mark and
    // the class a brush; graph_background itself is left unchanged.
    if (!b) b = &backgrounds[0];
    set_class_background(window, get_stock_brush(b->brush));
    check_background(window, b->command);
}

} // namespace

// Call it once per window and before items are appended: the separator is deleted as the menu's
// last item, so a later call would take away whatever stands last by then.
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
    // An area window has no item above the backgrounds; without this test its menu would show two
    // separators in a row.
    if (index != area_index) {
        append_view_items(menu, index, true);
        append_menu_item(menu, 0, nullptr);
    }
    append_menu_item(menu, cmd_gray_background, "Gray background");
    append_menu_item(menu, cmd_white_background, "White background");
    append_menu_item(menu, 0, nullptr);
    append_view_items(menu, index, false);
    if (index == area_index) {
        append_menu_item(menu, cmd_more_strips, "&More strips");
        append_menu_item(menu, cmd_fewer_strips, "&Fewer strips");
    }
    append_menu_item(menu, 0, nullptr);
    append_menu_item(menu, cmd_save_picture, "Save &picture...");
    append_menu_item(menu, cmd_copy_to_clipboard, "Copy to clipboard");
    // Comes last because the background items must be in the menu before one can be checked.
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
    // Check marks belong to each window's own menu, so the other windows need theirs set one by
    // one, while the brush was set on the window class.
    for (window_handle other : graph_windows(index)) check_background(other, command);
    repaint_graph_windows(index);
    invalidate_window(window, true);
    return true;
}

void set_graph_view(window_handle window, const GraphView& view) {
    // Copies the whole view, so newton_order and the strip choice come along with the switches.
    view_of(window) = view;
    const menu_handle menu = get_system_menu(window, false);
    for (const ViewItem& v : view_items)
        check_menu_item(menu, v.command, menu_by::command, view.*(v.part));
    invalidate_window(window, true);
}

// Runs at creation and again in each paint of a graph window, so the item follows the way the
// function was last derived. It clears the stored switch as well as the mark: the terms stay off
// when the function is interpolated again, until the user chooses them. It does not invalidate the
// window, which would make every such paint ask for another.
bool show_newton_terms_item(window_handle window, bool derived_by_interpolation) {
    const menu_handle menu = get_system_menu(window, false);
    enable_menu_item(menu, cmd_newton_terms, menu_by::command, derived_by_interpolation);
    GraphView& view = view_of(window);
    if (!derived_by_interpolation && view.newton_terms) {
        view.newton_terms = false;
        check_menu_item(menu, cmd_newton_terms, menu_by::command, false);
    }
    return view.newton_terms;
}

// The copy and the PNG file hold the client at the screen's own pixels.
void copy_client_to_clipboard(window_handle window) {
    const bitmap_handle picture = client_screen_bitmap(window);
    bool placed = false;
    if (open_clipboard(window)) {
        // Once the clipboard has accepted the bitmap it owns it, so the bitmap is deleted below
        // only when placing it failed.
        placed = empty_clipboard() && set_clipboard_bitmap(picture);
        close_clipboard();
    }
    if (placed) return;
    delete_bitmap(picture);
    show_program_message(window, clipboard_failure_text);
}

void save_client_picture(window_handle window) {
    std::string path;
    const picture_format format = ask_picture_file(window, "Save picture", path);
    if (format == picture_format::none) return;
    // Starts empty so that the failure message has a valid string even if no reason is written.
    char reason[300] = "";
    bool saved = false;
    if (format == picture_format::png) {
        const bitmap_handle picture = client_screen_bitmap(window);
        saved = save_bitmap_png(picture, path.c_str(), reason, sizeof reason);
        delete_bitmap(picture);
    } else {
        saved = save_client_svg(window, path.c_str(), reason, sizeof reason);
    }
    if (!saved) show_save_failure(window, path, reason);
}
