// The controls of dialog templates as Qt widgets, one builder per control kind; each reports
// what the user does to it to the core, which keeps its state.
#include "platform/qt/controls.h"

#include "platform/backend.h"
#include "platform/core/records.h"
#include "platform/qt/dialog_box.h"
#include "platform/qt/picture_button.h"
#include "platform/qt/qt_backend.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

using namespace platform_core;

namespace platform_qt {

namespace {

// The OK and Cancel pictures: the program's bitmaps 1 and 2 when it has them, else a green
// tick and a red cross drawn here.
QIcon make_toolkit_picture(bool ok) {
    if (const pixel_buffer* picture = resource_bitmap(ok ? 1 : 2)) {
        // The button face shows through where the picture has the face's light grey.
        QImage see_through = image_copy(*picture);
        for (int y = 0; y < see_through.height(); ++y) {
            for (int x = 0; x < see_through.width(); ++x) {
                // The mask drops the alpha byte, so 0xFFC0C0C0 matches while 0xFFC0C0C1 stays. A
                // match is set to 0, whose alpha is zero as well.
                if ((see_through.pixel(x, y) & 0xFFFFFFu) == 0xC0C0C0u)
                    see_through.setPixel(x, y, 0u);
            }
        }
        return QIcon(QPixmap::fromImage(see_through));
    }
    QPixmap pixmap(16, 16);
    // A new pixmap's content is undefined, so it is cleared before the strokes go on.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (ok) {
        painter.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygon({QPoint(2, 8), QPoint(6, 12), QPoint(14, 3)}));
    } else {
        painter.setPen(QPen(QColor(192, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(3, 3, 13, 13);
        painter.drawLine(13, 3, 3, 13);
    }
    return QIcon(pixmap);
}

// Each picture is made once and shared by the buttons of every dialog (until the bitmaps are
// registered again): the style keeps what it draws of an icon, a disabled face say, under the
// pixmap's key, so a new pixmap per dialog would leave new entries behind every dialog.
QIcon toolkit_picture(bool ok) {
    struct made_picture {
        bool made = false;
        std::uint64_t serial = 0; // the bitmap's registration, 0 for the picture drawn here
        QIcon icon;
    };
    // Entry 0 is OK and entry 1 Cancel. An entry is made again when the serial found now differs
    // from the one it was made with. The flag made is needed besides, because an unfilled entry
    // has serial 0 just as the drawn picture does.
    static made_picture made[2];
    std::uint64_t serial = 0;
    resource_bitmap(ok ? 1 : 2, &serial);
    made_picture& m = made[ok ? 0 : 1];
    if (!m.made || m.serial != serial) m = {true, serial, make_toolkit_picture(ok)};
    return m.icon;
}

// A bitmap as an opaque image, or a null image when the program has none of that id; callers test
// isNull to choose a fallback.
QImage bitmap_or_none(int id) {
    const pixel_buffer* picture = resource_bitmap(id);
    return picture ? image_copy(*picture).convertToFormat(QImage::Format_RGB32) : QImage();
}

// The record is dereferenced unchecked, so the control must still exist. The builders run under
// that condition; show_control_state, which may come later, looks the record up itself and tests
// it.
const window_record& record_of(window_handle control) {
    return *find_window(control);
}

QWidget* build_text(window_handle control, dialog_box* box) {
    const window_record& r = record_of(control);
    auto* label = new QLabel(from_program(r.caption), box);
    // Without this a QLabel guesses the format, and a caption that looks like markup would be
    // rendered instead of shown as it stands.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(((r.control.style & text_centred) ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignTop);
    return label;
}

// Reports clicks of every button kind to the core. It listens to clicked and not toggled, because
// clicked stays silent when show_control_state calls setChecked; the core's own changes therefore
// do not come back to it as clicks. For a button that cannot be checked the state passed is false.
QAbstractButton* wire(QAbstractButton* button, window_handle control) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [=] { core_control_clicked(control, button->isChecked()); });
    return button;
}

QWidget* build_push(window_handle control, dialog_box* box) {
    auto* button = new QPushButton(from_program(record_of(control).caption), box);
    // Qt makes push buttons in a QDialog auto-default, and Enter would then press the one with the
    // focus.
    button->setAutoDefault(false);
    return wire(button, control);
}

// Ids 1 and 2 get the shared OK and Cancel pictures beside their caption. Any other id names its
// bitmaps by offset: id 7 looks for 1007, 3007 and 5007. Only the first is required; without it
// the control becomes a plain push button, while a missing second or third is passed on as a null
// image.
QWidget* build_toolkit(window_handle control, dialog_box* box) {
    const window_record& r = record_of(control);
    const int id = r.control.id;
    if (id == 1 || id == 2) {
        auto* button = new QPushButton(toolkit_picture(id == 1), from_program(r.caption), box);
        button->setAutoDefault(false);
        return wire(button, control);
    }
    QImage normal = bitmap_or_none(id + 1000);
    if (normal.isNull()) return build_push(control, box);
    auto* button =
        new picture_button(normal, bitmap_or_none(id + 3000), bitmap_or_none(id + 5000), box);
    return wire(button, control);
}

QWidget* build_picture(window_handle control, dialog_box* box) {
    auto* label = new QLabel(box);
    QImage picture = bitmap_or_none(record_of(control).control.id + 1000);
    // Without a bitmap the label stays empty but still exists, so the control has a widget like
    // any other.
    if (!picture.isNull()) label->setPixmap(QPixmap::fromImage(picture));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* build_shade(window_handle control, dialog_box* box) {
    auto* frame = new QFrame(box);
    frame->setFrameShape((record_of(control).control.style & shade_line) ? QFrame::HLine
                                                                         : QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setLineWidth(1);
    // The frame is decoration, so mouse events pass through it to what lies beneath.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

QWidget* build_check(window_handle control, dialog_box* box) {
    return wire(new QCheckBox(from_program(record_of(control).caption), box), control);
}

// The arrow keys on a radio button move through its group, as the core says.
class arrows_through_group : public QObject {
public:
    arrows_through_group(window_handle control, QObject* parent)
        : QObject(parent), control_(control) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
        // Other keys go on to the button. The four arrows are consumed by returning true, so Qt's
        // own arrow handling does not move the focus a second time after the core has acted.
        if (!forward && key != Qt::Key_Up && key != Qt::Key_Left) return false;
        core_radio_arrow(control_, forward);
        return true;
    }

private:
    window_handle control_;
};

// Radio buttons keep their group in the core, so that the program can also clear them all.
QWidget* build_radio(window_handle control, dialog_box* box) {
    auto* radio = new QRadioButton(from_program(record_of(control).caption), box);
    // With Qt's exclusivity on, setChecked(false) on the checked button of a group is ignored, and
    // a group cleared by the core would still show its mark.
    radio->setAutoExclusive(false);
    radio->installEventFilter(new arrows_through_group(control, radio));
    return wire(radio, control);
}

// Refuses a text longer than the core lets the field take; the field then undoes the change
// that made it.
class length_limit : public QValidator {
public:
    length_limit(window_handle control, QObject* parent) : QValidator(parent), control_(control) {}
    State validate(QString& text, int&) const override {
        // The answer is Invalid and never Intermediate, as a QLineEdit lets an intermediate text
        // stand. The length is counted in QString's 16-bit units.
        return core_control_accepts(control_, std::size_t(text.size())) ? Acceptable : Invalid;
    }

private:
    window_handle control_;
};

QWidget* build_field(window_handle control, dialog_box* box) {
    auto* field = new QLineEdit(from_program(record_of(control).caption), box);
    field->setValidator(new length_limit(control, field));
    // textChanged also fires when the program sets the text, so a new caption from
    // set_control_text reaches the core through here as well. The first caption does not, since it
    // is set before the connection is made.
    QObject::connect(field, &QLineEdit::textChanged, field, [control](const QString& text) {
        core_control_text_edited(control, to_program(text).constData());
    });
    return field;
}

// Enter in a multi-line field presses the dialog's button, as in every other field.
class enter_to_dialog : public QObject {
public:
    using QObject::QObject;
    // Takes both the main Enter and the keypad's, and sends a fresh key press to the window.
    // sendEvent returns only after the event is handled, so the copy may live on the stack.
    // Returning true keeps the line break out of the text.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        auto* box = qobject_cast<QWidget*>(watched)->window();
        QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers());
        QCoreApplication::sendEvent(box, &copy);
        return true;
    }
};

QWidget* build_multiline(window_handle control, dialog_box* box) {
    const window_record& r = record_of(control);
    auto* edit = new QPlainTextEdit(box);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setReadOnly(r.control.style & edit_read_only);
    // Tab moves on to the next control instead of typing a tab character.
    edit->setTabChangesFocus(true);
    edit->setPlainText(from_program(r.caption));
    edit->installEventFilter(new enter_to_dialog(edit));
    // Every change hands over the entire text, not the difference. Connecting after setPlainText
    // keeps the initial text from being reported as an edit.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [control, edit] {
        core_control_text_edited(control, to_program(edit->toPlainText()).constData());
    });
    return edit;
}

