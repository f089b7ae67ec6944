// Reading and writing the text of any control widget, whatever its kind.
#pragma once

#include <QString>

class QWidget;

namespace platform_qt {

QString control_text(const QWidget* control);
void set_control_text(QWidget* control, const QString& text);
// Program texts are bytes; each byte is one character (Latin-1), so a text read back never
// grows and never splits a character when cut to a buffer.
inline QString from_program(const char* text) {
    return QString::fromLatin1(text ? text : "");
}
QByteArray to_program(const QString& text);

} // namespace platform_qt
