// The widgets of dialog controls: building one from its record, showing its record's state,
// and reading the text of any of them, whatever its kind.
#pragma once

#include "platform/handles.h"

#include <QString>

class QWidget;

namespace platform_qt {

class dialog_box;

// The widget of a control inside the dialog's box, placed in pixels.
QWidget* build_control(window_handle control, dialog_box* box);
// Shows what changed in the control's record (control_change bits) on its widget.
void show_control_state(window_handle control, QWidget* widget, unsigned what);
QString control_text(const QWidget* control);
// Shows the focus mark when the control receives the focus, once: the style draws it only in a
// window that the keyboard has moved through, and a dialog that is just shown counts as none.
void show_focus_mark_on_arrival(QWidget* control);

} // namespace platform_qt
