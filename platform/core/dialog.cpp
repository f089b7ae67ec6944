// Modal dialogs from templates: the dialog's record and its controls' state, its place, its
// loop, and the calls on its controls. The back end builds the widgets from these records and
// reports what the user does to them.
#include "platform/dialog.h"

#include "platform/backend.h"
#include "platform/core/observer.h"
#include "platform/core/records.h"
#include "platform/menu.h"
#include "platform/resources.h"

#include <algorithm>
#include <set>
#include <unordered_map>

using namespace platform_core;

namespace {

// Window and control records are built from a registered template, and the dialog then runs
// modally until it has a result. run_dialog checks the template, builds the records and widgets,
// sends msg_init_dialog and waits in the back end's loop; end_dialog stores the result and stops
// that loop. Program and user work on the same records: the program's calls change them and tell
// the back end, while the core_ functions take in what the user did and, for clicks, send
// msg_command to the dialog.
std::unordered_map<int, const dialog_template*>& templates() {
    static std::unordered_map<int, const dialog_template*> registered;
    return registered;
}

bool known_control_kind(control_kind kind) {
    // The test takes multiline_edit as the highest kind; a kind numbered above it would make
    // buildable refuse its template.
    return int(kind) >= 0 && int(kind) <= int(control_kind::multiline_edit);
}

// Runs before anything is created, so run_dialog can answer -1 with nothing to undo.
bool buildable(const dialog_template& t) {
    if (t.width <= 0 || t.height <= 0) return false;
    std::set<int> ids;
    for (const dialog_control& c : t.controls) {
        if (!known_control_kind(c.kind) || c.width <= 0 || c.height <= 0) return false;
        // insert reports false for an id seen before, so ids from 0 up must be unique. Negative
        // ids may repeat, since add_controls keeps them out of the id map.
        if (c.id >= 0 && !ids.insert(c.id).second) return false;
    }
    return true;
}

// The controls that the keyboard's Tab stops on.
bool takes_tab(control_kind kind) {
    switch (kind) {
    case control_kind::static_text:
    case control_kind::static_picture:
    case control_kind::shade: return false;
    default: return true;
    }
}

// These kinds send a command when pressed, and only they can become the default button.
bool is_push(control_kind kind) {
    return kind == control_kind::push_button || kind == control_kind::toolkit_button;
}

// The text a control shows at first: OK and Cancel name themselves; a picture shows none.
std::string first_text(const dialog_control& c) {
    // Ids 1 and 2 are handled before the picture test, so they keep a text even if a bitmap 1001
    // or 1002 exists.
    if (c.kind == control_kind::toolkit_button && (c.id == 1 || c.id == 2))
        return c.text && *c.text ? c.text : (c.id == 1 ? "OK" : "Cancel");
    // The picture of a toolkit button has the button's id plus 1000: button 10 looks for bitmap
    // 1010.
    if (c.kind == control_kind::toolkit_button && resource_bitmap(c.id + 1000)) return "";
    if (c.kind == control_kind::static_picture || c.kind == control_kind::shade) return "";
    return field_text(c.kind, c.text);
}

// Only move and close make sense for a dialog of fixed size.
void trim_system_menu(menu_handle menu) {
    for (int command : {sys_restore, sys_size, sys_minimise, sys_maximise, sys_switch_to})
        delete_menu_item(menu, command, menu_by::command);
    // Must follow the loop: which item is last is settled only once the commands above are gone.
    delete_menu_item(menu, menu_item_count(menu) - 1, menu_by::position);
}

void add_controls(window_handle d, const dialog_template& t) {
    // A radio button with radio_group starts the next group, and what follows shares its number.
    // With the style on the first and third of four radio buttons, the groups are 1, 1, 2, 2.
    int group = 0;
    for (const dialog_control& c : t.controls) {
        if (c.kind == control_kind::radio_button && (c.style & radio_group)) ++group;
        window_handle control{next_id()};
        window_record& cr = windows()[control.id];
        cr.kind = window_kind::control;
        cr.dialog = d;
        cr.caption = first_text(c);
        cr.control.kind = c.kind;
        cr.control.id = c.id;
        cr.control.style = c.style;
        cr.control.group = group;
        const int unit = pixels_per_dialog_unit;
        // The place holds edges, not a size. If a unit were 2 pixels, x 10 and width 40 would give
        // left 20 and right 100.
        cr.control.place = {c.x * unit, c.y * unit, (c.x + c.width) * unit,
                            (c.y + c.height) * unit};
        window_record& dr = *find_window(d);
        // Keeps the template's order, which the first focus and the arrow keys follow. Controls
        // with negative ids are found only through this list.
        dr.control_order.push_back(control);
        if (c.id >= 0) dr.controls[c.id] = control;
        // If several push buttons carry the style, the last one wins.
        if ((c.style & button_default) && is_push(c.kind)) dr.default_button = control;
    }
}

window_handle build_dialog(const dialog_template& t, window_handle owner,
                           dialog_procedure procedure) {
    window_handle d{next_id()};
    window_record& r = windows()[d.id];
    r.kind = window_kind::dialog;
    r.procedure = procedure;
    r.owner = owner;
    r.layout = &t;
    r.template_id = t.id;
    r.caption = t.caption ? t.caption : "";
    r.style = (t.style & dialog_system_menu) ? unsigned(style_system_menu) : 0u;
    add_controls(d, t);
    r.system_menu = build_system_menu(d);
    trim_system_menu(r.system_menu);
    // The back end gets only the handle and builds from the records, so the controls and the
    // system menu must be complete by now.
    backend().create_dialog(d);
    // Its template position from the owner's top left corner (its menu bar's, if it has one).
    pixel_position origin{0, 0};
    // Without an owner the origin stays at 0, 0 and the template position counts from there.
    if (find_window(owner)) origin = backend().client_origin(owner, true);
    frame_place place{origin.x + t.x * pixels_per_dialog_unit,
                      origin.y + t.y * pixels_per_dialog_unit, 0, 0};
    // The place carries zeros for its size, so resizing must be off.
    place.resize = false;
    backend().place_frame(d, place);
    return d;
}

void focus_first_control(window_handle d) {
    for (window_handle control : find_window(d)->control_order) {
        const window_record* c = find_window(control);
        // Disabled controls are passed over; if none is left, the focus is not touched.
        if (c && takes_tab(c->control.kind) && c->enabled) {
            backend().focus(control, focus_move::tab);
            return;
        }
    }
}

int run_loop(window_handle d) {
    window_record* r = find_window(d);
    // The procedure may have ended or destroyed the dialog while handling msg_init_dialog.
    // Entering the loop then would wait for an end that has already come.
    if (!r || r->ended) return r ? r->result : 0;
    // Tells end_dialog that there is a loop to stop.
    r->running = true;
    stack_raise(d);
    backend().run_modal(d);
    // Messages handled in the loop may have destroyed the window, so the earlier pointer can't be
    // used any more.
    r = find_window(d);
    if (!r) return 0;
    r->running = false;
    return r->result;
}

window_record* control_record(window_handle dialog, int id) {
    return find_window(get_dialog_item(dialog, id));
}

bool checkable(control_kind kind) {
    return kind == control_kind::check_box || kind == control_kind::radio_button;
}

void set_checked(window_handle control, bool checked) {
    window_record* c = find_window(control);
    // The back end hears only of real changes; core_control_clicked relies on this comparison to
    // bring a tick back.
    if (!c || c->control.checked == checked) return;
    c->control.checked = checked;
    backend().control_changed(control, change_check);
}

// Ticking a radio button clears the others of its group.
void tick_radio(window_handle control) {
    window_record* c = find_window(control);
    if (!c) return;
    // Copied so that the loop below does not depend on c after the back end has been called.
    const window_handle dialog = c->dialog;
    const int group = c->control.group;
    set_checked(control, true);
    for (window_handle other : find_window(dialog)->control_order) {
        const window_record* o = find_window(other);
        if (other != control && o && o->control.kind == control_kind::radio_button &&
            o->control.group == group)
            set_checked(other, false);
    }
}

} // namespace

