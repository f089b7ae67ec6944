// The Qt widget of a modal dialog: it hands Escape, the close box and Enter to the core, which
// turns them into the commands the dialog procedure expects, and carries the overlay that
// contexts draw on.
#pragma once

#include "platform/handles.h"

#include <QDialog>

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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    window_handle handle_;
    overlay_view* overlay_ = nullptr;
};

} // namespace platform_qt
