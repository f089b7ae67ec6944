// The test driver: runs the program's real windows and dialogs (on Qt's offscreen platform with
// the Qt back end) and plays the user. What it reads and does goes through the layer's core
// wherever the core knows it (texts, checks, pixels, painted texts, pressing and typing), so
// that tests written against it run on every back end.
//
// A script lists, in the order in which they open, the modal dialogs and message boxes a test
// expects, each dialog with what the user does in it:
//
//     ui_script script;
//     script.dialog(311).type(605, "3").press(1);
//     script.dialog(310).type(601, "0").type(602, "1").press(1);
//     script.message_box("Error!", "You can't have two points with the same x coordinate!");
//     send_command(main_window, 511);
//
// Each dialog's actions run once it is shown; a nested dialog or message box takes the next
// step of the script while its opener's action is still under way. A dialog still open after
// its last action, a modal that the script does not expect and a step that never opens each
// fail the test, naming the step and the line that wrote it; the dialog is then closed, so
// nothing ever waits for a person. While a script lives, started programs and help requests
// are recorded instead of carried out.
#pragma once

#include "platform/handles.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
// The line of a test that wrote a step, for the failure's message.
using code_location = std::source_location;
#else
// The same for a compiler whose standard library offers no std::source_location (clang before
// 15 with libstdc++): the compiler's own builtins give the file and the line of the call (for
// a chain of calls, the line where the chain starts).
struct code_location {
    static constexpr code_location current(const char* file = __builtin_FILE(),
                                           std::uint_least32_t line = __builtin_LINE()) noexcept {
        return {file, line};
    }
    constexpr const char* file_name() const noexcept { return file; }
    constexpr std::uint_least32_t line() const noexcept { return line_number; }

    const char* file = "";
    std::uint_least32_t line_number = 0;
};
#endif

struct recorded_message_box {
    window_handle owner;
    std::string caption;
    std::string text;
    unsigned style = 0; // message_box_style bits
};

struct recorded_program {
    std::string program;
    std::vector<std::string> arguments;
};

struct recorded_help {
    window_handle owner;
    std::string book;
    int request = 0;
    unsigned context = 0;
};

// What the user does in one dialog, in order.
class dialog_step {
public:
    using where = code_location;
    // Replaces the text of an input field by typing text into it; an empty text clears it.
    dialog_step& type(int id, const char* text, where at = where::current());
    // Clicks a button, check box or radio button.
    dialog_step& press(int id, where at = where::current());
    // Clicks a check box or radio button until it shows this state.
    dialog_step& tick(int id, bool checked = true, where at = where::current());
    // Types keys on the focused control, as "Escape", "Return", "Tab", "Alt+Space".
    dialog_step& keys(const char* keys, where at = where::current());
    // Clicks the dialog's close box.
    dialog_step& close_box(where at = where::current());
    // Chooses an item of the dialog's system menu.
    dialog_step& system_menu(int command, where at = where::current());
    // Checks a control's text, check state or enabled state.
    dialog_step& expect_text(int id, const char* text, where at = where::current());
    dialog_step& expect_checked(int id, bool checked, where at = where::current());
    dialog_step& expect_enabled(int id, bool enabled, where at = where::current());
    // Lets the dialog's loop run for ms milliseconds (its timers tick), or until it closes.
    dialog_step& wait(int ms, where at = where::current());
    // Checks that the dialog is (still) open, or anything else about it.
    dialog_step& expect_open(where at = where::current());
    dialog_step& then(std::function<void(window_handle dialog)> check, where at = where::current());

    struct action {
        std::function<void(window_handle)> run;
        std::string what;
        where at;
    };
    int template_id = 0;
    where opened_at;
    std::vector<action> actions;
};

class ui_script {
public:
    ui_script();
    // Fails the test for every step that never opened.
    ~ui_script();
    ui_script(const ui_script&) = delete;
    ui_script& operator=(const ui_script&) = delete;

