// The notice that a function text changed, so that the windows that draw the texts catch up.
//
// The dialogs that change a text (Define Function, a method's accepted result) announce it;
// the graph windows answer it by repainting. The answer is set once, when the program's window
// classes are registered, so the dialogs need not know which windows draw the texts.
#pragma once

// Sets what answers the notice; nullptr for nothing.
void answer_function_text_changes(void (*answer)());

// Says that a function text changed: runs the answer, if one is set.
void announce_function_text_change();