void register_dialog(const dialog_template& dialog) {
    // Only the address is kept, here and in the layout of each dialog built from it, so the
    // template must outlive both.
    templates()[dialog.id] = &dialog;
}

int run_dialog(int template_id, window_handle owner, dialog_procedure procedure) {
    ensure_started();
    auto it = templates().find(template_id);
    if (it == templates().end() || !procedure || !buildable(*it->second)) return -1;
    owner = modal_owner(owner);
    const window_handle d = build_dialog(*it->second, owner, procedure);
    int result = 0;
    {
        modal_scope modal;
        // A nonzero answer asks for the usual first focus; zero leaves the focus where the
        // procedure put it. The window is looked up again because the handler may have destroyed
        // it.
        if (send_message(d, msg_init_dialog, 0, 0) && find_window(d)) focus_first_control(d);
        result = run_loop(d);
    }
    // end_dialog only marks the record, so the window still exists when the loop returns and is
    // removed here.
    destroy_window(d);
    return result;
}

void end_dialog(window_handle dialog, int result) {
    window_record* r = find_window(dialog);
    // The first call decides the result; later ones change nothing.
    if (!r || r->kind != window_kind::dialog || r->ended) return;
    r->ended = true;
    r->result = result;
    // During msg_init_dialog no loop runs yet, so storing the result is enough: run_loop sees
    // ended and returns it.
    if (r->running) backend().end_modal(dialog);
}

