// Message boxes: a modal message owned by a window, with a caption, an icon and buttons.
#pragma once

#include "platform/handles.h"

enum message_box_style : unsigned {
    box_ok = 0u,                    // one OK button
    box_icon_exclamation = 1u << 4, // the exclamation mark
    box_icon_information = 1u << 5,
};

// The button that closed a box.
enum message_box_answer : int { answer_ok = 1 };

// Shows text ("\n" breaks the lines) under caption and waits for the user; returns the button.
int message_box(window_handle owner, const char* text, const char* caption, unsigned style);
