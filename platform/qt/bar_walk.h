// The keyboard's walk over a window's menu bar: its left part and the right-aligned part in the
// bar's corner are one row for the arrow keys, and F10 or Alt alone opens the first menu.
#pragma once

class QMenuBar;
class QObject;

namespace platform_qt {

// Watches the arrow keys of the window's two bars (installing it again keeps one watcher).
void walk_bars_together(QMenuBar* left, QMenuBar* right);
// Opens the first menu of the bar with its first item chosen, the bar taking the keyboard.
void open_first_menu(QMenuBar* left);

} // namespace platform_qt
