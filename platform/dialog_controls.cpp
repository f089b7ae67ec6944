// The controls of dialog templates as Qt widgets, one builder per control kind, and the text
// of any control.
#include "platform/dialog.h"

#include "platform/qt/controls.h"
#include "platform/qt/dialog_box.h"
#include "platform/qt/picture_button.h"
#include "platform/qt/state.h"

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

namespace platform_qt {

namespace {

// A table indexed by control kind picks the builder, and build_control then places the widget and
// records its kind as a property. Button clicks leave as msg_command with the control's id through
// send_command; radio buttons first have their group updated by check_dialog_button. Event filters
// on radio buttons and multi-line fields see the keys before the widget does. The table lookup has
// no range check, so known_control_kind must have accepted the kind beforehand.
void send_command(window_handle dialog, int id) {
    // The id is cut to an unsigned 16-bit value: -1 goes out as 65535.
    send_message(dialog, msg_command, std::uint16_t(id), 0);
}

// The OK and Cancel pictures: the program's bitmaps 1 and 2 when it has them, else a green
// tick and a red cross drawn here.
QIcon make_toolkit_picture(bool ok) {
    if (const QImage* picture = resource_bitmap(ok ? 1 : 2)) {
        // The button face shows through where the picture has the face's light grey.
        QImage see_through = picture->convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < see_through.height(); ++y) {
            for (int x = 0; x < see_through.width(); ++x) {
                if ((see_through.pixel(x, y) & 0xFFFFFFu) == 0xC0C0C0u)
                    see_through.setPixel(x, y, 0u);
            }
        }
        return QIcon(QPixmap::fromImage(see_through));
    }
    QPixmap pixmap(16, 16);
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
        qint64 bitmap_key = 0; // the bitmap's key, 0 for the picture drawn here
        QIcon icon;
    };
    static made_picture made[2];
    const QImage* bitmap = resource_bitmap(ok ? 1 : 2);
    const qint64 key = bitmap ? bitmap->cacheKey() : 0;
    made_picture& m = made[ok ? 0 : 1];
    if (!m.made || m.bitmap_key != key) m = {true, key, make_toolkit_picture(ok)};
    return m.icon;
}

// Turns a missing bitmap into a null image, which callers can test with isNull or pass on.
QImage bitmap_or_none(int id) {
    const QImage* image = resource_bitmap(id);
    return image ? *image : QImage();
}

QWidget* build_text(const dialog_control& c, dialog_box* box, window_handle) {
    auto* label = new QLabel(from_program(c.text), box);
    // Without this QLabel guesses the format, and text that looks like markup would be rendered
    // instead of shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(((c.style & text_centred) ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignTop);
    return label;
}

QAbstractButton* wire(QAbstractButton* button, const dialog_control& c, window_handle dialog) {
    const int id = c.id;
    // The button is also the context object, so the connection ends with it. The handler holds
    // copies of the handle and the id and does not need the dialog_control afterwards.
    QObject::connect(button, &QAbstractButton::clicked, button, [=] { send_command(dialog, id); });
    return button;
}

QWidget* build_push(const dialog_control& c, dialog_box* box, window_handle dialog) {
    auto* button = new QPushButton(from_program(c.text), box);
    // Push buttons in a QDialog are auto-default unless told otherwise; turning that off leaves
    // the choice of button for Enter to press_enter.
    button->setAutoDefault(false);
    return wire(button, c, dialog);
}

QWidget* build_toolkit(const dialog_control& c, dialog_box* box, window_handle dialog) {
    if (c.id == 1 || c.id == 2) {
        const bool ok = c.id == 1;
        // Null and empty text both get the standard caption.
        QString text =
            c.text && *c.text ? from_program(c.text) : QString::fromLatin1(ok ? "OK" : "Cancel");
        auto* button = new QPushButton(toolkit_picture(ok), text, box);
        button->setAutoDefault(false);
        return wire(button, c, dialog);
    }
    // Control 10 looks for bitmaps 1010, 3010 and 5010. Without the first it becomes an ordinary
    // push button; if either of the others is absent, picture_button receives a null image in its
    // place.
    QImage normal = bitmap_or_none(c.id + 1000);
    if (normal.isNull()) return build_push(c, box, dialog);
    auto* button =
        new picture_button(normal, bitmap_or_none(c.id + 3000), bitmap_or_none(c.id + 5000), box);
    return wire(button, c, dialog);
}

