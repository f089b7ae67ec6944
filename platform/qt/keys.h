// What a key press means to the program: the character it gives and its virtual key.
#pragma once

class QKeyEvent;

namespace platform_qt {

// The character of a key press (Ctrl+letter gives 1 to 26, Enter 13), 0 when it gives none.
int key_character(const QKeyEvent* event);
// The virtual key of a key press, 0 for keys the program has no number for.
int key_virtual(const QKeyEvent* event);
// The modifier keys held with it, as key_modifier bits (platform/accelerators.h).
unsigned key_modifiers(const QKeyEvent* event);

} // namespace platform_qt
