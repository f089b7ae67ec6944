// "Save as &CSV..." of the Show windows' system menus: the window's table written as a CSV file
// (methods/table_csv.h) where the user chooses, replaced whole through a temporary file.
#pragma once

#include "methods/method_tables.h"
#include "platform/handles.h"

#include <cstdint>

// Appends a separator and "Save as &CSV...\tCtrl+S" to the window's system menu.
void add_csv_menu_item(window_handle window);

// True for the item's command and for Ctrl+S typed in the window.
bool asks_for_csv(std::uint32_t message, std::uint16_t word);

// Asks for a name with the desktop's save dialog "Save as CSV", offering the window's caption
// with ".csv", and writes the table there. A failure says why in a message owned by the window.
void save_table_as_csv(window_handle window, const ShownTable& table);
