// The point-count dialogs: the reuse boxes, the count rules and their messages.
#include "methods/ui/point_count_dialogs.h"

#include "expr/function_store.h"
#include "graphs/ui/mouse_window.h"
#include "methods/approximation.h"
#include "methods/data_points.h"
#include "methods/entry_session.h"
#include "methods/ui/point_entry.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "ui/dialog_procedure.h"
#include "ui/dialog_support.h"
#include "ui/dialog_toolkit.h"

namespace {

// The range of a typed count, with the message for a count outside it.
struct CountRule {
    double lowest;
    double highest;
    const char* message;
};

const CountRule interpolation_rule = {2, 11, "The number of points must be between 2 and 11"};
const CountRule at_least_two = {2, 260, "It's necessary at least 2 points and at most 260"};
const CountRule at_least_three = {3, 260, "It's necessary at least 3 points and at most 260"};

// The best-looking model and the parabola need three points, every other fit two.
const CountRule& rule_of_approximation(std::int16_t approx_kind) {
    return approx_kind == 0 || approx_kind == 2 ? at_least_three : at_least_two;
}
const CountRule& approximation_rule() {
    return rule_of_approximation(ApproxKind);
}

// What each dialog does with accepted points.
struct PointCountDialog {
    const CountRule& (*rule)();
    void (*enter)(window_handle dialog); // the entry operation, with the dialog
    void (*click)(window_handle dialog); // new points for the mouse window, or null
};

const CountRule& interpolation_count_rule() {
    return interpolation_rule;
}

// New interpolation points are clicked in the mouse window, which interpolates them when it
// closes: the dialog closes and the window opens.
void open_mouse_window(window_handle dialog) {
    end_dialog(dialog, 0);
    create_mouse_window([] { enter_points_and_interpolate({}); });
}

const PointCountDialog interpolation_dialog = {interpolation_count_rule,
                                               enter_points_and_interpolate, open_mouse_window};
const PointCountDialog approximation_dialog = {approximation_rule, enter_points_and_approximate,
                                               nullptr};

// A saved set of fewer than 2 points cannot be used again.
void disable_short_sets(window_handle dialog) {
    if (!(entry_points[0].last > 0)) enable_window(get_dialog_item(dialog, reuse_f1_box), false);
    if (!(entry_points[1].last > 0)) enable_window(get_dialog_item(dialog, reuse_f2_box), false);
}

std::int16_t chosen_source(window_handle dialog) {
    if (is_dialog_button_checked(dialog, reuse_f1_box)) return 1;
    if (is_dialog_button_checked(dialog, reuse_f2_box)) return 2;
    return 0;
}

// New points: the typed count, checked against the dialog's rule.
void accept_count(window_handle dialog, const PointCountDialog& kind) {
    FieldReading count = read_field(dialog, count_field);
    if (field_empty(count)) return;
    if (field_fails(count)) {
        show_field_error(dialog, "Invalid number of points value", {count});
        return;
    }
    const CountRule& rule = kind.rule();
    if (count.value < rule.lowest || count.value > rule.highest) {
        show_input_error(dialog, rule.message);
        return;
    }
    point_table.last = static_cast<int>(count.value) - 1;
    if (kind.click != nullptr && points_from_keyboard == 0)
        kind.click(dialog);
    else
        kind.enter(dialog);
}

// Saved points of function source - 1, copied into the current function's set when they are
// the other function's.
void accept_saved_set(window_handle dialog, const PointCountDialog& kind, std::int16_t source) {
    const std::int16_t from = static_cast<std::int16_t>(source - 1);
    const double last = entry_points[from].last;
    if (!(last > 0)) return;
    if (last + 1 < kind.rule().lowest) {
        show_input_error(dialog, kind.rule().message);
        return;
    }
    if (from != current_function) copy_saved_points(from, current_function);
    kind.enter(dialog);
}

// The choice of points is stored at every OK, also when the count or the set is then refused.
// The points the current function has now are kept for a result that does not become it.
void accept(window_handle dialog, const PointCountDialog& kind) {
    begin_point_entry(current_function);
    const std::int16_t source = chosen_source(dialog);
    view_entry_points = source;
    if (source == 0)
        accept_count(dialog, kind);
    else
        accept_saved_set(dialog, kind, source);
}

// At most one saved set is ticked.
void untick_f2(window_handle dialog) {
    check_dialog_button(dialog, reuse_f2_box, false);
}
void untick_f1(window_handle dialog) {
    check_dialog_button(dialog, reuse_f1_box, false);
}

void accept_interpolation_points(window_handle dialog) {
    accept(dialog, interpolation_dialog);
}
void accept_approximation_points(window_handle dialog) {
    accept(dialog, approximation_dialog);
}

constexpr DialogCommand interpolation_commands[] = {{id_ok, accept_interpolation_points},
                                                    {id_cancel, close_dialog},
                                                    {reuse_f1_box, untick_f2},
                                                    {reuse_f2_box, untick_f1}};
constexpr DialogCommand approximation_commands[] = {{id_ok, accept_approximation_points},
                                                    {id_cancel, close_dialog},
                                                    {reuse_f1_box, untick_f2},
                                                    {reuse_f2_box, untick_f1}};
constexpr DialogHandlers interpolation_handlers = {disable_short_sets, interpolation_commands};
constexpr DialogHandlers approximation_handlers = {disable_short_sets, approximation_commands};

} // namespace

const char* point_count_refusal(bool interpolation, std::int16_t approx_kind, double n) {
    const CountRule& rule = interpolation ? interpolation_rule : rule_of_approximation(approx_kind);
    return n < rule.lowest || n > rule.highest ? rule.message : nullptr;
}

std::int32_t PROCDLGPONTOS(window_handle dialog, std::uint32_t message, std::uint16_t word,
                           std::int32_t) {
    return answer_dialog_message(interpolation_handlers, dialog, message, word);
}

std::int32_t PROCDLGAJUSTE(window_handle dialog, std::uint32_t message, std::uint16_t word,
                           std::int32_t) {
    return answer_dialog_message(approximation_handlers, dialog, message, word);
}
