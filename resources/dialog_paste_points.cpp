// Dialog template 315, Paste points: the points read from the clipboard's text and the lines it
// could not read, and a button for each method that takes them.
// 480 x 332 pixels; positions and sizes are dialog units.
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

using enum control_kind;

constexpr dialog_control controls[] = {
    {static_text, paste_summary_text, "", 6, 4, 228, 8},
    {static_text, -1, "Points read", 6, 16, 72, 8},
    {multiline_edit, paste_points_list, "", 6, 26, 72, 92, edit_read_only},
    {static_text, -1, "Lines not read", 84, 16, 150, 8},
    {multiline_edit, paste_unread_list, "", 84, 26, 150, 92, edit_read_only},
    {push_button, paste_interpolation_button, "&Interpolation", 4, 127, 60, 14},
    {push_button, paste_best_fit_button, "&Best fit", 67, 127, 44, 14},
    {toolkit_button, id_cancel, nullptr, 201, 124, 33, 20},
    {push_button, paste_straight_line_button, "&Straight line", 4, 147, 44, 14},
    {push_button, paste_rational_button, "&Rational", 51, 147, 44, 14},
    {push_button, paste_parabola_button, "&Parabola", 98, 147, 44, 14},
    {push_button, paste_exponential_button, "&Exponential", 145, 147, 44, 14},
    {push_button, paste_power_button, "Po&wer", 192, 147, 44, 14},
};

} // namespace

const dialog_template paste_points_template{
    dlg_paste_points, "Paste points", "BorDlg", 0, 0, 240, 166, framed_dialog, controls};