    // Expects dialog template_id to open next.
    dialog_step& dialog(int template_id, code_location at = code_location::current());
    // Expects a message box next (an empty text accepts any) and answers it with OK.
    void message_box(const char* caption, const char* text,
                     code_location at = code_location::current());
    // Expects the desktop's save-file dialog with this title next and chooses answer in it
    // (an empty answer cancels it).
    void save_file_dialog(const char* title, const char* answer,
                          code_location at = code_location::current());
    // The same for the desktop's open-file dialog.
    void open_file_dialog(const char* title, const char* answer,
                          code_location at = code_location::current());
    // Lets program starts and help requests happen for real instead of recording them.
    void carry_out_programs_and_help(bool really = true);
    // True when every step has been taken.
    bool finished() const;

    const std::vector<recorded_message_box>& message_boxes() const;
    const std::vector<recorded_program>& started_programs() const;
    const std::vector<recorded_help>& help_requests() const;

    struct state;

private:
    std::unique_ptr<state> state_;
};

// What the user does to windows outside dialogs. Each call returns once the window has
// handled it, with any dialogs it opened run by the script in force.
void send_command(window_handle window, int command);
// Chooses a command of the window's menu bar (or picture item) through its real action.
void choose_menu_item(window_handle window, int command);
// The tip that the window's menu bar shows while the mouse rests on the item of command; empty
// when it shows none.
std::string menu_bar_tip(window_handle window, int command);
// Opens the system menu with a right click in the client and chooses the item of command.
void choose_system_menu_item(window_handle window, int command);
// Types keys on a window, as "Ctrl+T", "F1", "Return", "Alt+Space".
void press_keys(window_handle window, const char* keys);
void mouse_move(window_handle window, int x, int y);
void mouse_down(window_handle window, int x, int y);
void mouse_up(window_handle window, int x, int y);
void click(window_handle window, int x, int y);
// Turns the mouse wheel over the client at (x, y): notches away from the user, or towards
// the user when negative.
void turn_wheel(window_handle window, int x, int y, int notches);
// The texts that the window's last paint wrote, in order (after any pending paint).
std::vector<std::string> painted_texts(window_handle window);
// An input field's selection: its first character, its length (0 for a caret alone, at
// start), and whether the field has the keyboard focus.
struct field_selection {
    int start = 0;
    int length = 0;
    bool focused = false;
};
field_selection selection_of(window_handle dialog, int id);
// Clicks the window's close box.
void click_close_box(window_handle window);
// Resizes the window so that its client is width x height, and lets it repaint.
void resize_client(window_handle window, int width, int height);
// The colour of a client pixel after any pending paint; dialogs are read as shown on screen.
colour client_pixel(window_handle window, int x, int y);
// The image on the system clipboard, empty (0 x 0) when it holds none.
struct clipboard_picture {
    int width = 0;
    int height = 0;
    std::vector<colour> pixels; // row by row
    colour at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + x]; }
};
clipboard_picture clipboard_image();
// The plain text on the system clipboard, empty when it holds none.
std::string clipboard_text();
// What a window's text table shows: its header and cells as tab-separated rows, and the note
// below it; both empty when the window has no table.
struct shown_text_table {
    std::string cells;
    std::string note;
    bool has_focus = false; // the table has the keyboard focus
    // Each column as shown: its right edge in the table's viewport (as scrolled now), its width,
    // and the width that its header and widest cell need.
    struct column {
        int right = 0;
        int width = 0;
        int content = 0;
    };
    std::vector<column> columns;
    int viewport_width = 0;
    std::vector<std::string> cut;             // the cells that their column shows cut short
    std::vector<std::string> cut_without_tip; // those of them whose tip is not their whole text
};
shown_text_table text_table_of(window_handle window);
// Types keys on the widget that has the keyboard focus in the window (its table, say).
void press_keys_on_focus(window_handle window, const char* keys);
// Types keys one by one where the keyboard sends each: to the open pop-up menu, else to the
// widget that has the focus in the window (its menu bar, say), else to its client.
void press_keys_as_routed(window_handle window, const char* keys);
// The item that the window's menu bar has chosen: its text, or a picture item's tip; whether
// its menu is open, and whether the bar has the keyboard. An empty item when none is chosen.
struct menu_bar_choice {
    std::string item;
    bool menu_open = false;
    bool has_keyboard = false;
};
menu_bar_choice chosen_in_menu_bar(window_handle window);

