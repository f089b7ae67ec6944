// The numbers by which the program names its menu commands, picture buttons, dialogs, dialog
// controls and pictures. The menu, the templates and the procedures all use these names.
#pragma once

inline constexpr int main_menu_id = 200;
inline constexpr int accelerator_table_id = 150;

// Commands of menu 200 and of the picture buttons on its bar.
enum command_id : int {
    cmd_define_function = 500,
    cmd_evaluate = 501,
    cmd_about = 502,
    cmd_exit = 503,
    cmd_save_functions = 504,
    cmd_function_graph = 505,
    cmd_differential_equation = 506,
    cmd_interpolate_entry_function = 508,
    cmd_interpolate_keyboard = 509,
    cmd_parabola = 510,
    cmd_straight_line = 511,
    cmd_integration = 512,
    cmd_power = 513,
    cmd_exponential = 514,
    cmd_rational = 515,
    cmd_best_fit = 516,
    cmd_help_index = 517,
    cmd_using_help = 518,
    cmd_interpolate_mouse = 519,
    cmd_right_part = 522, // the blank item that starts the right-aligned part of the bar
    cmd_not_on_bar = 531, // no item has it: pictures inserted before it go to the bar's end
    cmd_function_select = 549,
    cmd_hints = 552,
    // The Show submenu of Numerical Methods: the windows of the methods' last runs.
    cmd_show_fit_comparison = 560,
    cmd_show_divided_differences = 561,
    cmd_show_integration_details = 562,
    cmd_show_solution_graph = 563,
    cmd_show_error_against_steps = 564,
    cmd_show_residuals = 566,
    cmd_show_linearised_view = 567,
    // Lessons, their notes, and points pasted from a spreadsheet.
    cmd_save_lesson = 575,
    cmd_open_lesson = 576,
    cmd_lesson_notes = 577,
    cmd_paste_points = 578,

    button_define_function = 533,
    button_evaluate = 534,
    button_function_graph = 535,
    button_interpolate_mouse = 536,
    button_best_fit = 537,
    button_integration = 538,
    button_differential_equation = 539,
    button_about = 540,
    button_help_index = 541,
    button_save_functions = 542,
    button_exit = 543,
};

// Dialog templates.
enum dialog_id : int {
    dlg_define_function = 301,
    dlg_evaluate = 302,
    dlg_about = 303,
    dlg_scale = 304,
    dlg_differential_equation = 305,
    dlg_tolerance = 306,
    dlg_interpolation = 307,
    dlg_interpolation_result = 308,
    dlg_point_count = 309,
    dlg_point = 310,
    dlg_approximation = 311,
    dlg_approximation_result = 312,
    dlg_integration = 313,
    dlg_function_select = 314,
    dlg_paste_points = 315,
};

// The buttons every dialog's procedure answers.
inline constexpr int id_ok = 1;
inline constexpr int id_cancel = 2;

// Define Function (301): the formula field, CLEAR, and the keypad's first and last ids.
// In step with: expr/ui/define_function_dialog.cpp (the text of each key).
inline constexpr int define_formula_field = 600;
inline constexpr int define_clear_button = 604;
inline constexpr int define_first_key = 400;
inline constexpr int define_last_key = 426;

// Evaluate f(x,y) (302).
inline constexpr int evaluate_x_field = 601;
inline constexpr int evaluate_y_field = 602;
inline constexpr int evaluate_result_text = 603;

// About (303): the two address buttons and the two pictures (bitmaps id + 1000).
inline constexpr int about_home_page_button = 609;
inline constexpr int about_email_button = 610;
inline constexpr int about_banner_picture = 260;
inline constexpr int about_logo_picture = 271;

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
// Both result dialogs: the button that puts the result into the other function.
inline constexpr int into_other_button = 607;

// Integration (313): the outputs and the Show Area picture button (bitmaps 1258, 3258, 5258).
inline constexpr int steps_output = 605;
inline constexpr int integral_output = 606;
inline constexpr int show_area_button = 258;

// Paste points (315): what was read, and the methods' buttons.
inline constexpr int paste_summary_text = 605;
inline constexpr int paste_points_list = 606;
inline constexpr int paste_unread_list = 607;
inline constexpr int paste_interpolation_button = 620;
inline constexpr int paste_best_fit_button = 621;
inline constexpr int paste_straight_line_button = 622;
inline constexpr int paste_rational_button = 623;
inline constexpr int paste_parabola_button = 624;
inline constexpr int paste_exponential_button = 625;
inline constexpr int paste_power_button = 626;

// Function select (314).
inline constexpr int select_f1_radio = 601;
inline constexpr int select_f2_radio = 602;

// Pictures.
inline constexpr int icon_program = 100;
inline constexpr int icon_arrow = 101;
inline constexpr int bitmap_banner_bright = 1260;
inline constexpr int bitmap_banner_dark = 1261;

// The help books and the context number of the hints topic.
inline constexpr char program_help_book_name[] = "QUADVX.HLP";
inline constexpr char using_help_book_name[] = "WINHELP.HLP";
inline constexpr int hints_context = 552;

// System-menu commands of the graph and area windows; graph_background holds one of the two
// background commands.
inline constexpr int cmd_white_background = 545;
inline constexpr int cmd_gray_background = 546;
inline constexpr int cmd_copy_to_clipboard = 548;
// Added to them: the numbered axes with a grid, the picture saved to a file, and (graph windows
// only) the other function's curve beside the window's own.
inline constexpr int cmd_axis_numbers = 580;
inline constexpr int cmd_other_function = 581;
inline constexpr int cmd_save_picture = 582;
// Graph windows of an interpolated function: the Newton form's partial sums.
inline constexpr int cmd_newton_terms = 583;

// System-menu commands of the Show windows: the chart under the divided differences, the model
// of the residuals (its row of the fit comparison added), and the plane of the linearised view
// (the model's ApproxKind added).
inline constexpr int cmd_degree_chart = 584;
inline constexpr int cmd_residuals_model = 630;
inline constexpr int cmd_linearised_model = 640;

// Added to the area windows: Simpson's parabolas over the strips of the rule, and how many.
inline constexpr int cmd_show_parabolas = 590;
inline constexpr int cmd_more_strips = 591;
inline constexpr int cmd_fewer_strips = 592;

// System-menu commands of the Solution graph: the slope field behind the solution, one step
// taken apart, and Euler's and Heun's methods beside it.
inline constexpr int cmd_slope_field = 593;
inline constexpr int cmd_step_anatomy = 594;
inline constexpr int cmd_euler_and_heun = 595;

// System-menu command of the Show windows: their table saved as a CSV file.
inline constexpr int cmd_save_csv = 596;

// System-menu commands of the coordinate read-out windows.
inline constexpr int cmd_one_decimal = 544;
inline constexpr int cmd_no_decimals = 546;
inline constexpr int cmd_two_decimals = 547;
inline constexpr int cmd_scale_quality = 550;

// Graph f(x) (304): the scale, the quality and whether the entry points are shown.
inline constexpr int scale_field = 606;
inline constexpr int quality_field = 605;
inline constexpr int view_points_box = 601;
