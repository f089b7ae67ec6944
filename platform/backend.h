// What a back end of the windowing layer provides, and what it tells the layer.
//
// The layer's core (platform/core/) decides everything the program can see: windows and their
// owners, stacking and activation requests, messages and timers, menus, dialogs laid out from
// their templates, the controls' texts and checks, every client's pixels, the clipboard's
// contents, the help pages. A back end shows that on one windowing system (platform/qt/ on Qt 6
// today) and reports what the user does there. It answers, too, what only the windowing system
// knows: where the desktop put a frame, which one is active, which control has the keyboard.
//
// A back end implements platform_backend and defines backend(), which returns its one
// instance; it calls the core_ functions at the end of this header as things happen. It may
// read the core's records (platform/core/records.h) and call the layer's public functions.
// Windows are named by the handles of the core; a frame is a top-level window, a dialog or the
// help viewer.
#pragma once

#include "platform/handles.h"
#include "platform/programs.h"
#include "platform/window.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct help_book;
struct help_page;

namespace platform_core {
struct pixel_buffer;
struct paint_recording;
struct text_font;
struct message_box_record;
} // namespace platform_core

// Where place_frame puts a frame: a move, a new size, or both.
struct frame_place {
    int x = 0, y = 0, width = 0, height = 0;
    bool move = true;
    bool resize = true;
    bool fixed_size = false; // the user cannot size it
};

// Where open_system_menu opens a menu: under the pointer when it is over the window (else at
// its top left), or at the client's top-left corner.
enum class menu_place { pointer, client_corner };

// How focus moves the keyboard: as the program asks, as the Tab key would, or as Tab would and
// with the control's focus mark shown at once.
enum class focus_move { program, tab, tab_marked };

// What changed in a control's record: its text, its check mark, its enabled state.
enum control_change : unsigned { change_text = 1u, change_check = 2u, change_enabled = 4u };

// The size of a text run and the height of its line above the baseline.
struct text_size {
    int width = 0;
    int height = 0;
    int ascent = 0;
};

// What a window's text table needs, measured by the back end: each column's width for its
// header and widest cell, the room around the columns, that beside them, the note's widest
// line, and the narrowest a column is cut to.
struct text_table_measure {
    std::vector<int> columns;
    int around = 0;
    int beside = 0;
    int note = 0;
    int narrowest = 0;
};

class platform_backend {
public:
    virtual ~platform_backend() = default;

    // Once, before the first window: the windowing system's settings.
    virtual void start() = 0;

    // Frames. create_frame makes a top-level window from its record (style, owner, caption, its
    // class's icon and cursor, its menu bar); create_dialog makes a dialog and its controls from
    // the template of its record, hidden until run_modal; destroy_frame hides a frame and lets
    // it go (a dialog's controls with it).
    virtual void create_frame(window_handle window) = 0;
    virtual void create_dialog(window_handle dialog) = 0;
    virtual void destroy_frame(window_handle window) = 0;
    // Moves and sizes a frame (or a control) as place says; a frame's place is its border's top
    // left.
    virtual void place_frame(window_handle window, const frame_place& place) = 0;
    // Shows, hides, maximises, minimises or restores a frame.
    virtual void show_frame(window_handle window, show_mode mode) = 0;
    // Keeps a frame above all others (dialogs while open), or raises a window of the program.
    virtual void set_topmost(window_handle window, bool topmost) = 0;
    // Raises a frame and gives it the activation.
    virtual void activate_frame(window_handle window) = 0;
    // Gives the keyboard to a window's client or a control.
    virtual void focus(window_handle window, focus_move how) = 0;
    // Lets the user move (size false) or size the frame with the mouse.
    virtual void start_frame_drag(window_handle window, bool size) = 0;
    // The record's caption or enabled state changed: show it; the same for the model of a
    // top-level window's menu bar.
    virtual void frame_changed(window_handle window) = 0;
    virtual void menu_bar_changed(window_handle window) = 0;
    // A control's record changed as what says: show it.
    virtual void control_changed(window_handle control, unsigned what) = 0;
    // Selects count characters of a field's text from first (a caret alone at first for 0).
    virtual void select_text(window_handle field, std::size_t first, std::size_t count) = 0;

