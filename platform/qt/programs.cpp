// Other programs on Qt: the desktop's default handler of a document's type and the command line
// its entry gives, a name on the search path, the running program's folder, and detached starts
// with an argument vector.
#include "platform/qt/desktop_defaults.h"
#include "platform/qt/qt_backend.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace platform_qt {

bool qt_backend::start_program(const char* program, const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& a : arguments) list << QString::fromLocal8Bit(a.c_str());
    return QProcess::startDetached(QString::fromLocal8Bit(program), list);
}

// The command line of the document's default program, with argument in the document's place.
find_result qt_backend::default_command(const char* document, const char* argument,
                                        std::vector<std::string>& command) {
    command.clear();
    QFileInfo file(QString::fromLocal8Bit(document ? document : ""));
    if (!document || !*document || !file.isFile()) return find_result::no_document;
    const QString with = QString::fromLocal8Bit(argument ? argument : "");
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    QStringList words = desktop_default_command(type.name(), with);
    for (const QString& parent : type.allAncestors()) {
        if (!words.isEmpty()) break;
        words = desktop_default_command(parent, with);
    }
    for (const QString& word : words) command.push_back(word.toLocal8Bit().toStdString());
    return command.empty() ? find_result::no_program : find_result::found;
}

std::string qt_backend::find_on_path(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLocal8Bit(name)).toLocal8Bit().toStdString();
}

std::string qt_backend::program_directory() {
    if (!QCoreApplication::instance()) return {};
    return QCoreApplication::applicationDirPath().toLocal8Bit().toStdString();
}

} // namespace platform_qt
