// Message boxes: the core keeps each open box (owner, caption, text, icon) while the back end
// runs it modally; its OK ends it.
#include "platform/message_box.h"

#include "platform/backend.h"
#include "platform/core/observer.h"
#include "platform/core/records.h"

#include <algorithm>

using namespace platform_core;

int message_box(window_handle owner, const char* text, const char* caption, unsigned style) {
    ensure_started();
    message_box_record box;
    box.handle = window_handle{next_id()};
    box.owner = modal_owner(owner);
    box.caption = caption ? caption : "";
    box.text = text ? text : "";
    box.style = style;
    message_boxes().push_back(&box);
    {
        modal_scope modal;
        backend().run_message_box(box);
    }
    std::erase(message_boxes(), &box);
    return answer_ok;
}

namespace platform_core {

modal_observer*& observer() {
    static modal_observer* current = nullptr;
    return current;
}

void end_message_box(window_handle handle) {
    for (message_box_record* box : message_boxes()) {
        if (box->handle != handle || box->ended) continue;
        box->ended = true;
        backend().end_modal(handle);
        return;
    }
}

} // namespace platform_core
