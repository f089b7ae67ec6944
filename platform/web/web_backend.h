// The back end in a web page (Emscripten): its class, and what its files share. The page is the
// desktop: every frame is an element of it that page.js draws and moves as this side says, so
// the places, the stacking, the activation and the keyboard focus are decided here and only
// shown there. What the user does in the page comes back as events (events.h) that the loops
// of loop.cpp take one by one; a modal loop keeps its blocking shape through Asyncify.
#pragma once

#include "platform/backend.h"
#include "platform/core/paint_recording.h"
#include "platform/core/pixels.h"
#include "platform/core/records.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform_web {

// The page's frame around a window that is not maximised: its border and title bar. The border
// is as thin as the desktop's window manager draws it, so that windows placed side by side on
// the desktop fit side by side in a page of the same size.
//
// In step with: the border of .qvx-frame in platform/web/page.js.
inline constexpr int border_width = 1;
inline constexpr int title_height = 22;
// The height of a menu bar row of texts; a bar of pictures is as tall as its tallest one.
inline constexpr int menu_bar_text_height = 22;

// What this side knows of one frame (a top-level window, a dialog or the help viewer).
// A window's place is its page frame's top left (border and title bar), as a desktop places
// windows; a dialog's is its inside's top left, its title bar above it, so that a dialog placed
// at the screen's centre reads back there and its controls lie inside what it reads back.
struct frame_state {
    int x = 0, y = 0;          // the top left of its page frame, or of a dialog's inside
    int width = 0, height = 0; // inside the page frame: menu bar and client, or a dialog
    bool shown = false;
    bool minimised = false;
    bool maximised = false;
    bool decorated = true; // has a title bar (a maximised main window fills the page without)
    int normal_x = 0, normal_y = 0, normal_width = 0, normal_height = 0;
    int bar_height = 0;
    bool blocked = false; // a modal dialog keeps the user from it
    bool dialog = false;
};

class web_backend : public platform_backend {
public:
    void start() override;
    void create_frame(window_handle window) override;
    void create_dialog(window_handle dialog) override;
    void destroy_frame(window_handle window) override;
    void place_frame(window_handle window, const frame_place& place) override;
    void show_frame(window_handle window, show_mode mode) override;
    void set_topmost(window_handle window, bool topmost) override;
    void activate_frame(window_handle window) override;
    void focus(window_handle window, focus_move how) override;
    void start_frame_drag(window_handle window, bool size) override;
    void frame_changed(window_handle window) override;
    void menu_bar_changed(window_handle window) override;
    void control_changed(window_handle control, unsigned what) override;
    void select_text(window_handle field, std::size_t first, std::size_t count) override;
    rect frame_rect(window_handle window) override;
    rect frame_with_border(window_handle window, window_handle lender) override;
    pixel_position client_origin(window_handle window, bool with_menu_bar) override;
    pixel_position client_size(window_handle window) override;
    rect screen_area(bool free_part) override;
    double screen_scale() override;
    bool is_shown(window_handle window) override;
    bool is_minimised(window_handle window) override;
    window_handle focused() override;
    window_handle active() override;
    void show_client(window_handle window) override;
    void open_system_menu(window_handle window, menu_place place) override;
    void set_cursor(cursor_shape shape) override;
    text_size measure_text(const platform_core::text_font& font, const char* text,
                           std::size_t length) override;
    void draw_text(platform_core::pixel_buffer& target, int x, int y, const char* text,
                   std::size_t length, const platform_core::text_font& font, colour c,
                   const rect* clip) override;
    int desktop_font_pixel_height() override;
    void run_modal(window_handle window) override;
    void end_modal(window_handle window) override;
    void run_main_loop() override;
    void end_main_loop() override;
    void post_wakeup() override;
    void start_timer(std::uint32_t key, int period_ms) override;
    void stop_timer(std::uint32_t key) override;
    void run_message_box(const platform_core::message_box_record& box) override;
    void clear_clipboard() override;
    bool put_clipboard_image(const platform_core::pixel_buffer& picture) override;
    bool put_clipboard_text(const char* text) override;
    std::string ask_save_file(window_handle owner, const char* title,
                              const std::vector<std::string>& filters,
                              const std::vector<std::string>& endings, int& filter,
                              const std::string& suggested) override;
    std::string ask_open_file(window_handle owner, const char* title,
                              const std::vector<std::string>& filters) override;
    bool clipboard_text(std::string& text) override;
    std::vector<unsigned char> encode_png(const platform_core::pixel_buffer& picture) override;
    std::string encode_svg(const platform_core::paint_recording& paint) override;
    bool start_program(const char* program, const std::vector<std::string>& arguments) override;
    find_result default_command(const char* document, const char* argument,
                                std::vector<std::string>& command) override;
    std::string find_on_path(const char* name) override;
    std::string program_directory() override;
    void create_help_viewer(window_handle viewer) override;
    void show_help_page(window_handle viewer, const help_book& book,
                        const help_page& page) override;
    void show_help_notice(window_handle viewer, const char* title, const char* text) override;
    void show_text_table(window_handle window) override;
    text_table_measure measure_text_table(window_handle window) override;
    void set_text_table_widths(window_handle window, const std::vector<int>& widths) override;
    void set_text_table_band(window_handle window, int height) override;
    rect text_table_band(window_handle window) override;
    void show_text_pane(window_handle window, const std::string& text) override;
    std::string text_pane_text(window_handle window) override;
};

