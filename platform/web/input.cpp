// What the user does in the page, in the program's terms: the keys of windows, dialogs and the
// help viewer as the desktop gives them (accelerators first in the main loop, F10 and Alt for
// the menu bar, Alt+Space for the system menu, Tab and the arrows in dialogs), the mouse and
// the wheel, clicks and edits of controls, menus chosen, frames moved, sized and closed.
#include "platform/web/web_backend.h"

#include "platform/accelerators.h"
#include "platform/core/observer.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/text_table.h"
#include "platform/web/events.h"

#include <emscripten.h>

#include <algorithm>
#include <cctype>
#include <vector>

using namespace platform_core;

namespace platform_web {

void page_resized();
void help_event(window_handle viewer, int action, const std::string& file);
void close_viewer(window_handle viewer);
void save_answered(int filter, const std::string& name);
void storage_refused(const std::string& reason);

namespace {

bool opens_bar(window_handle frame, const std::string& letter) {
    return EM_ASM_INT({ return QVX.openBar($0, UTF8ToString($1)) ? 1 : 0; }, frame.id,
                      letter.c_str());
}

bool takes_tab(const window_record& c) {
    switch (c.control.kind) {
    case control_kind::push_button:
    case control_kind::toolkit_button:
    case control_kind::check_box:
    case control_kind::radio_button:
    case control_kind::input_field:
    case control_kind::multiline_edit: return c.enabled;
    default: return false;
    }
}

// Tab and Shift+Tab walk the dialog's controls in the template's order, round.
void tab_through(window_handle dialog, window_handle from, bool forward) {
    const window_record* d = find_window(dialog);
    if (!d) return;
    std::vector<window_handle> stops;
    for (window_handle c : d->control_order) {
        const window_record* r = find_window(c);
        if (r && takes_tab(*r)) stops.push_back(c);
    }
    if (stops.empty()) return;
    const auto at = std::find(stops.begin(), stops.end(), from);
    std::size_t next = 0;
    if (at != stops.end()) {
        const std::size_t i = std::size_t(at - stops.begin()), n = stops.size();
        next = forward ? (i + 1) % n : (i + n - 1) % n;
    } else if (!forward) {
        next = stops.size() - 1;
    }
    backend().focus(stops[next], focus_move::tab);
}

// Space on a button presses it; on a check box or radio button it ticks it as a click does.
void press_by_space(window_handle control) {
    window_record* c = find_window(control);
    if (!c || c->kind != window_kind::control || !c->enabled) return;
    bool checked = c->control.checked;
    if (c->control.kind == control_kind::check_box) checked = !checked;
    if (c->control.kind == control_kind::radio_button) checked = true;
    if (c->control.kind == control_kind::check_box || c->control.kind == control_kind::radio_button) {
        c->control.checked = checked;
        backend().control_changed(control, change_check);
    }
    core_control_clicked(control, checked);
}

bool is_button(control_kind kind) {
    return kind == control_kind::push_button || kind == control_kind::toolkit_button ||
           kind == control_kind::check_box || kind == control_kind::radio_button;
}

// The letter after a lone '&' in a control's text, in lower case, or 0 without one ("&&"
// stands for an '&' of the text).
char access_key(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return char(std::tolower(static_cast<unsigned char>(text[i + 1])));
        ++i;
    }
    return 0;
}

// Alt with a control's access key presses the first enabled control that has it as Space
// does, as the desktop's dialogs do with their underlined letters: a check box or radio button
// takes the focus as well, a push button leaves it where it was.
bool press_by_access_key(window_handle dialog, const std::string& key) {
    const window_record* d = find_window(dialog);
    if (!d || key.size() != 1 || !std::isalnum(static_cast<unsigned char>(key[0]))) return false;
    const char letter = char(std::tolower(static_cast<unsigned char>(key[0])));
    for (window_handle c : d->control_order) {
        const window_record* r = find_window(c);
        if (!r || !takes_tab(*r) || !is_button(r->control.kind) || access_key(r->caption) != letter)
            continue;
        if (r->control.kind == control_kind::check_box ||
            r->control.kind == control_kind::radio_button)
            backend().focus(c, focus_move::tab);
        press_by_space(c);
        return true;
    }
    return false;
}

void dialog_key(window_handle dialog, window_handle target, const page_event& e) {
    const std::string& key = e.text;
    const bool alt = e.d & mod_alt, shift = e.d & mod_shift;
    const window_record* t = find_window(target);
    const bool on_control = t && t->kind == window_kind::control;
    if (alt && !(e.d & mod_ctrl) && press_by_access_key(dialog, key)) return;
    if (key == "Escape") {
        core_close_box(dialog);
    } else if (key == "Enter") {
        core_dialog_enter(dialog);
    } else if (alt && key == " ") {
        ::open_system_menu(dialog);
    } else if (key == "Tab") {
        tab_through(dialog, target, !shift);
    } else if (on_control && t->control.kind == control_kind::radio_button &&
               (key == "ArrowUp" || key == "ArrowDown" || key == "ArrowLeft" ||
                key == "ArrowRight")) {
        core_radio_arrow(target, key == "ArrowDown" || key == "ArrowRight");
    } else if (on_control && key == " ") {
        press_by_space(target);
    } else if (key == "F1" && !e.d) {
        core_key(dialog, key_f1, 0); // the dialog's help
    }
}

// The modifiers held with a key, as the layer names them.
unsigned held_with(int mods) {
    return (mods & mod_ctrl ? key_with_control : 0u) | (mods & mod_shift ? key_with_shift : 0u);
}

void window_key(window_handle frame, const page_event& e) {
    const std::string& key = e.text;
    const int mods = e.d;
    const bool alt = mods & mod_alt, ctrl = mods & mod_ctrl, shift = mods & mod_shift;
    if (alt && !ctrl && key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0])) &&
        opens_bar(frame, key))
        return;
    if (core_accelerator(frame, e.b, e.c)) return;
    if (key == "F10" && !mods && opens_bar(frame, "")) return;
    // Alt+F4 closes a window, as the desktop's window manager does (where the browser lets the
    // page have the key; the close box does the same).
    if (key == "F4" && mods == mod_alt) {
        core_close_box(frame);
        return;
    }
    if (alt && key == " ") {
        core_system_menu_asked(frame, menu_place::pointer);
        return;
    }
    if ((key == "ContextMenu" && !mods) || (key == "F10" && mods == mod_shift)) {
        if (core_system_menu_asked(frame, menu_place::client_corner)) return;
    }
    // The text table copies its cells; its other keys come to the window as its client's do.
    if (e.e == 1 && ctrl && !alt && !shift && (key == "c" || key == "C")) {
        copy_text_table(frame);
        return;
    }
    core_key(frame, e.b, e.c, held_with(mods));
}

