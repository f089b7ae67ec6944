// The newest modal dialog or message box keeps the keyboard: the program's other windows
// that it blocks never keep the activation while it is open.
#pragma once

namespace platform_qt {

// Watches the activation from now on; called once when the layer starts.
void keep_keyboard_with_modal();

} // namespace platform_qt
