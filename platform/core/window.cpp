// Window classes and top-level windows: the records, their owners and stacking, and the calls
// that the back end carries out on their frames.
#include "platform/window.h"

#include "base/fixed_text.h"
#include "platform/backend.h"
#include "platform/core/records.h"
#include "platform/draw.h"
#include "platform/menu.h"

#include <algorithm>

using namespace platform_core;

namespace {

// The narrowest window the layer makes: room for a short caption and the frame's buttons. A
// window with a close box only (a read-out) fits a place 100 pixels wide, frame included.
constexpr int narrowest_window = 120;
constexpr int narrowest_close_box_window = 96;

bool close_box_only(unsigned style) {
    // Also true for a style without a caption, so narrowest_for tests the caption first.
    return !(style & (style_minimise_box | style_maximise_box));
}

// The lower limit for a requested width. Asked for 50, a window with a caption and a minimise box
// gets 120, one with a caption and neither box gets 96, and one without a caption keeps 50.
int narrowest_for(const window_record& r) {
    if (r.kind != window_kind::top_level) return 1;
    if (!(r.style & style_caption)) return 1;
    return close_box_only(r.style) ? narrowest_close_box_window : narrowest_window;
}

void destroy_owned(window_handle w) {
    // The handles are collected first because destroy_window erases records from the table that
    // the loop walks. A window that went with an earlier one is no trouble, since destroy_window
    // ignores a handle without a record.
    std::vector<window_handle> owned;
    for (const auto& [id, record] : windows()) {
        if (record.owner == w && record.kind != window_kind::control) owned.push_back({id});
    }
    for (window_handle o : owned) destroy_window(o);
}

void forget_controls(window_handle dialog) {
    // The records are just erased, with no message to the controls; destroy_window does this after
    // the dialog's frame is gone.
    std::vector<std::uint32_t> ids;
    for (const auto& [id, record] : windows()) {
        if (record.kind == window_kind::control && record.dialog == dialog) ids.push_back(id);
    }
    for (std::uint32_t id : ids) windows().erase(id);
}

// The owned windows that wait for their owner to show.
void show_waiting_owned(window_handle owner) {
    // Collected first, since showing a window can send msg_size and its handler may add or remove
    // windows. Each one shown brings up its own waiting windows in turn.
    std::vector<window_handle> waiting;
    for (const auto& [id, record] : windows()) {
        if (record.owner == owner && record.show_with_owner) waiting.push_back({id});
    }
    for (window_handle w : waiting) show_window(w, show_mode::normal);
}

} // namespace

bool register_class(const window_class& cls) {
    // A name can be registered once; a second try fails and leaves the first class as it was.
    if (!cls.name || !cls.procedure || classes().count(cls.name)) return false;
    class_record r;
    r.name = cls.name;
    r.procedure = cls.procedure;
    r.icon = cls.icon;
    // A cursor's id is its shape's value plus one, so id 1 is shape 0 and an empty handle can mean
    // no cursor.
    if (cls.cursor) r.cursor = static_cast<cursor_shape>(cls.cursor.id - 1);
    if (cls.background) r.background = brush_colour(cls.background);
    r.menu = cls.menu;
    classes()[r.name] = r;
    return true;
}

bool class_registered(const char* name) {
    return name && classes().count(name) != 0;
}

void set_class_background(window_handle window, brush_handle brush) {
    window_record* r = find_window(window);
    if (!r || !brush) return;
    auto it = classes().find(r->class_name);
    // Changes the class and so all its windows, but repaints nothing: sync_client_size uses the
    // colour when it next makes a picture.
    if (it != classes().end()) it->second.background = brush_colour(brush);
}

