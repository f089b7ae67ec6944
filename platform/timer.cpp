// Window timers on QTimer: each tick sends msg_timer, in whatever loop is running.
#include "platform/timer.h"

#include "platform/qt/state.h"

#include <QTimer>

using namespace platform_qt;

// Keeps at most one QTimer per id in the window's record, so setting a running id restarts it with
// the new period, and kill_timer removes the entry.
bool set_timer(window_handle window, int id, int period_ms) {
    window_record* r = find_window(window);
    if (!r || r->destroying || !r->widget) return false;
    QTimer*& timer = r->timers[id];
    if (!timer) {
        timer = new QTimer(r->widget);
        QObject::connect(timer, &QTimer::timeout, timer,
                         [=] { send_message(window, msg_timer, std::uint16_t(id), 0); });
    }
    timer->start(std::max(1, period_ms));
    return true;
}

bool kill_timer(window_handle window, int id) {
    window_record* r = find_window(window);
    if (!r) return false;
    auto it = r->timers.find(id);
    if (it == r->timers.end()) return false;
    it->second->stop();
    // Deletion waits for the event loop, because a tick's own handler may be what stops this
    // timer.
    it->second->deleteLater();
    r->timers.erase(it);
    return true;
}
