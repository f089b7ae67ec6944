// The program's entry point: window classes, the main window with its picture buttons, and the
// message loop with the keyboard accelerators.
#include "app/lesson_commands.h"
#include "app/main_window.h"
#include "app/window_classes.h"
#include "base/fixed_text.h"
#include "platform/accelerators.h"
#include "platform/draw.h"
#include "platform/entry.h"
#include "platform/menu.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "resources/register_resources.h"
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

#include <iterator>

namespace {

struct MenuButton {
    int command;
    int bitmap;
    int before;   // the item it is inserted before; cmd_not_on_bar appends it at the bar's end
    int named_by; // the menu item of the same command, whose text is the button's tip
};

// In the order of insertion: the result reads 533 ... 539, 542, 543 before the blank item, and
// 540, 541 at the end, to the right of "&Help".
constexpr MenuButton menu_buttons[] = {
    {button_define_function, 521, cmd_right_part, cmd_define_function},
    {button_evaluate, 526, cmd_right_part, cmd_evaluate},
    {button_function_graph, 520, cmd_right_part, cmd_function_graph},
    {button_interpolate_mouse, 524, cmd_right_part, cmd_interpolate_mouse},
    {button_best_fit, 528, cmd_right_part, cmd_best_fit},
    {button_integration, 527, cmd_right_part, cmd_integration},
    {button_differential_equation, 529, cmd_right_part, cmd_differential_equation},
    {button_about, 532, cmd_not_on_bar, cmd_about},
    {button_help_index, 525, cmd_not_on_bar, cmd_help_index},
    {button_save_functions, 530, cmd_right_part, cmd_save_functions},
    {button_exit, 523, cmd_right_part, cmd_exit},
};

// The text of the menu item of command as a tip: without its access-key marks and without the
// shortcut after the tab ("Function &Graph\tCtrl+G" gives "Function Graph").
void tip_of_menu_item(int command, char* tip, std::size_t size) {
    tip[0] = '\0';
    for (const menu_entry& entry : main_menu) {
        if (entry.kind != menu_entry_kind::item || entry.command != command || !entry.text)
            continue;
        std::size_t n = 0;
        for (const char* c = entry.text; *c != '\0' && *c != '\t' && n + 1 < size; ++c) {
            if (*c == '&' && *++c == '\0') break; // a mark of the key after it; "&&" is "&"
            tip[n++] = *c;
        }
        tip[n] = '\0';
        return;
    }
}

// The buttons' pictures, loaded for the bar and released when the loop has ended.
bitmap_handle menu_bitmaps[std::size(menu_buttons)];

void insert_menu_buttons(window_handle window) {
    const menu_handle bar = get_menu(window);
    for (std::size_t i = 0; i < std::size(menu_buttons); ++i) {
        const MenuButton& button = menu_buttons[i];
        menu_bitmaps[i] = load_bitmap(button.bitmap);
        insert_picture_item(bar, button.before, button.command, menu_bitmaps[i]);
        char tip[text_capacity];
        tip_of_menu_item(button.named_by, tip, sizeof tip);
        set_menu_item_tip(bar, button.command, tip);
    }
}

void release_menu_bitmaps() {
    for (bitmap_handle& bitmap : menu_bitmaps) {
        delete_bitmap(bitmap);
        bitmap = {};
    }
}

} // namespace

// Each start of the program is a process of its own, so previous is always none here and the
// classes are registered on every start.
// A command line names a lesson to open once the main window shows (a double click on a lesson
// file starts the program so).
int WinMain(instance_handle instance, instance_handle previous, const char* command_line,
            show_mode) {
    register_resources();
    if (!previous) register_window_classes();
    const window_handle window = create_window(main_window_class, "Quadrivex 1.1", style_overlapped,
                                               0, 0, screen_width(), screen_height(), {}, instance);
    if (!window) {
        post_quit(0);
        return 0;
    }
    insert_menu_buttons(window);
    show_window(window, show_mode::maximised);
    update_window(window);
    if (command_line && *command_line) open_lesson_file(window, command_line);
    const int code = run_message_loop(load_accelerators(accelerator_table_id), window);
    release_menu_bitmaps();
    return code;
}
