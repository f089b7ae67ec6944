// Accepting a result formula as the current function.
#include "methods/result_acceptance.h"

#include "app/fixed_text.h"
#include "app/function_store.h"
#include "graphs/graph_repaint.h"
#include "methods/data_points.h"
#include "methods/result_texts.h"

void accept_result_text(std::int16_t derivation) {
    copy_text(function_slots[current_function], result_text);
    derivation_kind[current_function] = derivation;
    // The test reads the slot after the copy, so an empty result_text still clears the slot and
    // sets derivation_kind, but triggers no repaint.
    if (function_slots[current_function][0] != '\0') repaint_open_graph_windows();
}
