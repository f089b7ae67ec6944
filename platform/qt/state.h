// The layer's own records behind the handles (windows, classes, drawing objects and menus),
// and the calls on them that the layer's files share.
//
// Every handle names an entry of one of these tables; an entry is erased when its object is
// destroyed, so a stale handle finds nothing and every call ignores it.
#pragma once

#include "platform/draw.h"
#include "platform/handles.h"
#include "platform/messages.h"
#include "platform/window.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QIcon;
class QPainter;
class QTimer;

namespace platform_qt {

struct class_record {
    std::string name;
    window_procedure procedure = nullptr;
    icon_handle icon;
    cursor_shape cursor = cursor_shape::arrow;
    colour background = rgb(255, 255, 255);
    int menu = 0;
};

enum class window_kind { top_level, dialog, control, viewer };

class frame_widget;
class dialog_box;

struct window_record {
    window_kind kind = window_kind::top_level;
    window_procedure procedure = nullptr;
    QPointer<QWidget> widget; // the frame, the dialog or the control
    window_handle owner;
    unsigned style = 0;
    bool destroying = false;
    bool created = false;         // msg_create has returned
    bool show_with_owner = false; // shown while its owner was hidden: shows when the owner does
    // Top-level windows
    std::string class_name;
    QImage image; // the client area
    bool paint_pending = false;
    bool erase_pending = false;
    bool in_paint = false;
    menu_handle menu_bar;
    menu_handle system_menu;
    // While a paint is being saved as a vector drawing, the painter that records it.
    QPainter* vector_painter = nullptr;
    // The texts the last paint wrote, in order, for the test driver to read.
    std::vector<std::string> painted_texts;
    std::map<int, QTimer*> timers;
    // Dialogs: the picture drawn over the controls through a context
    QImage overlay;
    int template_id = 0;
    bool ended = false;
    bool running = false;
    int result = 0;
    std::map<int, window_handle> controls;
    // Controls: the dialog that holds them
    window_handle dialog;
};

struct pen_record {
    int width = 1;
    colour c = 0;
};

struct bitmap_record {
    QImage image;
};

enum class context_target { window, memory };

struct context_record {
    context_target target = context_target::window;
    window_handle window;
    bitmap_handle bitmap;     // selected bitmap of a memory context
    bitmap_handle own_bitmap; // the memory context's first 1 x 1 bitmap
    pen_handle pen;           // handle returned by the next select_pen
    pen_record pen_value;     // what the selected pen draws with
    QPoint position;
    bool in_paint = false;
    font_handle font;             // none for the default font
    colour text_colour = rgb(0, 0, 0);
    bool text_opaque = true;      // text cells filled white first
};

struct font_record {
    int pixel_height = 12;
    bool bold = false;
};

struct menu_item {
    enum kind_t { command_item, separator, popup } kind = command_item;
    int command = 0;
    std::string text;
    bool checked = false;
    bool enabled = true; // a greyed item shows but cannot be chosen
    bool right_aligned = false;
    std::string tip; // shown while the mouse rests on the item in a bar
    QImage picture;
    menu_handle submenu;
};

struct menu_record {
    std::vector<menu_item> items;
    window_handle window; // the window whose bar or system menu this is
    bool is_system = false;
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
std::unordered_map<std::uint32_t, font_record>& fonts();

window_record* find_window(window_handle w);
context_record* find_context(context_handle c);
menu_record* find_menu(menu_handle m);
bitmap_record* find_bitmap(bitmap_handle b);
const class_record* class_of(const window_record& r);

// The handle of the record whose widget is w or contains it, none for other widgets.
window_handle handle_of_widget(const QWidget* w);
// The top-level widget of a window, dialog or control (for owners of new windows).
QWidget* top_widget(window_handle w);

// The window that captured the mouse (set_capture), none when none has.
window_handle& mouse_capture();

// The window a modal dialog or message box is owned by when owner is asked for: none for a
// window that is gone, and the help viewer's own owner for the viewer, which no dialog blocks.
window_handle modal_owner(window_handle owner);

// Number of modal loops (dialogs and message boxes) running now.
int& modal_depth();
// Counts a modal loop for as long as it lives.
class modal_scope {
public:
    modal_scope();
    ~modal_scope();
    modal_scope(const modal_scope&) = delete;
    modal_scope& operator=(const modal_scope&) = delete;
};
// Keeps the help viewer in the dialogs' layer while one is open (help.cpp).
void help_follows_modals();

// The client's image, drawn into by contexts and shown by the frame.
QImage* client_image(window_handle w);
// Shows what was drawn into a window's client outside a paint.
void show_drawing(window_handle w);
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
// Rebuilds the Qt menu bar of a window from its menu record.
void rebuild_menu_bar(window_handle w);
// Opens a window's system menu with its top-left corner at the screen point.
void open_system_menu_at(window_handle window, const QPoint& at);
// Delivers a message through the event queue (menu choices arrive this way).
void queue_message(window_handle w, std::uint32_t message, std::uint16_t word, std::int32_t lp);
// Sends the application's activation change to every window and dialog.
void broadcast_activation(bool active);
// Connects the layer to the application once: style, numeric conventions, activation changes.
void ensure_started();
// The widget's cursor for a cursor shape.
Qt::CursorShape qt_cursor(cursor_shape shape);
// The QColor of a colour.
inline QColor qt_colour(colour c) {
    return QColor(red_of(c), green_of(c), blue_of(c));
}
// The default font of drawing contexts and dialogs.
QFont default_font();
// A registered bitmap resource, null when unknown.
const QImage* resource_bitmap(int id);
// The window icon of a loaded icon, empty for none.
QIcon icon_of(icon_handle icon);

} // namespace platform_qt
