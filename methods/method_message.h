// A message that a numerical method asks the user interface to show.
//
// The methods compute and never show anything themselves: when they refuse points or stop,
// they hand back one of these, and the dialog layer shows it in a message box with the
// exclamation icon. Each method keeps its messages in one table of its own.
#pragma once

#include "base/captions.h"

struct MethodMessage {
    const char* text;    // the message box's text
    const char* caption; // its caption
};

// What a method that writes result_text hands back.
struct MethodOutcome {
    bool done;                    // the result texts are written
    const MethodMessage* message; // when not done: why; the result texts are then empty
};
