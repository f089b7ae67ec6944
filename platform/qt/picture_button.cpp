// Three-state picture buttons of dialogs.
#include "platform/qt/picture_button.h"

#include <QPainter>

namespace platform_qt {

// Keeps three pictures and paints the one for the button's current state, centred at its own size;
// a null pressed or focused picture becomes a copy of normal_, which must therefore be declared
// first.
picture_button::picture_button(QImage normal, QImage pressed, QImage focused, QWidget* parent)
    : QAbstractButton(parent), normal_(std::move(normal)),
      pressed_(pressed.isNull() ? normal_ : std::move(pressed)),
      focused_(focused.isNull() ? normal_ : std::move(focused)) {
    setFocusPolicy(Qt::StrongFocus);
}

const QImage& picture_button::current_picture() const {
    // Pressed is tested first because a click also gives the button the focus.
    if (isDown()) return pressed_;
    if (hasFocus()) return focused_;
    return normal_;
}

void picture_button::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& picture = current_picture();
    QRect at(QPoint(0, 0), picture.size());
    at.moveCenter(rect().center());
    if (!isEnabled()) painter.setOpacity(0.5);
    painter.drawImage(at, picture);
}

} // namespace platform_qt
