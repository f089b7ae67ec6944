// Menu models: bars built from menu resources, pop-ups, and the system menu of each window.
// The back end shows them from these models, again after each change.
#include "platform/menu.h"

#include "base/fixed_text.h"
#include "platform/backend.h"
#include "platform/core/records.h"

#include <unordered_map>

using namespace platform_core;

namespace {

// The static inside the function is created on first use, so a register_menu call made while other
// globals are still being initialised finds a ready map.
std::unordered_map<int, std::span<const menu_entry>>& menu_resources() {
    static std::unordered_map<int, std::span<const menu_entry>> registered;
    return registered;
}

struct standard_item {
    int command;
    const char* text;
};

// The standard system menu, top to bottom; command 0 is a separator.
constexpr standard_item standard_system_menu[] = {
    {sys_restore, "&Restore"},
    {sys_move, "&Move"},
    {sys_size, "&Size"},
    {sys_minimise, "Mi&nimize"},
    {sys_maximise, "Ma&ximize"},
    {0, nullptr},
    {sys_close, "&Close\tAlt+F4"},
    {0, nullptr},
    {sys_switch_to, "S&witch To..."},
};

// Indexing menus() with the fresh id creates the record. The window and the system flag set here
// are what changed() later reads to decide whether a bar needs showing again.
menu_handle new_menu(window_handle window, bool is_system) {
    menu_handle h{next_id()};
    menus()[h.id].window = window;
    menus()[h.id].is_system = is_system;
    return h;
}

// Reads entries from position at into menu until the matching end; returns the next position.
std::size_t read_entries(std::span<const menu_entry> entries, std::size_t at, menu_handle menu) {
    // A list that runs out without an end entry closes every open level. For popup, A, end, B the
    // inner call starts at 1, takes A, consumes the end and returns 3, so B lands in the outer
    // menu.
    while (at < entries.size()) {
        const menu_entry& e = entries[at++];
        if (e.kind == menu_entry_kind::end) break;
        menu_item item;
        item.command = e.command;
        item.text = e.text ? e.text : "";
        item.right_aligned = e.flags & menu_right_aligned;
        if (e.kind == menu_entry_kind::separator) item.kind = menu_item::separator;
        if (e.kind == menu_entry_kind::popup) {
            item.kind = menu_item::popup;
            // A pop-up inherits its parent's window, so a change made through the pop-up's own
            // handle still refreshes that window's bar.
            item.submenu = new_menu(find_menu(menu)->window, false);
            at = read_entries(entries, at, item.submenu);
        }
        // Looked up afresh because the recursion above may have added records to the same table.
        // The item goes in last, once its submenu handle is set.
        find_menu(menu)->items.push_back(item);
    }
    return at;
}

// The menu and index of the item found by command (searching pop-ups too) or by position.
std::pair<menu_record*, int> locate(menu_handle menu, int which, menu_by by) {
    menu_record* m = find_menu(menu);
    if (!m) return {nullptr, -1};
    if (by == menu_by::position)
        return which >= 0 && which < int(m->items.size()) ? std::pair{m, which}
                                                          : std::pair{nullptr, -1};
    // Depth first, in menu order: with duplicate commands the first match wins, and a pop-up's
    // contents come before the items after it. The record returned is the one that holds the item,
    // which may be a pop-up below the menu asked about.
    for (int i = 0; i < int(m->items.size()); ++i) {
        const menu_item& item = m->items[i];
        if (item.kind == menu_item::command_item && item.command == which) return {m, i};
        if (item.kind == menu_item::popup) {
            auto found = locate(item.submenu, which, by);
            if (found.first) return found;
        }
    }
    return {nullptr, -1};
}

// Callers pass the menu they were given, not the pop-up locate found. System menus are left out
// because they are no part of the bar.
void changed(const menu_record* m) {
    if (m && !m->is_system && find_window(m->window)) backend().menu_bar_changed(m->window);
}

// The menu must exist, as the lookup is not checked. Clearing drops the items without delete_menu,
// which suffices as long as a system menu holds no pop-ups; no function here adds one.
void fill_system_menu(menu_handle menu) {
    menu_record* m = find_menu(menu);
    m->items.clear();
    for (const standard_item& s : standard_system_menu) {
        menu_item item;
        item.kind = s.command ? menu_item::command_item : menu_item::separator;
        item.command = s.command;
        item.text = s.text ? s.text : "";
        m->items.push_back(item);
    }
}

} // namespace

namespace platform_core {

// Each call builds its own records, so windows sharing a resource check and enable their items
// independently. An unregistered id gives an empty handle.
menu_handle build_menu_bar(int resource_id, window_handle window) {
    auto it = menu_resources().find(resource_id);
    if (it == menu_resources().end()) return {};
    menu_handle bar = new_menu(window, false);
    read_entries(it->second, 0, bar);
    return bar;
}

menu_handle build_system_menu(window_handle window) {
    menu_handle menu = new_menu(window, true);
    fill_system_menu(menu);
    return menu;
}

// Pop-ups go first and the menu's own record last, since the loop is still walking its items.
// Items without a pop-up pass an unset handle, and the early return ends the recursion there.
void delete_menu(menu_handle menu) {
    menu_record* m = find_menu(menu);
    if (!m) return;
    for (const menu_item& item : m->items) delete_menu(item.submenu);
    menus().erase(menu.id);
}

} // namespace platform_core

