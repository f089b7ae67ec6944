// The system clipboard on QClipboard: bitmaps go on it as images, texts as plain text.
#include "platform/clipboard.h"

#include "platform/draw.h"
#include "platform/qt/state.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace platform_qt;

namespace {

// A single process-wide open flag gates the writing calls: open_clipboard sets it, emptying and
// both setters refuse without it, and close_clipboard resets it. Reading text needs no opening.
// The data goes straight to Qt's clipboard and is read back from there.
struct clipboard_state {
    bool open = false;
    window_handle owner;
};

clipboard_state& state() {
    static clipboard_state s;
    return s;
}

} // namespace

bool open_clipboard(window_handle owner) {
    if (state().open || !QGuiApplication::clipboard()) return false;
    state() = {true, owner};
    return true;
}

bool empty_clipboard() {
    if (!state().open) return false;
    QGuiApplication::clipboard()->clear();
    return true;
}

bool set_clipboard_bitmap(bitmap_handle bitmap) {
    bitmap_record* b = find_bitmap(bitmap);
    if (!state().open || !b) return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setImage(b->image);
    const QMimeData* data = clipboard->mimeData();
    // setImage returns nothing, so reading the clipboard back is the test of success. The bitmap
    // is deleted only after it, so a failure leaves the handle valid.
    if (!data || !data->hasImage()) return false;
    delete_bitmap(bitmap);
    return true;
}

bool set_clipboard_text(const char* text) {
    if (!state().open) return false;
    // Each byte is read as one Latin-1 character; a null text places an empty one.
    QGuiApplication::clipboard()->setText(QString::fromLatin1(text ? text : ""));
    return true;
}

void close_clipboard() {
    state() = {};
}

bool get_clipboard_text(std::string& text) {
    ensure_started();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return false;
    text = QGuiApplication::clipboard()->text().toStdString();
    return true;
}
