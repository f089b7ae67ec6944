// Window types on X11: the window manager is asked for its name once, and a window of a
// frame role gets its type just before Qt maps it, when the window manager reads it.
#include "platform/qt/window_hints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace platform_qt {

namespace {

xcb_connection_t* x_connection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    auto cookie = xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// The property's value as bytes, empty when it is missing.
std::string property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
    auto cookie = xcb_get_property(c, 0, window, name, type, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    std::string value;
    if (reply) {
        const int length = xcb_get_property_value_length(reply);
        value.assign(static_cast<const char*>(xcb_get_property_value(reply)), std::size_t(length));
        std::free(reply);
    }
    return value;
}

// The name the running window manager gives itself (EWMH's check window).
std::string window_manager_name(xcb_connection_t* c) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::string check =
        property(c, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() != sizeof(xcb_window_t)) return {};
    xcb_window_t wm = 0;
    std::memcpy(&wm, check.data(), sizeof wm);
    return property(c, wm, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"));
}

bool under_openbox(xcb_connection_t* c) {
    static const bool openbox = window_manager_name(c) == "Openbox";
    return openbox;
}

// The types in order of preference: a window manager takes the first it knows.
std::vector<const char*> types_for(frame_role role) {
    if (role == frame_role::dialog)
        return {"_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_DIALOG"};
    return {"_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_UTILITY"};
}

void set_type(QWidget* window, frame_role role) {
    xcb_connection_t* c = x_connection();
    if (!c || !under_openbox(c)) return;
    std::vector<xcb_atom_t> atoms;
    for (const char* name : types_for(role)) atoms.push_back(atom(c, name));
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                        std::uint32_t(atoms.size()), atoms.data());
    xcb_flush(c);
}

// Qt writes the type when it creates the native window and whenever the flags change; the
// show event comes after both and before the window is mapped.
class role_keeper : public QObject {
public:
    role_keeper(QWidget* window, frame_role role) : QObject(window), role_(role) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent())
            set_type(static_cast<QWidget*>(watched), role_);
        return false;
    }

private:
    frame_role role_;
};

} // namespace

void keep_in_front_of(QWidget* window, QWidget* behind) {
    xcb_connection_t* c = x_connection();
    if (!c || !window || !behind || !window->isWindow() || !behind->isWindow()) return;
    const auto below = xcb_window_t(behind->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &below);
    xcb_flush(c);
}

void set_frame_role(QWidget* window, frame_role role) {
    if (window) new role_keeper(window, role);
}

QMargins frame_margins(const QWidget& window) {
    const QRect frame = window.frameGeometry(), inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// The grip bar of openbox is 4 pixels high, other desktops' are no higher.
QMargins lent_margins(const QWidget& lender) {
    constexpr int grip_allowance = 8;
    QMargins lent = frame_margins(lender);
    if (!lent.isNull()) lent.setBottom(lent.bottom() + grip_allowance);
    return lent;
}

QRect frame_on_screen(const QWidget& window, const QMargins& lent) {
    if (window.frameGeometry() != window.geometry()) return window.frameGeometry();
    return {window.pos(), window.size().grownBy(lent)};
}

QPoint into_area(QPoint p, const QSize& size, const QRect& area) {
    p.setX(std::clamp(p.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
    p.setY(std::clamp(p.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    return p;
}

} // namespace platform_qt
