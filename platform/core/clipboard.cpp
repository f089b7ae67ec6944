// The clipboard: the core opens and closes it for a window and keeps what was placed on it;
// the back end puts that on the system's clipboard.
#include "platform/clipboard.h"

#include "platform/backend.h"
#include "platform/core/records.h"
#include "platform/draw.h"

#include <string>

using namespace platform_core;

namespace {

struct clipboard_state {
    bool open = false;
    window_handle owner;
    // What the program placed last: a picture or a text.
    pixel_buffer picture;
    std::string text;
};

clipboard_state& state() {
    static clipboard_state s;
    return s;
}

} // namespace

bool open_clipboard(window_handle owner) {
    if (state().open) return false;
    ensure_started();
    state().open = true;
    state().owner = owner;
    return true;
}

bool empty_clipboard() {
    if (!state().open) return false;
    state().picture = {};
    state().text.clear();
    backend().clear_clipboard();
    return true;
}

bool set_clipboard_bitmap(bitmap_handle bitmap) {
    bitmap_record* b = find_bitmap(bitmap);
    if (!state().open || !b || !backend().put_clipboard_image(b->image)) return false;
    state().picture = std::move(b->image);
    delete_bitmap(bitmap);
    return true;
}

bool set_clipboard_text(const char* text) {
    if (!state().open) return false;
    state().text = text ? text : "";
    backend().put_clipboard_text(state().text.c_str());
    return true;
}

bool get_clipboard_text(std::string& text) {
    ensure_started();
    return backend().clipboard_text(text);
}

void close_clipboard() {
    state().open = false;
    state().owner = {};
}
