// Frames in the page: each top-level window, dialog and the help viewer is an element that
// page.js draws where this side places it. The page has no window manager, so the places, the
// maximised and minimised states, the stacking, the activation and the keyboard's owner are
// kept here and answered from here.
#include "platform/web/web_backend.h"

#include "platform/menu.h"
#include "platform/web/page_text.h"

#include <emscripten.h>

#include <algorithm>
#include <unordered_map>

using namespace platform_core;

namespace platform_web {

namespace {

std::unordered_map<std::uint32_t, frame_state>& frames() {
    static std::unordered_map<std::uint32_t, frame_state> table;
    return table;
}

bool bare_when_maximised(window_handle w) {
    const window_record* r = find_window(w);
    return r && r->kind == window_kind::top_level && !r->owner;
}

const char* cursor_name(cursor_shape shape) {
    static const char* names[] = {"default", "crosshair", "wait"};
    return names[static_cast<int>(shape)];
}

// The frame fills the page: a main window without its title bar, others inside their border.
void fill_page(window_handle w, frame_state& f) {
    const rect screen = backend().screen_area(true);
    f.x = screen.left;
    f.y = screen.top;
    f.decorated = !bare_when_maximised(w);
    const int around = f.decorated ? 2 * border_width : 0;
    f.width = screen.right - screen.left - around;
    f.height = screen.bottom - screen.top - around - (f.decorated ? title_height : 0);
}

void keep_normal(frame_state& f) {
    if (f.maximised || f.minimised) return;
    f.normal_x = f.x;
    f.normal_y = f.y;
    f.normal_width = f.width;
    f.normal_height = f.height;
}

void back_to_normal(frame_state& f) {
    if (!f.maximised) return;
    f.x = f.normal_x;
    f.y = f.normal_y;
    f.width = f.normal_width;
    f.height = f.normal_height;
    f.decorated = true;
}

// The size of the inside changed: the core's client follows it.
void after_resize(window_handle w, int width_before, int height_before) {
    const frame_state* f = frame_of(w);
    const window_record* r = find_window(w);
    if (!f || !r || r->kind != window_kind::top_level) return;
    if (f->width != width_before || f->height != height_before) core_client_resized(w);
}

std::string json_bool(bool b) {
    return b ? "true" : "false";
}

std::string menu_json(const menu_record& m);

std::string item_json(const menu_item& item) {
    std::string out = "{";
    if (item.kind == menu_item::separator) return out + "\"kind\":\"separator\"}";
    out += "\"text\":" + json_text(item.text) + ",\"command\":" + std::to_string(item.command) +
           ",\"enabled\":" + json_bool(item.enabled) + ",\"checked\":" + json_bool(item.checked) +
           ",\"right\":" + json_bool(item.right_aligned);
    if (!item.tip.empty()) out += ",\"tip\":" + json_text(item.tip);
    if (!item.picture.empty()) out += ",\"picture\":" + json_text(picture_url(item.picture));
    if (item.kind == menu_item::popup)
        if (const menu_record* sub = find_menu(item.submenu)) out += ",\"sub\":" + menu_json(*sub);
    return out + "}";
}

std::string menu_json(const menu_record& m) {
    std::string out = "[";
    for (const menu_item& item : m.items) {
        if (out.size() > 1) out += ",";
        out += item_json(item);
    }
    return out + "]";
}

// A bar of texts is one row high; one with pictures is as high as its tallest picture.
int bar_height_of(const menu_record& m) {
    if (m.items.empty()) return 0;
    int height = menu_bar_text_height;
    for (const menu_item& item : m.items)
        if (!item.picture.empty()) height = std::max(height, item.picture.height + 6);
    return height;
}

} // namespace

frame_state* frame_of(window_handle w) {
    auto it = frames().find(w.id);
    return it == frames().end() ? nullptr : &it->second;
}

frame_state& new_frame(window_handle w) {
    return frames()[w.id] = frame_state{};
}

namespace {

// Where the keyboard was in each frame when another frame took it.
std::unordered_map<std::uint32_t, window_handle>& left_focus() {
    static std::unordered_map<std::uint32_t, window_handle> focus;
    return focus;
}

} // namespace

void forget_frame(window_handle w) {
    frames().erase(w.id);
    left_focus().erase(w.id);
    if (keyboard_focus() == w) keyboard_focus() = {};
    if (active_frame() == w) active_frame() = {};
}

window_handle frame_handle_of(window_handle w) {
    const window_record* r = find_window(w);
    return r && r->kind == window_kind::control ? r->dialog : w;
}

window_handle& keyboard_focus() {
    static window_handle focus;
    return focus;
}

window_handle& active_frame() {
    static window_handle active;
    return active;
}

void show_place(window_handle w) {
    const frame_state* f = frame_of(w);
    if (!f) return;
    const int x = f->dialog ? f->x - border_width : f->x;
    const int y = f->dialog ? f->y - border_width - title_height : f->y;
    EM_ASM({ QVX.placeFrame($0, $1, $2, $3, $4, $5, $6); }, w.id, x, y, f->width, f->height,
           f->bar_height, f->decorated);
}

rect shown_frame_of(window_handle w) {
    const window_handle frame = frame_handle_of(w);
    const frame_state* f = frame_of(frame);
    return f && f->shown && !f->minimised ? backend().frame_with_border(frame, {}) : rect{};
}

void web_backend::create_frame(window_handle w) {
    window_record& r = *find_window(w);
    frame_state& f = new_frame(w);
    std::string icon;
    const class_record* cls = class_of(r);
    if (cls && cls->icon)
        if (const pixel_buffer* picture = icon_picture(cls->icon)) icon = picture_url(*picture);
    const bool sizing = r.style & style_sizing_border;
    // Every window of the page has a close box, as the desktop's window manager gives every
    // window one: the mouse window, which has no system menu, is closed by it.
    EM_ASM(
        {
            QVX.createFrame($0, UTF8ToString($1),
                            {minimise : $2, maximise : $3, close : $4, sizing : $5},
                            UTF8ToString($6), UTF8ToString($7));
        },
        w.id, to_page(r.caption).c_str(), bool(r.style & style_minimise_box),
        bool(r.style & style_maximise_box), true, sizing,
        icon.c_str(), cursor_name(cls ? cls->cursor : cursor_shape::arrow));
    if (!r.owner) EM_ASM({ QVX.markMain($0); }, w.id);
    f.decorated = true;
    menu_bar_changed(w);
}

void web_backend::destroy_frame(window_handle w) {
    EM_ASM({ QVX.destroyFrame($0); }, w.id);
    if (const window_record* r = find_window(w)) {
        for (window_handle control : r->control_order)
            if (keyboard_focus() == control) keyboard_focus() = {};
    }
    forget_frame(w);
    restack();
    soon(activate_topmost_frame);
}

void web_backend::place_frame(window_handle w, const frame_place& place) {
    frame_state* f = frame_of(w);
    if (!f) {
        const window_record* r = find_window(w);
        if (r && r->kind == window_kind::control)
            EM_ASM({ QVX.placeControl($0, $1, $2, $3, $4, $5, $6); }, w.id, place.x, place.y,
                   place.width, place.height, place.move, place.resize);
        return;
    }
    const int width_before = f->width, height_before = f->height;
    if (f->maximised && place.move) f->maximised = false, f->decorated = true;
    if (place.move) f->x = place.x, f->y = place.y;
    if (place.resize) f->width = std::max(0, place.width), f->height = std::max(0, place.height);
    keep_normal(*f);
    show_place(w);
    after_resize(w, width_before, height_before);
}

void web_backend::show_frame(window_handle w, show_mode mode) {
    frame_state* f = frame_of(w);
    if (!f) return;
    const int width_before = f->width, height_before = f->height;
    const bool was_shown = f->shown && !f->minimised;
    switch (mode) {
    case show_mode::hide: f->shown = false; break;
    case show_mode::normal:
        back_to_normal(*f);
        f->shown = true;
        f->minimised = f->maximised = false;
        break;
    case show_mode::maximised:
        keep_normal(*f);
        f->shown = true;
        f->minimised = false;
        f->maximised = true;
        fill_page(w, *f);
        break;
    case show_mode::minimised:
        keep_normal(*f);
        f->shown = true;
        f->minimised = true;
        break;
    }
    show_place(w);
    EM_ASM({ QVX.showFrame($0, $1, $2); }, w.id, f->shown, f->minimised);
    // A window that comes into view takes the activation and the keyboard, as a desktop gives
    // them to a new window.
    const window_record* r = find_window(w);
    if (f->shown && !f->minimised && !was_shown && r && r->kind == window_kind::top_level) {
        activate_frame(w);
        if (frame_handle_of(keyboard_focus()) != w) focus(w, focus_move::program);
    }
    if (!f->shown && active_frame() == w) active_frame() = {};
    restack();
    after_resize(w, width_before, height_before);
    if (f->shown) show_client(w);
}

// The page fills again the frames that fill it, once its size changed.
void page_resized() {
    for (auto& [id, f] : frames()) {
        if (!f.maximised) continue;
        const window_handle w{id};
        const int width_before = f.width, height_before = f.height;
        fill_page(w, f);
        show_place(w);
        after_resize(w, width_before, height_before);
    }
}

// Topmost frames are the core's business: its stacking puts open dialogs above the others.
void web_backend::set_topmost(window_handle, bool) {
    restack();
}

namespace {

// The keyboard into the frame, where it was in it last (a dialog's field), else its client.
void give_keyboard(window_handle frame) {
    const window_handle had = keyboard_focus();
    if (frame_handle_of(had) == frame) return;
    if (find_window(had)) left_focus()[frame_handle_of(had).id] = had;
    window_handle to = left_focus()[frame.id];
    if (!find_window(to) || frame_handle_of(to) != frame) to = frame;
    keyboard_focus() = to;
    EM_ASM({ QVX.focus($0, 0, 0); }, to.id);
}

} // namespace

// A frame that the program activates takes the keyboard too, as the desktop gives it to an
// activated window, unless the keyboard is inside it already.
void web_backend::activate_frame(window_handle w) {
    const window_handle frame = frame_handle_of(w);
    frame_state* f = frame_of(frame);
    if (!f) return;
    if (active_frame() != frame) {
        active_frame() = frame;
        soon([frame] {
            if (find_window(frame)) core_frame_activated(frame);
        });
    }
    give_keyboard(frame);
    restack();
}

void web_backend::focus(window_handle w, focus_move how) {
    const window_record* r = find_window(w);
    if (!r) return;
    const window_handle frame = frame_handle_of(w);
    if (r->kind == window_kind::top_level) activate_frame(w);
    keyboard_focus() = w;
    const bool select_all = how != focus_move::program && r->kind == window_kind::control &&
                            r->control.kind == control_kind::input_field;
    const bool marked = how != focus_move::program && r->kind == window_kind::control;
    EM_ASM({ QVX.focus($0, $1, $2); }, w.id, select_all, marked);
    (void)frame;
}

void web_backend::start_frame_drag(window_handle w, bool size) {
    EM_ASM({ QVX.followPointer($0, $1); }, w.id, size);
}

void web_backend::frame_changed(window_handle w) {
    const window_record* r = find_window(w);
    if (!r) return;
    EM_ASM({ QVX.setCaption($0, UTF8ToString($1), $2); }, w.id, to_page(r->caption).c_str(),
           r->enabled);
}

void web_backend::menu_bar_changed(window_handle w) {
    window_record* r = find_window(w);
    frame_state* f = frame_of(w);
    const menu_record* m = r ? find_menu(r->menu_bar) : nullptr;
    if (!f) return;
    const int bar = m ? bar_height_of(*m) : 0;
    const std::string json = m ? menu_json(*m) : "[]";
    EM_ASM({ QVX.setMenuBar($0, UTF8ToString($1)); }, w.id, json.c_str());
    if (bar != f->bar_height) {
        f->bar_height = bar;
        show_place(w);
        core_client_resized(w);
    }
}

rect web_backend::frame_rect(window_handle w) {
    if (const frame_state* f = frame_of(w)) return {f->x, f->y, f->x + f->width, f->y + f->height};
    const window_record* r = find_window(w);
    if (!r || r->kind != window_kind::control) return {};
    const pixel_position origin = client_origin(r->dialog, false);
    const rect& at = r->control.place;
    return {origin.x + at.left, origin.y + at.top, origin.x + at.right, origin.y + at.bottom};
}

// A frame not yet shown has its border all the same: the page draws every frame's alike.
rect web_backend::frame_with_border(window_handle w, window_handle) {
    const frame_state* f = frame_of(frame_handle_of(w));
    if (!f) return {};
    if (!f->decorated) return {f->x, f->y, f->x + f->width, f->y + f->height};
    if (f->dialog)
        return {f->x - border_width, f->y - border_width - title_height, f->x + f->width + border_width,
                f->y + f->height + border_width};
    return {f->x, f->y, f->x + f->width + 2 * border_width,
            f->y + f->height + title_height + 2 * border_width};
}

pixel_position web_backend::client_origin(window_handle w, bool with_menu_bar) {
    const window_handle frame = frame_handle_of(w);
    const frame_state* f = frame_of(frame);
    if (!f) return {0, 0};
    const int edge = f->decorated && !f->dialog ? border_width : 0;
    int x = f->x + edge, y = f->y + edge + (f->decorated && !f->dialog ? title_height : 0);
    if (!with_menu_bar) y += f->bar_height;
    if (frame != w) {
        const window_record* r = find_window(w);
        x += r->control.place.left;
        y += r->control.place.top;
    }
    return {x, y};
}

pixel_position web_backend::client_size(window_handle w) {
    const frame_state* f = frame_of(w);
    if (!f) return {0, 0};
    return {f->width, std::max(0, f->height - f->bar_height)};
}

rect web_backend::screen_area(bool) {
    int size[2] = {0, 0};
    EM_ASM(
        {
            const s = QVX.screenSize();
            HEAP32[$0 >> 2] = s[0];
            HEAP32[($0 >> 2) + 1] = s[1];
        },
        size);
    return {0, 0, size[0], size[1]};
}

// The browser's pixels to a pixel of the page: 2 on a high-density screen or at a zoom of 200 %.
double web_backend::screen_scale() {
    return EM_ASM_DOUBLE({ return window.devicePixelRatio || 1; });
}

bool web_backend::is_shown(window_handle w) {
    const frame_state* f = frame_of(w);
    if (f) return f->shown;
    const window_record* r = find_window(w);
    return r && r->kind == window_kind::control && is_shown(r->dialog);
}

bool web_backend::is_minimised(window_handle w) {
    const frame_state* f = frame_of(w);
    return f && f->shown && f->minimised;
}

window_handle web_backend::focused() {
    return find_window(keyboard_focus()) ? keyboard_focus() : window_handle{};
}

window_handle web_backend::active() {
    return find_window(active_frame()) ? active_frame() : window_handle{};
}

void web_backend::open_system_menu(window_handle w, menu_place place) {
    window_record* r = find_window(w);
    const menu_record* m = r ? find_menu(r->system_menu) : nullptr;
    if (!m) return;
    pixel_position at = client_origin(w, false);
    if (place == menu_place::pointer) {
        int pointer[2] = {0, 0};
        EM_ASM(
            {
                const p = QVX.pointer();
                HEAP32[$0 >> 2] = p[0];
                HEAP32[($0 >> 2) + 1] = p[1];
            },
            pointer);
        const rect outside = frame_with_border(w, {});
        if (pointer[0] >= outside.left && pointer[0] < outside.right &&
            pointer[1] >= outside.top && pointer[1] < outside.bottom)
            at = {pointer[0], pointer[1]};
        else
            at = {outside.left, outside.top};
    }
    const std::string json = menu_json(*m);
    EM_ASM({ QVX.openSystemMenu($0, $1, $2, UTF8ToString($3)); }, w.id, at.x, at.y, json.c_str());
}

void web_backend::set_cursor(cursor_shape shape) {
    EM_ASM({ QVX.waitCursor($0); }, shape == cursor_shape::hourglass);
}

// With no frame active (the one that was went away), the page gives the activation to the
// frame on top, as a desktop does.
void activate_topmost_frame() {
    if (find_window(active_frame()) && frame_of(active_frame())) return;
    const std::vector<window_handle>& order = stacking();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const frame_state* f = frame_of(*it);
        const window_record* r = find_window(*it);
        if (f && f->shown && !f->minimised && r && !r->ended) {
            backend().activate_frame(*it);
            if (!find_window(keyboard_focus())) backend().focus(*it, focus_move::program);
            return;
        }
    }
}

