// The text pane of a window's client: a QPlainTextEdit laid over the client view.
#include "platform/qt/frame_widget.h"
#include "platform/qt/qt_backend.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace platform_qt {

namespace {

QPlainTextEdit* pane_of(window_handle window) {
    frame_widget* frame = frame_of(window);
    return frame ? frame->client()->findChild<QPlainTextEdit*>(QStringLiteral("text_pane"))
                 : nullptr;
}

QPlainTextEdit* make_pane(QWidget* client) {
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* pane = new QPlainTextEdit(client);
    pane->setObjectName(QStringLiteral("text_pane"));
    layout->addWidget(pane);
    client->setFocusProxy(pane); // the focus that the window gives its client goes to the pane
    pane->setFocus();
    return pane;
}

} // namespace

void qt_backend::show_text_pane(window_handle window, const std::string& text) {
    frame_widget* frame = frame_of(window);
    if (!frame) return;
    QPlainTextEdit* pane = pane_of(window);
    if (!pane) pane = make_pane(frame->client());
    pane->setPlainText(QString::fromStdString(text));
}

std::string qt_backend::text_pane_text(window_handle window) {
    const QPlainTextEdit* pane = pane_of(window);
    return pane ? pane->toPlainText().toStdString() : std::string();
}

} // namespace platform_qt