window_handle create_window(const char* class_name, const char* caption, unsigned style, int x,
                            int y, int width, int height, window_handle owner,
                            instance_handle instance) {
    ensure_started();
    if (!class_registered(class_name)) return {};
    const class_record cls = classes()[class_name];
    window_handle w{next_id()};
    // The record is in the table before the menus and the frame are made, because they are given
    // only the handle.
    window_record& r = windows()[w.id];
    r.procedure = cls.procedure;
    // An owner that does not exist is dropped, and the window is made without one.
    r.owner = find_window(owner) ? owner : window_handle{};
    r.style = style;
    r.class_name = cls.name;
    r.caption = caption ? caption : "";
    r.system_menu = build_system_menu(w);
    if (cls.menu) r.menu_bar = build_menu_bar(cls.menu, w);
    backend().create_frame(w);
    frame_place place{x, y, std::max(width, narrowest_for(r)), std::max(height, 1)};
    place.fixed_size = !(style & style_sizing_border);
    backend().place_frame(w, place);
    // Gives the window its picture before msg_create. No msg_size goes out yet, because created is
    // still false.
    sync_client_size(w);
    // A window procedure refuses the window by answering -1; it is then destroyed in the usual
    // way, msg_destroy included.
    if (send_message(w, msg_create, 0, std::int32_t(instance.id)) == -1) {
        destroy_window(w);
        return {};
    }
    // Looked up again, as the msg_create handler may have destroyed the window. The first msg_size
    // then carries the size as it is now, including a change made during msg_create.
    if (window_record* made = find_window(w)) {
        made->created = true;
        send_message(w, msg_size, 0, make_long(made->image.width, made->image.height));
    }
    // The msg_size handler may destroy the window too, so it is tested before showing and again
    // before the handle is returned.
    if (is_window(w) && (style & style_visible)) show_window(w, show_mode::normal);
    return is_window(w) ? w : window_handle{};
}

void destroy_window(window_handle window) {
    window_record* r = find_window(window);
    // The destroying mark makes a second call from a handler return at once, so the window is
    // taken down once. Controls are not destroyed singly; they go with their dialog.
    if (!r || r->destroying || r->kind == window_kind::control) return;
    r->destroying = true;
    if (mouse_capture() == window) release_capture();
    // Owned windows go first, so their handlers still find the owner's record.
    destroy_owned(window);
    // Stopped before msg_destroy, and set_timer refuses a window that is being destroyed, so no
    // timer can outlive it.
    stop_timers(*find_window(window));
    send_message(window, msg_destroy, 0, 0);
    r = find_window(window);
    if (!r) return;
    // The modal loop is told to end while the dialog's frame still exists.
    if (r->kind == window_kind::dialog && r->running) backend().end_modal(window);
    backend().destroy_frame(window);
    forget_controls(window);
    delete_menu(r->menu_bar);
    delete_menu(r->system_menu);
    stack_remove(window);
    // The record goes last, because the menus' handles are read from it just above.
    windows().erase(window.id);
}

bool is_window(window_handle window) {
    return find_window(window) != nullptr;
}

void show_window(window_handle window, show_mode mode) {
    window_record* r = find_window(window);
    if (!r) return;
    // Each new call settles the matter afresh, so hiding a waiting window also stops it from
    // appearing with its owner.
    r->show_with_owner = false;
    // A window whose owner is hidden is only marked here, and show_waiting_owned shows it once the
    // owner is shown. The owner's record is tested first, so the back end is not asked about a
    // window that is gone.
    if (mode != show_mode::hide && r->kind == window_kind::top_level && find_window(r->owner) &&
        !backend().is_shown(r->owner)) {
        r->show_with_owner = true;
        return;
    }
    backend().show_frame(window, mode);
    // Showing can change the size, as maximising does, so the picture is matched to it before the
    // waiting windows follow.
    if (r->kind == window_kind::top_level) sync_client_size(window);
    if (mode == show_mode::normal || mode == show_mode::maximised) stack_raise(window);
    if (mode != show_mode::hide) show_waiting_owned(window);
}

bool is_window_visible(window_handle window) {
    return find_window(window) && backend().is_shown(window);
}

void minimise_window(window_handle window) {
    show_window(window, show_mode::minimised);
}

bool is_minimised(window_handle window) {
    window_record* r = find_window(window);
    return r && is_frame(*r) && backend().is_minimised(window);
}

