// Finding and starting programs: the desktop's default handler of a document's type and the
// command line its entry gives, a name on the search path, and detached starts with an
// argument vector.
#include "platform/programs.h"

#include "base/fixed_text.h"
#include "platform/qt/desktop_defaults.h"
#include "platform/qt/observer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

#include <cstring>
#include <string>
#include <vector>

using namespace platform_qt;

namespace {

// Puts path into buffer in the local 8-bit encoding, whole or not at all. The size must also hold
// the closing zero: a path of 9 bytes needs 10, and with 9 the answer is no_program while buffer
// keeps the empty text its callers put there first.
find_result give(const QString& path, char* buffer, std::size_t size) {
    QByteArray bytes = path.toLocal8Bit();
    if (std::size_t(bytes.size()) >= size) return find_result::no_program; // would be cut
    copy_text(buffer, size, bytes.constData());
    return find_result::found;
}

// The command line of the document's default program, with argument in the document's place.
find_result default_command(const char* document, const QString& argument, QStringList& command) {
    command.clear();
    QFileInfo file(QString::fromLocal8Bit(document ? document : ""));
    // A folder counts as no document, since only isFile passes.
    if (!document || !*document || !file.isFile()) return find_result::no_document;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    command = desktop_default_command(type.name(), argument);
    // The type's own program wins; its parents are asked only while command is empty. A C source
    // without a handler of its own can so open in the one for text/plain.
    for (const QString& parent : type.allAncestors()) {
        if (!command.isEmpty()) break;
        command = desktop_default_command(parent, argument);
    }
    return command.isEmpty() ? find_result::no_program : find_result::found;
}

} // namespace

find_result find_program_for_document(const char* document, char* buffer, std::size_t size) {
    copy_text(buffer, size, "");
    QStringList command;
    const find_result result =
        default_command(document, QString::fromLocal8Bit(document ? document : ""), command);
    // found implies a command that is not empty, so front is there to take: the program's own
    // word.
    return result == find_result::found ? give(command.front(), buffer, size) : result;
}

bool start_default_program(const char* document, const char* argument) {
    QStringList command;
    if (default_command(document, QString::fromLocal8Bit(argument ? argument : ""), command) !=
        find_result::found)
        return false;
    // bytes owns the encoded words and must outlive the call, because arguments only points into
    // them. Word 0 is the program, so a command of three words passes two arguments.
    std::vector<QByteArray> bytes;
    for (const QString& word : command) bytes.push_back(word.toLocal8Bit());
    std::vector<const char*> arguments;
    for (std::size_t k = 1; k < bytes.size(); ++k) arguments.push_back(bytes[k].constData());
    return start_program(bytes.front().constData(), arguments);
}

find_result find_program_on_path(const char* name, char* buffer, std::size_t size) {
    copy_text(buffer, size, "");
    if (!name || !*name) return find_result::no_program;
    QString path = QStandardPaths::findExecutable(QString::fromLocal8Bit(name));
    return path.isEmpty() ? find_result::no_program : give(path, buffer, size);
}

std::size_t program_directory(char* buffer, std::size_t size) {
    copy_text(buffer, size, "");
    if (!QCoreApplication::instance()) return 0;
    return give(QCoreApplication::applicationDirPath(), buffer, size) == find_result::found
               ? std::strlen(buffer)
               : 0;
}

bool start_program(const char* program, std::span<const char* const> arguments) {
    if (!program || !*program) return false;
    std::vector<std::string> args;
    QStringList list;
    // A null argument becomes an empty one, which keeps the later arguments in their places.
    for (const char* a : arguments) {
        args.emplace_back(a ? a : "");
        list << QString::fromLocal8Bit(a ? a : "");
    }
    // An observer that returns true takes over the start: no process is launched and the caller
    // still hears success.
    if (observer() && observer()->program_started(program, args)) return true;
    return QProcess::startDetached(QString::fromLocal8Bit(program), list);
}