// The stacking as the page shows it: the core's order from the bottom up, message boxes above
// it. While a modal loop runs, the frames it blocks take no clicks or keys: all but the
// innermost modal, the help viewer, and the windows that a dialog owns (the area window beside
// the integration dialog), which its modality leaves free, as the desktop does.
void restack() {
    window_handle modal;
    for (window_handle w : stacking()) {
        const window_record* r = find_window(w);
        if (r && r->kind == window_kind::dialog && r->running && !r->ended) modal = w;
    }
    bool box_open = false;
    for (const message_box_record* box : message_boxes()) box_open = box_open || !box->ended;
    int z = 10;
    for (window_handle w : stacking()) {
        const window_record* r = find_window(w);
        if (!r || !frame_of(w)) continue;
        const window_record* owner = find_window(r->owner);
        const bool free = r->kind == window_kind::viewer ||
                          (owner && owner->kind == window_kind::dialog && owner->running);
        const bool blocked = (box_open || modal) && w != modal && !free;
        z += 2;
        EM_ASM({ QVX.setZ($0, $1, $2, $3); }, w.id, z, w == active_frame(), blocked || box_open);
        frame_of(w)->blocked = blocked || box_open;
    }
    int box_z = 700000;
    for (const message_box_record* box : message_boxes())
        if (!box->ended) EM_ASM({ QVX.setZ($0, $1, 1, 0); }, box->handle.id, ++box_z);
}

} // namespace platform_web
