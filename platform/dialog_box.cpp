// The dialog widget: the keys and the close box in the dialog toolkit's terms, and the overlay
// that drawing contexts of a dialog paint on.
#include "platform/qt/dialog_box.h"

#include "platform/menu.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/state.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace platform_qt {

// Escape, the close box and reject() all lead to send_cancel, which sends command 2 and closes
// nothing itself, so whoever handles the message decides. Enter becomes a click on the focused
// button or else on default_button_, and so takes the same path as the mouse. The overlay keeps
// only the dialog's handle and looks the record up again at each paint.
overlay_view::overlay_view(window_handle dialog, QWidget* parent)
    : QWidget(parent), dialog_(dialog) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void overlay_view::paintEvent(QPaintEvent*) {
    window_record* r = find_window(dialog_);
    // get_context makes the overlay image on first use; while it is null there is nothing to
    // paint.
    if (!r || r->overlay.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, r->overlay);
}

dialog_box::dialog_box(window_handle handle, QWidget* owner) : QDialog(owner), handle_(handle) {
    overlay_ = new overlay_view(handle, this);
}

void send_cancel(window_handle dialog) {
    window_record* r = find_window(dialog);
    if (r && !r->ended) send_message(dialog, msg_command, 2, 0);
}

void dialog_box::press_enter() {
    auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    // Check boxes and radio buttons are checkable, so Enter on them falls through to the default
    // button instead of ticking them.
    bool push = focused && window() == focused->window() && !focused->isCheckable();
    if (push && focused->isEnabled()) {
        focused->click();
        return;
    }
    window_record* button = find_window(default_button_);
    if (button && button->widget && button->widget->isEnabled())
        static_cast<QAbstractButton*>(button->widget.data())->click();
}

void dialog_box::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        send_cancel(handle_);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        press_enter();
    } else if (is_system_menu_key(event)) {
        open_system_menu(handle_);
    } else {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

void dialog_box::closeEvent(QCloseEvent* event) {
    // An accepted close event would let Qt hide the dialog before the message is answered.
    event->ignore();
    send_cancel(handle_);
}

void dialog_box::reject() {
    send_cancel(handle_);
}

void dialog_box::contextMenuEvent(QContextMenuEvent*) {
    open_system_menu(handle_);
}

} // namespace platform_qt
