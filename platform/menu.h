// Menu bars built from menu resources, picture items on the bar, and the system menu of every
// top-level window.
//
// A menu resource is a flat table read top to bottom: menu_popup opens a pop-up whose entries
// follow until its menu_end; pop-ups nest. An item's text marks its access key with & and puts
// the shortcut text after a tab ("Function &Graph\tCtrl+G"). The item flagged
// menu_right_aligned starts the part of the bar that sits at its right end.
#pragma once

#include "platform/handles.h"

#include <cstddef>
#include <span>

enum class menu_entry_kind { item, separator, popup, end };
enum menu_entry_flags : unsigned { menu_right_aligned = 1u };

struct menu_entry {
    menu_entry_kind kind = menu_entry_kind::item;
    int command = 0;            // command id of an item
    const char* text = nullptr; // item or pop-up text
    unsigned flags = 0;
};

// The standard items of a system menu, as they arrive in msg_system_command.
enum system_command : int {
    sys_restore = 0xF001,
    sys_move = 0xF002,
    sys_size = 0xF003,
    sys_minimise = 0xF004,
    sys_maximise = 0xF005,
    sys_close = 0xF006,
    sys_switch_to = 0xF007,
};

// How delete_menu_item and check_menu_item find an item.
enum class menu_by { command, position };

// Registers a menu resource; the table must live as long as the program.
void register_menu(int id, std::span<const menu_entry> entries);

// The window's menu bar, none when it has none.
menu_handle get_menu(window_handle window);
// Inserts a picture item sending command before the item of command before; appends it at
// the end of the bar when the bar holds no such item. The menu keeps its own copy of picture.
bool insert_picture_item(menu_handle menu, int before, int command, bitmap_handle picture);
// Gives the item of command a tip, shown while the mouse rests on it in the bar (a picture
// item's name); false when the menu has no such item.
bool set_menu_item_tip(menu_handle menu, int command, const char* tip);

// The window's system menu: restore, move, size, minimise, maximise, a separator, close, a
// separator, switch to (a dialog keeps move, a separator and close). revert puts the standard
// items back first. None for a control, which has no system menu.
menu_handle get_system_menu(window_handle window, bool revert);
// Appends an item (text with &) or, for a null text, a separator.
bool append_menu_item(menu_handle menu, int command, const char* text);
// Deletes the item found by command or by position (0 = first).
bool delete_menu_item(menu_handle menu, int which, menu_by by);
// Sets or clears the check mark of an item; returns false when there is no such item.
bool check_menu_item(menu_handle menu, int which, menu_by by, bool checked);
// True when the item is checked.
bool is_menu_item_checked(menu_handle menu, int which, menu_by by);
// Greys an item (it shows but cannot be chosen) or gives it back; false when there is no such
// item.
bool enable_menu_item(menu_handle menu, int which, menu_by by, bool enabled);
// True when the item can be chosen.
bool is_menu_item_enabled(menu_handle menu, int which, menu_by by);
// Number of items of the menu (pop-ups and separators count).
int menu_item_count(menu_handle menu);
// Command id of the item at position (0 for a separator or pop-up, -1 past the end).
int menu_item_command(menu_handle menu, int position);
// Copies the item's text into buffer, cut to fit; returns its length (0 for a separator).
std::size_t menu_item_text(menu_handle menu, int position, char* buffer, std::size_t size);
// True when the item at position is in the right-aligned part of a bar.
bool menu_item_right_aligned(menu_handle menu, int position);
// Opens the window's system menu under the mouse or at the window's top left corner.
void open_system_menu(window_handle window);
