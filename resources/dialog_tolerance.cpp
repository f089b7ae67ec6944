// Dialog template 306, Error: the bound on the absolute error beside "| E | <=", and OK.
// 158 x 114 pixels; positions and sizes are dialog units. Escape and the close box cancel.
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

using enum control_kind;

constexpr dialog_control controls[] = {
    {shade, -1, nullptr, 2, 4, 75, 25, shade_frame},
    {static_text, -1, "| E | <=", 5, 13, 27, 8},
    {input_field, tolerance_field, "", 33, 10, 41, 13},
    {toolkit_button, id_ok, nullptr, 23, 34, 33, 20, button_default},
};

} // namespace

const dialog_template tolerance_template{dlg_tolerance, "Error", "BorDlg", 0, 0, 79, 57,
                                         framed_dialog, controls};
