// Dialog template 301, Define Function: the formula field, the keypad and OK, Cancel, CLEAR.
// Positions and sizes are dialog units.
// In step with: expr/ui/define_function_dialog.cpp (what each keypad id appends).
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

using enum control_kind;

// Lays out a calculator-like dialog as one table: the formula field on top, framed groups of keys
// in the middle and three command buttons below, parted by shade lines at y = 28 and y = 156. The
// procedure picks the text to append from a key's id, so a caption changed here alters only what
// the user sees. Key ids must stay within define_first_key to define_last_key, 400 to 426; they
// follow no order on the screen, and 411 and 419 have no key.
constexpr dialog_control controls[] = {
    {input_field, define_formula_field, "", 10, 8, 209, 13},
    {toolkit_button, id_ok, nullptr, 44, 163, 32, 20, button_default},
    {toolkit_button, id_cancel, nullptr, 98, 163, 32, 20},
    {toolkit_button, define_clear_button, "CLEAR", 151, 163, 32, 20},
    // The keypad: digits and point, operators, function names, parentheses, variables.
    {push_button, 400, "0", 9, 126, 49, 20},
    {push_button, 401, "1", 9, 97, 20, 20},
    {push_button, 402, "2", 38, 97, 20, 20},
    {push_button, 403, "3", 67, 97, 20, 20},
    {push_button, 404, "4", 9, 68, 20, 20},
    {push_button, 405, "5", 38, 68, 20, 20},
    {push_button, 406, "6", 67, 68, 20, 20},
    {push_button, 407, "7", 9, 39, 20, 20},
    {push_button, 408, "8", 38, 39, 20, 20},
    {push_button, 409, "9", 67, 39, 20, 20},
    {push_button, 410, ".", 66, 126, 20, 20},
    {push_button, 416, "+", 102, 126, 20, 20},
    {push_button, 417, "-", 102, 97, 20, 20},
    {push_button, 414, "*", 102, 68, 20, 20},
    {push_button, 415, "/", 102, 39, 20, 20},
    {push_button, 424, "Sin", 136, 39, 24, 20},
    {push_button, 425, "Cos", 165, 39, 24, 20},
    {push_button, 426, "Tan", 194, 39, 24, 20},
    {push_button, 418, "Log", 136, 68, 24, 20},
    {push_button, 423, "Ln", 165, 68, 24, 20},
    {push_button, 422, "Sqr", 194, 68, 24, 20},
    {push_button, 420, "(", 154, 97, 20, 20},
    {push_button, 421, ")", 183, 97, 20, 20},
    {push_button, 412, "X", 154, 126, 20, 20},
    {push_button, 413, "Y", 181, 126, 20, 20},
    {shade, -1, nullptr, 0, 28, 227, 1, shade_line},
    {shade, -1, nullptr, 0, 156, 227, 1, shade_line},
    {shade, -1, nullptr, 6, 36, 84, 113, shade_frame},
    {shade, -1, nullptr, 99, 36, 26, 113, shade_frame},
    {shade, -1, nullptr, 133, 36, 88, 55, shade_frame},
    {shade, -1, nullptr, 151, 94, 55, 26, shade_frame},
    {shade, -1, nullptr, 151, 123, 55, 26, shade_frame},
};

} // namespace

// The width 227 is also the length of both shade lines, so the three change together. The height
// 189 leaves 6 units under the command buttons, which end at 163 + 20 = 183.
const dialog_template define_function_template{
    dlg_define_function, "Define Function", "BorDlg", 51, 27, 227, 189, framed_dialog, controls};