// Only the span is kept, so the entries must outlive every later build_menu_bar call. Registering
// an id again replaces its entries but leaves bars already built as they are.
void register_menu(int id, std::span<const menu_entry> entries) {
    menu_resources()[id] = entries;
}

menu_handle get_menu(window_handle window) {
    window_record* r = find_window(window);
    return r ? r->menu_bar : menu_handle{};
}

// The new item goes before the item with command before only if that one sits directly in this
// menu. If it is found inside a pop-up, or not at all, the picture is appended at the end.
bool insert_picture_item(menu_handle menu, int before, int command, bitmap_handle picture) {
    menu_record* m = find_menu(menu);
    bitmap_record* b = find_bitmap(picture);
    if (!m || !b) return false;
    menu_item item;
    item.command = command;
    item.picture = b->image;
    auto [where, index] = locate(menu, before, menu_by::command);
    if (where == m)
        m->items.insert(m->items.begin() + index, item);
    else
        m->items.push_back(item);
    changed(m);
    return true;
}

// A null tip clears the text. The item may sit in a pop-up, but the refresh goes by the menu
// passed in.
bool set_menu_item_tip(menu_handle menu, int command, const char* tip) {
    auto [m, index] = locate(menu, command, menu_by::command);
    if (!m) return false;
    m->items[index].tip = tip ? tip : "";
    changed(find_menu(menu));
    return true;
}

// Reverting refills the same record, so handles already given out stay valid while added items and
// changed check or enabled states are lost.
menu_handle get_system_menu(window_handle window, bool revert) {
    window_record* r = find_window(window);
    if (!r || !find_menu(r->system_menu)) return {}; // a control or the help viewer
    if (revert) fill_system_menu(r->system_menu);
    return r->system_menu;
}

// A null text makes a separator, and its command is forced to 0 whatever was passed.
bool append_menu_item(menu_handle menu, int command, const char* text) {
    menu_record* m = find_menu(menu);
    if (!m) return false;
    menu_item item;
    item.kind = text ? menu_item::command_item : menu_item::separator;
    item.command = text ? command : 0;
    item.text = text ? text : "";
    m->items.push_back(item);
    changed(m);
    return true;
}

// The submenu is deleted before the item, which holds its handle. Later positions move down by
// one: after deleting position 2, the old 3 is 2, so several deletions by position should run from
// the highest down.
bool delete_menu_item(menu_handle menu, int which, menu_by by) {
    auto [m, index] = locate(menu, which, by);
    if (!m) return false;
    delete_menu(m->items[index].submenu);
    m->items.erase(m->items.begin() + index);
    changed(find_menu(menu));
    return true;
}

// The result tells whether the item was found, not its former state.
bool check_menu_item(menu_handle menu, int which, menu_by by, bool checked) {
    auto [m, index] = locate(menu, which, by);
    if (!m) return false;
    m->items[index].checked = checked;
    changed(find_menu(menu));
    return true;
}

// False also stands for an item that does not exist.
bool is_menu_item_checked(menu_handle menu, int which, menu_by by) {
    auto [m, index] = locate(menu, which, by);
    return m && m->items[index].checked;
}

// Asking for the state an item already has succeeds without a refresh, so callers may repeat it
// cheaply.
bool enable_menu_item(menu_handle menu, int which, menu_by by, bool enabled) {
    auto [m, index] = locate(menu, which, by);
    if (!m) return false;
    if (m->items[index].enabled == enabled) return true; // nothing to show anew
    m->items[index].enabled = enabled;
    changed(find_menu(menu));
    return true;
}

bool is_menu_item_enabled(menu_handle menu, int which, menu_by by) {
    auto [m, index] = locate(menu, which, by);
    return m && m->items[index].enabled;
}

// Counts separators and pop-ups too, but not what the pop-ups contain.
int menu_item_count(menu_handle menu) {
    menu_record* m = find_menu(menu);
    return m ? int(m->items.size()) : 0;
}

// -1 means no such position; 0 means a separator or a pop-up.
int menu_item_command(menu_handle menu, int position) {
    auto [m, index] = locate(menu, position, menu_by::position);
    if (!m) return -1;
    return m->items[index].kind == menu_item::command_item ? m->items[index].command : 0;
}

// The text comes as stored, with any & marks and tabbed shortcut; a missing item yields empty
// text.
std::size_t menu_item_text(menu_handle menu, int position, char* buffer, std::size_t size) {
    auto [m, index] = locate(menu, position, menu_by::position);
    return copy_text(buffer, size, m ? m->items[index].text.c_str() : "");
}

// The flag carries over to everything after it: with only item 3 of 0 to 4 flagged, 3 and 4 are
// right aligned and 2 is not.
bool menu_item_right_aligned(menu_handle menu, int position) {
    menu_record* m = find_menu(menu);
    if (!m || position < 0 || position >= int(m->items.size())) return false;
    for (int i = 0; i <= position; ++i) {
        if (m->items[i].right_aligned) return true;
    }
    return false;
}

// Does nothing for a window without a system menu.
void open_system_menu(window_handle window) {
    window_record* r = find_window(window);
    if (r && find_menu(r->system_menu)) backend().open_system_menu(window, menu_place::pointer);
}