// The picture in an image file (PNG and the other formats the layer reads), empty when it
// cannot be read.
clipboard_picture read_picture_file(const char* path);
// What an SVG file holds, as far as the tests look: whether it is well-formed and renders, its
// view box, its one-pixel squares with their fill colours (inherited from their groups), its
// lines and paths with their stroke colours (inherited the same way) and its texts.
struct svg_square {
    int x = 0;
    int y = 0;
    colour fill = 0;
};
// A straight line of the drawing from its first point to its last, with its stroke colour.
struct svg_line {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    colour stroke = 0;
};
// A path of the drawing: the points of its moves and lines in order, its stroke colour and
// width.
struct svg_path {
    std::vector<std::pair<double, double>> points;
    colour stroke = 0;
    double width = 1;
};
struct svg_drawing {
    bool valid = false;
    int width = 0;
    int height = 0;
    std::vector<svg_square> squares;
    std::vector<svg_path> paths;
    int lines = 0;
    std::vector<svg_line> line_list; // the lines, in the order drawn
    std::vector<std::string> texts;
};
svg_drawing read_svg_file(const char* path);
// Sends the application's activation change to every window.
void send_activation_change(bool active);
// Drops the file at path on the window, as the user drops one on the browser's page.
void drop_file(window_handle window, const char* path);
// Delivers queued messages, paints and timer ticks that are due.
void process_events();
// The window whose caption is caption, none when there is no such window.
window_handle find_window_by_caption(const char* caption);
// The window's frame on the screen: its outside rectangle with the desktop's border and title
// bar around it.
rect window_frame_rect(window_handle window);
// True while the window's system menu pop-up is open; closes it when close is set.
bool system_menu_open(bool close = false);

// Runs what once the running loop comes back to its events (inside a loop a test starts).
void soon(std::function<void()> what);
// Lets the loop handle events for ms milliseconds.
void run_events_for(int ms);
// The frames in the order the layer stacks them, from the bottom up: owned frames above their
// owners, open dialogs above the others.
std::vector<window_handle> window_stacking();
// What the desktop is told about a window's frame: a window of the desktop's dialog type, and
// kept in front of another window of the program.
struct frame_hints {
    bool dialog_type = false;
    bool kept_in_front = false;
};
frame_hints frame_hints_of(window_handle window);
// A pixel of the window's icon at size x size pixels, as 0xAARRGGBB.
std::uint32_t window_icon_pixel(window_handle window, int size, int x, int y);
// Holds the mouse button down on a control (its pressed look), or lets go, without a click.
void hold_down(window_handle control, bool down);
// Puts the mouse pointer over the window's client at (x, y).
void put_pointer(window_handle window, int x, int y);
// The screen position of the window's client's top-left corner.
pixel_position client_origin_on_screen(window_handle window);
// Where the open pop-up menu's top-left corner is on the screen.
pixel_position open_menu_position();
// The window's menu bar as shown: the items of its left part and of its right-aligned part (a
// picture item's text is empty), where the right part starts and where the left part's last
// item ends.
struct shown_menu_bar {
    std::vector<std::string> left;
    std::vector<std::string> right;
    int right_part_left = 0;
    int left_part_end = 0;
};
shown_menu_bar menu_bar_of(window_handle window);
// How many native menu items the window's frame holds for its menus, once those let go of are
// gone: a menu shown again must leave none of the old ones behind.
int native_menu_items(window_handle window);
// The text that the help viewer shows, empty while it is closed.
std::string help_viewer_text();

// The main of a test program: sets up the offscreen platform and runs every test.
int run_offscreen_tests(int argc, char** argv);
