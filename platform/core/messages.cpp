// Delivering messages to procedures, the queue of posted messages, the default handling, and
// the program's main loop with its accelerator translation.
#include "platform/messages.h"

#include "platform/accelerators.h"
#include "platform/backend.h"
#include "platform/core/records.h"
#include "platform/dialog.h"
#include "platform/draw.h"
#include "platform/menu.h"

#include <deque>
#include <string>

using namespace platform_core;

namespace {

// The window is kept as a handle, not a record: send_message looks it up at delivery, so a message
// to a window destroyed in the meantime is dropped.
struct posted_message {
    window_handle window;
    std::uint32_t message;
    std::uint16_t word;
    std::int32_t long_param;
};

std::deque<posted_message>& posted() {
    static std::deque<posted_message> queue;
    return queue;
}

// The table and target belong to the running main loop; the quit request and exit code outlive it,
// since post_quit may come before a loop starts.
struct loop_state {
    bool quit_requested = false;
    int exit_code = 0;
    bool main_loop_running = false;
    accelerator_handle table;
    window_handle target;
};

loop_state& loop() {
    static loop_state state;
    return state;
}

// Ends what is still running and skips what has already been ended. A box is marked before the
// back end is told, so end_message_box then passes over it.
void end_open_modals() {
    for (auto& [id, record] : windows()) {
        if (record.kind == window_kind::dialog && record.running && !record.ended)
            end_dialog(window_handle{id}, 0);
    }
    for (message_box_record* box : message_boxes()) {
        if (!box->ended) {
            box->ended = true;
            backend().end_modal(box->handle);
        }
    }
}

std::int32_t default_system_command(window_handle window, int command) {
    window_record* r = find_window(window);
    if (!r) return 0;
    switch (command) {
    case sys_restore: backend().show_frame(window, show_mode::normal); break;
    case sys_minimise: backend().show_frame(window, show_mode::minimised); break;
    case sys_maximise: backend().show_frame(window, show_mode::maximised); break;
    // Sent as a message rather than destroying the window here, so that the window's procedure
    // sees msg_close first and can keep the window open.
    case sys_close: send_message(window, msg_close, 0, 0); break;
    case sys_move: backend().start_frame_drag(window, false); break;
    case sys_size: backend().start_frame_drag(window, true); break;
    default: break;
    }
    return 0;
}

} // namespace

// Calls the procedure at once and returns its answer, 0 for a window that is gone or has no
// procedure. A dialog's 0 means "not handled" and leads to the default handling; for other windows
// the answer stands, and their procedure must call default_window_procedure itself.
std::int32_t send_message(window_handle window, std::uint32_t message, std::uint16_t word,
                          std::int32_t long_param) {
    window_record* r = find_window(window);
    if (!r || !r->procedure) return 0;
    std::int32_t result = r->procedure(window, message, word, long_param);
    // Looked up again because the procedure may have destroyed the window, which would leave the
    // earlier pointer dangling.
    r = find_window(window);
    if (r && r->kind == window_kind::dialog && !result)
        result = default_window_procedure(window, message, word, long_param);
    return result;
}

// Each message asks the back end for a turn of its own, so that posted messages keep their
// order among the windowing system's own events.
void post_message(window_handle window, std::uint32_t message, std::uint16_t word,
                  std::int32_t long_param) {
    // Queued before the wakeup is asked for, so that the turn it brings finds the message.
    posted().push_back({window, message, word, long_param});
    backend().post_wakeup();
}

std::int32_t default_window_procedure(window_handle window, std::uint32_t message,
                                      std::uint16_t word, std::int32_t long_param) {
    (void)long_param;
    window_record* r = find_window(window);
    if (!r) return 0;
    const bool dialog = r->kind == window_kind::dialog;
    switch (message) {
    // A dialog is cancelled, not destroyed, so that closing it counts as an answer to it.
    case msg_close:
        if (dialog)
            send_cancel(window);
        else
            destroy_window(window);
        return 0;
    case msg_system_command:
        if (dialog && word == sys_close) {
            send_cancel(window);
            return 1;
        }
        return default_system_command(window, word);
    case msg_paint:
        if (!dialog) end_paint(window, begin_paint(window));
        return 0;
    // F1 in a dialog asks for its help; the 1 tells the sender that the key was used.
    case msg_key_down:
        if (!dialog || word != key_f1) return 0;
        show_dialog_help(window);
        return 1;
    // A dropped file climbs to the owner, whose procedure can take it or pass it on in the same
    // way. The sends are nested, so dropped_file_name still holds the path.
    case msg_file_dropped: return r->owner ? send_message(r->owner, message, word, long_param) : 0;
    default: return 0;
    }
}

// Also works before the main loop: after post_quit(3), the next run_message_loop skips its loop
// and returns 3. The open modal loops are ended too, since they run inside the main loop's calls
// and would hold it up.
void post_quit(int exit_code) {
    loop_state& l = loop();
    l.quit_requested = true;
    l.exit_code = exit_code;
    end_open_modals();
    if (l.main_loop_running) backend().end_main_loop();
}

