// The desktop's default program for a MIME type and the command line it opens a document with,
// read from the mimeapps.list files and the .desktop entries of the freedesktop.org
// conventions, without running any helper program.
#include "platform/qt/desktop_defaults.h"

#include "platform/core/desktop_exec.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTextStream>

namespace {

// The mimeapps.list files, most important first.
QStringList mimeapps_files() {
    QStringList files;
    const QStringList desktops = QString::fromLocal8Bit(qgetenv("XDG_CURRENT_DESKTOP"))
                                     .toLower()
                                     .split(':', Qt::SkipEmptyParts);
    auto add_from = [&](const QStringList& dirs, const QString& sub) {
        for (const QString& dir : dirs) {
            for (const QString& desktop : desktops)
                files << dir + sub + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list");
            files << dir + sub + QStringLiteral("/mimeapps.list");
        }
    };
    add_from(QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation), QString());
    add_from(QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation), QString());
    for (const QString& dir :
         QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        files << dir + QStringLiteral("/defaults.list");
    return files;
}

// The desktop ids listed for the type in a file's default section.
QStringList defaults_in(const QString& file, const QString& mime_type) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&f);
    bool in_defaults = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            in_defaults = line == QStringLiteral("[Default Applications]");
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (in_defaults && equals > 0 && line.left(equals).trimmed() == mime_type)
            return line.mid(equals + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return {};
}

// The Exec value of a desktop entry's main group, as written; empty when it has none.
QString exec_value(const QString& desktop_file) {
    QFile f(desktop_file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&f);
    bool in_entry = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) in_entry = line == QStringLiteral("[Desktop Entry]");
        if (in_entry && line.startsWith(QStringLiteral("Exec="))) return line.mid(5).trimmed();
    }
    return {};
}

// The full path of the program named in a command line; empty when it is not installed.
QString installed_path(const QString& program) {
    if (QDir::isAbsolutePath(program)) return QFile::exists(program) ? program : QString();
    return QStandardPaths::findExecutable(program);
}

// The installed entry's command line for document, its program's full path first.
QStringList installed_command(const QString& desktop_id, const QString& document) {
    const QString file =
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktop_id.trimmed());
    if (file.isEmpty()) return {};
    const std::optional<std::vector<std::string>> words =
        platform_core::exec_arguments(exec_value(file).toStdString(), document.toStdString());
    if (!words) return {};
    QStringList command;
    for (const std::string& word : *words) command << QString::fromStdString(word);
    const QString program = installed_path(command.front());
    if (program.isEmpty()) return {};
    command.front() = program;
    return command;
}

} // namespace

QStringList platform_qt::desktop_default_command(const QString& mime_type,
                                                 const QString& document) {
    for (const QString& file : mimeapps_files()) {
        for (const QString& id : defaults_in(file, mime_type)) {
            QStringList command = installed_command(id, document);
            if (!command.isEmpty()) return command;
        }
    }
    return {};
}
