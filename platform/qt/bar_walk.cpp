// The keyboard's walk over a window's menu bar. The bar is two Qt bars (the right-aligned part
// sits in the left one's corner), each of which walks only its own items; this watcher carries
// the walk over from one part to the other and passes by the blank item that starts the right
// part. The part that the walk enters takes the keyboard as Qt's own walk does: its menu is
// opened and closed with Escape, which leaves the bar choosing it with the keyboard.
#include "platform/qt/bar_walk.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace platform_qt {

namespace {

// An item the walk stops on: shown, enabled, with a text or a picture.
bool walkable(const QAction* a) {
    return a->isVisible() && a->isEnabled() && !a->isSeparator() &&
           (!a->text().trimmed().isEmpty() || !a->icon().isNull());
}

struct stop {
    QMenuBar* bar;
    QAction* action;
};

QMenuBar* right_part(QMenuBar* left) {
    return qobject_cast<QMenuBar*>(left->cornerWidget(Qt::TopRightCorner));
}

// The left bar of the part bar, which is either part.
QMenuBar* left_part(QMenuBar* bar) {
    auto* owner = qobject_cast<QMenuBar*>(bar->parentWidget());
    return owner && right_part(owner) == bar ? owner : bar;
}

// Both parts' stops, left to right.
std::vector<stop> stops_of(QMenuBar* left) {
    std::vector<stop> stops;
    for (QMenuBar* bar : {left, right_part(left)}) {
        if (!bar || !bar->isVisible()) continue;
        for (QAction* a : bar->actions())
            if (walkable(a)) stops.push_back({bar, a});
    }
    return stops;
}

// The item Qt's own walk of one bar goes to from from: the next shown, enabled item, round.
QAction* next_in_bar(QMenuBar* bar, QAction* from, int step) {
    const QList<QAction*> all = bar->actions();
    const int n = int(all.size());
    const int at = int(all.indexOf(from));
    for (int k = 1; k <= n; ++k) {
        QAction* a = all[((at + step * k) % n + n) % n];
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) return a;
    }
    return nullptr;
}

void send_key(QObject* to, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &press);
}

bool has_keyboard(const QMenuBar* bar) {
    return bar->window()->focusWidget() == bar;
}

// Lets the bar choose its items with the keyboard, through one of its menus: opened, then
// closed with Escape. A bar without menus only takes the focus.
void give_keyboard(QMenuBar* bar, QAction* wanted) {
    QAction* via = wanted->menu() ? wanted : nullptr;
    for (QAction* a : bar->actions())
        if (!via && a->menu() && walkable(a)) via = a;
    if (!via) {
        bar->setFocus(Qt::MenuBarFocusReason);
        return;
    }
    bar->setActiveAction(via);
    send_key(via->menu(), Qt::Key_Escape);
}

// Chooses the item; a menu opens with its first item chosen.
void open(QMenuBar* bar, QAction* item) {
    bar->setActiveAction(item);
    QMenu* menu = item->menu();
    if (!menu) return;
    for (QAction* a : menu->actions()) {
        if (!walkable(a)) continue;
        menu->setActiveAction(a);
        break;
    }
}

void go_to(QMenuBar* from, const stop& to, bool open_menu) {
    if (to.bar != from) send_key(from, Qt::Key_Escape); // the part left lets go of the keyboard
    if (!has_keyboard(to.bar)) give_keyboard(to.bar, to.action);
    if (open_menu || !to.action->menu()) open(to.bar, to.action);
}

class bar_walk : public QObject {
public:
    using QObject::QObject;

protected:
    // Left and Right reach the bar from the bar itself or, when a menu is open, from the menu.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const int step = key->key() == Qt::Key_Right ? 1 : key->key() == Qt::Key_Left ? -1 : 0;
        auto* bar = static_cast<QMenuBar*>(watched);
        QAction* current = bar->activeAction();
        if (!step || !current || (key->modifiers() & ~Qt::KeypadModifier)) return false;
        const std::vector<stop> stops = stops_of(left_part(bar));
        const int n = int(stops.size());
        int at = 0;
        while (at < n && stops[at].action != current) ++at;
        if (at == n) return false;
        const stop& next = stops[((at + step) % n + n) % n];
        const bool same_as_qt = next.bar == bar && next.action == next_in_bar(bar, current, step);
        if (same_as_qt && (next.action->menu() || has_keyboard(bar))) return false;
        // From a picture item, or with a menu open, the walk opens the menu it comes to.
        go_to(bar, next, QApplication::activePopupWidget() || !current->menu());
        return true;
    }
};

QObject* the_walk() {
    static QObject* walk = new bar_walk(qApp);
    return walk;
}

} // namespace

void walk_bars_together(QMenuBar* left, QMenuBar* right) {
    left->installEventFilter(the_walk());
    right->installEventFilter(the_walk());
}

void open_first_menu(QMenuBar* left) {
    const std::vector<stop> stops = stops_of(left);
    if (stops.empty()) return;
    if (!has_keyboard(stops[0].bar)) give_keyboard(stops[0].bar, stops[0].action);
    open(stops[0].bar, stops[0].action);
}

} // namespace platform_qt
