// The Paste points dialog: the preview, the count rules of the methods, and the hand-over.
#include "methods/ui/paste_points_dialog.h"

#include "expr/function_store.h"
#include "methods/approximation.h"
#include "methods/data_points.h"
#include "methods/entry_session.h"
#include "methods/method_tables.h"
#include "methods/pasted_points.h"
#include "methods/ui/approximation_result.h"
#include "methods/ui/interpolation_result.h"
#include "methods/ui/point_count_dialogs.h"
#include "platform/clipboard.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "ui/dialog_procedure.h"
#include "ui/dialog_support.h"
#include "ui/dialog_toolkit.h"
#include "ui/main_window_handle.h"
#include "ui/program_messages.h"

#include <string>

namespace {

// What the dialog shows and hands over: read from the clipboard before it opens.
PastedPoints pasted;

std::string summary() {
    const std::size_t n = pasted.x.size();
    std::string text = n == 0   ? std::string("No points read")
                       : n == 1 ? std::string("1 point read")
                                : std::to_string(n) + " points read";
    if (n > 0) text += std::string(", separated by ") + separator_name(pasted.separator);
    text += ".";
    if (pasted.header_line > 0)
        text += " Line " + std::to_string(pasted.header_line) + " is the header.";
    return text;
}

std::string points_list() {
    std::string text;
    for (std::size_t i = 0; i < pasted.x.size(); ++i)
        text += "line " + std::to_string(pasted.lines[i]) + ": (" + table_number(pasted.x[i]) +
                ", " + table_number(pasted.y[i]) + ")\n";
    return text;
}

std::string unread_list() {
    std::string text;
    for (const UnreadLine& u : pasted.unread)
        text += "line " + std::to_string(u.line) + ": " + u.reason + " (\"" + u.text + "\")\n";
    return text.empty() ? std::string("none") : text;
}

void show_preview(window_handle dialog) {
    set_dialog_item_text(dialog, paste_summary_text, summary().c_str());
    set_dialog_item_text(dialog, paste_points_list, points_list().c_str());
    set_dialog_item_text(dialog, paste_unread_list, unread_list().c_str());
}

// The points as typed points: the work table and the current function's saved set (whose points
// of before come back when the result goes elsewhere), new points as the source, the main
// window's summary counting them.
void store_points() {
    begin_point_entry(current_function);
    const int n = int(pasted.x.size());
    for (int i = 0; i < n; ++i) store_entry_point(i, pasted.x[i], pasted.y[i], current_function);
    point_table.last = n - 1;
    view_entry_points = 0;
    points_from_keyboard = 1;
    invalidate_window(main_window, true);
}

// Hands the points to interpolation (approx_kind -1) or to the approximation approx_kind, when
// the method takes as many; else its count message, and the dialog stays open.
void hand_over(window_handle dialog, std::int16_t approx_kind) {
    const bool interpolation = approx_kind < 0;
    const int n = int(pasted.x.size());
    if (const char* refusal = point_count_refusal(interpolation, approx_kind, n)) {
        show_input_error(dialog, refusal);
        return;
    }
    end_dialog(dialog, 0);
    store_points();
    if (interpolation) {
        interpolate_and_show(pasted.y[0]);
        return;
    }
    ApproxKind = approx_kind;
    approximate_points(n);
}

constexpr DialogCommand paste_commands[] = {
    {paste_interpolation_button, [](window_handle d) { hand_over(d, -1); }},
    {paste_best_fit_button, [](window_handle d) { hand_over(d, 0); }},
    {paste_straight_line_button, [](window_handle d) { hand_over(d, 1); }},
    {paste_parabola_button, [](window_handle d) { hand_over(d, 2); }},
    {paste_exponential_button, [](window_handle d) { hand_over(d, 3); }},
    {paste_power_button, [](window_handle d) { hand_over(d, 4); }},
    {paste_rational_button, [](window_handle d) { hand_over(d, 5); }},
    {id_cancel, close_dialog},
};
constexpr DialogHandlers paste_handlers = {
    .open = show_preview, .commands = paste_commands, .claims_every_command = true};

} // namespace

void paste_points(window_handle main) {
    std::string text;
    if (!get_clipboard_text(text)) {
        show_program_message(main, "The clipboard holds no text to read points from.");
        return;
    }
    pasted = read_pasted_points(text);
    open_dialog(dlg_paste_points, main, PROCDLGCOLAR);
}

std::int32_t PROCDLGCOLAR(window_handle dialog, std::uint32_t message, std::uint16_t word,
                          std::int32_t) {
    return answer_dialog_message(paste_handlers, dialog, message, word);
}
