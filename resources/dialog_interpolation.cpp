// Dialog template 307, Interpolation > Entry function: n, xo and xn of the samples, OK and
// DONE. 316 x 220 pixels; positions and sizes are dialog units.
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

using enum control_kind;

constexpr dialog_control controls[] = {
    {shade, -1, nullptr, 5, 5, 148, 66, shade_frame},
    {static_text, -1, " n (number of points - 1)", 10, 16, 86, 8},
    {input_field, n_field, "", 98, 14, 48, 13},
    {static_text, -1, " xo", 10, 35, 30, 8},
    {input_field, xo_field, "", 98, 33, 48, 13},
    {static_text, -1, " xn", 10, 54, 30, 8},
    {input_field, xn_field, "", 98, 52, 48, 13},
    {toolkit_button, id_ok, nullptr, 35, 82, 32, 20, button_default},
    {toolkit_button, id_cancel, "DONE", 92, 82, 33, 20},
};

} // namespace

const dialog_template interpolation_template{
    dlg_interpolation, "Interpolation > Entry function", "BorDlg", 0, 0, 158, 110, framed_dialog,
    controls};
