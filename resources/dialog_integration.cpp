// Dialog template 313, Integration (Simpson): the bounds, the Show Area picture button, the
// step count and the integral in a frame, OK and Cancel. 316 x 254 pixels; positions and sizes
// are dialog units.
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

using enum control_kind;

constexpr dialog_control controls[] = {
    {static_text, -1, " xo", 8, 10, 16, 8},
    {input_field, xo_field, "", 26, 8, 70, 13},
    {static_text, -1, " xn", 8, 28, 16, 8},
    {input_field, xn_field, "", 26, 26, 70, 13},
    {toolkit_button, show_area_button, "Show Area", 112, 7, 32, 20},
    {shade, -1, nullptr, 5, 46, 148, 40, shade_frame},
    {static_text, -1, "Number of steps =", 10, 54, 64, 8},
    {static_text, steps_output, "", 76, 54, 72, 8},
    {static_text, -1, "Integral = ", 10, 70, 40, 8},
    {static_text, integral_output, "", 52, 70, 96, 8},
    {toolkit_button, id_ok, nullptr, 35, 98, 32, 20, button_default},
    {toolkit_button, id_cancel, nullptr, 92, 98, 33, 20},
};

} // namespace

const dialog_template integration_template{
    dlg_integration, "Integration (Simpson)", "BorDlg", 0, 0, 158, 127, framed_dialog, controls};
