// The back end's half of the test driver (platform/testing.h): what only the windowing system
// can do or tell, such as sending it native keys and mouse events, or reading its clipboard.
// Everything else the driver asks of the core. A back end that runs the tests implements this
// and defines test_driver(); the program never links it.
#pragma once

#include "platform/handles.h"
#include "platform/testing.h"

#include <functional>
#include <string>

namespace platform_core {

// Where typed keys go: the control with the focus in a dialog (else the dialog); a window's
// client; the widget with the focus in a window (else its client); or, one key at a time, where
// the keyboard sends each (an open pop-up menu first).
enum class key_target { dialog_focus, client, window_focus, routed };

enum class mouse_action { move, left_down, left_up, right_click };

class backend_test_driver {
public:
    virtual ~backend_test_driver() = default;
    // Lets the windowing system deliver what is queued and due.
    virtual void process_events() = 0;
    // Runs the loop for ms milliseconds, or until done says so.
    virtual void run_for(int ms, const std::function<bool()>& done) = 0;
    // Runs what once the running loop comes back to its events.
    virtual void soon(std::function<void()> what) = 0;
    // Makes a frame the active window, as a user working in it would.
    virtual void make_active(window_handle frame) = 0;
    virtual void type_keys(window_handle window, const char* keys, key_target target) = 0;
    virtual void mouse(window_handle window, mouse_action action, int x, int y) = 0;
    virtual void wheel(window_handle window, int x, int y, int notches) = 0;
    virtual void click_close_box(window_handle window) = 0;
    // Holds the mouse button down on a control, or lets it go, without a click.
    virtual void hold_down(window_handle control, bool down) = 0;
    // Puts the pointer over the window's client at (x, y).
    virtual void put_pointer(window_handle window, int x, int y) = 0;
    // Sizes a top-level window's frame so that its client is width x height.
    virtual void resize_client(window_handle window, int width, int height) = 0;

    // Menus as shown: the open pop-up menu and its items, a frame's menu bar.
    virtual bool choose_in_open_menu(int command) = 0;
    virtual bool system_menu_open(bool close) = 0;
    virtual pixel_position open_menu_position() = 0;
    virtual bool choose_menu_bar_item(window_handle window, int command) = 0;
    virtual bool menu_bar_tip(window_handle window, int command, std::string& tip) = 0;
    virtual menu_bar_choice chosen_in_menu_bar(window_handle window) = 0;
    virtual shown_menu_bar menu_bar_of(window_handle window) = 0;
    virtual int native_menu_items(window_handle window) = 0;

    // What is shown: a dialog's pixel as on the screen, a window's icon, the desktop's hints,
    // the help viewer's text, a text table.
    virtual colour shown_pixel(window_handle window, int x, int y) = 0;
    virtual std::uint32_t icon_pixel(window_handle window, int size, int x, int y) = 0;
    virtual frame_hints frame_hints_of(window_handle window) = 0;
    virtual std::string help_viewer_text() = 0;
    virtual shown_text_table text_table_of(window_handle window) = 0;
    virtual field_selection selection_of(window_handle field) = 0;

    // The system clipboard, and picture files as the windowing system reads them.
    virtual clipboard_picture clipboard_image() = 0;
    virtual std::string clipboard_text() = 0;
    virtual clipboard_picture read_picture_file(const char* path) = 0;
    virtual svg_drawing read_svg_file(const char* path) = 0;
};

backend_test_driver& test_driver();

// Puts the observer that fails every modal opened while no ui_script runs in force, and has
// the texts of paints recorded: what a test program's main does first.
void start_test_driver();

} // namespace platform_core
