// Dialog template 308, Interpolation: the degree, the Newton form and the simplified
// polynomial, OK, Cancel, and the button that puts the polynomial into the other function.
// 316 x 244 pixels; positions and sizes are dialog units.
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

using enum control_kind;

constexpr dialog_control controls[] = {
    {static_text, -1, "Polynomial Interpolation Degree:", 6, 6, 114, 8},
    {static_text, degree_output, "", 122, 6, 30, 8},
    {shade, -1, nullptr, 3, 17, 152, 74, shade_frame},
    {static_text, -1, "Newton Interpolation", 7, 21, 140, 8},
    {multiline_edit, newton_output, "", 7, 30, 144, 22},
    {static_text, -1, "Simplified Polynomial ", 7, 57, 140, 8},
    {multiline_edit, formula_output, "", 7, 66, 144, 22},
    {toolkit_button, id_ok, nullptr, 35, 97, 32, 20, button_default},
    {toolkit_button, id_cancel, nullptr, 92, 97, 33, 20},
    // The procedure names the other function: "Into f&2" while f1 is current, "Into f&1".
    {push_button, into_other_button, "Into f&2", 128, 97, 27, 20},
};

} // namespace

const dialog_template interpolation_result_template{
    dlg_interpolation_result, "Interpolation", "BorDlg", 0, 0, 158, 122, framed_dialog, controls};
