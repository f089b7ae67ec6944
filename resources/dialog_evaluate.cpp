// Dialog template 302, Evaluate f(x,y): the x and y fields and the result line.
// Positions and sizes are dialog units.
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

using enum control_kind;

constexpr dialog_control controls[] = {
    {input_field, evaluate_x_field, "", 5, 14, 148, 13},
    {input_field, evaluate_y_field, "", 5, 41, 148, 13},
    {toolkit_button, id_ok, nullptr, 35, 91, 32, 20, button_default},
    {toolkit_button, id_cancel, nullptr, 92, 91, 33, 20},
    {shade, -1, nullptr, 0, 85, 158, 1, shade_line},
    {static_text, -1, " x", 5, 6, 8, 8},
    {static_text, -1, " y", 5, 33, 8, 8},
    // Wider than 22 units so that the whole text fits the dialog font on one line.
    {static_text, -1, "f(x,y) = ", 8, 64, 25, 8},
    {shade, -1, nullptr, 5, 59, 148, 20, shade_frame},
    {static_text, evaluate_result_text, "", 33, 64, 118, 8},
};

} // namespace

// clang-format off
const dialog_template evaluate_template{
    dlg_evaluate, "Evaluate f(x,y)", "BorDlg", 75, 59, 158, 117, framed_dialog, controls};
// clang-format on
