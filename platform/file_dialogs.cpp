// The save and open dialogs on QFileDialog; a test's observer answers them instead.
#include "platform/file_dialogs.h"

#include "platform/qt/controls.h"
#include "platform/qt/observer.h"
#include "platform/qt/state.h"

#include <QFile>
#include <QFileDialog>

#include <cstring>
#include <string>

using namespace platform_qt;

namespace {

// Joins a kind and its ending into one name filter in Qt's form: "Quadrivex lessons" and
// ".qvxlesson" give "Quadrivex lessons (*.qvxlesson)". The ending brings its own dot, as only the
// star is put before it.
QString filter_of(const char* kind, const char* ending) {
    return from_program(kind) + QStringLiteral(" (*") + from_program(ending) + QLatin1Char(')');
}

QString run_file_dialog(window_handle owner, const char* title, QFileDialog::AcceptMode mode,
                        const QStringList& filters, const char* ending, const char* suggested) {
    QFileDialog dialog(top_widget(owner), from_program(title));
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    // Passes the suffix without its dot, ".qvxlesson" as "qvxlesson". The pointer is tested before
    // its first character is read, so a null ending gets through to from_program.
    if (mode == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(from_program(ending && *ending == '.' ? ending + 1 : ending));
    if (suggested && *suggested) dialog.selectFile(QFile::decodeName(suggested));
    bool chosen = false;
    {
        // The block limits modal_scope to the time exec() runs; the names are read after it has
        // ended.
        modal_scope modal;
        chosen = dialog.exec() == QDialog::Accepted;
    }
    const QStringList names = dialog.selectedFiles();
    return chosen && !names.isEmpty() ? names.front() : QString();
}

bool ask(window_handle owner, const char* title, QFileDialog::AcceptMode mode,
         const QStringList& filters, const char* ending, const char* suggested, char* path,
         std::size_t size) {
    ensure_started();
    QByteArray name;
    std::string answer;
    // An observer that returns true has answered, and no dialog is shown. An empty answer then
    // counts as cancelled, just like the empty string from run_file_dialog.
    if (observer() && observer()->file_dialog_opened(title ? title : "", answer))
        name = QByteArray::fromStdString(answer);
    else
        name = QFile::encodeName(run_file_dialog(owner, title, mode, filters, ending, suggested));
    // The terminator needs a byte too: with size 260 a name of 259 bytes fits and one of 260 is
    // refused. A refusal leaves path untouched, since a shortened name could mean another file.
    if (name.isEmpty() || !path || std::size_t(name.size()) >= size) return false;
    std::memcpy(path, name.constData(), std::size_t(name.size()));
    path[name.size()] = '\0';
    return true;
}

} // namespace

bool ask_save_file(window_handle owner, const char* title, const char* kind, const char* ending,
                   const char* suggested, char* path, std::size_t size) {
    return ask(owner, title, QFileDialog::AcceptSave, {filter_of(kind, ending)}, ending, suggested,
               path, size);
}

bool ask_open_file(window_handle owner, const char* title, const char* kind, const char* ending,
                   char* path, std::size_t size) {
    return ask(owner, title, QFileDialog::AcceptOpen,
               {filter_of(kind, ending), QStringLiteral("All files (*)")}, ending, nullptr, path,
               size);
}
