// The text pane: the back end shows it and keeps what the user types in it.
#include "platform/text_pane.h"

#include "platform/backend.h"
#include "platform/core/records.h"

using namespace platform_core;

bool show_text_pane(window_handle window, const std::string& text) {
    const window_record* r = find_window(window);
    if (!r || r->kind != window_kind::top_level) return false;
    backend().show_text_pane(window, text);
    return true;
}

std::string text_pane_text(window_handle window) {
    const window_record* r = find_window(window);
    if (!r || r->kind != window_kind::top_level) return {};
    return backend().text_pane_text(window);
}
