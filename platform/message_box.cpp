// Message boxes on Qt: a modal QMessageBox over the owner, shown as plain text.
#include "platform/message_box.h"

#include "platform/qt/controls.h"
#include "platform/qt/observer.h"
#include "platform/qt/state.h"
#include "platform/qt/window_hints.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTimer>

using namespace platform_qt;

namespace {

QMessageBox::Icon icon_for(unsigned style) {
    if (style & box_icon_exclamation) return QMessageBox::Warning;
    if (style & box_icon_information) return QMessageBox::Information;
    return QMessageBox::NoIcon;
}

// A message box sizes itself by its text; make room for the caption as well, so that the
// window manager does not cut it short.
void fit_caption(QMessageBox& box, const QString& caption) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const int width = QFontMetrics(box.font()).horizontalAdvance(caption) + 120;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

int message_box(window_handle owner, const char* text, const char* caption, unsigned style) {
    ensure_started();
    owner = modal_owner(owner);
    QMessageBox box(top_widget(owner));
    set_frame_role(&box, frame_role::dialog);
    box.setWindowTitle(from_program(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(from_program(text));
    box.setIcon(icon_for(style));
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    // After the modality, which sets the box's flags anew. On top while it is open, as the
    // dialogs are: the help viewer joins that layer for as long as a modal loop runs, and
    // would otherwise cover the box.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                       Qt::WindowStaysOnTopHint);
    fit_caption(box, box.windowTitle());
    message_box_info info{owner, caption ? caption : "", text ? text : "", style};
    QTimer::singleShot(0, &box, [&] {
        if (observer()) observer()->message_box_opened(info, &box);
    });
    modal_scope modal;
    box.exec();
    return answer_ok;
}
