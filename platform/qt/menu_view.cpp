// The Qt widgets of the core's menu models: the menu bar (its right-aligned part sits in the
// bar's corner) with picture items at their own size, and the system menu's pop-up.
#include "platform/menu.h"

#include "platform/backend.h"
#include "platform/core/records.h"
#include "platform/qt/bar_walk.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/qt_backend.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QToolTip>

using namespace platform_core;
using namespace platform_qt;

namespace {

// Draws the bar's picture items at the picture's own size instead of a small icon's.
class picture_bar_style : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // Only an item with an icon and no text is measured here. The 4 extra pixels leave a
        // margin of 2 on each side once drawControl centres the picture, so a 16 by 16 picture
        // takes 20 by 20.
        if (type == CT_MenuBarItem && item && item->text.isEmpty() && !item->icon.isNull())
            return picture_size(item->icon) + QSize(4, 4);
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuBarItem || !item || !item->text.isEmpty() || item->icon.isNull())
            return QProxyStyle::drawControl(element, option, painter, widget);
        // The base style draws the item's background and highlight from a copy without the icon;
        // with the icon left in, it would paint its own small one under the picture.
        QStyleOptionMenuItem plain = *item;
        plain.icon = QIcon();
        QProxyStyle::drawControl(element, &plain, painter, widget);
        QSize size = picture_size(item->icon);
        QRect at(QPoint(0, 0), size);
        at.moveCenter(item->rect.center());
        // A pressed item's picture moves one pixel right and down, which still fits in the margin
        // added by sizeFromContents.
        if (item->state & State_Sunken) at.translate(1, 1);
        painter->drawPixmap(at, item->icon.pixmap(size));
    }

private:
    static QSize picture_size(const QIcon& icon) {
        // An icon made by add_item holds a single pixmap, so the first size is the picture's own.
        QList<QSize> sizes = icon.availableSizes();
        return sizes.isEmpty() ? QSize(16, 16) : sizes.first();
    }
};

// One style serves both bars of every frame. QWidget::setStyle takes no ownership, so the
// application object is made its parent.
QStyle* bar_style() {
    static QStyle* style = [] {
        auto* s = new picture_bar_style;
        s->setParent(qApp);
        return s;
    }();
    return style;
}

// Shows the tip of the bar's item under the mouse, for the items that were given one.
class bar_tips : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        // The cast holds because rebuild_menu_bar installs this filter on menu bars only.
        auto* bar = static_cast<QMenuBar*>(watched);
        auto* help = static_cast<QHelpEvent*>(event);
        QAction* action = bar->actionAt(help->pos());
        // QAction::toolTip falls back to the item's text when no tip was set, so the property, not
        // an empty string, tells which items were given one.
        if (action && action->property("has_tip").toBool())
            QToolTip::showText(help->globalPos(), action->toolTip(), bar,
                               bar->actionGeometry(action));
        else
            QToolTip::hideText();
        // Tool tip events end here even without a tip, so the bar's own handling never shows the
        // fallback text.
        return true;
    }
};

QObject* tips_of_bars() {
    static QObject* filter = new bar_tips(qApp);
    return filter;
}

// Declared ahead because fill and add_item call each other, once for each level of submenu.
void add_item(QWidget* menu, const menu_item& item, window_handle w, bool system);

void fill(QMenu* menu, const menu_record& m, window_handle w) {
    for (const menu_item& item : m.items) add_item(menu, item, w, m.is_system);
}

// A pop-up brings its own action, which dies with it when the bar is rebuilt.
void add_item(QWidget* menu, const menu_item& item, window_handle w, bool system) {
    if (item.kind == menu_item::popup) {
        auto* popup = new QMenu(from_program(item.text.c_str()), menu);
        // A submenu that can't be found leaves an empty pop-up in the bar rather than dropping the
        // item.
        if (const menu_record* sub = find_menu(item.submenu)) fill(popup, *sub, w);
        menu->addAction(popup->menuAction());
        return;
    }
    auto* action = new QAction(menu);
    if (item.kind == menu_item::separator) {
        action->setSeparator(true);
    } else {
        action->setText(from_program(item.text.c_str()));
        if (!item.picture.empty())
            action->setIcon(QIcon(QPixmap::fromImage(
                image_copy(item.picture).convertToFormat(QImage::Format_RGB32))));
        if (!item.tip.empty()) {
            action->setToolTip(from_program(item.tip.c_str()));
            action->setProperty("has_tip", true);
        }
        // Only a ticked item is made checkable, so the others show no empty box. This must precede
        // setChecked, which Qt ignores on an action that is not checkable.
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        action->setEnabled(item.enabled);
        action->setData(item.command);
        // A plain copy of the number, so that the lambda captures three small values and neither
        // copies the item nor refers to the model, which may have changed by the time of the
        // click.
        const int command = item.command;
        QObject::connect(action, &QAction::triggered, menu,
                         [=] { core_menu_chosen(w, system, command); });
    }
    menu->addAction(action);
}

void clear_bar(QMenuBar* bar) {
    // actions() returns a list of its own, so removing from the bar doesn't disturb the loop.
    // Deletion is deferred because a chosen command may lead to a rebuild while its action is
    // still emitting triggered. A pop-up takes its own action with it, and other actions are
    // deleted only if the bar is their parent.
    for (QAction* action : bar->actions()) {
        bar->removeAction(action);
        if (QMenu* popup = action->menu())
            popup->deleteLater();
        else if (action->parent() == bar)
            action->deleteLater();
    }
}

} // namespace

namespace platform_qt {

void rebuild_menu_bar(window_handle w) {
    window_record* r = find_window(w);
    const menu_record* m = r ? find_menu(r->menu_bar) : nullptr;
    frame_widget* frame = frame_of(w);
    if (!m || !frame) return;
    QMenuBar* left = frame->bar();
    QMenuBar* right = frame->right_bar();
    left->setStyle(bar_style());
    right->setStyle(bar_style());
    left->installEventFilter(tips_of_bars()); // installing again keeps one filter
    right->installEventFilter(tips_of_bars());
    walk_bars_together(left, right);
    clear_bar(left);
    clear_bar(right);
    bool right_part = false;
    for (const menu_item& item : m->items) {
        // Once one item is right-aligned, those after it follow to the right bar: with only the
        // third of four items marked, two go left and two go right.
        right_part = right_part || item.right_aligned;
        add_item(right_part ? right : left, item, w, false);
    }
    right->adjustSize();
    right->setVisible(!right->actions().isEmpty());
    frame->place_children();
    sync_client(w);
}

} // namespace platform_qt

void platform_qt::open_system_menu_at(window_handle window, const QPoint& at) {
    window_record* r = find_window(window);
    const menu_record* m = r ? find_menu(r->system_menu) : nullptr;
    QWidget* widget = widget_of(window);
    if (!m || !widget) return;
    auto* popup = new QMenu(widget);
    // popup() returns at once instead of waiting for a choice, so the menu lives on the heap and
    // deletes itself when it closes.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setObjectName(QStringLiteral("system_menu"));
    fill(popup, *m, window);
    popup->popup(at);
}