QWidget* build_picture(const dialog_control& c, dialog_box* box, window_handle) {
    auto* label = new QLabel(box);
    QImage picture = bitmap_or_none(c.id + 1000);
    // With no such bitmap the label stays empty but still takes up its place.
    if (!picture.isNull()) label->setPixmap(QPixmap::fromImage(picture));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* build_shade(const dialog_control& c, dialog_box* box, window_handle) {
    auto* frame = new QFrame(box);
    frame->setFrameShape((c.style & shade_line) ? QFrame::HLine : QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setLineWidth(1);
    // Clicks on the frame pass through to what lies beneath it.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

QWidget* build_check(const dialog_control& c, dialog_box* box, window_handle dialog) {
    // Qt toggles the box before it emits clicked, so the command's handler already finds the new
    // state.
    return wire(new QCheckBox(from_program(c.text), box), c, dialog);
}

// The arrow keys on a radio button move to the next or previous button of its group, wrapping
// round, and tick it as a click would, command included: the keyboard user's way to choose.
class arrows_through_group : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
        if (!forward && key != Qt::Key_Up && key != Qt::Key_Left) return false;
        auto* radio = static_cast<QRadioButton*>(watched);
        // The group is made of the enabled radio buttons with the same parent and an equal
        // radio_group property, in the order of the parent's child list. Buttons without the
        // property compare equal and so form one group.
        QList<QRadioButton*> group;
        for (QRadioButton* other :
             radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
            if (other->property("radio_group") == radio->property("radio_group") &&
                other->isEnabled())
                group.append(other);
        }
        const qsizetype at = group.indexOf(radio);
        // The key is swallowed even when there is nowhere to go, so that Qt's own arrow handling
        // does not move the focus.
        if (group.size() < 2 || at < 0) return true;
        // Going back adds size - 1 instead of subtracting 1, which keeps the index from turning
        // negative: in a group of three, back from 0 gives (0 + 2) % 3 = 2, and forward from 2
        // gives 3 % 3 = 0.
        QRadioButton* next = group[(at + (forward ? 1 : group.size() - 1)) % group.size()];
        next->setFocus(Qt::TabFocusReason);
        next->click();
        return true;
    }
};

// Radio buttons keep their group themselves, so that the program can also clear them all.
QWidget* build_radio(const dialog_control& c, dialog_box* box, window_handle dialog) {
    auto* radio = new QRadioButton(from_program(c.text), box);
    radio->setAutoExclusive(false);
    // The filter is a child of the button and is deleted with it.
    radio->installEventFilter(new arrows_through_group(radio));
    const int id = c.id;
    QObject::connect(radio, &QAbstractButton::clicked, radio, [=] {
        // With auto-exclusion off, clicking a ticked button has just unticked it, so the tick is
        // requested again with true. This comes before the command so that its handler reads the
        // new choice.
        check_dialog_button(dialog, id, true);
        send_command(dialog, id);
    });
    return radio;
}

QWidget* build_field(const dialog_control& c, dialog_box* box, window_handle) {
    return new QLineEdit(from_program(c.text), box);
}

// Enter in a multi-line field presses the dialog's button, as in every other field.
class enter_to_dialog : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // The key goes to the top-level window, where dialog_box::keyPressEvent hands it to
        // press_enter; the focus is in the field and not on a button, so the default button is
        // clicked.
        auto* box = qobject_cast<QWidget*>(watched)->window();
        QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers());
        QCoreApplication::sendEvent(box, &copy);
        // Consuming the original key keeps a line break out of the text.
        return true;
    }
};

QWidget* build_multiline(const dialog_control& c, dialog_box* box, window_handle) {
    auto* edit = new QPlainTextEdit(box);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setReadOnly(c.style & edit_read_only);
    // Tab would otherwise be typed into the text and the keyboard user could not leave the field
    // with it.
    edit->setTabChangesFocus(true);
    // Goes through set_control_text so that the initial text gets the same line-end conversion as
    // later text.
    set_control_text(edit, from_program(c.text));
    edit->installEventFilter(new enter_to_dialog(edit));
    return edit;
}

using builder = QWidget* (*)(const dialog_control&, dialog_box*, window_handle);

// One builder per control_kind, in the order of the enumeration.
constexpr builder builders[] = {
    build_text,  build_push,  build_toolkit, build_picture,   build_shade,
    build_check, build_radio, build_field,   build_multiline,
};

} // namespace

bool known_control_kind(control_kind kind) {
    // The sign is tested first because a negative kind would turn into a huge std::size_t. With
    // nine builders, 0 to 8 are known.
    return int(kind) >= 0 && std::size_t(kind) < std::size(builders);
}

QWidget* build_control(const dialog_control& c, dialog_box* box, window_handle dialog) {
    QWidget* widget = builders[int(c.kind)](c, box, dialog);
    const int unit = pixels_per_dialog_unit;
    widget->setGeometry(c.x * unit, c.y * unit, c.width * unit, c.height * unit);
    widget->setProperty("control_kind", int(c.kind));
    // A shade goes to the bottom of the stacking order, so it cannot cover controls that were
    // built before it.
    if (c.kind == control_kind::shade) widget->lower();
    return widget;
}

// Check boxes, radio buttons and picture buttons are all answered by the QAbstractButton case.
// Multi-line text comes back with "\n" line ends even if it was set with "\r\n"; a control of
// another class gives an empty string.
QString control_text(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* field = qobject_cast<const QLineEdit*>(control)) return field->text();
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(control)) return edit->toPlainText();
    return QString();
}

void set_control_text(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* field = qobject_cast<QLineEdit*>(control))
        field->setText(text);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(control))
        edit->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

QByteArray to_program(const QString& text) {
    // Characters outside Latin-1 are lost here, so arbitrary text does not survive a round trip.
    return text.toLatin1();
}

} // namespace platform_qt
