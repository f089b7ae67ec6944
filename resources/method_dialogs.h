// The dialog templates of the numerical methods, and the numbers of their controls.
//
// Each template is a table in dialog units (two pixels each), in a file of its own; its
// procedure centres the dialog on the screen at twice the template's size. The templates and
// the procedures name the controls by these numbers.
#pragma once

#include "platform/dialog.h"

// Dialog templates of the methods.
enum method_dialog_id : int {
    dlg_differential_equation = 305,
    dlg_tolerance = 306,
    dlg_interpolation = 307,
    dlg_interpolation_result = 308,
    dlg_point_count = 309,
    dlg_point = 310,
    dlg_approximation = 311,
    dlg_approximation_result = 312,
    dlg_integration = 313,
};

// The buttons every dialog's procedure answers.
inline constexpr int id_ok = 1;
inline constexpr int id_cancel = 2;

// Point count (309) and Approximation (311): the count, or a function's saved points to reuse.
inline constexpr int count_field = 605;
inline constexpr int reuse_f1_box = 606;
inline constexpr int reuse_f2_box = 601;

// One data point (310): its number, its x and its y.
inline constexpr int point_number_text = 605;
inline constexpr int point_x_field = 601;
inline constexpr int point_y_field = 602;

// The bounds of Differential Equation (305), Interpolation (307) and Integration (313); 305's
// initial value y(xo) and 307's n.
inline constexpr int xo_field = 601;
inline constexpr int xn_field = 602;
inline constexpr int y0_field = 605;
inline constexpr int n_field = 605;
inline constexpr int rk4_dividing_line = 126;
inline constexpr int rk4_other_cancel = 604; // answered as Cancel; no control has it

// The error bound (306).
inline constexpr int tolerance_field = 605;

// The results of interpolation (308) and approximation (312).
inline constexpr int degree_output = 603;
inline constexpr int newton_output = 600;
inline constexpr int formula_output = 606;
inline constexpr int model_name_output = 603;

// Integration (313): the outputs and the Show Area picture button (bitmaps 1258, 3258, 5258).
inline constexpr int steps_output = 605;
inline constexpr int integral_output = 606;
inline constexpr int show_area_button = 258;

extern const dialog_template differential_equation_template;
extern const dialog_template tolerance_template;
extern const dialog_template interpolation_template;
extern const dialog_template interpolation_result_template;
extern const dialog_template point_count_template;
extern const dialog_template point_template;
extern const dialog_template approximation_template;
extern const dialog_template approximation_result_template;
extern const dialog_template integration_template;

// Registers the nine templates.
void register_method_dialogs();
