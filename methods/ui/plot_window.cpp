// The plot windows' class, keys and copy.
#include "methods/ui/plot_window.h"

#include "methods/ui/table_csv_file.h"

#include "platform/accelerators.h"
#include "platform/clipboard.h"
#include "platform/window.h"
#include "ui/main_window_handle.h"
#include "ui/window_class_names.h"

namespace {

// Gives plot windows their creation and shared message handling. A plot's procedure passes on a
// message, and answer_plot_message asks the table callback for the data only when it is to be
// copied or saved. Once the clipboard is open it is closed again even if emptying it fails.
void copy_table_text(window_handle window, const ShownTable& table) {
    if (!open_clipboard(window)) return;
    if (empty_clipboard()) set_clipboard_text(table.cells.c_str());
    close_clipboard();
}

} // namespace

window_handle create_plot_window(const char* class_name, window_procedure procedure,
                                 const char* caption, window_handle owner, int x, int y,
                                 int width, int height) {
    // A class name already registered keeps its first procedure; the one passed later is not used.
    if (!class_registered(class_name)) register_class({class_name, procedure});
    return create_window(class_name, caption, sizable_window_style, x, y, width, height, owner,
                         quadrivex_instance);
}

std::int32_t answer_plot_message(window_handle window, std::uint32_t message, std::uint16_t word,
                                 std::int32_t long_param, ShownTable (*table)(window_handle)) {
    // Ctrl+C arrives in msg_char as control character 3, C being the third letter.
    constexpr std::uint16_t ctrl_c = 3;
    // Tested before the switch, so a message that asks for CSV never reaches the cases below.
    if (asks_for_csv(message, word)) {
        save_table_as_csv(window, table(window));
        return 0;
    }
    switch (message) {
    case msg_create: add_csv_menu_item(window); return 0;
    case msg_size: invalidate_window(window, true); return 0;
    case msg_key_down:
        if (word == key_escape) destroy_window(window);
        return 0;
    case msg_char:
        if (word == ctrl_c) copy_table_text(window, table(window));
        return 0;
    default: return default_window_procedure(window, message, word, long_param);
    }
}
