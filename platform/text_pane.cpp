// The text pane of a window's client: a QPlainTextEdit laid over the client view.
#include "platform/text_pane.h"

#include "platform/qt/frame_widget.h"
#include "platform/qt/state.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace platform_qt;

namespace {

// Null for an unknown window, one of another kind or one without a widget. The kind is checked
// before the cast because static_cast does not verify the widget's type.
QWidget* client_of(window_handle window) {
    window_record* r = find_window(window);
    if (!r || r->kind != window_kind::top_level || !r->widget) return nullptr;
    return static_cast<frame_widget*>(r->widget.data())->client();
}

// Finds the pane among the client's children by object name, so the name must match the one
// make_pane sets; otherwise show_text_pane would make another pane on each call.
QPlainTextEdit* pane_of(window_handle window) {
    QWidget* client = client_of(window);
    return client ? client->findChild<QPlainTextEdit*>(QStringLiteral("text_pane")) : nullptr;
}

// The client owns the layout and the pane as their Qt parent and deletes them with itself.
QPlainTextEdit* make_pane(QWidget* client) {
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* pane = new QPlainTextEdit(client);
    pane->setObjectName(QStringLiteral("text_pane"));
    // Tab types a tab character instead of moving the focus.
    pane->setTabChangesFocus(false);
    layout->addWidget(pane);
    client->setFocusProxy(pane); // the focus that the window gives its client goes to the pane
    pane->setFocus();
    return pane;
}

} // namespace

bool show_text_pane(window_handle window, const std::string& text) {
    QWidget* client = client_of(window);
    if (!client) return false;
    QPlainTextEdit* pane = pane_of(window);
    if (!pane) pane = make_pane(client);
    // Replaces whatever the user has typed and clears the undo history.
    pane->setPlainText(QString::fromStdString(text));
    return true;
}

std::string text_pane_text(window_handle window) {
    const QPlainTextEdit* pane = pane_of(window);
    return pane ? pane->toPlainText().toStdString() : std::string();
}
