// Delivering messages to procedures, the default handling, and the program's main loop with
// its accelerator translation.
#include "platform/messages.h"

#include "platform/accelerators.h"
#include "platform/dialog.h"
#include "platform/draw.h"
#include "platform/menu.h"
#include "platform/qt/dialog_box.h"
#include "platform/qt/keys.h"
#include "platform/qt/modal_keyboard.h"
#include "platform/qt/state.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QWindow>

#include <clocale>

using namespace platform_qt;

namespace {

// Carries a quit request from post_quit to run_message_loop. The request is kept apart from the
// loop, so one made before the loop starts is not lost; main_loop is set only while that loop
// runs.
struct quit_state {
    bool requested = false;
    int code = 0;
    QEventLoop* main_loop = nullptr;
};

quit_state& quit() {
    static quit_state state;
    return state;
}

// Offers every key press of the main loop to the accelerator table, for every window of the
// program that is not a dialog, message box or the help viewer. A menu bar that has the
// keyboard keeps its keys: Return there chooses its item; so does a text the user edits (a
// window's text pane), where Return starts a new line and Ctrl+F is no command.
class accelerator_filter : public QObject {
public:
    accelerator_filter(accelerator_handle table, window_handle target)
        : table_(table), target_(target) {}

    // Returning true ends the key press here; false lets Qt deliver it as usual. Installed on the
    // application, the filter also sees events of objects that are no widgets, which fail the cast
    // and pass through.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || modal_depth() > 0) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || qobject_cast<QMenuBar*>(widget)) return false;
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget); edit && !edit->isReadOnly())
            return false;
        window_record* top = find_window(handle_of_widget(widget->window()));
        if (!top || top->kind != window_kind::top_level || top->widget != widget->window())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // The virtual key is looked up first, and the character only when that finds nothing. A
        // result of 0 means no match, so a table entry with command 0 would never be sent.
        int command = find_accelerator(table_, accelerator_kind::virtual_key, key_virtual(key));
        if (!command)
            command = find_accelerator(table_, accelerator_kind::character, key_character(key));
        if (!command) return false;
        // The command goes to target_, whichever window had the keyboard. make_long(0, 1) is
        // 0x00010000: low word 0, high word 1.
        send_message(target_, msg_command, std::uint16_t(command), make_long(0, 1));
        return true;
    }

private:
    accelerator_handle table_;
    window_handle target_;
};

// Ends what may be running a loop inside the main loop, first the dialogs and then the visible
// message boxes, so that control can return to the main loop. A dialog already ended is passed
// over and keeps its result.
void end_open_modals() {
    for (auto& [id, record] : windows()) {
        if (record.kind == window_kind::dialog && record.running && !record.ended)
            end_dialog(window_handle{id}, 0);
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) box->done(1);
    }
}

std::int32_t default_system_command(window_handle window, int command) {
    window_record* r = find_window(window);
    QWidget* widget = r ? r->widget.data() : nullptr;
    if (!widget) return 0;
    switch (command) {
    case sys_restore: widget->showNormal(); break;
    case sys_minimise: widget->showMinimized(); break;
    case sys_maximise: widget->showMaximized(); break;
    // Closing goes through msg_close, so the window's procedure can handle it before anything is
    // destroyed.
    case sys_close: send_message(window, msg_close, 0, 0); break;
    case sys_move:
        // A widget has no QWindow until its native window is created; a move or size command does
        // nothing before then.
        if (QWindow* handle = widget->windowHandle()) handle->startSystemMove();
        break;
    case sys_size:
        if (QWindow* handle = widget->windowHandle())
            handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
        break;
    default: break;
    }
    return 0;
}

} // namespace