    // What the windowing system decides. frame_rect: the outside rectangle of a frame without
    // the desktop's border, or a control's on the screen. frame_with_border: with the border and
    // title bar; a frame that the desktop has not framed yet is reckoned with the border of
    // lender's frame, and room for a grip bar below (8 pixels, the most the core allows
    // for). client_origin: the screen position of the
    // client's top left (a dialog's), or with_menu_bar that of the frame's menu bar above it.
    // client_size: a top-level window's client, the frame less its menu bar.
    virtual rect frame_rect(window_handle window) = 0;
    virtual rect frame_with_border(window_handle window, window_handle lender) = 0;
    virtual pixel_position client_origin(window_handle window, bool with_menu_bar) = 0;
    virtual pixel_position client_size(window_handle window) = 0;
    // The screen, and the part of it that windows may take (without the desktop's panels).
    virtual rect screen_area(bool free_part) = 0;
    // How many of the screen's own pixels one of the layer's pixels covers across: 1, or 2 on a
    // screen at a scale of 2 (a high-density screen, a browser zoomed to 200 %).
    virtual double screen_scale() = 0;
    virtual bool is_shown(window_handle window) = 0;
    virtual bool is_minimised(window_handle window) = 0;
    // The window or control with the keyboard focus, and the active frame; none when another
    // program has them.
    virtual window_handle focused() = 0;
    virtual window_handle active() = 0;

    // Shows a client's pixels (a top-level window's client or a dialog's overlay) soon, first
    // delivering its paint if one is due (core_paint_due).
    virtual void show_client(window_handle window) = 0;
    // Opens a frame's system menu (from its record) as a pop-up menu.
    virtual void open_system_menu(window_handle window, menu_place place) = 0;
    // Shows this cursor until the mouse next moves over a window.
    virtual void set_cursor(cursor_shape shape) = 0;

    // Text runs: their size, and their glyphs drawn into a buffer with their cell's top left at
    // (x, y), clipped by clip when given (the cell's background is the core's). The font's
    // pixel_height holds for the default font too (12 at its own size, larger for the
    // projector view and for a paint drawn again at the screen's scale).
    virtual text_size measure_text(const platform_core::text_font& font, const char* text,
                                   std::size_t length) = 0;
    virtual void draw_text(platform_core::pixel_buffer& target, int x, int y, const char* text,
                           std::size_t length, const platform_core::text_font& font, colour c,
                           const rect* clip) = 0;
    // The pixel height of the desktop's font as its windows use it.
    virtual int desktop_font_pixel_height() = 0;

    // Loops. run_modal runs a nested loop for a dialog or a message box, which shows, until
    // end_modal; once it runs it calls core_modal_started. run_main_loop runs the program's loop
    // until end_main_loop. post_wakeup asks for one core_deliver_posted call from whatever loop
    // runs, in the order asked. A timer calls core_timer_fired with its key every period until
    // it is stopped; starting a running one restarts it.
    virtual void run_modal(window_handle window) = 0;
    virtual void end_modal(window_handle window) = 0;
    virtual void run_main_loop() = 0;
    virtual void end_main_loop() = 0;
    virtual void post_wakeup() = 0;
    virtual void start_timer(std::uint32_t key, int period_ms) = 0;
    virtual void stop_timer(std::uint32_t key) = 0;
    // Runs a message box modally as run_modal does; it ends with end_modal of its handle.
    virtual void run_message_box(const platform_core::message_box_record& box) = 0;

    // The system clipboard: emptied, and an image or a plain text placed on it (false when the
    // system refused it).
    virtual void clear_clipboard() = 0;
    virtual bool put_clipboard_image(const platform_core::pixel_buffer& picture) = 0;
    virtual bool put_clipboard_text(const char* text) = 0;

    // The desktop's save dialog for a new file: its title, the filters offered ("PNG picture
    // (*.png)"), each with the ending a name without one gets, and the name it offers first
    // (none when empty). The chosen name as the file system spells it, empty when cancelled;
    // filter says which filter was chosen.
    virtual std::string ask_save_file(window_handle owner, const char* title,
                                      const std::vector<std::string>& filters,
                                      const std::vector<std::string>& endings, int& filter,
                                      const std::string& suggested) = 0;
    // The desktop's open dialog for a file that exists, with the filters offered. The chosen
    // name, empty when cancelled.
    virtual std::string ask_open_file(window_handle owner, const char* title,
                                      const std::vector<std::string>& filters) = 0;
    // The system clipboard's plain text as UTF-8, put there by any program; false when it holds
    // none.
    virtual bool clipboard_text(std::string& text) = 0;
    // A picture's PNG file bytes, and a recorded paint's SVG file bytes; empty on failure. Each
    // step of the paint becomes its element: a piece of a curve (paint_kind::path) one path.
    virtual std::vector<unsigned char> encode_png(const platform_core::pixel_buffer& picture) = 0;
    virtual std::string encode_svg(const platform_core::paint_recording& paint) = 0;

