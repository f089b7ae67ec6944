// Frames on Qt: each top-level window is a frame widget showing the core's client pixels, each
// dialog a dialog box; what the desktop makes of them (places, activation) is read back here.
#include "platform/qt/qt_backend.h"

#include "platform/menu.h"
#include "platform/qt/controls.h"
#include "platform/qt/dialog_box.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/window_hints.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <QWindow>

#include <unordered_map>

using namespace platform_core;

namespace platform_qt {

namespace {

// An owned window is of the desktop's dialog type, not modal: the window manager then keeps it
// above its owner (a plain window of an owner gets no such hint on X11).
Qt::WindowFlags flags_for(unsigned style, bool owned) {
    Qt::WindowFlags flags = (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint;
    if (style & style_caption) flags |= Qt::WindowTitleHint;
    if (style & style_system_menu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & style_minimise_box) flags |= Qt::WindowMinimizeButtonHint;
    if (style & style_maximise_box) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

bool close_box_only(unsigned style) {
    return !(style & (style_minimise_box | style_maximise_box));
}

// A window owned by a dialog (the area window of the integration) is not the dialog's child:
// the desktop would keep it above the dialog and hide the dialog's buttons under it. Without
// a parent the dialog, which stays topmost, keeps above it, and the dialog's modality leaves
// it free to use.
QWidget* parent_for(window_handle owner) {
    window_record* r = find_window(owner);
    if (!r || r->kind == window_kind::dialog) return nullptr;
    return top_widget(owner);
}

// One icon per registered picture, made at its first use and shared by every window after it:
// the desktop and the style cache the sizes they draw of an icon under its pixmap's key, so a
// new pixmap per window would leave a new set of entries behind each window. A picture
// registered again gets a new icon.
QIcon icon_of(icon_handle icon) {
    struct made_icon {
        std::uint64_t serial = 0;
        QIcon icon;
    };
    static std::unordered_map<std::uint32_t, made_icon> made;
    std::uint64_t serial = 0;
    const pixel_buffer* picture = icon_picture(icon, &serial);
    if (!picture) return QIcon();
    made_icon& m = made[icon.id];
    if (m.icon.isNull() || m.serial != serial)
        m = {serial, QIcon(QPixmap::fromImage(image_copy(*picture)))};
    return m.icon;
}

// A dialog stays on top of every other window while it is open. A window of the program is
// only raised: kept above everything else, it would also stay above the windows the program
// opens later (the mouse window under two tiled graphs), and over the user's other programs.
void set_dialog_topmost(QWidget* widget, bool topmost) {
    if (widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost) return;
    const bool shown = widget->isVisible();
    widget->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    if (shown) widget->show();
}

rect rect_of(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

void qt_backend::create_frame(window_handle w) {
    window_record& r = *find_window(w);
    auto* frame = new frame_widget(w, parent_for(r.owner));
    set_widget(w, frame);
    frame->setWindowFlags(flags_for(r.style, bool(r.owner)));
    if (r.owner && close_box_only(r.style)) set_frame_role(frame, frame_role::tool);
    frame->setWindowTitle(from_program(r.caption));
    if (const class_record* cls = class_of(r)) {
        if (cls->icon) frame->setWindowIcon(icon_of(cls->icon));
        frame->client()->setCursor(qt_cursor(cls->cursor));
    }
    rebuild_menu_bar(w);
}

void qt_backend::destroy_frame(window_handle w) {
    if (QWidget* widget = widget_of(w)) {
        widget->hide();
        widget->deleteLater();
    }
    set_widget(w, nullptr);
    if (const window_record* r = find_window(w)) {
        for (window_handle control : r->control_order) set_widget(control, nullptr);
    }
}

void qt_backend::place_frame(window_handle w, const frame_place& place) {
    QWidget* widget = widget_of(w);
    if (!widget) return;
    if (place.move) widget->move(place.x, place.y);
    if (!place.resize) return;
    const QSize size(place.width, place.height);
    if (place.fixed_size)
        widget->setFixedSize(size);
    else
        widget->resize(size);
}

void qt_backend::show_frame(window_handle w, show_mode mode) {
    QWidget* widget = widget_of(w);
    if (!widget) return;
    switch (mode) {
    case show_mode::hide: widget->hide(); break;
    case show_mode::normal: widget->showNormal(); break;
    case show_mode::maximised: widget->showMaximized(); break;
    case show_mode::minimised: widget->showMinimized(); break;
    }
}

// The help viewer joins the dialogs' layer through its native window only, without showing it
// again.
void qt_backend::set_topmost(window_handle w, bool topmost) {
    QWidget* widget = widget_of(w);
    const window_record* r = find_window(w);
    if (!widget || !r || !widget->isWindow()) return;
    if (r->kind == window_kind::viewer) {
        if (QWindow* window = widget->windowHandle())
            window->setFlag(Qt::WindowStaysOnTopHint, topmost);
    } else if (qobject_cast<QDialog*>(widget)) {
        set_dialog_topmost(widget, topmost);
    } else if (topmost) {
        widget->raise();
    }
}

void qt_backend::activate_frame(window_handle w) {
    if (QWidget* widget = top_widget(w)) {
        widget->raise();
        widget->activateWindow();
    }
}

void qt_backend::focus(window_handle w, focus_move how) {
    if (frame_widget* frame = frame_of(w)) {
        frame->activateWindow();
        frame->client()->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* widget = widget_of(w);
    if (!widget) return;
    if (how == focus_move::tab_marked) show_focus_mark_on_arrival(widget);
    widget->setFocus(how == focus_move::program ? Qt::OtherFocusReason : Qt::TabFocusReason);
}

void qt_backend::start_frame_drag(window_handle w, bool size) {
    QWidget* widget = widget_of(w);
    QWindow* handle = widget ? widget->windowHandle() : nullptr;
    if (!handle) return;
    if (size)
        handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
    else
        handle->startSystemMove();
}

void qt_backend::frame_changed(window_handle w) {
    QWidget* widget = widget_of(w);
    const window_record* r = find_window(w);
    if (!widget || !r) return;
    const QString title = from_program(r->caption);
    if (widget->windowTitle() != title) widget->setWindowTitle(title);
    widget->setEnabled(r->enabled);
}

void qt_backend::menu_bar_changed(window_handle w) {
    rebuild_menu_bar(w);
}

rect qt_backend::frame_rect(window_handle w) {
    QWidget* widget = widget_of(w);
    if (!widget) return {};
    const QPoint at = widget->isWindow() ? widget->pos() : widget->mapToGlobal(QPoint(0, 0));
    return {at.x(), at.y(), at.x() + widget->width(), at.y() + widget->height()};
}

rect qt_backend::frame_with_border(window_handle w, window_handle lender) {
    const QWidget* widget = top_widget(w);
    if (!widget) return {};
    const QWidget* lending = top_widget(lender);
    return rect_of(frame_on_screen(*widget, lending ? lent_margins(*lending) : QMargins()));
}

pixel_position qt_backend::client_origin(window_handle w, bool with_menu_bar) {
    QWidget* widget = with_menu_bar ? top_widget(w) : widget_of(w);
    if (frame_widget* frame = frame_of(w); frame && !with_menu_bar) widget = frame->client();
    if (!widget) return {0, 0};
    const QPoint at = widget->mapToGlobal(QPoint(0, 0));
    return {at.x(), at.y()};
}

pixel_position qt_backend::client_size(window_handle w) {
    frame_widget* frame = frame_of(w);
    if (!frame) return {0, 0};
    frame->place_children();
    return {frame->width(), std::max(0, frame->height() - frame->bar_height())};
}

bool qt_backend::is_shown(window_handle w) {
    QWidget* widget = widget_of(w);
    return widget && widget->isVisible();
}

bool qt_backend::is_minimised(window_handle w) {
    QWidget* widget = widget_of(w);
    return widget && widget->isMinimized();
}

void qt_backend::show_client(window_handle w) {
    if (frame_widget* frame = frame_of(w))
        frame->client()->update();
    else if (QWidget* widget = widget_of(w))
        widget->update();
}

void qt_backend::open_system_menu(window_handle w, menu_place place) {
    QWidget* widget = widget_of(w);
    if (!widget) return;
    QPoint at;
    if (place == menu_place::client_corner) {
        frame_widget* frame = frame_of(w);
        at = (frame ? static_cast<QWidget*>(frame->client()) : widget)->mapToGlobal(QPoint(0, 0));
    } else {
        at = widget->rect().contains(widget->mapFromGlobal(QCursor::pos()))
                 ? QCursor::pos()
                 : widget->mapToGlobal(QPoint(0, 0));
    }
    open_system_menu_at(w, at);
}

} // namespace platform_qt
