// The back end on Qt 6 Widgets: its class, and what its files share: the widget of each of the
// core's windows, and the conversions between the core's values and Qt's.
#pragma once

#include "platform/backend.h"
#include "platform/core/paint_recording.h"
#include "platform/core/pixels.h"
#include "platform/core/records.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class QPainter;
class QPoint;
class QRect;
class QWidget;

namespace platform_qt {

class frame_widget;

class qt_backend : public platform_backend {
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

// The widget of a window, dialog, control or viewer; null for a window that is gone.
QWidget* widget_of(window_handle w);
void set_widget(window_handle w, QWidget* widget);
// The frame of a top-level window, null for others.
frame_widget* frame_of(window_handle w);
// The handle of the window whose widget is w or contains it, none for other widgets.
window_handle handle_of_widget(const QWidget* w);
// The top-level widget of a window, dialog or control (for owners of new windows).
QWidget* top_widget(window_handle w);
// The frame that holds a window: a control's dialog, else the window.
window_handle frame_handle_of(window_handle w);

// Program texts are bytes; each byte is one character (Latin-1), so a text read back never
// grows and never splits a character when cut to a buffer.
inline QString from_program(const char* text) {
    return QString::fromLatin1(text ? text : "");
}
inline QString from_program(const std::string& text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
QByteArray to_program(const QString& text);

inline QColor qt_colour(colour c) {
    return QColor(red_of(c), green_of(c), blue_of(c));
}
// The default font of drawing contexts and dialogs, and a font of the core's.
QFont default_font();
QFont qt_font(const platform_core::text_font& font);
Qt::CursorShape qt_cursor(cursor_shape shape);
// A pixel buffer seen as an image without copying: opaque ones as RGB32, a dialog's overlay as
// premultiplied ARGB32. The image is valid while the buffer keeps its size.
QImage image_view(platform_core::pixel_buffer& buffer, bool with_alpha = false);
// A copy of a buffer as an image (its alpha kept).
QImage image_copy(const platform_core::pixel_buffer& buffer);
// Writes a text with its cell's top left at (x, y) with a painter, on a white cell when opaque
// (the vector drawing; the raster one fills its cell in the core).
void paint_text(QPainter& painter, int x, int y, const QString& text, const QRect* clip,
                const platform_core::text_font& font, colour c, bool opaque_cell);

// The menu bar of a window built again from its record.
void rebuild_menu_bar(window_handle w);
// Opens a window's system menu with its top-left corner at the screen point.
void open_system_menu_at(window_handle window, const QPoint& at);
// Makes the client image follow the frame's size, as core_client_resized does.
void sync_client(window_handle w);

} // namespace platform_qt