std::int32_t send_message(window_handle window, std::uint32_t message, std::uint16_t word,
                          std::int32_t long_param) {
    window_record* r = find_window(window);
    if (!r || !r->procedure) return 0;
    std::int32_t result = r->procedure(window, message, word, long_param);
    // The procedure may have destroyed the window, so its record is looked up afresh before it is
    // read again.
    r = find_window(window);
    // For a dialog a result of 0 means "not handled" and brings in the default handling. Other
    // windows get no such fallback here; their procedures call default_window_procedure themselves
    // when they want it.
    if (r && r->kind == window_kind::dialog && !result)
        result = default_window_procedure(window, message, word, long_param);
    return result;
}

void post_message(window_handle window, std::uint32_t message, std::uint16_t word,
                  std::int32_t long_param) {
    queue_message(window, message, word, long_param);
}

std::int32_t default_window_procedure(window_handle window, std::uint32_t message,
                                      std::uint16_t word, std::int32_t long_param) {
    (void)long_param;
    window_record* r = find_window(window);
    if (!r) return 0;
    const bool dialog = r->kind == window_kind::dialog;
    switch (message) {
    case msg_close:
        // A dialog is cancelled rather than destroyed, so closing it takes the same path as its
        // cancel command.
        if (dialog)
            send_cancel(window);
        else
            destroy_window(window);
        return 0;
    case msg_system_command:
        if (dialog && word == sys_close) {
            send_cancel(window);
            return 1;
        }
        return default_system_command(window, word);
    case msg_paint:
        if (!dialog) end_paint(window, begin_paint(window));
        return 0;
    default: return 0;
    }
}

// Records the request before ending any loop, so it holds even when no main loop is running yet.
// exit() only tells the main loop to stop; exec() returns once control is back in it.
void post_quit(int exit_code) {
    quit_state& q = quit();
    q.requested = true;
    q.code = exit_code;
    end_open_modals();
    if (q.main_loop) q.main_loop->exit(exit_code);
}

int run_message_loop(accelerator_handle table, window_handle target) {
    ensure_started();
    quit_state& q = quit();
    // After an earlier post_quit the loop is skipped, as exec() would otherwise wait for an exit
    // that has already been asked for.
    if (!q.requested) {
        accelerator_filter filter(table, target);
        qApp->installEventFilter(&filter);
        QEventLoop loop;
        q.main_loop = &loop;
        loop.exec();
        // The loop and the filter live on this block's stack, so both are unhooked before they go
        // out of scope.
        q.main_loop = nullptr;
        qApp->removeEventFilter(&filter);
    }
    // Clears the request so that a later call runs a loop again.
    q.requested = false;
    return q.code;
}

namespace platform_qt {

void broadcast_activation(bool active) {
    // The handles are gathered first because a procedure may create or destroy windows while it
    // handles the message, which would upset a walk over windows(). A window destroyed meanwhile
    // is ignored by send_message.
    std::vector<window_handle> targets;
    for (const auto& [id, record] : windows()) {
        if (record.kind == window_kind::top_level || record.kind == window_kind::dialog)
            targets.push_back({id});
    }
    for (window_handle w : targets) send_message(w, msg_activate_app, active ? 1 : 0, 0);
}

void queue_message(window_handle w, std::uint32_t message, std::uint16_t word, std::int32_t lp) {
    // The arguments are captured by copy and the call waits for the event loop, so the sender
    // finishes first. The window is looked up only on delivery; if it is gone by then, the message
    // is dropped.
    QMetaObject::invokeMethod(
        qApp, [=] { send_message(w, message, word, lp); }, Qt::QueuedConnection);
}

void ensure_started() {
    static bool started = false;
    // Without a QApplication this returns with started still false, so a later call can do the
    // work.
    if (started || !qApp) return;
    started = true;
    // Qt adopts the user's locale for the C library too; the program reads and writes numbers
    // with "." as the decimal point (formula texts, field values, eqdif.txt), so keep the C
    // library's numeric conventions whatever the desktop's language.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Hiding or closing the last window must not stop the loop by itself; the program decides
    // through post_quit.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp,
                     [](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive || state == Qt::ApplicationInactive)
                             broadcast_activation(state == Qt::ApplicationActive);
                     });
    keep_keyboard_with_modal();
}

} // namespace platform_qt
