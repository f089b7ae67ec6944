// Accepting a result formula as the current function or as the other one.
#include "methods/ui/result_acceptance.h"

#include "base/fixed_text.h"
#include "expr/function_store.h"
#include "methods/data_points.h"
#include "methods/entry_session.h"
#include "methods/result_texts.h"
#include "platform/dialog.h"
#include "ui/function_text_change.h"

namespace {

// Moves a result formula into one of two function slots, numbered 0 and 1, or drops it. Slot text
// and derivation are written and the entry points settled before the change is announced, so
// whoever redraws finds them consistent.
std::int16_t other_function() {
    return std::int16_t(1 - current_slot());
}

} // namespace

void accept_result_text(std::int16_t derivation) {
    copy_text(function_slots[current_function], result_text);
    derivation_kind[current_function] = derivation;
    settle_entry_points(ResultTaken::current, current_function);
    if (function_slots[current_function][0] != '\0') announce_function_text_change();
}

void accept_result_into_other(std::int16_t derivation) {
    const std::int16_t other = other_function();
    copy_text(function_slots[other], result_text);
    derivation_kind[other] = derivation;
    // Still passes the current function, not the slot just written; ResultTaken::other tells the
    // two cases apart.
    settle_entry_points(ResultTaken::other, current_function);
    announce_function_text_change();
}

void refuse_result(window_handle dialog) {
    end_dialog(dialog, 0);
    if (settle_entry_points(ResultTaken::none, current_function)) announce_function_text_change();
}

const char* into_other_label() {
    // Slot 1 is f2, so the label counts one higher than the index.
    return other_function() == 1 ? "Into f&2" : "Into f&1";
}
