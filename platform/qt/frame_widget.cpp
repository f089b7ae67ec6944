// The frame and client widgets of top-level windows: they hand Qt's events to the core and show
// the client's pixels.
#include "platform/qt/frame_widget.h"

#include "platform/backend.h"
#include "platform/core/records.h"
#include "platform/menu.h"
#include "platform/qt/bar_walk.h"
#include "platform/qt/keys.h"
#include "platform/qt/qt_backend.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>

namespace platform_qt {

// Turns Qt's events on a top-level window into messages for its procedure. The client view reports
// mouse, keys and painting, while the frame lays out the bar and client and passes on resizing and
// closing. Both hold only the window's handle and look up its record when they need it.
bool is_system_menu_key(const QKeyEvent* event) {
    return event->key() == Qt::Key_Space && (event->modifiers() & Qt::AltModifier);
}

bool is_context_menu_key(const QKeyEvent* event) {
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Menu && held == Qt::NoModifier) ||
           (event->key() == Qt::Key_F10 && held == Qt::ShiftModifier);
}

// Opens the window's system menu for Alt+Space, or for a context-menu key at the client's
// top-left corner; false when the key is neither or the window has no system menu.
static bool open_system_menu_by_key(window_handle window, const QKeyEvent* event) {
    const bool context_key = is_context_menu_key(event);
    if (!context_key && !is_system_menu_key(event)) return false;
    return core_system_menu_asked(window,
                                  context_key ? menu_place::client_corner : menu_place::pointer);
}

// Qt gives the buttons held after the event, so a left press carries mouse_left and its release
// does not; both buttons held give 3.
static std::uint16_t button_flags(const QMouseEvent* event) {
    std::uint16_t flags = 0;
    if (event->buttons() & Qt::LeftButton) flags |= mouse_left;
    if (event->buttons() & Qt::RightButton) flags |= mouse_right;
    return flags;
}

client_view::client_view(window_handle handle, QWidget* parent) : QWidget(parent), handle_(handle) {
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void client_view::paintEvent(QPaintEvent*) {
    core_paint_due(handle_);
    platform_core::pixel_buffer* image = platform_core::client_image(handle_);
    if (!image || image->empty()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, image_view(*image));
}

void client_view::send_mouse(std::uint32_t message, QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const QPoint screen = event->globalPosition().toPoint();
    core_mouse(handle_, message, button_flags(event), at.x(), at.y(), screen.x(), screen.y());
}

void client_view::mouseMoveEvent(QMouseEvent* event) {
    // Each move or entry undoes one override cursor, so such a cursor lasts until the mouse next
    // acts on a client view.
    if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    send_mouse(msg_mouse_move, event);
}

void client_view::mousePressEvent(QMouseEvent* event) {
    alt_alone_ = false;
    if (event->button() == Qt::LeftButton) send_mouse(msg_left_down, event);
    if (event->button() == Qt::RightButton) core_system_menu_asked(handle_, menu_place::pointer);
}

void client_view::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) send_mouse(msg_left_up, event);
}

// Whole notches of 15 degrees (120 eighths); a fine-grained wheel adds up until one is full.
void client_view::wheelEvent(QWheelEvent* event) {
    constexpr int notch = 120;
    wheel_rest_ += event->angleDelta().y();
    const int notches = wheel_rest_ / notch;
    wheel_rest_ -= notches * notch;
    event->accept();
    if (notches == 0) return;
    const QPoint at = event->position().toPoint();
    core_wheel(handle_, notches, at.x(), at.y());
}

void client_view::keyPressEvent(QKeyEvent* event) {
    alt_alone_ = event->key() == Qt::Key_Alt && !(event->modifiers() & ~Qt::AltModifier);
    if (event->key() == Qt::Key_F10 && !event->modifiers() && open_bar()) return;
    if (open_system_menu_for(event)) return;
    core_key(handle_, key_virtual(event), key_character(event));
}

// Alt pressed and let go with no other key between opens the bar's first menu, as F10 does.
void client_view::keyReleaseEvent(QKeyEvent* event) {
    const bool alone = alt_alone_ && event->key() == Qt::Key_Alt && !event->isAutoRepeat();
    if (!event->isAutoRepeat()) alt_alone_ = false;
    if (alone) open_bar();
}

void client_view::focusOutEvent(QFocusEvent*) {
    alt_alone_ = false;
}

// A key that a shortcut takes (Alt+F opening its menu) comes here first, and only here. Alt
// itself is kept from the bars' own handling of it, which would split the bar between its two
// parts: it comes to this view as a key press.
bool client_view::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const bool alt = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt;
        if (!alt) alt_alone_ = false;
        if (alt) event->accept();
        return alt || QWidget::event(event);
    }
    return QWidget::event(event);
}

// Alt+Space goes no further in a window without a system menu; the context-menu keys go on as
// keys there.
bool client_view::open_system_menu_for(const QKeyEvent* event) {
    return open_system_menu_by_key(handle_, event) || is_system_menu_key(event);
}

bool client_view::open_bar() const {
    auto* frame = dynamic_cast<const frame_widget*>(parentWidget());
    QMenuBar* bar = frame ? frame->shown_bar() : nullptr;
    if (!bar) return false;
    open_first_menu(bar);
    return true;
}

void client_view::enterEvent(QEnterEvent*) {
    if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

frame_widget::frame_widget(window_handle handle, QWidget* owner)
    : QWidget(owner, Qt::Window), handle_(handle) {
    client_ = new client_view(handle, this);
    // Focus given to the frame goes to the client, where keys become messages.
    setFocusProxy(client_);
}

QMenuBar* frame_widget::bar() {
    if (!bar_) {
        bar_ = new QMenuBar(this);
        bar_->setNativeMenuBar(false);
        right_bar_ = new QMenuBar(bar_);
        right_bar_->setNativeMenuBar(false);
        bar_->setCornerWidget(right_bar_, Qt::TopRightCorner);
        // A child added to a window already on screen stays hidden until shown.
        bar_->show();
    }
    return bar_;
}

QMenuBar* frame_widget::right_bar() {
    // Creates both bars if there are none yet.
    bar();
    return right_bar_;
}

QMenuBar* frame_widget::shown_bar() const {
    return bar_ && !bar_->actions().isEmpty() ? bar_ : nullptr;
}

int frame_widget::bar_height() const {
    if (!bar_) return 0;
    const int wrapped = bar_->heightForWidth(width()); // a bar too narrow for one row wraps
    return wrapped > 0 ? wrapped : bar_->sizeHint().height();
}

void frame_widget::place_children() {
    int top = bar_height();
    if (bar_) bar_->setGeometry(0, 0, width(), top);
    // With a frame 20 high and a bar of 26, the client gets height 0, not -6.
    client_->setGeometry(0, top, width(), std::max(0, height() - top));
}

void frame_widget::resizeEvent(QResizeEvent*) {
    core_client_resized(handle_);
}

void frame_widget::closeEvent(QCloseEvent* event) {
    event->ignore();
    core_close_box(handle_);
}

void frame_widget::keyPressEvent(QKeyEvent* event) {
    if (open_system_menu_by_key(handle_, event)) return;
    QWidget::keyPressEvent(event);
}

} // namespace platform_qt
