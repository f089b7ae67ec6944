// What a Qt key press means to the program: the character it gives and its virtual key.
#include "platform/qt/keys.h"

#include "platform/accelerators.h"

#include <QKeyEvent>

namespace {

// Translates a key press in two independent ways: key_character works out a character code from
// the key, the modifiers and the typed text, while key_virtual searches a table of pairs. Both
// keep no state and answer 0 for no result, so Return gives 13 from one and key_return from the
// other.
struct key_number {
    int qt_key;
    int number;
};

// Virtual keys the program can name.
constexpr key_number virtual_keys[] = {
    {Qt::Key_Backspace, key_back}, {Qt::Key_Tab, key_tab},       {Qt::Key_Return, key_return},
    {Qt::Key_Enter, key_return},   {Qt::Key_Escape, key_escape}, {Qt::Key_Space, key_space},
    {Qt::Key_F1, key_f1},          {Qt::Key_F2, key_f2},         {Qt::Key_F3, key_f3},
    {Qt::Key_F4, key_f4},          {Qt::Key_F5, key_f5},         {Qt::Key_F6, key_f6},
    {Qt::Key_F7, key_f7},          {Qt::Key_F8, key_f8},         {Qt::Key_F9, key_f9},
    {Qt::Key_F10, key_f10},        {Qt::Key_Home, key_home},     {Qt::Key_End, key_end},
    {Qt::Key_Left, key_left},      {Qt::Key_Right, key_right},
};

} // namespace

namespace platform_qt {

int key_character(const QKeyEvent* event) {
    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Qt numbers its letter keys in a row, so Ctrl+C gives 67 - 65 + 1 = 3. This has to come
    // before the text is read, because other Ctrl combinations end as 0 there.
    if (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
    if (key == Qt::Key_Escape) return 27;
    if (key == Qt::Key_Tab) return 9;
    if (key == Qt::Key_Backspace) return 8;
    const QString text = event->text();
    if (ctrl || text.isEmpty()) return 0;
    const char16_t c = text.at(0).unicode();
    // One Latin-1 character is the most a press can give: é (233) passes, € (8364) gives 0.
    return c >= 32 && c < 256 ? int(c) : 0;
}

int key_virtual(const QKeyEvent* event) {
    for (const key_number& k : virtual_keys) {
        if (k.qt_key == event->key()) return k.number;
    }
    return 0;
}

} // namespace platform_qt
