// The desktop's default program for a type of document, as the freedesktop.org files name it.
#pragma once

#include <QString>
#include <QStringList>

namespace platform_qt {

// The command line that opens document with the installed default program for the MIME type,
// as its desktop entry's Exec line says: the program's full path, then its arguments, document
// among them. Empty when there is no such program.
QStringList desktop_default_command(const QString& mime_type, const QString& document);

} // namespace platform_qt
