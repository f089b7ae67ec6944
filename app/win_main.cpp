// The program's entry point: window classes, the main window with its picture buttons, and the
// message loop with the keyboard accelerators.
#include "app/main_window.h"
#include "app/window_classes.h"
#include "platform/accelerators.h"
#include "platform/draw.h"
#include "platform/entry.h"
#include "platform/menu.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "resources/register_resources.h"
#include "resources/resource_ids.h"

#include <iterator>

namespace {

struct MenuButton {
    int command;
    int bitmap;
    int before; // the item it is inserted before; cmd_not_on_bar appends it at the bar's end
};

// In the order of insertion: the result reads 533 ... 539, 542, 543 before the blank item, and
// 540, 541 at the end, to the right of "&Help".
constexpr MenuButton menu_buttons[] = {
    {button_define_function, 521, cmd_right_part},
    {button_evaluate, 526, cmd_right_part},
    {button_function_graph, 520, cmd_right_part},
    {button_interpolate_mouse, 524, cmd_right_part},
    {button_best_fit, 528, cmd_right_part},
    {button_integration, 527, cmd_right_part},
    {button_differential_equation, 529, cmd_right_part},
    {button_about, 532, cmd_not_on_bar},
    {button_help_index, 525, cmd_not_on_bar},
    {button_save_functions, 530, cmd_right_part},
    {button_exit, 523, cmd_right_part},
};

// The buttons' pictures, loaded for the bar and released when the loop has ended.
bitmap_handle menu_bitmaps[std::size(menu_buttons)];

void insert_menu_buttons(window_handle window) {
    const menu_handle bar = get_menu(window);
    for (std::size_t i = 0; i < std::size(menu_buttons); ++i) {
        const MenuButton& button = menu_buttons[i];
        menu_bitmaps[i] = load_bitmap(button.bitmap);
        insert_picture_item(bar, button.before, button.command, menu_bitmaps[i]);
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
int WinMain(instance_handle instance, instance_handle previous, const char*, show_mode) {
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
    const int code = run_message_loop(load_accelerators(accelerator_table_id), window);
    release_menu_bitmaps();
    return code;
}