int dialog_template_id(window_handle dialog) {
    window_record* r = find_window(dialog);
    return r && r->kind == window_kind::dialog ? r->template_id : 0;
}

window_handle get_dialog_item(window_handle dialog, int id) {
    window_record* r = find_window(dialog);
    if (!r || r->kind != window_kind::dialog) return {};
    auto it = r->controls.find(id);
    return it == r->controls.end() ? window_handle{} : it->second;
}

std::size_t get_dialog_item_text(window_handle dialog, int id, char* buffer, std::size_t size) {
    return get_window_text(get_dialog_item(dialog, id), buffer, size);
}

bool set_dialog_item_text(window_handle dialog, int id, const char* text) {
    window_handle control = get_dialog_item(dialog, id);
    if (!control) return false;
    set_window_text(control, text);
    return true;
}

void limit_dialog_item_text(window_handle dialog, int id, std::size_t limit) {
    // The limit is only stored here, and core_control_accepts compares against it. A longer text
    // already in the field is not cut.
    if (window_record* c = control_record(dialog, id);
        c && c->control.kind == control_kind::input_field)
        c->control.limit = limit;
}

void focus_dialog_item(window_handle dialog, int id) {
    if (window_handle control = get_dialog_item(dialog, id))
        backend().focus(control, focus_move::tab_marked);
}

void select_dialog_item_text(window_handle dialog, int id, std::size_t first, std::size_t count) {
    window_record* c = control_record(dialog, id);
    if (!c || c->control.kind != control_kind::input_field) return;
    const window_handle field = get_dialog_item(dialog, id);
    // A focus that comes by the keyboard would select the whole text: this one is the program's.
    backend().focus(field, focus_move::program);
    // The range is clamped to the text. With 5 characters, first 3 and count 10 select the last 2,
    // and first 9 gives an empty selection at the end.
    const std::size_t length = c->caption.size();
    const std::size_t start = std::min(first, length);
    backend().select_text(field, start, std::min(count, length - start));
}

void check_dialog_button(window_handle dialog, int id, bool checked) {
    window_record* c = control_record(dialog, id);
    if (!c || !checkable(c->control.kind)) return;
    const window_handle control = get_dialog_item(dialog, id);
    // Only ticking touches the rest of the group; clearing a radio button can leave the group
    // without a tick. Neither sends msg_command, unlike press_control.
    if (checked && c->control.kind == control_kind::radio_button)
        tick_radio(control);
    else
        set_checked(control, checked);
}

bool is_dialog_button_checked(window_handle dialog, int id) {
    window_record* c = control_record(dialog, id);
    return c && c->control.checked;
}

