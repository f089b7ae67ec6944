// Dialog template 312, Approximation: the fitted model's name and its formula, OK, Cancel and the
// button that puts the formula into the other function.
// 316 x 160 pixels; positions and sizes are dialog units.
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

using enum control_kind;

constexpr dialog_control controls[] = {
    {static_text, -1, "Approximated to", 6, 6, 60, 8},
    {static_text, model_name_output, "", 66, 6, 86, 8},
    {multiline_edit, formula_output, "", 6, 18, 146, 26},
    {toolkit_button, id_ok, nullptr, 35, 54, 32, 20, button_default},
    {toolkit_button, id_cancel, nullptr, 92, 54, 33, 20},
    // The procedure names the other function: "Into f&2" while f1 is current, "Into f&1".
    {push_button, into_other_button, "Into f&2", 128, 54, 27, 20},
};

} // namespace

const dialog_template approximation_result_template{
    dlg_approximation_result, "Approximation", "BorDlg", 0, 0, 158, 80, framed_dialog, controls};