// The state of a frame, null for a window that has none (a control, one that is gone).
frame_state* frame_of(window_handle w);
frame_state& new_frame(window_handle w);
void forget_frame(window_handle w);
// The frame that holds a window: a control's dialog, else the window.
window_handle frame_handle_of(window_handle w);
// The window or control that has the keyboard, as this side keeps it.
window_handle& keyboard_focus();
// The frame that is active, none when the page has lost the focus.
window_handle& active_frame();
// Gives the activation to the frame on top when none has it.
void activate_topmost_frame();
// Tells the page the stacking order and which frames a modal dialog blocks.
void restack();
// Sends the frame's place to the page.
void show_place(window_handle w);
// The frame of a window's frame (a control's dialog) as the page shows it, border and title
// included; empty when it is not shown: what a box or form of the page sits over.
rect shown_frame_of(window_handle w);

// Runs what once the running loop comes back to its events.
void soon(std::function<void()> what);
// Takes the page's events, posted messages, due timers and paints once; waits for the next
// event when there was none and wait is set (the page runs meanwhile).
void pump(bool wait);
// Delivers the due paints and shows every client whose pixels changed.
void present_clients();
// Runs loops until done says so.
void run_until(const std::function<bool()>& done);

// The page's rendering of a picture as a data: URL (PNG).
std::string picture_url(const platform_core::pixel_buffer& picture);

// Program texts are bytes, one Latin-1 character each; the page's texts are JavaScript strings.
// A text for the page as UTF-8, and back.
std::string to_page(const std::string& text);
std::string from_page(const char* utf8);
// A text with the characters that markup gives a meaning (< > & ") written as its entities,
// for HTML and SVG alike; still the program's bytes.
std::string markup_escaped(const std::string& text);

// Where files the program writes for the user go: a file closed there is offered as a download
// and then removed. Pictures saved, a Runge-Kutta table, a lesson: the page has no folder of the
// user's that a program may write.
inline constexpr char download_folder[] = "/downloads";
// Where a file the user chose in the browser's file chooser is put for the program to read.
inline constexpr char upload_folder[] = "/uploads";
// Offers the file as a download under its own name (the page asks the browser to save it).
void offer_download(const std::string& path);
// Offers every file of the downloads folder, then removes it there.
void offer_downloads();

} // namespace platform_web
