// The Qt widget of a modal dialog: it turns Escape, the close box and Enter into the commands
// the dialog procedure expects, and carries the overlay that contexts draw on.
#pragma once

#include "platform/handles.h"

#include <QDialog>
#include <QImage>

namespace platform_qt {

class overlay_view : public QWidget {
public:
    overlay_view(window_handle dialog, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    window_handle dialog_;
};

class dialog_box : public QDialog {
public:
    dialog_box(window_handle handle, QWidget* owner);
    overlay_view* overlay() const { return overlay_; }
    // The button Enter presses when the focus is on no push button.
    void set_default_button(window_handle button) { default_button_ = button; }
    window_handle default_button() const { return default_button_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void press_enter();
    window_handle handle_;
    window_handle default_button_;
    overlay_view* overlay_ = nullptr;
};

// Sends the cancel command (2) to the dialog's procedure.
void send_cancel(window_handle dialog);

} // namespace platform_qt
