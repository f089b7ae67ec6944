// The dialog widget: the keys and the close box in the dialog toolkit's terms, the overlay that
// drawing contexts of a dialog paint on, and the building of a dialog from its record.
#include "platform/qt/dialog_box.h"

#include "platform/accelerators.h"
#include "platform/backend.h"
#include "platform/core/records.h"
#include "platform/menu.h"
#include "platform/qt/controls.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/window_hints.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

using namespace platform_core;

namespace platform_qt {

namespace {

// The toolkit's grey dialog frame, and the darker grey of disabled texts on it: the desktop's
// own disabled grey is nearly the frame's and would hide them.
constexpr colour toolkit_grey = rgb(192, 192, 192);
constexpr colour toolkit_disabled_text = rgb(128, 128, 128);

bool is_toolkit_frame(const char* class_name) {
    return class_name &&
           QString::fromLatin1(class_name).compare("bordlg", Qt::CaseInsensitive) == 0;
}

Qt::WindowFlags dialog_flags(unsigned style) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (style & dialog_caption) flags |= Qt::WindowTitleHint;
    if (style & dialog_system_menu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

// A dialog in the toolkit's grey face. It is a class of its own so that every such dialog
// takes the one palette that the application keeps for the class: the style keeps the pieces it
// draws under the palette's key, and a palette set on each dialog would be a new key each time,
// leaving a new set of pieces behind every dialog.
class toolkit_dialog_box : public dialog_box {
    Q_OBJECT
public:
    using dialog_box::dialog_box;
};

// Gives the class the toolkit's colours over the palette that a dialog has by nature, unless it
// has them already.
void use_toolkit_palette() {
    QPalette p = QApplication::palette("QDialog");
    p.setColor(QPalette::Window, qt_colour(toolkit_grey));
    p.setColor(QPalette::Button, qt_colour(toolkit_grey));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, qt_colour(toolkit_disabled_text));
    // The class's own palette, not one laid over another's: a dialog takes it as it is.
    p.setResolveMask(0);
    const char* name = toolkit_dialog_box::staticMetaObject.className();
    if (QApplication::palette(name) != p) QApplication::setPalette(p, name);
}

} // namespace

overlay_view::overlay_view(window_handle dialog, QWidget* parent)
    : QWidget(parent), dialog_(dialog) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void overlay_view::paintEvent(QPaintEvent*) {
    window_record* r = find_window(dialog_);
    if (!r || r->overlay.empty()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, image_view(r->overlay, true));
}

dialog_box::dialog_box(window_handle handle, QWidget* owner) : QDialog(owner), handle_(handle) {
    overlay_ = new overlay_view(handle, this);
}

void dialog_box::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        core_close_box(handle_);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        core_dialog_enter(handle_);
    } else if (is_system_menu_key(event)) {
        ::open_system_menu(handle_);
    } else if (event->key() == Qt::Key_F1 && !event->modifiers()) {
        core_key(handle_, key_f1, 0);
    } else {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

void dialog_box::closeEvent(QCloseEvent* event) {
    event->ignore();
    core_close_box(handle_);
}

void dialog_box::reject() {
    core_close_box(handle_);
}

void dialog_box::contextMenuEvent(QContextMenuEvent*) {
    ::open_system_menu(handle_);
}

void qt_backend::create_dialog(window_handle d) {
    const window_record& r = *find_window(d);
    const dialog_template& t = *r.layout;
    const bool toolkit = is_toolkit_frame(t.class_name);
    if (toolkit) use_toolkit_palette();
    auto* box = toolkit ? new toolkit_dialog_box(d, top_widget(r.owner))
                        : new dialog_box(d, top_widget(r.owner));
    set_widget(d, box);
    box->setWindowFlags(dialog_flags(t.style));
    set_frame_role(box, frame_role::dialog);
    box->setWindowTitle(from_program(r.caption));
    box->setFixedSize(t.width * pixels_per_dialog_unit, t.height * pixels_per_dialog_unit);
    QFont font = box->font();
    font.setPixelSize(12);
    box->setFont(font);
    for (window_handle control : r.control_order) set_widget(control, build_control(control, box));
    box->overlay()->setGeometry(box->rect());
    box->overlay()->raise();
}

// The dialog shows with its loop; the core hears once the loop runs.
void qt_backend::run_modal(window_handle d) {
    auto* box = dynamic_cast<dialog_box*>(widget_of(d));
    const window_record* r = find_window(d);
    if (!box || !r) return;
    QTimer::singleShot(0, box, [d] { core_modal_started(d); });
    box->setWindowModality(r->owner ? Qt::WindowModal : Qt::ApplicationModal);
    box->exec();
}

} // namespace platform_qt

#include "dialog_box.moc"
