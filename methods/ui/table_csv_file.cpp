// Saving a Show window's table as CSV.
#include "methods/ui/table_csv_file.h"

#include "methods/table_csv.h"
#include "platform/menu.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "ui/document_files.h"

#include <string>

namespace {

// A typed Ctrl plus letter arrives as the letter's place in the alphabet, and S is the 19th.
constexpr std::uint16_t ctrl_s = 19;

constexpr DocumentKind csv_tables = {"Save as CSV", "", "CSV tables", ".csv", "the table"};

} // namespace

void add_csv_menu_item(window_handle window) {
    const menu_handle menu = get_system_menu(window, false);
    append_menu_item(menu, 0, nullptr);
    // The text after the tab only shows the key; asks_for_csv is what recognises it.
    append_menu_item(menu, cmd_save_csv, "Save as &CSV...\tCtrl+S");
}

bool asks_for_csv(std::uint32_t message, std::uint16_t word) {
    // Each number is compared only under its own message, since word is a command in one and a
    // character in the other.
    return (message == msg_system_command && word == cmd_save_csv) ||
           (message == msg_char && word == ctrl_s);
}

void save_table_as_csv(window_handle window, const ShownTable& table) {
    char caption[128];
    get_window_text(window, caption, sizeof caption);
    const std::string suggested = std::string(caption) + ".csv";
    save_document(window, csv_tables, suggested.c_str(), table_csv(table.cells));
}
