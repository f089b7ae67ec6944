// The layer's own records behind the handles (window classes, windows, dialogs and their
// controls, drawing objects, menus), and the calls on them that the core's files share.
//
// Every handle names an entry of one of these tables; an entry is erased when its object is
// destroyed, so a stale handle finds nothing and every call ignores it.
#pragma once

#include "platform/core/paint_recording.h"
#include "platform/core/pixels.h"
#include "platform/dialog.h"
#include "platform/handles.h"
#include "platform/messages.h"
#include "platform/window.h"

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform_core {

struct class_record {
    std::string name;
    window_procedure procedure = nullptr;
    icon_handle icon;
    cursor_shape cursor = cursor_shape::arrow;
    colour background = rgb(255, 255, 255);
    int menu = 0;
};

enum class window_kind { top_level, dialog, control, viewer };

// What a control of a dialog holds: its template entry's kind, id and place in pixels, and the
// state the user and the program change.
struct control_state {
    control_kind kind = control_kind::static_text;
    int id = -1;
    rect place;    // in the dialog, in pixels
    int group = 0; // the radio group it belongs to (radio buttons)
    unsigned style = 0;
    bool checked = false;
    std::size_t limit = SIZE_MAX; // longest text a field takes from the user
};

// A window's text table: its cells as tab-separated rows, the first the header, and its note.
struct text_table_record {
    std::string cells;
    std::string note;
    int band = 0; // the height of the band kept free at its foot
};

struct window_record {
    window_kind kind = window_kind::top_level;
    window_procedure procedure = nullptr;
    window_handle owner;
    unsigned style = 0;
    std::string caption; // a control's text
    bool enabled = true;
    bool topmost = false;
    bool destroying = false;
    bool created = false;         // msg_create has returned
    bool show_with_owner = false; // shown while its owner was hidden: shows when the owner does
    // Top-level windows
    std::string class_name;
    pixel_buffer image; // the client area
    bool paint_pending = false;
    bool erase_pending = false;
    bool in_paint = false;
    menu_handle menu_bar;
    menu_handle system_menu;
    // While a paint is being saved as a vector drawing, its recording.
    paint_recording* recording = nullptr;
    // The texts the last paint wrote, in order, while texts are recorded for a test.
    std::vector<std::string> painted_texts;
    std::map<int, std::uint32_t> timers; // the program's timer id -> the back end's timer key
    bool has_table = false;              // the client shows a text table
    text_table_record table;
    // Dialogs: the picture drawn over the controls through a context
    pixel_buffer overlay;
    const dialog_template* layout = nullptr; // the template it was built from
    int template_id = 0;
    bool ended = false;
    bool running = false;
    int result = 0;
    std::map<int, window_handle> controls;
    std::vector<window_handle> control_order; // every control, in the template's order
    window_handle default_button;
    // Controls: the dialog that holds them
    window_handle dialog;
    control_state control;
};

struct pen_record {
    int width = 1;
    colour c = 0;
};

struct bitmap_record {
    pixel_buffer image;
};

enum class context_target { window, memory };

struct context_record {
    context_target target = context_target::window;
    window_handle window;
    bitmap_handle bitmap;     // selected bitmap of a memory context
    bitmap_handle own_bitmap; // the memory context's first 1 x 1 bitmap
    pen_handle pen;           // handle returned by the next select_pen
    pen_record pen_value;     // what the selected pen draws with
    pixel_position position{0, 0};
    bool in_paint = false;
    font_handle font; // none for the default font
    colour text_colour = rgb(0, 0, 0);
    bool text_opaque = true; // text cells filled white first
};

struct menu_item {
    enum kind_t { command_item, separator, popup } kind = command_item;
    int command = 0;
    std::string text;
    bool checked = false;
    bool enabled = true; // a greyed item shows but cannot be chosen
    bool right_aligned = false;
    std::string tip; // shown while the mouse rests on the item in a bar
    pixel_buffer picture;
    menu_handle submenu;
};

struct menu_record {
    std::vector<menu_item> items;
    window_handle window; // the window whose bar or system menu this is
    bool is_system = false;
};

// An open message box; its handle names no window.
struct message_box_record {
    window_handle handle;
    window_handle owner;
    std::string caption;
    std::string text;
    unsigned style = 0;
    bool ended = false;
};

// A fresh handle number, never used before.
std::uint32_t next_id();

std::unordered_map<std::uint32_t, window_record>& windows();
std::unordered_map<std::string, class_record>& classes();
std::unordered_map<std::uint32_t, pen_record>& pens();
std::unordered_map<std::uint32_t, colour>& brushes();
std::unordered_map<std::uint32_t, bitmap_record>& bitmaps();
std::unordered_map<std::uint32_t, context_record>& contexts();
std::unordered_map<std::uint32_t, menu_record>& menus();
std::unordered_map<std::uint32_t, text_font>& fonts();
// The message boxes open now, the newest last.
std::vector<message_box_record*>& message_boxes();

window_record* find_window(window_handle w);
context_record* find_context(context_handle c);
menu_record* find_menu(menu_handle m);
bitmap_record* find_bitmap(bitmap_handle b);
const class_record* class_of(const window_record& r);
// A window record that is a frame: a top-level window, a dialog or the help viewer.
bool is_frame(const window_record& r);

// The window that captured the mouse (set_capture), none when none has.
window_handle& mouse_capture();

// The window a modal dialog or message box is owned by when owner is asked for: none for a
// window that is gone, and the help viewer's own owner for the viewer, which no dialog blocks.
window_handle modal_owner(window_handle owner);
// Number of modal loops (dialogs and message boxes) running now.
int& modal_depth();
// Counts a modal loop for as long as it lives; the help viewer stays in the dialogs' layer
// while one runs.
class modal_scope {
public:
    modal_scope();
    ~modal_scope();
    modal_scope(const modal_scope&) = delete;
    modal_scope& operator=(const modal_scope&) = delete;
};

// Stops every timer of the window now, so that no tick reaches a window whose msg_destroy runs
// a loop of its own, or that is already gone.
void stop_timers(window_record& r);
// Starts the back end once.
void ensure_started();
// The client's pixels of a window: a top-level window's client, a dialog's overlay.
pixel_buffer* client_image(window_handle w);
// Makes the client image follow the frame's size; sends msg_size and repaints on a change.
void sync_client_size(window_handle w);
// Delivers the pending paint of a window now.
void deliver_paint(window_handle w);
// The menu bar of a window from a menu resource, none when the resource is unknown.
menu_handle build_menu_bar(int resource_id, window_handle window);
// A window's system menu with the standard items.
menu_handle build_system_menu(window_handle window);
// Deletes a menu record and its pop-ups.
void delete_menu(menu_handle menu);
// Sends the application's activation change to every window and dialog.
void broadcast_activation(bool active);
// The text a control holds when given text: a multi-line field keeps its lines apart by "\n"
// alone.
std::string field_text(control_kind kind, const char* text);
// Sends the cancel command (2) to a dialog's procedure, while it is open.
void send_cancel(window_handle dialog);
// Presses a control as a click does: a check box changes its mark, a radio button ticks and
// clears its group's others, and the dialog receives the command. False for a disabled control.
bool press_control(window_handle control);
// The help viewer keeps in the dialogs' layer while a modal loop runs.
void help_follows_modals();
// A registered bitmap resource, null when unknown; an icon's picture, null for none. serial,
// when asked for, tells one registration of the id from another.
const pixel_buffer* resource_bitmap(int id, std::uint64_t* serial = nullptr);
const pixel_buffer* icon_picture(icon_handle icon, std::uint64_t* serial = nullptr);
// Whether the texts of paints are recorded (for the test driver; off in the program).
bool& recording_painted_texts();

// The stacking of frames as the layer asks for it: owned frames above their owners, topmost
// frames (open dialogs) above the others. raise puts a frame on top of its layer, its owned
// frames above it; the order runs from the bottom up.
void stack_raise(window_handle w);
void stack_remove(window_handle w);
const std::vector<window_handle>& stacking();

} // namespace platform_core
