// Menu 200: the main window's menu bar. The blank item 522 starts the part of the bar that sits
// at its right end; the picture buttons are inserted into the bar at start-up (app/win_main.cpp).
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

using enum menu_entry_kind;

// Describes the whole menu tree as a flat list in which order alone gives the nesting: a popup
// opens a level, and the next unmatched end closes it. In Numerical Methods the depth is 2 inside
// Show, 1 after the first of the two adjacent ends and 0 after the second, so dropping one would
// pull the blank item and Help into that popup. Text after a tab only displays a shortcut; the key
// itself is bound in the accelerator table. The hints command stands in two popups under one id,
// so both items ask for the same action.
constexpr menu_entry entries[] = {
    {popup, 0, "&Function"},
    {item, cmd_define_function, "&Define Function"},
    {item, cmd_evaluate, "&Evaluate f(x,y)"},
    {item, cmd_function_graph, "Function &Graph\tCtrl+G"},
    {item, cmd_function_select, "&Function Select\tCtrl+F"},
    {separator},
    {item, cmd_save_functions, "&Save Functions"},
    {item, cmd_save_lesson, "Save &lesson..."},
    {item, cmd_open_lesson, "&Open lesson..."},
    {item, cmd_lesson_notes, "Lesson &notes"},
    {separator},
    {item, cmd_hints, "&Hints!"},
    {separator},
    {item, cmd_exit, "E&xit"},
    {end},

    {popup, 0, "&Numerical Methods"},
    {popup, 0, "&Interpolation"},
    {item, cmd_interpolate_entry_function, "&Using the entry function"},
    // The accelerator table binds both Ctrl+K, which the menu shows, and Ctrl+T.
    {item, cmd_interpolate_keyboard, "Using the &keyboard\tCtrl+K"},
    {item, cmd_interpolate_mouse, "Using the &mouse\tCtrl+M"},
    {end},
    {popup, 0, "&Approximation"},
    {item, cmd_best_fit, "What &function the points most look like"},
    {separator},
    {item, cmd_straight_line, "&Straight line"},
    {item, cmd_rational, "&Rational"},
    {item, cmd_parabola, "&Parabola"},
    {item, cmd_exponential, "&Exponential"},
    {item, cmd_power, "Po&wer"},
    {end},
    {item, cmd_paste_points, "&Paste points..."},
    {item, cmd_integration, "Inte&gration"},
    {item, cmd_differential_equation, "&Differential Equation"},
    {separator},
    {popup, 0, "&Show"},
    {item, cmd_show_fit_comparison, "&Fit comparison"},
    {item, cmd_show_residuals, "&Residuals"},
    {item, cmd_show_linearised_view, "&Linearised view"},
    {item, cmd_show_divided_differences, "&Divided differences"},
    {item, cmd_show_integration_details, "&Integration details"},
    {item, cmd_show_error_against_steps, "&Error against steps"},
    {item, cmd_show_solution_graph, "&Solution graph"},
    {end},
    {end},

    {item, cmd_right_part, " ", menu_right_aligned},

    {popup, 0, "&Help"},
    {item, cmd_hints, "&Hints!"},
    {separator},
    {item, cmd_help_index, "&Index\tF1"},
    {item, cmd_using_help, "Using &help"},
    {separator},
    {item, cmd_about, "&About..."},
    {end},
};

} // namespace

// The span takes its length from the array, so new entries count without further change, and the
// last end closes Help rather than marking the list's end. The extern declaration in
// resource_tables.h gives this const external linkage.
const std::span<const menu_entry> main_menu = entries;