void viewer_key(window_handle viewer, const page_event& e) {
    const bool alt = e.d & mod_alt;
    if (e.text == "Escape" && !e.d) {
        close_viewer(viewer);
        return;
    }
    if (!alt || e.text.size() != 1) return;
    const char letter = char(std::tolower(static_cast<unsigned char>(e.text[0])));
    const int action = letter == 'c' ? 1 : letter == 'b' ? 2 : letter == 'f' ? 3 : 0;
    if (action) help_event(viewer, action, "");
}

void key_event(const page_event& e) {
    const window_handle frame{std::uint32_t(e.a)};
    const window_record* r = find_window(frame);
    if (!r) return;
    const frame_state* f = frame_of(frame);
    if (f && f->blocked) return;
    // A key that came to no element of the frame goes where the frame's keyboard focus is.
    window_handle target{e.handle};
    if (!find_window(target) || frame_handle_of(target) != frame)
        target = frame_handle_of(keyboard_focus()) == frame ? keyboard_focus() : frame;
    switch (r->kind) {
    case window_kind::dialog: dialog_key(frame, target, e); break;
    case window_kind::viewer: viewer_key(frame, e); break;
    case window_kind::top_level: window_key(frame, e); break;
    default: break;
    }
}

void mouse_event(const page_event& e) {
    static constexpr std::uint32_t messages[] = {msg_mouse_move, msg_left_down, msg_left_up};
    const window_handle w{e.handle};
    if (!find_window(w) || e.a < 0 || e.a > 2) return;
    core_mouse(w, messages[e.a], std::uint16_t(e.b), e.c, e.d, e.e, e.f);
}