using builder = QWidget* (*)(window_handle, dialog_box*);

// One builder per control_kind, in the order of the enumeration.
constexpr builder builders[] = {
    build_text,  build_push,  build_toolkit, build_picture,   build_shade,
    build_check, build_radio, build_field,   build_multiline,
};

// Finds the kind by cast. QAbstractButton covers push, picture, check and radio buttons alike; a
// shade's QFrame matches none of the casts and is left alone. control_text reads back through the
// same four casts, so a new kind of widget with text needs a branch in both.
void set_control_text(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* field = qobject_cast<QLineEdit*>(control))
        field->setText(text);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(control))
        edit->setPlainText(text);
}

// Works once: at the first focus the control receives, it marks the window as moved through by
// keyboard, which is what lets styles draw the focus mark, and then retires.
class focus_mark_on_arrival : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) return false;
        auto* control = static_cast<QWidget*>(watched);
        control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        control->update();
        // The object is still running its own filter here, so it is deleted later by the event
        // loop, while the filter comes off at once. Returning false lets the control handle the
        // focus event itself.
        deleteLater();
        control->removeEventFilter(this);
        return false;
    }
};

} // namespace

// Builds the widget for the control's kind and applies what all kinds share. The kind is the index
// into builders, so a new kind needs its entry at the matching place.
QWidget* build_control(window_handle control, dialog_box* box) {
    const window_record& r = record_of(control);
    QWidget* widget = builders[int(r.control.kind)](control, box);
    const rect& at = r.control.place;
    // The record keeps edges while Qt wants a size: left 10 and right 60 give a width of 50.
    widget->setGeometry(at.left, at.top, at.right - at.left, at.bottom - at.top);
    // A shade goes beneath its siblings, or it would cover controls built before it.
    if (r.control.kind == control_kind::shade) widget->lower();
    widget->setEnabled(r.enabled);
    return widget;
}

