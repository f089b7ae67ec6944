// The main window's procedure. All work happens in dialogs and in the graph windows; the client
// shows the two functions and which one is current.
#include "app/main_window.h"

#include "app/about_box.h"
#include "app/browser.h"
#include "app/commands.h"
#include "app/function_panel.h"
#include "app/lesson_commands.h"
#include "app/start_values.h"
#include "expr/function_store.h"
#include "platform/messages.h"
#include "resources/resource_ids.h"
#include "ui/dialog_toolkit.h"
#include "ui/program_messages.h"

namespace {

// The About box is the start-up screen: the window is shown only after the user closed it.
// Without it the start values and the definitions are skipped, as after any failed dialog. A
// quadvx.def whose texts are not text says so once.
std::int32_t on_create(window_handle window, std::int32_t instance_id) {
    main_window = window;
    function_slots[0][0] = '\0';
    function_slots[1][0] = '\0';
    quadrivex_instance = instance_handle{std::uint32_t(instance_id)};
    if (!open_dialog(dlg_about, window, PROCDLGSOBRE)) return 0;
    char message[text_capacity];
    if (not_text_message(set_start_values(), message, sizeof message))
        show_program_message(window, message);
    return 0;
}

} // namespace

std::int32_t PROCJAN(window_handle window, std::uint32_t message, std::uint16_t word,
                     std::int32_t long_param) {
    switch (message) {
    case msg_create: return on_create(window, long_param);
    case msg_activate_app: minimise_after_browser_start(window); return 0;
    case msg_destroy: post_quit(0); return 0;
    case msg_paint: paint_function_panel(window); return 0;
    case msg_file_dropped: // a lesson dropped on the program (the browser's page)
        open_lesson_file(window, dropped_file_name());
        show_function_changes();
        return 0;
    case msg_command: {
        const bool handled = run_command(window, word);
        show_function_changes();
        if (handled) return 0;
        break;
    }
    default: break;
    }
    return default_window_procedure(window, message, word, long_param);
}
