// The back end on Qt 6: starting Qt's settings, the widget of each window, Qt's loops and timers
// for the core's, the clipboard, message boxes, text runs, and what Qt knows of focus and the
// screen.
#include "platform/qt/qt_backend.h"

#include "platform/core/records.h"
#include "platform/message_box.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/keys.h"
#include "platform/qt/modal_keyboard.h"
#include "platform/qt/window_hints.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>

#include <clocale>
#include <cstring>
#include <unordered_map>

using namespace platform_core;

namespace platform_qt {

namespace {

std::unordered_map<std::uint32_t, QPointer<QWidget>>& widgets() {
    static std::unordered_map<std::uint32_t, QPointer<QWidget>> table;
    return table;
}

std::unordered_map<std::uint32_t, QTimer*>& timers() {
    static std::unordered_map<std::uint32_t, QTimer*> table;
    return table;
}

// The message boxes running now, by their handles.
std::unordered_map<std::uint32_t, QMessageBox*>& boxes() {
    static std::unordered_map<std::uint32_t, QMessageBox*> table;
    return table;
}

QEventLoop*& main_loop() {
    static QEventLoop* loop = nullptr;
    return loop;
}

// Offers every key press of the main loop to the core's accelerators, in the program's top-level
// windows (not a dialog, message box or the help viewer). A menu bar that has the keyboard keeps
// its keys: Return there chooses its item; so does a text the user edits (a window's text
// pane), where Return starts a new line and Ctrl+F is no command.
class accelerator_filter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || qobject_cast<QMenuBar*>(widget)) return false;
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget); edit && !edit->isReadOnly())
            return false;
        const window_handle top = handle_of_widget(widget->window());
        if (widget_of(top) != widget->window()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        return core_accelerator(top, key_virtual(key), key_character(key));
    }
};

QMessageBox::Icon icon_for(unsigned style) {
    if (style & box_icon_exclamation) return QMessageBox::Warning;
    if (style & box_icon_information) return QMessageBox::Information;
    return QMessageBox::NoIcon;
}

// A message box sizes itself by its text; make room for the caption as well, so that the
// window manager does not cut it short.
void fit_caption(QMessageBox& box, const QString& caption) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const int width = QFontMetrics(box.font()).horizontalAdvance(caption) + 120;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// The frame whose native window is w.
window_handle handle_of_native(const QWindow* w) {
    for (const auto& [id, widget] : widgets()) {
        if (widget && widget->isWindow() && widget->windowHandle() == w) return window_handle{id};
    }
    return {};
}

} // namespace

QWidget* widget_of(window_handle w) {
    auto it = widgets().find(w.id);
    return it == widgets().end() ? nullptr : it->second.data();
}

void set_widget(window_handle w, QWidget* widget) {
    if (widget)
        widgets()[w.id] = widget;
    else
        widgets().erase(w.id);
}

frame_widget* frame_of(window_handle w) {
    window_record* r = find_window(w);
    if (!r || r->kind != window_kind::top_level) return nullptr;
    return static_cast<frame_widget*>(widget_of(w));
}

window_handle handle_of_widget(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        for (const auto& [id, widget] : widgets()) {
            if (widget == w && find_window(window_handle{id})) return window_handle{id};
        }
    }
    return {};
}

QWidget* top_widget(window_handle w) {
    QWidget* widget = widget_of(w);
    return widget ? widget->window() : nullptr;
}

window_handle frame_handle_of(window_handle w) {
    const window_record* r = find_window(w);
    return r && r->kind == window_kind::control ? r->dialog : w;
}

QByteArray to_program(const QString& text) {
    return text.toLatin1();
}

QFont default_font() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QFont qt_font(const text_font& f) {
    if (!f.desktop) return default_font();
    QFont font = QGuiApplication::font();
    font.setPixelSize(f.pixel_height);
    font.setBold(f.bold);
    return font;
}

Qt::CursorShape qt_cursor(cursor_shape shape) {
    static const Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::CrossCursor, Qt::WaitCursor};
    return shapes[static_cast<int>(shape)];
}

QImage image_view(pixel_buffer& buffer, bool with_alpha) {
    if (buffer.empty()) return QImage();
    return QImage(reinterpret_cast<uchar*>(buffer.pixels.data()), buffer.width, buffer.height,
                  qsizetype(buffer.width) * 4,
                  with_alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QImage image_copy(const pixel_buffer& buffer) {
    if (buffer.empty()) return QImage();
    QImage image(buffer.width, buffer.height, QImage::Format_ARGB32);
    for (int y = 0; y < buffer.height; ++y)
        std::memcpy(image.scanLine(y), buffer.row(y), std::size_t(buffer.width) * 4);
    return image;
}

void paint_text(QPainter& painter, int x, int y, const QString& text, const QRect* clip,
                const text_font& font, colour c, bool opaque_cell) {
    painter.save();
    if (clip) painter.setClipRect(*clip);
    painter.setFont(qt_font(font));
    QFontMetrics metrics(painter.font());
    if (opaque_cell)
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), Qt::white);
    painter.setPen(qt_colour(c));
    painter.drawText(x, y + metrics.ascent(), text);
    painter.restore();
}

