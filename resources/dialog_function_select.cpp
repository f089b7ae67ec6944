// Dialog template 314, Function select: one radio button per function and OK.
// Positions and sizes are dialog units.
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

using enum control_kind;

constexpr dialog_control controls[] = {
    {radio_button, select_f1_radio, "Function #1", 6, 8, 49, 10, radio_group},
    {radio_button, select_f2_radio, "Function #2", 6, 21, 49, 10},
    {shade, 603, nullptr, 3, 4, 53, 31, shade_frame},
    {shade, 604, nullptr, 0, 40, 59, 1, shade_line},
    {toolkit_button, id_ok, nullptr, 13, 45, 33, 19, button_default},
};

} // namespace

const dialog_template function_select_template{
    dlg_function_select, "Function select", "BorDlg", 60, 40, 59, 68, framed_dialog, controls};
