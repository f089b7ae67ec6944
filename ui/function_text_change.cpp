// The notice that a function text changed, with the one answer it runs.
#include "ui/function_text_change.h"

namespace {

void (*function_text_answer)() = nullptr;

} // namespace

void answer_function_text_changes(void (*answer)()) {
    function_text_answer = answer;
}

void announce_function_text_change() {
    if (function_text_answer != nullptr) function_text_answer();
}