// Brings the widget in line with the core's record, only for the parts whose bits are set in what.
// A control already gone or without a widget is passed over.
void show_control_state(window_handle control, QWidget* widget, unsigned what) {
    const window_record* r = find_window(control);
    if (!r || !widget) return;
    if (what & change_text) set_control_text(widget, from_program(r->caption));
    if (what & change_enabled) widget->setEnabled(r->enabled);
    auto* button = qobject_cast<QAbstractButton*>(widget);
    // Check and radio buttons are checkable; push buttons are not, and skip this even when the bit
    // is set.
    if ((what & change_check) && button && button->isCheckable())
        button->setChecked(r->control.checked);
}

QString control_text(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* field = qobject_cast<const QLineEdit*>(control)) return field->text();
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(control)) return edit->toPlainText();
    return QString();
}

// The control owns the filter as its parent, so one whose focus never arrives goes away with the
// control.
void show_focus_mark_on_arrival(QWidget* control) {
    control->installEventFilter(new focus_mark_on_arrival(control));
}

void qt_backend::control_changed(window_handle control, unsigned what) {
    show_control_state(control, widget_of(control), what);
}

void qt_backend::select_text(window_handle control, std::size_t first, std::size_t count) {
    // Only single-line fields are selected in; for other widgets, or none, the cast gives null and
    // the call does nothing.
    if (auto* field = qobject_cast<QLineEdit*>(widget_of(control)))
        field->setSelection(int(first), int(count));
}

} // namespace platform_qt
