// Dialog template 304, Graph f(x): the scale and the quality of a graph, whether its entry points
// are shown, and OK; Escape and the close box cancel. 188 x 230 pixels; positions and sizes are
// dialog units.
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

using enum control_kind;

constexpr dialog_control controls[] = {
    {static_text, -1, "Scale", 8, 4, 30, 8},
    {shade, -1, nullptr, 4, 14, 86, 24, shade_frame},
    {static_text, -1, "1 unit =", 8, 22, 30, 8},
    {input_field, scale_field, "", 38, 19, 26, 13},
    {static_text, -1, " pixel(s)", 64, 22, 25, 8},
    {static_text, -1, "Quality", 8, 42, 30, 8},
    {shade, -1, nullptr, 4, 52, 86, 24, shade_frame},
    {static_text, -1, "1 pixel =", 8, 60, 30, 8},
    {input_field, quality_field, "", 38, 57, 26, 13},
    {static_text, -1, "loop(s)", 66, 60, 22, 8},
    {check_box, view_points_box, "View entry data points", 8, 78, 82, 12},
    {shade, -1, nullptr, 0, 91, 94, 1, shade_line},
    {toolkit_button, id_ok, nullptr, 31, 94, 32, 19, button_default},
};

} // namespace

const dialog_template scale_template{dlg_scale, "Graph f(x)", "BorDlg",      0,       0,
                                     94,        115,          framed_dialog, controls};
