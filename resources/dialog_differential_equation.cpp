// Dialog template 305, Differential Equation (RK-4): y(xo), xo and xn from top to bottom, a
// dividing line, OK and Cancel. 316 x 234 pixels; positions and sizes are dialog units.
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

using enum control_kind;

constexpr dialog_control controls[] = {
    {shade, -1, nullptr, 5, 5, 148, 66, shade_frame},
    {static_text, -1, " y(xo)", 12, 16, 30, 8},
    {input_field, y0_field, "", 44, 14, 100, 13},
    {static_text, -1, " xo", 12, 35, 30, 8},
    {input_field, xo_field, "", 44, 33, 100, 13},
    {static_text, -1, " xn", 12, 54, 30, 8},
    {input_field, xn_field, "", 44, 52, 100, 13},
    {shade, rk4_dividing_line, nullptr, 0, 82, 158, 1, shade_line},
    {toolkit_button, id_ok, nullptr, 35, 90, 32, 20, button_default},
    {toolkit_button, id_cancel, nullptr, 92, 90, 33, 20},
};

} // namespace

const dialog_template differential_equation_template{dlg_differential_equation,
                                                     "Differential Equation (RK-4)",
                                                     "BorDlg",
                                                     0,
                                                     0,
                                                     158,
                                                     117,
                                                     framed_dialog,
                                                     controls};
