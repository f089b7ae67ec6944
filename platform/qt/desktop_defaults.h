// The desktop's default program for a type of document, as the freedesktop.org files name it.
#pragma once

#include <QString>

namespace platform_qt {

// The full path of the installed default program for the MIME type, empty when there is none.
QString desktop_default_program(const QString& mime_type);

} // namespace platform_qt
