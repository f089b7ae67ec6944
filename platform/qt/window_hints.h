// What the desktop is told about a window beyond Qt's flags: the window type that decides
// which buttons its frame shows, and the window it is kept above.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace platform_qt {

enum class frame_role {
    dialog, // modal dialogs and message boxes: a close box only
    tool,   // small windows of another window (the read-outs): a close box only
};

// Gives the window the desktop type of its role each time before it shows. Where Qt's flags
// already keep the frame to a close box (GNOME, KDE), the type stays Qt's; Openbox draws a
// minimise box on every dialog and utility window, and only a toolbar's frame has none.
void set_frame_role(QWidget* window, frame_role role);

// Asks the desktop to keep a shown window in front of another of the program's windows, as a
// tool window of it, without making it that window's child for Qt (whose modal dialogs would
// then block it).
void keep_in_front_of(QWidget* window, QWidget* behind);

// The widths of the desktop's frame around a shown window on each side; none before the
// desktop has framed it.
QMargins frame_margins(const QWidget& window);
// The window's frame on the screen. A window that the desktop has not framed yet (it has just
// been shown) is reckoned with the margins lent, from a window that has its frame.
QRect frame_on_screen(const QWidget& window, const QMargins& lent);
// The margins that a window not yet framed borrows from a framed one: those of its frame, with
// room for a grip bar below (a sizable window's frame may have one where a dialog's has none).
QMargins lent_margins(const QWidget& lender);
// The top-left corner p of a frame of that size, moved as little as needed for the frame to lie
// in the area (to its top-left corner where the frame is larger than the area).
QPoint into_area(QPoint p, const QSize& size, const QRect& area);

} // namespace platform_qt
