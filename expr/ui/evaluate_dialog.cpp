// The Evaluate dialog: reading the point, evaluating, and showing the value or the error.
#include "expr/ui/evaluate_dialog.h"

#include "base/fixed_text.h"
#include "expr/evaluation_text.h"
#include "expr/evaluator.h"
#include "expr/function_store.h"
#include "expr/ui/show_eval_error.h"
#include "platform/dialog.h"
#include "resources/resource_ids.h"
#include "ui/dialog_procedure.h"
#include "ui/dialog_support.h"
#include "ui/dialog_toolkit.h"

namespace {

// The message for fields that hold something other than a number, or null. A field of blanks
// fails in the other dialogs; here it counts as 0 like an empty one.
const char* invalid_values_message(const FieldReading& x, const FieldReading& y) {
    const bool bad_x = x.kind == FieldKind::invalid;
    const bool bad_y = y.kind == FieldKind::invalid;
    if (bad_x && bad_y) return "Invalid x and y values";
    if (bad_x) return "Invalid x value";
    if (bad_y) return "Invalid y value";
    return nullptr;
}

// A field without a number counts as 0, as long as the other field holds one.
void evaluate_point(window_handle dialog) {
    const FieldReading x = read_field(dialog, evaluate_x_field);
    const FieldReading y = read_field(dialog, evaluate_y_field);
    if (const char* message = invalid_values_message(x, y)) {
        show_field_error(dialog, message, {x, y});
        return;
    }
    if (x.kind != FieldKind::number && y.kind != FieldKind::number) return;
    const Evaluation f = evaluate_at(current_function, x.kind == FieldKind::number ? x.value : 0.0,
                                     y.kind == FieldKind::number ? y.value : 0.0);
    if (f.code != 0) {
        show_eval_error(dialog);
        return;
    }
    char result[text_capacity];
    format_evaluation(result, sizeof result, f.value);
    set_dialog_item_text(dialog, evaluate_result_text, result);
}

constexpr DialogCommand evaluate_commands[] = {{id_ok, evaluate_point}, {id_cancel, close_dialog}};
constexpr DialogHandlers evaluate_handlers = {nullptr, evaluate_commands};

} // namespace

std::int32_t PROCDLGAVALIA(window_handle dialog, std::uint32_t message, std::uint16_t word,
                           std::int32_t) {
    return answer_dialog_message(evaluate_handlers, dialog, message, word);
}
