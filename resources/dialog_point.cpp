// Dialog template 310, Entering the data points: the point's number, its x and its y, OK and
// Cancel. 316 x 212 pixels; positions and sizes are dialog units.
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

using enum control_kind;

constexpr dialog_control controls[] = {
    {static_text, point_number_text, "", 8, 6, 80, 8},
    {shade, -1, nullptr, 5, 18, 148, 46, shade_frame},
    {static_text, -1, " x", 12, 28, 16, 8},
    {input_field, point_x_field, "", 30, 26, 116, 13},
    {static_text, -1, " y", 12, 46, 16, 8},
    {input_field, point_y_field, "", 30, 44, 116, 13},
    {toolkit_button, id_ok, nullptr, 35, 78, 32, 20, button_default},
    {toolkit_button, id_cancel, nullptr, 92, 78, 33, 20},
};

} // namespace

const dialog_template point_template{
    dlg_point, "Entering the data points", "BorDlg", 0, 0, 158, 106, framed_dialog, controls};