    // Other programs. start_program starts one with its arguments, each passed as it stands,
    // without waiting. default_command gives the command line that opens document by default,
    // argument in the document's place, program first. find_on_path gives the full path of a
    // program by name; program_directory the running program's folder (empty when unknown).
    virtual bool start_program(const char* program, const std::vector<std::string>& arguments) = 0;
    virtual find_result default_command(const char* document, const char* argument,
                                        std::vector<std::string>& command) = 0;
    virtual std::string find_on_path(const char* name) = 0;
    virtual std::string program_directory() = 0;

    // The help viewer: made for a new handle (its record exists), then shown with a page of a
    // book (whose links it follows in that book) or a notice, and brought to the front.
    virtual void create_help_viewer(window_handle viewer) = 0;
    virtual void show_help_page(window_handle viewer, const help_book& book,
                                const help_page& page) = 0;
    virtual void show_help_notice(window_handle viewer, const char* title, const char* text) = 0;

    // A top-level window's text table (its record's cells and note, its texts text_scale times
    // their own size): shown in the client, measured, and given the column widths the core
    // chose.
    virtual void show_text_table(window_handle window) = 0;
    virtual text_table_measure measure_text_table(window_handle window) = 0;
    virtual void set_text_table_widths(window_handle window, const std::vector<int>& widths) = 0;
    // Keeps a band height pixels high free at the foot of a window's text table (none for 0),
    // where the client's pixels show, and tells where it lies in the client.
    virtual void set_text_table_band(window_handle window, int height) = 0;
    virtual rect text_table_band(window_handle window) = 0;

    // A top-level window's text pane: an editable plain text (UTF-8) over its client, made by the
    // first call, whose keys stay with it (no accelerator takes them; Escape, which it does not
    // use, reaches the window as a key of its client); and the text as the user left it.
    virtual void show_text_pane(window_handle window, const std::string& text) = 0;
    virtual std::string text_pane_text(window_handle window) = 0;
};

// The back end's one instance (defined by the back end).
platform_backend& backend();

// What the back end tells the core.
//
// A posted message's turn (post_wakeup), a timer's tick, a modal loop that runs.
void core_deliver_posted();
void core_timer_fired(std::uint32_t key);
void core_modal_started(window_handle window);
// A top-level window's frame has a new size; its paint is due now (before showing its client).
void core_client_resized(window_handle window);
void core_paint_due(window_handle window);
// The frame's close box; for a dialog, also Escape and the desktop's own cancel.
void core_close_box(window_handle window);
// A key on a window's client: its virtual key and character (0 for none), and the modifier keys
// held with it (key_modifier bits, platform/accelerators.h). F1 in a dialog comes here too, as
// a key on the dialog, for the dialog's help.
void core_key(window_handle window, int virtual_key, int character, unsigned modifiers = 0);
// A key anywhere in a top-level window, first: true when the main loop's accelerators took it.
bool core_accelerator(window_handle window, int virtual_key, int character);
// Enter in a dialog; an arrow on a radio button (forward for down and right).
void core_dialog_enter(window_handle dialog);
void core_radio_arrow(window_handle control, bool forward);
// A mouse message on a window's client at a client and a screen position.
void core_mouse(window_handle window, std::uint32_t message, std::uint16_t buttons, int x, int y,
                int screen_x, int screen_y);
// Whole notches of the wheel over a window's client (positive away from the user).
void core_wheel(window_handle window, int notches, int x, int y);
// The user dropped a file on a frame; path is where the back end put it for the program to
// read. Refused while a modal loop runs, as its dialog keeps the user from the windows below.
void core_file_dropped(window_handle window, const char* path);
// A right click in a client, or a key that opens the system menu (menu_place::client_corner
// for the context-menu keys); false when the window has no system menu.
bool core_system_menu_asked(window_handle window, menu_place place);
// The user chose an item of a menu bar or of a system menu.
void core_menu_chosen(window_handle window, bool system_menu, int command);
// The user clicked a control (a check box's or radio button's mark as it shows now).
void core_control_clicked(window_handle control, bool checked);
// The user changed a field's text, and whether a field takes a text of this length.
void core_control_text_edited(window_handle control, const char* text);
bool core_control_accepts(window_handle control, std::size_t length);
// The program became active or lost the activation; the user activated one of its frames.
void core_activation_changed(bool active);
void core_frame_activated(window_handle window);
// A frame's caption changed on its own (the help viewer's, to its page), or it went away.
void core_caption_changed(window_handle window, const char* caption);
void core_frame_gone(window_handle window);
