// Picture files on Qt: the desktop's save dialog, PNG files by QImageWriter and SVG drawings by
// QSvgGenerator, which replays the core's recording of a paint call by call.
#include "platform/qt/qt_backend.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

using namespace platform_core;

namespace platform_qt {

namespace {

QRect qt_rect(const rect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void replay(QPainter& painter, const paint_step& step) {
    switch (step.kind) {
    case paint_kind::fill: painter.fillRect(qt_rect(step.area), qt_colour(step.c)); break;
    case paint_kind::line:
        painter.setPen(QPen(qt_colour(step.c), step.width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(QPointF(step.x0, step.y0), QPointF(step.x1, step.y1));
        break;
    case paint_kind::squares: {
        QList<QRect> squares;
        for (const pixel_position& p : step.squares) squares.push_back(QRect(p.x, p.y, 1, 1));
        painter.setPen(Qt::NoPen);
        painter.setBrush(qt_colour(step.c));
        painter.drawRects(squares.constData(), int(squares.size()));
        break;
    }
    case paint_kind::path: {
        const double half = step.width / 2.0;
        if (step.points.size() == 1) { // a path of one point shows as its square
            const pixel_position p = step.points.front();
            painter.fillRect(QRectF(p.x + 0.5 - half, p.y + 0.5 - half, step.width, step.width),
                             qt_colour(step.c));
            break;
        }
        QPainterPath path(QPointF(step.points.front().x + 0.5, step.points.front().y + 0.5));
        for (std::size_t i = 1; i < step.points.size(); ++i)
            path.lineTo(step.points[i].x + 0.5, step.points[i].y + 0.5);
        painter.setPen(
            QPen(qt_colour(step.c), step.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        break;
    }
    case paint_kind::text: {
        const QRect clip = qt_rect(step.area);
        paint_text(painter, int(step.x0), int(step.y0), from_program(step.text),
                   step.clipped ? &clip : nullptr, step.font, step.c, step.opaque);
        break;
    }
    }
}

// The desktop's file dialog, on top while it is open as the program's dialogs are (an open
// integration dialog would cover it otherwise), offering the filters.
void prepare_file_dialog(QFileDialog& dialog, QFileDialog::AcceptMode mode,
                         const QStringList& filters) {
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
}

// Runs the dialog; the name chosen as the file system spells it, empty when cancelled.
std::string chosen_name(QFileDialog& dialog) {
    const bool chosen = dialog.exec() == QDialog::Accepted;
    const QStringList names = dialog.selectedFiles();
    if (!chosen || names.isEmpty()) return {};
    return QFile::encodeName(names.front()).toStdString();
}

QStringList filter_names(const std::vector<std::string>& filters) {
    QStringList names;
    for (const std::string& f : filters) names << from_program(f);
    return names;
}

} // namespace

// A name typed without an ending gets the chosen filter's before the dialog looks for a file of
// that name, so that it asks before replacing that file.
std::string qt_backend::ask_save_file(window_handle owner, const char* title,
                                      const std::vector<std::string>& filters,
                                      const std::vector<std::string>& endings, int& filter,
                                      const std::string& suggested) {
    const QStringList names_of_filters = filter_names(filters);
    QFileDialog dialog(top_widget(owner), from_program(title));
    prepare_file_dialog(dialog, QFileDialog::AcceptSave, names_of_filters);
    if (!endings.empty()) dialog.setDefaultSuffix(from_program(endings.front()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& f) {
        const qsizetype at = names_of_filters.indexOf(f);
        if (at >= 0 && std::size_t(at) < endings.size())
            dialog.setDefaultSuffix(from_program(endings[std::size_t(at)]));
    });
    if (!suggested.empty()) dialog.selectFile(QFile::decodeName(suggested.c_str()));
    const std::string name = chosen_name(dialog);
    if (!name.empty())
        filter = std::max(0, int(names_of_filters.indexOf(dialog.selectedNameFilter())));
    return name;
}

std::string qt_backend::ask_open_file(window_handle owner, const char* title,
                                      const std::vector<std::string>& filters) {
    QFileDialog dialog(top_widget(owner), from_program(title));
    prepare_file_dialog(dialog, QFileDialog::AcceptOpen, filter_names(filters));
    return chosen_name(dialog);
}

std::vector<unsigned char> qt_backend::encode_png(const pixel_buffer& picture) {
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    if (!QImageWriter(&device, "png")
             .write(image_copy(picture).convertToFormat(QImage::Format_RGB32)))
        return {};
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

std::string qt_backend::encode_svg(const paint_recording& paint) {
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(QSize(paint.width, paint.height));
    generator.setViewBox(QRect(0, 0, paint.width, paint.height));
    generator.setTitle(QString::fromStdString(paint.title));
    QPainter painter(&generator);
    for (const paint_step& step : paint.steps) replay(painter, step);
    if (!painter.end()) return {};
    return bytes.toStdString();
}

} // namespace platform_qt