void user_activates(window_handle w) {
    frame_state* f = frame_of(w);
    if (!f || f->blocked || !find_window(w)) return;
    if (active_frame() != w) {
        active_frame() = w;
        core_frame_activated(w);
    }
    restack();
}

void frame_moved(window_handle w, int x, int y) {
    frame_state* f = frame_of(w);
    if (!f) return;
    f->x = f->dialog ? x + border_width : x;
    f->y = f->dialog ? y + border_width + title_height : y;
    if (!f->maximised && !f->minimised) f->normal_x = x, f->normal_y = y;
}

} // namespace

void frame_sized(window_handle w, int width, int height) {
    frame_state* f = frame_of(w);
    const window_record* r = find_window(w);
    if (!f || !r || !(r->style & style_sizing_border)) return;
    f->width = width;
    f->height = height;
    f->maximised = false;
    f->decorated = true;
    f->normal_width = width;
    f->normal_height = height;
    show_place(w);
    core_client_resized(w);
}

namespace {

void frame_button(window_handle w, int which) {
    frame_state* f = frame_of(w);
    if (!f) return;
    if (which == 0)
        backend().show_frame(w, show_mode::minimised);
    else if (which == 1 && !f->maximised && !f->minimised)
        backend().show_frame(w, show_mode::maximised);
    else
        backend().show_frame(w, show_mode::normal);
}

void close_box(window_handle w) {
    const window_record* r = find_window(w);
    if (r && r->kind == window_kind::viewer)
        close_viewer(w);
    else if (frame_of(w) && !frame_of(w)->blocked)
        core_close_box(w);
}

void box_ok(window_handle box) {
    end_message_box(box);
}

void show_refusal(const std::string& text) {
    soon([text] { message_box(active_frame(), text.c_str(), "Quadrivex", box_icon_exclamation); });
}

} // namespace

void dispatch(const page_event& e) {
    const window_handle w{e.handle};
    switch (e.kind) {
    case event_kind::key: key_event(e); break;
    case event_kind::mouse: mouse_event(e); break;
    case event_kind::wheel:
        if (find_window(w)) core_wheel(w, e.a, e.b, e.c);
        break;
    case event_kind::control_click:
        if (find_window(w)) core_control_clicked(w, e.a != 0);
        break;
    case event_kind::edit:
        if (find_window(w)) core_control_text_edited(w, e.text.c_str());
        break;
    case event_kind::menu:
        if (find_window(w)) core_menu_chosen(w, e.a != 0, e.b);
        break;
    case event_kind::close_box: close_box(w); break;
    case event_kind::activate: user_activates(w); break;
    case event_kind::focus:
        if (find_window(w)) keyboard_focus() = w;
        break;
    case event_kind::moved: frame_moved(w, e.a, e.b); break;
    case event_kind::resized: frame_sized(w, e.a, e.b); break;
    case event_kind::box_ok: box_ok(w); break;
    case event_kind::save_answer: save_answered(e.a, e.text); break;
    case event_kind::help: help_event(w, e.a, e.text); break;
    case event_kind::storage: storage_refused(e.text); break;
    case event_kind::refused: show_refusal(e.text); break;
    case event_kind::page_active: core_activation_changed(e.a != 0); break;
    case event_kind::alt_alone: opens_bar(w, ""); break;
    case event_kind::context_menu:
        if (find_window(w)) core_system_menu_asked(w, menu_place::pointer);
        break;
    case event_kind::screen: page_resized(); break;
    case event_kind::frame_button: frame_button(w, e.a); break;
    case event_kind::viewer_closed: close_viewer(w); break;
    case event_kind::file_dropped:
        if (find_window(w)) core_file_dropped(w, e.text.c_str());
        break;
    case event_kind::none: break;
    }
}

} // namespace platform_web

// Whether a field takes a text of this length: asked by the page before the browser's own edit.
extern "C" EMSCRIPTEN_KEEPALIVE int qvx_field_accepts(std::uint32_t control, int length) {
    return core_control_accepts(window_handle{control}, std::size_t(std::max(0, length))) ? 1 : 0;
}
