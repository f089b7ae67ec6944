// A push button drawn as one of three pictures: normal, pressed and focused.
#pragma once

#include <QAbstractButton>
#include <QImage>

namespace platform_qt {

class picture_button : public QAbstractButton {
public:
    picture_button(QImage normal, QImage pressed, QImage focused, QWidget* parent);
    // The picture shown now: pressed while held down, focused while it has the focus.
    const QImage& current_picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage normal_, pressed_, focused_;
};

} // namespace platform_qt
