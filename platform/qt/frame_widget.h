// The Qt widgets of a top-level window: the frame with its menu bar (a left part and a
// right-aligned part in the bar's corner) and the client view that shows the client image.
#pragma once

#include "platform/handles.h"

#include <QMenuBar>
#include <QWidget>

namespace platform_qt {

class client_view : public QWidget {
public:
    client_view(window_handle handle, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    bool event(QEvent* event) override;

private:
    void send_mouse(std::uint32_t message, QMouseEvent* event);
    // Opens the first menu of the window's bar; false when the window has no bar.
    bool open_bar() const;
    // Opens the system menu for Alt+Space or a context-menu key; false for other keys.
    bool open_system_menu_for(const QKeyEvent* event);
    window_handle handle_;
    int wheel_rest_ = 0;     // eighths of a degree short of a whole notch
    bool alt_alone_ = false; // Alt is down and no other key has come since
};

class frame_widget : public QWidget {
public:
    frame_widget(window_handle handle, QWidget* owner);
    // The bar (created on first use) and its right-aligned part.
    QMenuBar* bar();
    QMenuBar* right_bar();
    // The bar when the window has one with items, else null.
    QMenuBar* shown_bar() const;
    client_view* client() const { return client_; }
    // Height the bar takes above the client, 0 without a bar.
    int bar_height() const;
    // Places the bar and the client inside the frame.
    void place_children();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    window_handle handle_;
    QMenuBar* bar_ = nullptr;
    QMenuBar* right_bar_ = nullptr;
    client_view* client_ = nullptr;
};

// True for Alt+Space, which opens the system menu in windows and dialogs alike.
bool is_system_menu_key(const QKeyEvent* event);
// True for the desktop's context-menu keys, Shift+F10 and the Menu key, which open a window's
// system menu at the client's top-left corner (a window manager may keep Alt+Space).
bool is_context_menu_key(const QKeyEvent* event);

} // namespace platform_qt