// A dialog stays on top of every other window while it is open; a window of the program is only
// raised (kept above everything else, it would also stay above the windows the program opens
// later, and over the user's other programs).
void set_window_pos(window_handle window, z_order order, int x, int y, int width, int height,
                    unsigned flags) {
    window_record* r = find_window(window);
    if (!r) return;
    if (order != z_order::keep && is_frame(*r)) {
        const bool topmost = order == z_order::topmost;
        if (r->kind == window_kind::dialog) r->topmost = topmost;
        backend().set_topmost(window, topmost);
        if (topmost) stack_raise(window);
    }
    // The smallest sizes are applied to the numbers even when the size is to be kept; place.resize
    // then tells the back end to leave it.
    frame_place place{x, y, std::max(width, narrowest_for(*r)), std::max(height, 1)};
    place.move = !(flags & pos_keep_position);
    place.resize = !(flags & pos_keep_size);
    place.fixed_size = r->kind == window_kind::top_level && !(r->style & style_sizing_border);
    // With both keep flags set, the call changes only the stacking.
    if (place.move || place.resize) backend().place_frame(window, place);
    if (r->kind == window_kind::top_level) sync_client_size(window);
}

rect window_rect(window_handle window) {
    return find_window(window) ? backend().frame_rect(window) : rect{};
}

rect window_inner_rect(window_handle window) {
    if (!find_window(window)) return {};
    const rect outside = backend().frame_rect(window);
    const pixel_position at = backend().client_origin(window, true);
    // The frame's size, moved to where the client area begins: a frame from 10,20 to 110,70 with
    // its client area at 14,44 gives 14,44 to 114,94.
    return {at.x, at.y, at.x + outside.right - outside.left, at.y + outside.bottom - outside.top};
}

rect client_rect(window_handle window) {
    window_record* r = find_window(window);
    if (!r) return {};
    switch (r->kind) {
    // Read from the picture, so the size agrees with what can be painted on, even before a resize
    // has been taken over.
    case window_kind::top_level: return {0, 0, r->image.width, r->image.height};
    case window_kind::control:
        return {0, 0, r->control.place.right - r->control.place.left,
                r->control.place.bottom - r->control.place.top};
    case window_kind::dialog:
        // A dialog's layout is kept in dialog units and turned into pixels here.
        return {0, 0, r->layout->width * pixels_per_dialog_unit,
                r->layout->height * pixels_per_dialog_unit};
    case window_kind::viewer: break;
    }
    const rect outside = backend().frame_rect(window);
    return {0, 0, outside.right - outside.left, outside.bottom - outside.top};
}

window_handle window_owner(window_handle window) {
    window_record* r = find_window(window);
    return r ? r->owner : window_handle{};
}

std::size_t get_window_text(window_handle window, char* buffer, std::size_t size) {
    window_record* r = find_window(window);
    return copy_text(buffer, size, r ? r->caption.c_str() : "");
}

void set_window_text(window_handle window, const char* text) {
    window_record* r = find_window(window);
    if (!r) return;
    // A control's text passes through field_text, which gets the control's kind; for other windows
    // a null text becomes an empty caption.
    r->caption = r->kind == window_kind::control ? field_text(r->control.kind, text)
                                                 : std::string(text ? text : "");
    if (r->kind == window_kind::control)
        backend().control_changed(window, change_text);
    else
        backend().frame_changed(window);
}

void enable_window(window_handle window, bool enable) {
    window_record* r = find_window(window);
    if (!r) return;
    // Sets this window's own flag only; is_window_enabled works out what follows for the controls
    // and the owned windows.
    r->enabled = enable;
    if (r->kind == window_kind::control)
        backend().control_changed(window, change_enabled);
    else
        backend().frame_changed(window);
}

bool is_window_enabled(window_handle window) {
    window_record* r = find_window(window);
    if (!r) return false;
    if (r->kind == window_kind::control) return r->enabled && is_window_enabled(r->dialog);
    // A top-level window is disabled along with its owner, up the whole chain, but a dialog is
    // not: if A is disabled, a window that A owns is disabled too, while a dialog that A owns can
    // still be used.
    return r->enabled && (!find_window(r->owner) || r->kind != window_kind::top_level ||
                          is_window_enabled(r->owner));
}

window_handle set_focus(window_handle window) {
    const window_handle before = get_focus();
    if (find_window(window)) backend().focus(window, focus_move::program);
    return before;
}

