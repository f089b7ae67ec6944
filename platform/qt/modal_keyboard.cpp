// Activation that arrives late: when keys come fast, the desktop's word that an older window
// of the program became active can reach Qt after a newer modal dialog has already taken the
// focus. The dialog then shows an active frame while its fields get no key. Whenever the
// activation goes to a window that the newest modal blocks, the modal takes it back, in Qt
// and on the desktop. Windows the modal leaves free (its own, the help viewer) keep theirs.
#include "platform/qt/modal_keyboard.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform_qt {

namespace {

QWindow* up(QWindow* w) {
    return w->parent() ? w->parent() : w->transientParent();
}

// The rule by which Qt blocks a window while a modal window is open.
bool blocked_by(QWindow* window, QWindow* modal) {
    if (window == modal || modal->isAncestorOf(window, QWindow::IncludeTransients)) return false;
    if (modal->modality() == Qt::ApplicationModal) return true;
    for (QWindow* w = window; w; w = up(w)) {
        for (QWindow* m = modal; m; m = up(m)) {
            if (m == w) return true;
        }
    }
    return false;
}

void take_back(const QPointer<QWidget>& modal) {
    if (!modal || !modal->isVisible() || QApplication::activeModalWidget() != modal) return;
    QWindow* focus = QGuiApplication::focusWindow();
    QWindow* own = modal->windowHandle();
    if (!focus || !own || focus->type() == Qt::Popup || !blocked_by(focus, own)) return;
    QApplication::setActiveWindow(modal);
    modal->raise();
    modal->activateWindow();
}

void on_focus_window(QWindow* focus) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!focus || !modal || !modal->windowHandle() || focus->type() == Qt::Popup) return;
    if (!blocked_by(focus, modal->windowHandle())) return;
    QTimer::singleShot(0, modal, [guard = QPointer<QWidget>(modal)] { take_back(guard); });
}

} // namespace

void keep_keyboard_with_modal() {
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, on_focus_window);
}

} // namespace platform_qt
