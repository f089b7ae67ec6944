// Dialog templates 309, Interpolation > Entry data points, and 311, Approximation: the number
// of points to type, or the saved points of f1 or f2 to use again. They hold the same controls.
// 256 x 192 pixels; positions and sizes are dialog units.
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

using enum control_kind;

constexpr dialog_control controls[] = {
    {static_text, -1, "Number of points", 8, 13, 62, 8},
    {input_field, count_field, "", 72, 10, 48, 13},
    {shade, -1, nullptr, 2, 29, 124, 34, shade_frame},
    {check_box, reuse_f1_box, "Use the last entry points - f1(x)", 4, 33, 121, 12},
    {check_box, reuse_f2_box, "Use the last entry points - f2(x)", 4, 48, 121, 12},
    {toolkit_button, id_ok, nullptr, 22, 70, 32, 20, button_default},
    {toolkit_button, id_cancel, nullptr, 74, 70, 33, 20},
};

} // namespace

const dialog_template point_count_template{
    dlg_point_count, "Interpolation > Entry data points", "BorDlg", 0, 0, 128, 96, framed_dialog,
    controls};

const dialog_template approximation_template{
    dlg_approximation, "Approximation", "BorDlg", 0, 0, 128, 96, framed_dialog, controls};
