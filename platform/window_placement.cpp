// Placing a window beside another so that neither covers the other, frames included.
#include "platform/window.h"

#include "platform/qt/state.h"
#include "platform/qt/window_hints.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

using namespace platform_qt;

namespace {

// What a sizable window's frame may have below its client and a fixed-size dialog's lacks: the
// grip bar of openbox is 4 pixels high, other desktops' are no higher.
constexpr int grip_allowance = 8;

// The margins lent to a window not yet framed: those of the frame of the window that moves,
// with the grip bar's room added below.
QMargins lent_margins(const QWidget& moving) {
    QMargins lent = frame_margins(moving);
    if (!lent.isNull()) lent.setBottom(lent.bottom() + grip_allowance);
    return lent;
}

// Where a frame of the given size starts on one side of the other frame, in the order tried:
// at its right, at its left, below it, above it; aligned with its top or its left edge.
using Side = QPoint (*)(const QRect& other, const QSize& size);
constexpr Side sides[] = {
    [](const QRect& o, const QSize&) { return QPoint(o.right() + 1, o.top()); },
    [](const QRect& o, const QSize& s) { return QPoint(o.left() - s.width(), o.top()); },
    [](const QRect& o, const QSize&) { return QPoint(o.left(), o.bottom() + 1); },
    [](const QRect& o, const QSize& s) { return QPoint(o.left(), o.top() - s.height()); },
};

} // namespace

bool place_beside(window_handle window, window_handle other) {
    QWidget* moving = top_widget(window);
    const QWidget* fixed = top_widget(other);
    if (!moving || !fixed || moving == fixed) return false;
    const QScreen* screen = fixed->screen() ? fixed->screen() : QGuiApplication::primaryScreen();
    if (!screen) return false;
    const QRect area = screen->availableGeometry();
    const QSize size = moving->frameGeometry().size();
    const QRect beside = frame_on_screen(*fixed, lent_margins(*moving));
    for (Side side : sides) {
        const QRect place(into_area(side(beside, size), size, area), size);
        if (!area.contains(place) || place.intersects(beside)) continue;
        moving->move(place.topLeft());
        return true;
    }
    return false;
}
