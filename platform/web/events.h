// The events that the page (page.js) hands to the loops, one record each: a kind, a window's
// handle and six numbers whose meaning the kind gives, and a text.
//
// In step with: the event kinds of platform/web/page.js (const EV).
#pragma once

#include <cstdint>
#include <string>

namespace platform_web {

enum class event_kind : int {
    none = 0,
    key = 1,            // handle: the element with the keyboard; a: its frame; b: virtual key;
                        // c: character; d: modifiers; text: the key's name
    mouse = 2,          // handle: the frame; a: message; b: buttons; c, d: client; e, f: page
    wheel = 3,          // handle: the frame; a: notches; b, c: client position
    control_click = 4,  // handle: the control; a: checked as it shows now
    edit = 5,           // handle: the field; text: its text
    menu = 6,           // handle: the frame; a: 1 for its system menu; b: the command
    close_box = 7,      // handle: the frame
    activate = 8,       // handle: the frame the user clicked
    focus = 9,          // handle: the control or client that took the keyboard
    moved = 10,         // handle: the frame; a, b: its new place
    resized = 11,       // handle: the frame; a, b: its new inside size
    box_ok = 12,        // handle: the message box
    save_answer = 13,   // a: the filter chosen, -1 when cancelled; text: the name
    help = 14,          // handle: the viewer; a: 0 link, 1 contents, 2 back, 3 forward; text
    storage = 15,       // a: 1 when the files were kept; text: the browser's reason
    refused = 16,       // text: what the browser refused and why
    page_active = 17,   // a: 1 when the page has the focus
    alt_alone = 18,     // handle: the frame
    context_menu = 19,  // handle: the frame; a, b: the page position
    screen = 20,        // the page's size changed
    frame_button = 21,  // handle: the frame; a: 0 minimise, 1 maximise, 2 restore
    viewer_closed = 22, // handle: the help viewer
    file_dropped = 23,  // handle: the frame it was dropped on; text: where its copy lies
};

enum key_modifier : int { mod_shift = 1, mod_ctrl = 2, mod_alt = 4 };

struct page_event {
    event_kind kind = event_kind::none;
    std::uint32_t handle = 0;
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    std::string text;
};

// The next event the page has queued; kind none when there is none.
page_event take_event();

} // namespace platform_web