window_handle get_focus() {
    const window_handle focus = backend().focused();
    // The back end may name a window that has no record any more; callers then get an empty
    // handle.
    return find_window(focus) ? focus : window_handle{};
}

window_handle set_active_window(window_handle window) {
    const window_handle before = get_active_window();
    if (window_record* r = find_window(window)) {
        // A control cannot be active itself, so its dialog is activated and raised in its place.
        const window_handle frame = r->kind == window_kind::control ? r->dialog : window;
        backend().activate_frame(frame);
        stack_raise(frame);
    }
    return before;
}

window_handle get_active_window() {
    const window_handle active = backend().active();
    return find_window(active) ? active : window_handle{};
}

window_handle set_capture(window_handle window) {
    const window_handle before = get_capture();
    window_record* r = find_window(window);
    // Only a top-level window can take the mouse; for others the capture stays where it was.
    if (!r || r->kind != window_kind::top_level) return before;
    mouse_capture() = window;
    return before;
}

void release_capture() {
    mouse_capture() = {};
}

window_handle get_capture() {
    return find_window(mouse_capture()) ? mouse_capture() : window_handle{};
}

void invalidate_window(window_handle window, bool erase) {
    window_record* r = find_window(window);
    if (!r) return;
    if (r->kind == window_kind::top_level) {
        r->paint_pending = true;
        // A request to erase is kept until the paint, even if later calls do not ask for it.
        r->erase_pending = r->erase_pending || erase;
    }
    backend().show_client(window);
}

void update_window(window_handle window) {
    deliver_paint(window);
}

int screen_width() {
    // May be asked before a window exists, so the back end is started here if need be.
    ensure_started();
    const rect screen = backend().screen_area(false);
    return screen.right - screen.left;
}

int screen_height() {
    ensure_started();
    const rect screen = backend().screen_area(false);
    return screen.bottom - screen.top;
}

const char* window_class_name(window_handle window) {
    window_record* r = find_window(window);
    // The pointer is into the window's record and must not be used after the window is destroyed.
    return r ? r->class_name.c_str() : "";
}

namespace platform_core {

void sync_client_size(window_handle w) {
    window_record* r = find_window(w);
    if (!r || r->kind != window_kind::top_level) return;
    const pixel_position wanted = backend().client_size(w);
    r = find_window(w);
    // An unchanged size ends here, so this can be called after each step that might resize without
    // sending msg_size twice.
    if (!r || (r->image.width == wanted.x && r->image.height == wanted.y)) return;
    const class_record* cls = class_of(*r);
    // Replaced before msg_size is sent, so the handler already sees the new size in client_rect.
    // The old picture is dropped, which is why the whole window is marked for painting below.
    r->image =
        make_buffer(wanted.x, wanted.y, opaque | (cls ? cls->background : rgb(255, 255, 255)));
    if (r->created) send_message(w, msg_size, 0, make_long(wanted.x, wanted.y));
    // Goes by the handle, since the msg_size handler may have destroyed the window.
    invalidate_window(w, true);
}

void deliver_paint(window_handle w) {
    window_record* r = find_window(w);
    // During a paint the pending mark is left set, so a request made meanwhile is delivered later
    // and not inside the running paint.
    if (!r || r->kind != window_kind::top_level || !r->paint_pending || r->in_paint) return;
    // Cleared before the message, so that a handler that invalidates its window gets another
    // paint.
    r->paint_pending = false;
    send_message(w, msg_paint, 0, 0);
}

} // namespace platform_core

void core_client_resized(window_handle window) {
    sync_client_size(window);
}

void core_paint_due(window_handle window) {
    deliver_paint(window);
}

void core_frame_activated(window_handle window) {
    stack_raise(window);
}

void core_caption_changed(window_handle window, const char* caption) {
    // Only the record follows; set_window_text would send the caption back to the back end that
    // reported it.
    if (window_record* r = find_window(window)) r->caption = caption ? caption : "";
}

void core_frame_gone(window_handle window) {
    window_record* r = find_window(window);
    // Only a viewer's record is dropped here, without messages; the other kinds are taken down
    // through destroy_window.
    if (!r || r->kind != window_kind::viewer) return;
    stack_remove(window);
    windows().erase(window.id);
}