namespace platform_core {

std::string field_text(control_kind kind, const char* text) {
    std::string s = text ? text : "";
    if (kind != control_kind::multiline_edit) return s;
    // After the \r is erased, the same position holds the \n and the search goes on from there:
    // "a\r\nb" becomes "a\nb". A lone \r stays.
    for (std::size_t at = s.find("\r\n"); at != std::string::npos; at = s.find("\r\n", at))
        s.erase(at, 1);
    return s;
}

void send_cancel(window_handle dialog) {
    window_record* r = find_window(dialog);
    // Command 2 is the id that first_text labels Cancel, so the procedure sees the same message as
    // from that button. The dialog stays open until the procedure calls end_dialog.
    if (r && !r->ended) send_message(dialog, msg_command, 2, 0);
}

bool press_control(window_handle control) {
    window_record* c = find_window(control);
    if (!c || c->kind != window_kind::control || !is_window_enabled(control)) return false;
    // A copy, so that the tests below use the state before the press and need nothing from c once
    // other code has run.
    const control_state state = c->control;
    const window_handle dialog = c->dialog;
    if (state.kind == control_kind::check_box) set_checked(control, !state.checked);
    if (state.kind == control_kind::radio_button) tick_radio(control);
    // Sent after the tick has changed, so a handler that asks for the state gets the new one. The
    // id is cut to 16 bits: -1 arrives as 65535.
    if (is_push(state.kind) || checkable(state.kind))
        send_message(dialog, msg_command, std::uint16_t(state.id), 0);
    // True means that the control was enabled, not that a command was sent: an input field gives
    // true as well.
    return true;
}

} // namespace platform_core

void core_modal_started(window_handle window) {
    if (!observer()) return;
    if (const window_record* r = find_window(window); r && r->kind == window_kind::dialog) {
        observer()->dialog_opened(window);
        return;
    }
    for (message_box_record* box : message_boxes()) {
        if (box->handle == window && !box->ended) {
            observer()->message_box_opened(*box);
            return;
        }
    }
}

// The focused push button, or else the default one.
void core_dialog_enter(window_handle dialog) {
    const window_handle focus = backend().focused();
    const window_record* f = find_window(focus);
    // A focused button counts only if it is enabled and belongs to this dialog; otherwise Enter
    // goes to the default button, which press_control refuses if it is disabled.
    if (f && f->kind == window_kind::control && f->dialog == dialog && is_push(f->control.kind) &&
        is_window_enabled(focus)) {
        press_control(focus);
        return;
    }
    if (const window_record* r = find_window(dialog)) press_control(r->default_button);
}

// The next or previous enabled button of the radio button's group, round, is focused and
// ticked as a click would, command included: the keyboard user's way to choose.
void core_radio_arrow(window_handle control, bool forward) {
    const window_record* c = find_window(control);
    if (!c || c->control.kind != control_kind::radio_button) return;
    std::vector<window_handle> group;
    for (window_handle other : find_window(c->dialog)->control_order) {
        const window_record* o = find_window(other);
        // Disabled buttons are left out, so the arrows skip them; if the starting button is itself
        // disabled, it is not found below and nothing happens.
        if (o && o->control.kind == control_kind::radio_button &&
            o->control.group == c->control.group && is_window_enabled(other))
            group.push_back(other);
    }
    const auto at = std::find(group.begin(), group.end(), control);
    if (group.size() < 2 || at == group.end()) return;
    const std::size_t n = group.size(), i = std::size_t(at - group.begin());
    // Adding n - 1 steps back without going below zero: of 3 buttons, index 0 goes back to (0 + 2)
    // % 3 = 2, and index 2 goes forward to 0.
    const window_handle next = group[(i + (forward ? 1 : n - 1)) % n];
    backend().focus(next, focus_move::tab);
    press_control(next);
}

void core_control_clicked(window_handle control, bool checked) {
    window_record* c = find_window(control);
    if (!c || c->kind != window_kind::control) return;
    // Must come before tick_radio: a click that cleared a radio button stores false, so
    // set_checked sees a change to true and tells the back end. Otherwise the screen would stay
    // cleared.
    c->control.checked = checked; // as the control shows it now
    // A click on a ticked radio button clears it on screen: the tick comes back.
    if (c->control.kind == control_kind::radio_button) tick_radio(control);
    send_message(c->dialog, msg_command, std::uint16_t(c->control.id), 0);
}

void core_control_text_edited(window_handle control, const char* text) {
    // Only the record follows the edit; nothing goes back to the back end and no message is sent.
    if (window_record* c = find_window(control); c && c->kind == window_kind::control)
        c->caption = text ? text : "";
}

bool core_control_accepts(window_handle control, std::size_t length) {
    const window_record* c = find_window(control);
    // A length equal to the limit still fits, and an unknown control refuses nothing.
    return !c || length <= c->control.limit;
}
