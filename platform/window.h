// Window classes and top-level windows: creation, placement, showing, focus and destruction,
// and the client area's invalidation.
//
// Positions and sizes are screen pixels. A window's size is its outside size without the
// desktop's title bar and border, which the window system adds around it; the client area is
// that size less the menu bar. An owned window stays above its owner and is destroyed with it.
#pragma once

#include "platform/handles.h"
#include "platform/messages.h"

#include <cstddef>

// Cursor shapes a class or set_cursor can name.
enum class cursor_shape { arrow, cross, hourglass };

// A window class: what all windows of one kind share.
struct window_class {
    const char* name = nullptr;           // class name, matched exactly
    window_procedure procedure = nullptr; // receives every message of its windows
    icon_handle icon{};                   // from load_icon; none for the desktop's default
    cursor_handle cursor{};               // from load_cursor; none for the arrow
    brush_handle background{};            // erases the client; none for white
    int menu = 0;                         // menu resource of the menu bar, 0 for none
};

// Style bits of create_window.
enum window_style : unsigned {
    style_caption = 1u << 0,     // title bar with the caption
    style_system_menu = 1u << 1, // system menu (Alt+Space, right click) and close box
    style_sizing_border = 1u << 2,
    style_minimise_box = 1u << 3,
    style_maximise_box = 1u << 4,
    style_visible = 1u << 5, // shown at creation
    style_overlapped = style_caption | style_system_menu | style_sizing_border |
                       style_minimise_box | style_maximise_box,
};

// How show_window shows a window.
enum class show_mode { hide, normal, maximised, minimised };

// Placement of set_window_pos.
enum class z_order { keep, topmost, not_topmost };
enum window_pos_flags : unsigned { pos_keep_size = 1u, pos_keep_position = 2u };

// Registers a class; false when the name is taken or the procedure missing.
bool register_class(const window_class& cls);
// True when a class of this name is registered.
bool class_registered(const char* name);
// Makes brush the background of the window's class, for all its windows from the next erase.
void set_class_background(window_handle window, brush_handle brush);

// Creates a top-level window of a class; msg_create runs inside this call. Returns none when
// the class is unknown or msg_create answered -1. A width below the narrowest a captioned
// window allows is widened to it.
window_handle create_window(const char* class_name, const char* caption, unsigned style, int x,
                            int y, int width, int height, window_handle owner,
                            instance_handle instance);
// Destroys a window, the windows it owns first; each receives msg_destroy.
void destroy_window(window_handle window);
// True while the window exists.
bool is_window(window_handle window);
// Shows, hides, maximises or minimises a window. An owned window shown while its owner is still
// hidden (one created visible during its owner's msg_create) shows when its owner shows, so
// that the desktop keeps it above its owner.
void show_window(window_handle window, show_mode mode);
// True while the window is shown on the screen (minimised counts as shown).
bool is_window_visible(window_handle window);
// Minimises a top-level window.
void minimise_window(window_handle window);
// True while a top-level window is minimised.
bool is_minimised(window_handle window);
// Moves and sizes a window and sets its topmost placement.
void set_window_pos(window_handle window, z_order order, int x, int y, int width, int height,
                    unsigned flags);
// Moves a shown window, its size kept, beside other so that their frames do not overlap and its
// frame lies wholly on the screen's free area: at the right of other if it fits there, else at
// its left, else below it, else above it, level with other's top or left edge as far as the
// area allows. Returns false and leaves the window where it is when no side fits.
bool place_beside(window_handle window, window_handle other);
// The window's outside rectangle in screen pixels.
rect window_rect(window_handle window);
// The same without the desktop's frame: where the window's own area (its menu bar and client)
// lies on the screen, with window_rect's size. Its corner lies beyond window_rect's by the
// frame's left and top widths once the desktop has framed the window, and on it before.
rect window_inner_rect(window_handle window);
// The client rectangle: (0, 0) to (width, height).
rect client_rect(window_handle window);
// The owner of a window (none for an unowned one).
window_handle window_owner(window_handle window);
// Copies the caption (or a control's text) into buffer, cut to fit; returns its length.
std::size_t get_window_text(window_handle window, char* buffer, std::size_t size);
// Sets the caption (or a control's text).
void set_window_text(window_handle window, const char* text);
// Enables or disables mouse and keyboard input to a window or control.
void enable_window(window_handle window, bool enable);
// True when the window or control takes input.
bool is_window_enabled(window_handle window);

// Gives the keyboard focus to a window or control; returns the window that had it.
window_handle set_focus(window_handle window);
// The window or control that has the keyboard focus, none when another program has it.
window_handle get_focus();
// Activates a top-level window; returns the one that was active.
window_handle set_active_window(window_handle window);
// The active top-level window of the program (a dialog while one is open).
window_handle get_active_window();

// Captures the mouse for a top-level window: until release_capture, every mouse message that
// reaches any of the program's windows goes to it instead, with the position in its client
// coordinates (outside the client it can be negative or lie past its size). Beyond the
// program's windows the pointer reaches it while a button pressed in one of them is held.
// Destroying the window releases the capture. Returns the window that had it.
window_handle set_capture(window_handle window);
// Ends the capture; mouse messages go to the window under the pointer again.
void release_capture();
// The window that has captured the mouse, none when no window has.
window_handle get_capture();

// Marks the whole client for repainting; erase fills it with the class background first.
void invalidate_window(window_handle window, bool erase);
// Delivers a pending paint now.
void update_window(window_handle window);

// Width and height of the screen in pixels.
int screen_width();
int screen_height();

// The class of a window, or an empty text.
const char* window_class_name(window_handle window);
