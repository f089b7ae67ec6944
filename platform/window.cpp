// Window classes and top-level windows on Qt: each window is a frame widget whose client image
// the layer owns.
#include "platform/window.h"

#include "base/fixed_text.h"
#include "platform/menu.h"
#include "platform/qt/controls.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/state.h"
#include "platform/qt/window_hints.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>
#include <QWindow>

using namespace platform_qt;

namespace {

// The narrowest window the layer makes: room for a short caption and the frame's buttons. A
// window with a close box only (a read-out) fits a place 100 pixels wide, frame included.
constexpr int narrowest_window = 120;
// 96 leaves 4 of those 100 pixels for the side borders, which the window system adds outside the
// width asked for.
constexpr int narrowest_close_box_window = 96;

// An owned window is of the desktop's dialog type, not modal: the window manager then keeps it
// above its owner (a plain window of an owner gets no such hint on X11).
Qt::WindowFlags flags_for(unsigned style, bool owned) {
    // CustomizeWindowHint switches off the title bar parts Qt would add by default, so the frame
    // has just what the style bits below ask for.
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

// The least width that create_window and set_window_pos accept for a style. A captioned window
// asked to be 50 wide becomes 96 with a close box alone and 120 with a minimise or maximise box;
// without a caption it stays 50.
int narrowest_for(unsigned style) {
    if (!(style & style_caption)) return 1;
    return close_box_only(style) ? narrowest_close_box_window : narrowest_window;
}

// A window owned by a dialog (the area window of the integration) is not the dialog's child:
// the desktop would keep it above the dialog and hide the dialog's buttons under it. Without
// a parent the dialog, which stays topmost, keeps above it, and the dialog's modality leaves
// it free to use.
QWidget* parent_for(window_handle owner) {
    // The result is just the Qt parent. The record keeps its owner even when this returns null, so
    // destroy_owned still finds the window.
    window_record* r = find_window(owner);
    if (!r || r->kind == window_kind::dialog) return nullptr;
    return top_widget(owner);
}

// Null for a dialog, a control or an unknown handle. The kind test must come before the cast,
// which is static and checks nothing itself.
frame_widget* frame_of(window_handle w) {
    window_record* r = find_window(w);
    if (!r || r->kind != window_kind::top_level) return nullptr;
    return static_cast<frame_widget*>(r->widget.data());
}

// Handles are gathered first because destroy_window erases records and runs message handlers,
// either of which could upset a loop over the map. A handle whose window has gone by its turn is
// ignored by destroy_window.
void destroy_owned(window_handle w) {
    std::vector<window_handle> owned;
    for (const auto& [id, record] : windows()) {
        if (record.owner == w && record.kind != window_kind::control) owned.push_back({id});
    }
    for (window_handle o : owned) destroy_window(o);
}

// Drops the records of a dialog's controls and leaves their widgets alone. The ids are gathered
// first, as erasing inside the loop would invalidate its iterator.
void forget_controls(window_handle dialog) {
    std::vector<std::uint32_t> ids;
    for (const auto& [id, record] : windows()) {
        if (record.kind == window_kind::control && record.dialog == dialog) ids.push_back(id);
    }
    for (std::uint32_t id : ids) windows().erase(id);
}

// A timer is deleted only when the loop comes back to it; it stops now, so that no tick
// reaches a window whose msg_destroy runs a loop of its own, or that is already gone.
void stop_timers(window_record& r) {
    for (auto& [id, timer] : r.timers) {
        timer->stop();
        timer->deleteLater();
    }
    r.timers.clear();
}

} // namespace

// The first registration of a name stands; a second one returns false and changes nothing.
bool register_class(const window_class& cls) {
    if (!cls.name || !cls.procedure || classes().count(cls.name)) return false;
    class_record r;
    r.name = cls.name;
    r.procedure = cls.procedure;
    r.icon = cls.icon;
    // Cursor ids are one above the enum's values, so that id 0 can mean no cursor: id 2 gives 1,
    // the cross.
    if (cls.cursor) r.cursor = static_cast<cursor_shape>(cls.cursor.id - 1);
    // The class keeps the brush's colour, not its handle.
    if (cls.background) r.background = brush_colour(cls.background);
    r.menu = cls.menu;
    classes()[r.name] = r;
    return true;
}

bool class_registered(const char* name) {
    return name && classes().count(name) != 0;
}

// Nothing is repainted here. sync_client_size reads the class colour when it makes a new client
// image.
void set_class_background(window_handle window, brush_handle brush) {
    window_record* r = find_window(window);
    if (!r || !brush) return;
    auto it = classes().find(r->class_name);
    if (it != classes().end()) it->second.background = brush_colour(brush);
}

window_handle create_window(const char* class_name, const char* caption, unsigned style, int x,
                            int y, int width, int height, window_handle owner,
                            instance_handle instance) {
    ensure_started();
    if (!class_registered(class_name)) return {};
    const class_record cls = classes()[class_name];
    window_handle w{next_id()};
    window_record& r = windows()[w.id];
    r.procedure = cls.procedure;
    // An owner that does not exist is dropped, and the window then gets the plain window type
    // rather than the dialog type.
    r.owner = find_window(owner) ? owner : window_handle{};
    r.style = style;
    r.class_name = cls.name;
    auto* frame = new frame_widget(w, parent_for(r.owner));
    r.widget = frame;
    frame->setWindowFlags(flags_for(style, bool(r.owner)));
    if (r.owner && close_box_only(style)) set_frame_role(frame, frame_role::tool);
    frame->setWindowTitle(from_program(caption));
    if (cls.icon) frame->setWindowIcon(icon_of(cls.icon));
    frame->client()->setCursor(qt_cursor(cls.cursor));
    r.system_menu = build_system_menu(w);
    if (cls.menu) r.menu_bar = build_menu_bar(cls.menu, w);
    rebuild_menu_bar(w);
    frame->move(x, y);
    frame->resize(std::max(width, narrowest_for(style)), std::max(height, 1));
    // This must follow the resize, since it pins the least and greatest size to the current one.
    if (!(style & style_sizing_border)) frame->setFixedSize(frame->size());
    // Makes the client image before msg_create, so the handler finds a client of the right size.
    // No msg_size goes out yet because created is still false.
    sync_client_size(w);
    // The handler may do anything, even destroy this window, so r is not used after this call;
    // what follows starts from the handle again.
    if (send_message(w, msg_create, 0, std::int32_t(instance.id)) == -1) {
        destroy_window(w);
        return {};
    }
    // Size changes during msg_create sent no message, so this one msg_size reports the size they
    // ended at. From here on sync_client_size sends its own.
    if (window_record* made = find_window(w)) {
        made->created = true;
        send_message(w, msg_size, 0, make_long(made->image.width(), made->image.height()));
    }
    // The msg_size handler may have destroyed the window, hence the new test; showing can run
    // handlers too, so the return tests once more.
    if (is_window(w) && (style & style_visible)) show_window(w, show_mode::normal);
    return is_window(w) ? w : window_handle{};
}

void destroy_window(window_handle window) {
    window_record* r = find_window(window);
    if (!r || r->destroying || r->kind == window_kind::control) return;
    // Set before any handler runs: a msg_destroy handler that destroys this window again, directly
    // or through its owner, returns at the test above.
    r->destroying = true;
    if (mouse_capture() == window) release_capture();
    // Owned windows go while the owner's record still exists, so their msg_destroy handlers can
    // still reach it.
    destroy_owned(window);
    stop_timers(*find_window(window));
    send_message(window, msg_destroy, 0, 0);
    r = find_window(window);
    if (!r) return;
    // Ends the dialog's own loop with result 0, so that the code waiting for the dialog resumes.
    if (r->kind == window_kind::dialog && r->running)
        static_cast<QDialog*>(r->widget.data())->done(0);
    // This waits until msg_destroy has been handled, so the handler can still read the dialog's
    // controls by handle.
    forget_controls(window);
    delete_menu(r->menu_bar);
    delete_menu(r->system_menu);
    if (QWidget* widget = r->widget) {
        // Hiding takes effect at once, while deletion waits for the event loop, because this call
        // may come from inside one of the widget's own events.
        widget->hide();
        widget->deleteLater();
    }
    // Last, since the steps above still need the record. From here is_window is false, though the
    // widget may live until the loop deletes it.
    windows().erase(window.id);
}

bool is_window(window_handle window) {
    return find_window(window) != nullptr;
}

// The owned windows that wait for their owner to show.
static void show_waiting_owned(window_handle owner) {
    // Gathered first, because showing a window can send msg_size, whose handler may create or
    // destroy windows and so change the map.
    std::vector<window_handle> waiting;
    for (const auto& [id, record] : windows()) {
        if (record.owner == owner && record.show_with_owner) waiting.push_back({id});
    }
    for (window_handle w : waiting) show_window(w, show_mode::normal);
}

void show_window(window_handle window, show_mode mode) {
    window_record* r = find_window(window);
    if (!r || !r->widget) return;
    QWidget* widget = r->widget;
    // Cleared for every mode, so hiding a window that waits for its owner also cancels the wait.
    r->show_with_owner = false;
    window_record* owner = find_window(r->owner);
    if (mode != show_mode::hide && r->kind == window_kind::top_level && owner && owner->widget &&
        !owner->widget->isVisible()) {
        r->show_with_owner = true;
        return;
    }
    switch (mode) {
    case show_mode::hide: widget->hide(); break;
    case show_mode::normal: widget->showNormal(); break;
    case show_mode::maximised: widget->showMaximized(); break;
    case show_mode::minimised: widget->showMinimized(); break;
    }
    // The new state may have changed the frame's size, so the client image is matched to it.
    if (r->kind == window_kind::top_level) sync_client_size(window);
    // This comes after the widget is shown, because the nested show_window tests that its owner is
    // visible. Windows owned by those windows follow in the same way.
    if (mode != show_mode::hide) show_waiting_owned(window);
}

bool is_window_visible(window_handle window) {
    window_record* r = find_window(window);
    return r && r->widget && r->widget->isVisible();
}

void minimise_window(window_handle window) {
    show_window(window, show_mode::minimised);
}

bool is_minimised(window_handle window) {
    window_record* r = find_window(window);
    return r && r->widget && r->widget->isMinimized();
}

// A dialog stays on top of every other window while it is open. A window of the program is
// only raised: kept above everything else, it would also stay above the windows the program
// opens later (the mouse window under two tiled graphs), and over the user's other programs.
static void set_topmost(QWidget* widget, bool topmost) {
    if (!qobject_cast<QDialog*>(widget)) {
        if (topmost) widget->raise();
        return;
    }
    // Changing the flag makes Qt hide the window, so nothing is done when it already has the
    // wanted value.
    if (widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost) return;
    const bool shown = widget->isVisible();
    widget->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    // Undoes the hiding that the flag change caused, but leaves a dialog hidden if it was hidden
    // before.
    if (shown) widget->show();
}

void set_window_pos(window_handle window, z_order order, int x, int y, int width, int height,
                    unsigned flags) {
    window_record* r = find_window(window);
    if (!r || !r->widget) return;
    QWidget* widget = r->widget;
    // A control is not a window of the desktop and has no place in its stacking order, so the
    // order is ignored for it.
    if (order != z_order::keep && widget->isWindow())
        set_topmost(widget, order == z_order::topmost);
    if (!(flags & pos_keep_position)) widget->move(x, y);
    if (!(flags & pos_keep_size)) {
        QSize size(std::max(width, narrowest_for(r->style)), std::max(height, 1));
        // A plain resize would be held at the old size by the limits set at creation; setFixedSize
        // moves the limits along with the size.
        if (r->kind == window_kind::top_level && !(r->style & style_sizing_border))
            widget->setFixedSize(size);
        else
            widget->resize(size);
    }
    if (r->kind == window_kind::top_level) sync_client_size(window);
}

// For a window, pos() is the corner of the desktop's frame while width() and height() leave the
// frame out. At (100, 50) with size 300 x 200 the result is {100, 50, 400, 250}, right and bottom
// lying one past the last pixel.
rect window_rect(window_handle window) {
    window_record* r = find_window(window);
    if (!r || !r->widget) return {};
    QWidget* widget = r->widget;
    QPoint at = widget->isWindow() ? widget->pos() : widget->mapToGlobal(QPoint(0, 0));
    return {at.x(), at.y(), at.x() + widget->width(), at.y() + widget->height()};
}

// mapToGlobal starts inside the frame: with borders of 4 at the left and 24 at the top, that same
// window gives {104, 74, 404, 274}.
rect window_inner_rect(window_handle window) {
    window_record* r = find_window(window);
    if (!r || !r->widget) return {};
    const QPoint at = r->widget->mapToGlobal(QPoint(0, 0));
    return {at.x(), at.y(), at.x() + r->widget->width(), at.y() + r->widget->height()};
}

// A top-level window answers with its image's size, which leaves out the menu bar; dialogs and
// controls answer with their widget's.
rect client_rect(window_handle window) {
    window_record* r = find_window(window);
    if (!r || !r->widget) return {};
    if (r->kind == window_kind::top_level) return {0, 0, r->image.width(), r->image.height()};
    return {0, 0, r->widget->width(), r->widget->height()};
}

window_handle window_owner(window_handle window) {
    window_record* r = find_window(window);
    return r ? r->owner : window_handle{};
}

std::size_t get_window_text(window_handle window, char* buffer, std::size_t size) {
    window_record* r = find_window(window);
    if (!r || !r->widget) return copy_text(buffer, size, "");
    QString text =
        r->kind == window_kind::control ? control_text(r->widget) : r->widget->windowTitle();
    // The converted text is a temporary that lasts to the end of this statement, long enough for
    // copy_text to read it.
    return copy_text(buffer, size, to_program(text).constData());
}

void set_window_text(window_handle window, const char* text) {
    window_record* r = find_window(window);
    if (!r || !r->widget) return;
    if (r->kind == window_kind::control)
        set_control_text(r->widget, from_program(text));
    else
        r->widget->setWindowTitle(from_program(text));
}

void enable_window(window_handle window, bool enable) {
    window_record* r = find_window(window);
    if (r && r->widget) r->widget->setEnabled(enable);
}

// A control in a disabled window answers false as well, since Qt disables children with their
// parent.
bool is_window_enabled(window_handle window) {
    window_record* r = find_window(window);
    return r && r->widget && r->widget->isEnabled();
}

window_handle set_focus(window_handle window) {
    window_handle before = get_focus();
    window_record* r = find_window(window);
    if (!r || !r->widget) return before;
    if (r->kind == window_kind::top_level) {
        frame_widget* frame = frame_of(window);
        frame->activateWindow();
        // The client takes the focus rather than the frame. The window is activated first because
        // Qt gives keyboard input to a widget in the active window.
        frame->client()->setFocus(Qt::OtherFocusReason);
    } else {
        r->widget->setFocus(Qt::OtherFocusReason);
    }
    return before;
}

window_handle get_focus() {
    return handle_of_widget(QApplication::focusWidget());
}

window_handle set_active_window(window_handle window) {
    window_handle before = get_active_window();
    if (QWidget* widget = top_widget(window)) {
        widget->raise();
        widget->activateWindow();
    }
    return before;
}

window_handle get_active_window() {
    return handle_of_widget(QApplication::activeWindow());
}

window_handle set_capture(window_handle window) {
    const window_handle before = get_capture();
    // Dialogs, controls and unknown handles cannot capture; asking for one leaves the present
    // capture as it is.
    if (!frame_of(window)) return before;
    mouse_capture() = window;
    return before;
}

void release_capture() {
    mouse_capture() = {};
}

// A stored handle whose window is gone reads as none.
window_handle get_capture() {
    return find_window(mouse_capture()) ? mouse_capture() : window_handle{};
}

void invalidate_window(window_handle window, bool erase) {
    window_record* r = find_window(window);
    if (!r || r->kind != window_kind::top_level) {
        if (r && r->widget) r->widget->update();
        return;
    }
    r->paint_pending = true;
    // A wish to erase stays until the paint is delivered: a call with true followed by one with
    // false still erases.
    r->erase_pending = r->erase_pending || erase;
    if (frame_widget* frame = frame_of(window)) frame->client()->update();
}

void update_window(window_handle window) {
    deliver_paint(window);
}

int screen_width() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int screen_height() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

// The pointer leads into the window's record, so it is good no longer than the window; copy the
// text to keep it.
const char* window_class_name(window_handle window) {
    window_record* r = find_window(window);
    return r ? r->class_name.c_str() : "";
}

namespace platform_qt {

// Brings the client image into line with the frame's size. It can be called after any change,
// since an unchanged size returns early, keeping the picture and sending nothing.
void sync_client_size(window_handle w) {
    frame_widget* frame = frame_of(w);
    if (!frame) return;
    frame->place_children();
    // A 300 x 200 frame with a 20 pixel menu bar gives 300 x 180; a bar taller than the frame
    // gives height 0, not a negative one.
    QSize wanted(frame->width(), std::max(0, frame->height() - frame->bar_height()));
    window_record* r = find_window(w);
    if (r->image.size() == wanted) return;
    const class_record* cls = class_of(*r);
    // The old picture is dropped, not scaled or copied, so the whole client has to be painted
    // again.
    r->image = QImage(wanted, QImage::Format_RGB32);
    r->image.fill(qt_colour(cls ? cls->background : rgb(255, 255, 255)));
    // The handler may destroy the window, so r is not touched afterwards and invalidate_window
    // looks the handle up anew. Sending this first lets the handler adapt to the new size before
    // the repaint is requested.
    if (r->created) send_message(w, msg_size, 0, make_long(wanted.width(), wanted.height()));
    invalidate_window(w, true);
}

} // namespace platform_qt