void sync_client(window_handle w) {
    core_client_resized(w);
}

// Qt adopts the user's locale for the C library too; the program reads and writes numbers with
// "." as the decimal point (formula texts, field values, eqdif.txt), so the C library's numeric
// conventions stay C whatever the desktop's language.
void qt_backend::start() {
    if (!qApp) return;
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp,
                     [](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive || state == Qt::ApplicationInactive)
                             core_activation_changed(state == Qt::ApplicationActive);
                     });
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* w) {
        if (const window_handle frame = handle_of_native(w)) core_frame_activated(frame);
    });
    keep_keyboard_with_modal();
}

rect qt_backend::screen_area(bool free_part) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = free_part ? screen->availableGeometry() : screen->geometry();
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

window_handle qt_backend::focused() {
    return handle_of_widget(QApplication::focusWidget());
}

window_handle qt_backend::active() {
    return handle_of_widget(QApplication::activeWindow());
}

void qt_backend::set_cursor(cursor_shape shape) {
    const QCursor cursor(qt_cursor(shape));
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
}

text_size qt_backend::measure_text(const text_font& font, const char* text, std::size_t length) {
    const QFontMetrics metrics(qt_font(font));
    const QString s = QString::fromLatin1(text, qsizetype(length));
    return {metrics.horizontalAdvance(s), metrics.height(), metrics.ascent()};
}

void qt_backend::draw_text(pixel_buffer& target, int x, int y, const char* text, std::size_t length,
                           const text_font& font, colour c, const rect* clip) {
    QImage image = image_view(target, target.alpha);
    if (image.isNull()) return;
    QPainter painter(&image);
    const QRect box =
        clip ? QRect(clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top)
             : QRect();
    paint_text(painter, x, y, QString::fromLatin1(text, qsizetype(length)), clip ? &box : nullptr,
               font, c, false);
}

int qt_backend::desktop_font_pixel_height() {
    const QFont font = QGuiApplication::font();
    if (font.pixelSize() > 0) return font.pixelSize();
    return QFontMetrics(font).height();
}

void qt_backend::run_main_loop() {
    accelerator_filter filter;
    qApp->installEventFilter(&filter);
    QEventLoop loop;
    main_loop() = &loop;
    loop.exec();
    main_loop() = nullptr;
    qApp->removeEventFilter(&filter);
}

void qt_backend::end_main_loop() {
    if (main_loop()) main_loop()->exit(0);
}

void qt_backend::post_wakeup() {
    QMetaObject::invokeMethod(
        qApp, [] { core_deliver_posted(); }, Qt::QueuedConnection);
}

void qt_backend::start_timer(std::uint32_t key, int period_ms) {
    QTimer*& timer = timers()[key];
    if (!timer) {
        timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, timer, [key] { core_timer_fired(key); });
    }
    timer->start(period_ms);
}

// A timer is deleted only when the loop comes back to it; it stops now.
void qt_backend::stop_timer(std::uint32_t key) {
    auto it = timers().find(key);
    if (it == timers().end()) return;
    it->second->stop();
    it->second->deleteLater();
    timers().erase(it);
}

void qt_backend::run_message_box(const message_box_record& record) {
    QMessageBox box(top_widget(record.owner));
    set_frame_role(&box, frame_role::dialog);
    box.setWindowTitle(from_program(record.caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(from_program(record.text));
    box.setIcon(icon_for(record.style));
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(record.owner ? Qt::WindowModal : Qt::ApplicationModal);
    // After the modality, which sets the box's flags anew. On top while it is open, as the
    // dialogs are: the help viewer joins that layer for as long as a modal loop runs, and
    // would otherwise cover the box.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                       Qt::WindowStaysOnTopHint);
    fit_caption(box, box.windowTitle());
    const window_handle handle = record.handle;
    QTimer::singleShot(0, &box, [handle] { core_modal_started(handle); });
    boxes()[handle.id] = &box;
    if (!record.ended) box.exec();
    boxes().erase(handle.id);
}

void qt_backend::end_modal(window_handle window) {
    if (auto it = boxes().find(window.id); it != boxes().end()) {
        it->second->done(QMessageBox::Ok);
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(widget_of(window))) dialog->done(0);
}

void qt_backend::clear_clipboard() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
}

bool qt_backend::put_clipboard_image(const pixel_buffer& picture) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->setImage(image_copy(picture).convertToFormat(QImage::Format_RGB32));
    const QMimeData* data = clipboard->mimeData();
    return data && data->hasImage();
}

bool qt_backend::put_clipboard_text(const char* text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->setText(QString::fromLatin1(text ? text : ""));
    return true;
}

bool qt_backend::clipboard_text(std::string& text) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasText()) return false;
    text = clipboard->text().toStdString();
    return true;
}

} // namespace platform_qt

platform_backend& backend() {
    static platform_qt::qt_backend instance;
    return instance;
}
