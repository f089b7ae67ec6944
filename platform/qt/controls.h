// The widgets of dialog controls: building one from its template entry, and reading and
// writing the text of any of them, whatever its kind.
#pragma once

#include "platform/dialog.h"

#include <QString>

class QWidget;

namespace platform_qt {

class dialog_box;

// True for the control kinds a template may use.
bool known_control_kind(control_kind kind);
// The widget of a template's control inside the dialog's box, placed in pixels.
QWidget* build_control(const dialog_control& c, dialog_box* box, window_handle dialog);

QString control_text(const QWidget* control);
void set_control_text(QWidget* control, const QString& text);
// Program texts are bytes; each byte is one character (Latin-1), so a text read back never
// grows and never splits a character when cut to a buffer.
inline QString from_program(const char* text) {
    return QString::fromLatin1(text ? text : "");
}
QByteArray to_program(const QString& text);

} // namespace platform_qt