int run_message_loop(accelerator_handle table, window_handle target) {
    ensure_started();
    loop_state& l = loop();
    if (!l.quit_requested) {
        // The outer loop's settings are put back field by field below. Restoring the whole state
        // would wipe out the quit request and exit code that post_quit stored during the loop.
        const loop_state outer = l;
        l.table = table;
        l.target = target;
        l.main_loop_running = true;
        backend().run_main_loop();
        l.main_loop_running = outer.main_loop_running;
        l.table = outer.table;
        l.target = outer.target;
    }
    // Uses up the request, so that a later call runs its loop again.
    l.quit_requested = false;
    return l.exit_code;
}

namespace platform_core {

// The handles are gathered before anything is sent, because a procedure may create or destroy
// windows and so change the map being walked. A window destroyed on the way is skipped by
// send_message.
void broadcast_activation(bool active) {
    std::vector<window_handle> targets;
    for (const auto& [id, record] : windows()) {
        if (record.kind == window_kind::top_level || record.kind == window_kind::dialog)
            targets.push_back({id});
    }
    for (window_handle w : targets) send_message(w, msg_activate_app, active ? 1 : 0, 0);
}

} // namespace platform_core

void core_deliver_posted() {
    if (posted().empty()) return;
    // Copied and removed before it is sent: the procedure may post more messages or run a modal
    // loop that delivers from this queue, and must not meet this one again.
    const posted_message m = posted().front();
    posted().pop_front();
    send_message(m.window, m.message, m.word, m.long_param);
}

void core_activation_changed(bool active) {
    broadcast_activation(active);
}

// Every key stroke of the main loop goes to the accelerator table first, in whatever top-level
// window (not a dialog, message box or the help viewer); never while a modal loop runs.
bool core_accelerator(window_handle window, int virtual_key, int character) {
    const loop_state& l = loop();
    const window_record* r = find_window(window);
    if (!l.main_loop_running || modal_depth() > 0 || !r || r->kind != window_kind::top_level)
        return false;
    // The virtual key is tried before the character, and command 0 means no match. The command
    // goes to the loop's target, not to the window that had the key, and its last argument differs
    // from the 0 of a menu choice.
    int command = find_accelerator(l.table, accelerator_kind::virtual_key, virtual_key);
    if (!command) command = find_accelerator(l.table, accelerator_kind::character, character);
    if (!command) return false;
    send_message(l.target, msg_command, std::uint16_t(command), make_long(0, 1));
    return true;
}

// One stroke can give two messages, the key before its character; a 0 leaves that message out. If
// the first destroys the window, send_message drops the second.
void core_key(window_handle window, int virtual_key, int character, unsigned modifiers) {
    if (virtual_key)
        send_message(window, msg_key_down, std::uint16_t(virtual_key), std::int32_t(modifiers));
    if (character) send_message(window, msg_char, std::uint16_t(character), 0);
}

// A captured mouse speaks to the capturing window, in its client's coordinates.
void core_mouse(window_handle window, std::uint32_t message, std::uint16_t buttons, int x, int y,
                int screen_x, int screen_y) {
    const window_handle captor = get_capture();
    if (captor && captor != window) {
        // Worked from the screen position, since x and y belong to the window under the pointer.
        // With the captor's client at (100, 50), a pointer at (90, 70) gives (-10, 20): captured
        // coordinates can be negative.
        const pixel_position origin = backend().client_origin(captor, false);
        x = screen_x - origin.x;
        y = screen_y - origin.y;
        window = captor;
    }
    send_message(window, message, buttons, make_long(x, y));
}

void core_wheel(window_handle window, int notches, int x, int y) {
    // The sign survives in the 16 bits: -1 notch travels as 0xFFFF, and the receiver must convert
    // it back to a signed 16-bit value.
    send_message(window, msg_mouse_wheel, std::uint16_t(std::int16_t(notches)), make_long(x, y));
}

namespace {

std::string& dropped_file() {
    static std::string path;
    return path;
}

} // namespace

// Holds the path only while msg_file_dropped is being handled and is empty afterwards; a procedure
// that needs the name for longer must copy it.
const char* dropped_file_name() {
    return dropped_file().c_str();
}

void core_file_dropped(window_handle window, const char* path) {
    if (modal_depth() > 0 || !find_window(window) || !path) return;
    dropped_file() = path;
    send_message(window, msg_file_dropped, 0, 0);
    dropped_file().clear();
}

// For a window other than a dialog, its procedure sees the system command first, then msg_close if
// it leaves the command to the default handling, which finally destroys the window.
void core_close_box(window_handle window) {
    const window_record* r = find_window(window);
    if (!r) return;
    if (r->kind == window_kind::dialog)
        send_cancel(window);
    else
        send_message(window, msg_system_command, std::uint16_t(sys_close), 0);
}

// Posted, not sent, so the command runs in a later turn instead of inside the back end's menu
// call.
void core_menu_chosen(window_handle window, bool system_menu, int command) {
    post_message(window, system_menu ? msg_system_command : msg_command, std::uint16_t(command), 0);
}

bool core_system_menu_asked(window_handle window, menu_place place) {
    const window_record* r = find_window(window);
    if (!r || !(r->style & style_system_menu)) return false;
    backend().open_system_menu(window, place);
    return true;
}
