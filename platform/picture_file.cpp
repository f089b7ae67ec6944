// Picture files on Qt: QFileDialog for the name, QImageWriter for PNG, QSvgGenerator for SVG.
#include "platform/picture_file.h"

#include "base/fixed_text.h"
#include "base/replace_file.h"
#include "platform/qt/controls.h"
#include "platform/qt/observer.h"
#include "platform/qt/state.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

#include <cerrno>
#include <cstring>
#include <functional>

#include <unistd.h>

using namespace platform_qt;

namespace {

struct format_entry {
    picture_format format;
    const char* filter;
    const char* suffix;
};

constexpr format_entry formats[] = {
    {picture_format::png, "PNG picture (*.png)", "png"},
    {picture_format::svg, "SVG drawing (*.svg)", "svg"},
};

const format_entry* entry_of_suffix(const QString& suffix) {
    for (const format_entry& f : formats)
        if (suffix.compare(QLatin1String(f.suffix), Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

const format_entry* entry_of_filter(const QString& filter) {
    for (const format_entry& f : formats)
        if (filter == QLatin1String(f.filter)) return &f;
    return &formats[0];
}

// The name with an ending of its format.
picture_format settle_format(QString& name, const QString& filter) {
    if (const format_entry* f = entry_of_suffix(QFileInfo(name).suffix())) return f->format;
    const format_entry* f = entry_of_filter(filter);
    name += QLatin1Char('.') + QLatin1String(f->suffix);
    return f->format;
}

void tell(char* reason, std::size_t size, const QString& why) {
    if (reason) copy_text(reason, size, to_program(why).constData());
}

// Writes the file of path whole through a temporary file beside it (replace_file): a pipe of
// that name is replaced, never waited on, and a failure leaves the file that was there. write
// puts the content on the device; on failure false, with why in reason.
bool write_whole(const char* path, const std::function<bool(QFile&)>& write, char* reason,
                 std::size_t size) {
    QString why;
    const ReplaceResult result = replace_file(path, [&](int fd) {
        QFile file;
        if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return EIO;
        }
        errno = 0;
        const bool written = write(file) && file.flush() && ::fsync(fd) == 0;
        const int error = errno != 0 ? errno : EIO;
        if (!written) why = file.errorString();
        file.close();
        return written ? 0 : error;
    });
    if (result.step == ReplaceStep::done) return true;
    tell(reason, size, result.step == ReplaceStep::write && !why.isEmpty()
                           ? why
                           : QString::fromLocal8Bit(std::strerror(result.error)));
    return false;
}

// Repaints the window while the painter of an SVG drawing on file records the paint.
bool record_paint(window_handle window, QSize client, const QString& title, QFile& file) {
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(client);
    generator.setViewBox(QRect(QPoint(0, 0), client));
    generator.setTitle(title);
    QPainter painter(&generator);
    if (window_record* r = find_window(window)) r->vector_painter = &painter;
    invalidate_window(window, true);
    deliver_paint(window);
    if (window_record* r = find_window(window)) r->vector_painter = nullptr;
    return painter.end() && file.error() == QFileDevice::NoError;
}

// The desktop's save dialog, on top while it is open as the program's dialogs are (an open
// integration dialog would cover it otherwise). A name typed without an ending gets the chosen
// filter's before the dialog looks for a file of that name, so that it asks before replacing
// that picture.
QString ask_name(window_handle owner, const char* title, QString& filter) {
    QStringList filters;
    for (const format_entry& f : formats) filters << QLatin1String(f.filter);
    QFileDialog dialog(top_widget(owner), from_program(title));
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QLatin1String(formats[0].suffix));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        dialog.setDefaultSuffix(QLatin1String(entry_of_filter(f)->suffix));
    });
    bool chosen = false;
    {
        modal_scope modal;
        chosen = dialog.exec() == QDialog::Accepted;
    }
    const QStringList names = dialog.selectedFiles();
    if (!chosen || names.isEmpty()) return {};
    filter = dialog.selectedNameFilter();
    return names.front();
}

} // namespace

picture_format ask_picture_file(window_handle owner, const char* title, std::string& path) {
    ensure_started();
    QString name;
    QString filter = QLatin1String(formats[0].filter);
    std::string answer;
    if (observer() && observer()->file_dialog_opened(title ? title : "", answer))
        name = QString::fromStdString(answer);
    else
        name = ask_name(owner, title, filter);
    if (name.isEmpty()) return picture_format::none;
    const picture_format format = settle_format(name, filter);
    path = QFile::encodeName(name).toStdString();
    return format;
}

bool save_bitmap_png(bitmap_handle bitmap, const char* path, char* reason, std::size_t size) {
    const bitmap_record* b = find_bitmap(bitmap);
    if (!b) {
        tell(reason, size, QStringLiteral("There is no picture to save."));
        return false;
    }
    return write_whole(
        path, [&](QFile& file) { return QImageWriter(&file, "png").write(b->image); }, reason,
        size);
}

bool save_client_svg(window_handle window, const char* path, char* reason, std::size_t size) {
    window_record* r = find_window(window);
    if (!r || r->kind != window_kind::top_level) {
        tell(reason, size, QStringLiteral("The window is gone."));
        return false;
    }
    const QSize client = r->image.size();
    const QString title = QString::fromStdString(r->class_name);
    return write_whole(path, [&](QFile& file) { return record_paint(window, client, title, file); },
                       reason, size);
}
