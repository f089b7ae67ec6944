// The Show submenu: each window with the last run of its method, its copy as tab-separated text,
// Escape and the close box, the window following the next run, and the message before any run.
#include "methods_flow.h"

#include "expr/function_store.h"
#include "methods/interpolation.h"
#include "methods/last_runs.h"
#include "methods/method_tables.h"
#include "methods/ui/show_windows.h"
#include "platform/draw.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class ShowWindows : public MethodsFlow {
protected:
    void SetUp() override {
        MethodsFlow::SetUp();
        last_runs.approximated = last_runs.interpolated = false;
        last_runs.integrated = last_runs.solved = false;
    }

    // The table's copy is exactly what it shows, header first.
    static std::string copy_of(window_handle w) {
        const shown_text_table shown = text_table_of(w);
        EXPECT_TRUE(shown.has_focus) << "the table takes the keys";
        press_keys_on_focus(w, "Ctrl+C");
        EXPECT_EQ(clipboard_text(), shown.cells);
        return clipboard_text();
    }
};

TEST_F(ShowWindows, BeforeAnyRunEachItemSaysWhatToRunFirst) {
    const struct {
        int command;
        const char* text;
    } cases[] = {
        {cmd_show_fit_comparison, "Nothing to show yet: run an approximation first."},
        {cmd_show_divided_differences, "Nothing to show yet: run an interpolation first."},
        {cmd_show_integration_details, "Nothing to show yet: run an integration first."},
        {cmd_show_solution_graph, "Nothing to show yet: run the differential equation first."},
    };
    for (const auto& c : cases) {
        ui_script script;
        script.message_box("Quadrivex", c.text);
        choose_menu_item(main, c.command);
        EXPECT_TRUE(script.finished());
        expect_warning_box(script.message_boxes().at(0), main);
    }
}

TEST_F(ShowWindows, FitComparisonRowsFollowTheNextApproximation) {
    {
        ui_script script;
        enter_points(script, dlg_approximation, {"1", "2", "2", "4", "3", "8", "4", "16"});
        script.dialog(dlg_approximation_result).expect_text(formula_output, "2**x").press(id_ok);
        send_command(main, cmd_best_fit);
        EXPECT_TRUE(script.finished());
    }
    const window_handle w = open(cmd_show_fit_comparison, "Fit comparison");
    const std::string table = copy_of(w);
    EXPECT_EQ(table.substr(0, table.find('\n')),
              "model\tformula\tmeasure\tSSE\tR2\tlargest miss\tchosen");
    EXPECT_NE(table.find("\nstraight line\t4.6*x -4\t"), std::string::npos) << table;
    EXPECT_NE(table.find("\nexponential\t2**x\t"), std::string::npos);
    EXPECT_NE(table.find("\t9.2\t"), std::string::npos) << "the straight line's SSE";
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 6);
    EXPECT_EQ(table.substr(table.find("\nexponential")).find("\tchosen\n") != std::string::npos,
              true);
    EXPECT_NE(text_table_of(w).note.find("of f1 over 4 points"), std::string::npos);

    current_function = 1; // the open window follows a run for f2
    ui_script script;
    enter_points(script, dlg_approximation, {"0", "1", "1", "3", "2", "5"});
    script.dialog(dlg_approximation_result).press(id_cancel);
    send_command(main, cmd_straight_line);
    current_function = 0;
    EXPECT_EQ(find_window_by_caption("Fit comparison"), w) << "no second window";
    const shown_text_table now = text_table_of(w);
    EXPECT_NE(now.cells.find("\nstraight line\t2*x +1\t0\t0\t1\t0\tchosen\n"), std::string::npos)
        << now.cells;
    EXPECT_NE(now.note.find("of f2 over 3 points, asked for a straight line"), std::string::npos);
    press_keys_on_focus(w, "Escape");
    EXPECT_FALSE(is_window(w));
}

TEST_F(ShowWindows, DividedDifferencesOfTheLastInterpolation) {
    define(0, "x**2");
    ui_script script;
    script.dialog(dlg_interpolation)
        .type(n_field, "2")
        .type(xo_field, "0")
        .type(xn_field, "2")
        .press(id_ok);
    script.dialog(dlg_interpolation_result).press(id_cancel);
    send_command(main, cmd_interpolate_entry_function);
    const window_handle w = open(cmd_show_divided_differences, "Divided differences");
    EXPECT_EQ(copy_of(w), "x\ty\torder 1\torder 2\n"
                          "0\t0\t1\t1\n"
                          "1\t1\t3\t\n"
                          "2\t4\t\t\n"
                          "spread\t\t1\t0\n"
                          "chosen\t\t\tdegree 2\n"
                          "largest miss\t0\t\t\n");
    const std::string note = text_table_of(w).note;
    EXPECT_NE(note.find("Newton form: (x) + (x)(x-1)"), std::string::npos) << note;
    EXPECT_NE(note.find("Simplified polynomial: +x**2"), std::string::npos);
    click_close_box(w);
    process_events();
    EXPECT_FALSE(is_window(w));
}

// Years as x: no polynomial text passes through the points, so none is offered; the window
// shows the run with the ten-decimal polynomial and how far it misses.
TEST_F(ShowWindows, DividedDifferencesOfAPolynomialRefusedForFarPoints) {
    define(0, "x");
    ui_script script;
    enter_points(script, dlg_point_count,
                 {"1950", "2.5", "1960", "3", "1970", "3.7", "1980", "4.4", "1990", "5.3", "2000",
                  "6.1", "2010", "6.9"});
    script.message_box("Error!", interpolation_message(InterpolationMessage::far_from_zero).text);
    send_command(main, cmd_interpolate_keyboard);
    EXPECT_TRUE(script.finished()) << "no result dialog";
    EXPECT_STREQ(function_slots[0], "x");
    const window_handle w = open(cmd_show_divided_differences, "Divided differences");
    const shown_text_table shown = text_table_of(w);
    EXPECT_NE(shown.cells.find("\nchosen\t\t\t\t\t\t\tdegree 6\n"
                               "largest miss\trefused: 544.3462768555 at x = 2010\t\t\t\t\t\t\n"),
              std::string::npos)
        << shown.cells;
    EXPECT_NE(
        shown.note.find("Simplified polynomial, refused: +0.0000000025*x**6 -0.0000297*x**5 "),
        std::string::npos)
        << shown.note;
    EXPECT_NE(shown.note.find("Shift x (for example use x - 1980 for years)"), std::string::npos);
    EXPECT_NE(shown.note.find("\nThe simplified polynomial: with ten decimals it misses by "
                              "544.3462768555 at x = 2010; the closest text, with 23 decimals and "
                              "stable coefficients, misses by 0.0003173828 at x = 1970."),
              std::string::npos)
        << shown.note;
}

TEST_F(ShowWindows, IntegrationDetailsWithTheDialogsNumbers) {
    define(0, "x**4");
    ui_script script;
    script.dialog(dlg_tolerance).press(id_ok);
    script.dialog(dlg_integration)
        .type(xo_field, "0")
        .type(xn_field, "1")
        .press(id_ok)
        .expect_text(steps_output, "20")
        .expect_text(integral_output, "0.2000008333")
        .press(id_cancel);
    send_command(main, cmd_integration);
    const window_handle w = open(cmd_show_integration_details, "Integration details");
    const std::string table = copy_of(w);
    EXPECT_EQ(table.substr(0, table.find('\n')), "quantity\tvalue");
    for (const char* line :
         {"\nf\tf1(x, 0) = x**4\n", "\nxo\t0\n", "\nxn\t1\n", "\ntolerance\t0.000001\n",
          "\nfourth derivative estimate\t24\n", "\nestimated at x\t0, 0.25, 0.5, 0.75, 1\n",
          "\nN\t20\n", "\nh\t0.05\n", "\nresult\t0.2000008333\n",
          // exactly the rule's error 2 h^4 / 15 of x**4, to ten decimals
          "\nerror estimate |S(N) - S(N/2)| / 15\t0.0000008333\n"})
        EXPECT_NE(table.find(line), std::string::npos) << line << table;
    EXPECT_NE(text_table_of(w).note.find("how far the result lies from the exact integral"),
              std::string::npos);
}

// The two integrations of the lesson: from 3.14159 down to 0 the dialog keeps its positive
// number and the table says which integral it is; 1e-13 on x*sin(x) from 0 to 100 is not met,
// and the table says by how much and why.
TEST_F(ShowWindows, IntegrationDetailsSayWhichIntegralAndWhetherTheBoundWasMet) {
    struct Case {
        const char *formula, *tolerance, *xo, *xn, *integral;
        std::vector<const char*> rows;
    };
    const Case cases[] = {
        {"sin(x)*x",
         "0.000001",
         "3.14159",
         "0",
         "3.1415933182",
         {"\nxn < xo\tthe result is the integral from 0 to 3.14159; the integral from 3.14159 to "
          "0 is its negative, -3.1415933182\n",
          "\nerror estimate within the tolerance\tyes\n"}},
        {"x*sin(x)",
         "0.0000000000001",
         "0",
         "100",
         "-86.7382530193",
         {"\nN\t4210\n", "\nerror estimate within the tolerance\tno: 1500000 times the tolerance\n",
          "\nwhy not\tN came from the fourth derivative estimated at 5 points"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        define(0, c.formula);
        ui_script script;
        script.dialog(dlg_tolerance).type(tolerance_field, c.tolerance).press(id_ok);
        script.dialog(dlg_integration)
            .type(xo_field, c.xo)
            .type(xn_field, c.xn)
            .press(id_ok)
            .expect_text(integral_output, c.integral)
            .press(id_cancel);
        send_command(main, cmd_integration);
        const window_handle w = open(cmd_show_integration_details, "Integration details");
        const std::string table = copy_of(w);
        for (const char* row : c.rows)
            EXPECT_NE(table.find(row), std::string::npos) << row << table;
        EXPECT_EQ(table.find("xn < xo") != std::string::npos, c.xn[0] == '0');
        destroy_window(w);
    }
}

// An open table window takes the next run of its method at once, whichever command runs it.
TEST_F(ShowWindows, DividedDifferencesAndIntegrationDetailsFollowTheNextRun) {
    define(0, "x**2");
    const auto interpolate = [&](const char* n, const char* to) {
        ui_script script;
        script.dialog(dlg_interpolation)
            .type(n_field, n)
            .type(xo_field, "0")
            .type(xn_field, to)
            .press(id_ok);
        script.dialog(dlg_interpolation_result).press(id_cancel);
        send_command(main, cmd_interpolate_entry_function);
    };
    interpolate("2", "2");
    const window_handle differences = open(cmd_show_divided_differences, "Divided differences");
    interpolate("1", "3");
    EXPECT_EQ(text_table_of(differences).cells, "x\ty\torder 1\n"
                                                "0\t0\t3\n"
                                                "3\t9\t\n"
                                                "spread\t\t0\n"
                                                "chosen\t\tdegree 1\n"
                                                "largest miss\t0\t\n");

    const auto integrate = [&](const char* to) {
        ui_script script;
        script.dialog(dlg_tolerance).press(id_ok);
        script.dialog(dlg_integration)
            .type(xo_field, "0")
            .type(xn_field, to)
            .press(id_ok)
            .press(id_cancel);
        send_command(main, cmd_integration);
    };
    integrate("1");
    const window_handle details = open(cmd_show_integration_details, "Integration details");
    integrate("3");
    const std::string table = text_table_of(details).cells;
    EXPECT_NE(table.find("\nxn\t3\n"), std::string::npos) << table;
    EXPECT_NE(table.find("\nresult\t9\n"), std::string::npos) << table;
}

TEST_F(ShowWindows, SolutionGraphDrawsThePointsAndCopiesThem) {
    use_search_path("bin");
    solve("y", nullptr, "1");
    const window_handle w = open(cmd_show_solution_graph, "Solution graph");
    resize_client(w, 600, 400);
    // The first point (0, 1) sits at the bottom left corner of the plot, the last (1, e) at the
    // top right: the plot spans 80 .. 576 across and 28 .. 364 down, y padded by a twentieth.
    const double span = std::exp(1.0) - 1, pad = span / 20;
    const int top = 28, bottom = 364;
    const int first_y = int(bottom - pad / (span + 2 * pad) * (bottom - top));
    EXPECT_EQ(client_pixel(w, 81, first_y), rgb(0, 0, 255));
    bool curve_near_end = false;
    for (int y = top; y < top + 40; ++y)
        curve_near_end |= client_pixel(w, 574, y) == rgb(0, 0, 255);
    EXPECT_TRUE(curve_near_end);
    // Numbers on both axes at round steps: x by 0.2 over 0 .. 1, y by 0.5 over 1 .. e.
    const std::vector<std::string> texts = painted_texts(w);
    for (const char* number : {"0.0", "0.2", "0.8", "1.0", "1.5", "2.0", "2.5"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), number), texts.end()) << number;
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "3.0"), texts.end()) << "e is below 3";
    press_keys(w, "Ctrl+C");
    const std::string table = clipboard_text();
    EXPECT_EQ(table.substr(0, 16), "x\ty\n0\t1\n0.03125\t");
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 34) << "header and 33 rows";
    // The read-out names the point under the pointer.
    bool readout_drawn = false;
    mouse_move(w, 328, 196);
    process_events();
    for (int x = 340; x < 600 && !readout_drawn; ++x)
        for (int y = 4; y < 20 && !readout_drawn; ++y) readout_drawn = client_pixel(w, x, y) == 0;
    EXPECT_TRUE(readout_drawn);
    // The open window follows the next solution, of y' = -y from 0 to 2 in one step.
    solve("-y", "1000", "2");
    press_keys(w, "Ctrl+C");
    EXPECT_EQ(clipboard_text(), "x\ty\n0\t1\n2\t0.3333333333\n"); // 1 - 2 + 2 - 4/3 + 2/3
    press_keys(w, "Escape");
    EXPECT_FALSE(is_window(w));
}

// A value that is not a number (inf times 0 at x = 0, with no evaluation error) has no place in
// the plot: it is neither joined nor marked, where a mark once became a bar across the window.
TEST_F(ShowWindows, SolutionGraphLeavesOutValuesThatAreNotNumbers) {
    use_search_path("bin");
    solve("10**300*10**300*x", "1000", "2");
    const window_handle w = open(cmd_show_solution_graph, "Solution graph");
    resize_client(w, 600, 400);
    press_keys(w, "Ctrl+C");
    ASSERT_NE(clipboard_text().find("\n2\t-nan\n"), std::string::npos) << clipboard_text();
    const int blue = count_of(w, rgb(0, 0, 255));
    EXPECT_EQ(blue, 25) << "only the mark of (0, 1)";
}

// The line above the plot says how many points are left out of it, and why.
TEST_F(ShowWindows, SolutionGraphSaysHowManyPointsItCannotDraw) {
    use_search_path("bin");
    const struct {
        const char* formula;
        const char* tolerance;
        const char* xn;
        const char* line_ends;
    } cases[] = {
        {"y*y", "0.001", "2", ", 15 points, 5 of them not finite numbers and not drawn"},
        {"10**300*10**300*x", "1000", "2",
         ", 2 points, 1 of them not a finite number and not drawn"},
        {"y", "0.000001", "1", "y(0) = 1, 33 points"},
    };
    for (const auto& c : cases) {
        solve(c.formula, c.tolerance, c.xn);
        const window_handle w = open(cmd_show_solution_graph, "Solution graph");
        const std::vector<std::string> texts = painted_texts(w);
        const std::string end = c.line_ends;
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
            return t.size() >= end.size() && t.compare(t.size() - end.size(), end.size(), end) == 0;
        })) << c.formula;
        press_keys(w, "Escape");
    }
}

// The tables as they open on the screen that the run gives: 800x600 in the flow run, and
// 1280x800 and 1920x1080 in runs of their own (tests/flows/CMakeLists.txt).
class ShowWindowsOnScreen : public ShowWindows {
protected:
    // Every column lies within the table's view, none stretched past its texts; the window lies
    // wholly on the screen; a cell cut short shows its whole text as its tip, and from 1280
    // pixels across there is room for every text whole. The copy is the method's table.
    void expect_readable(window_handle w, const std::string& table) {
        const shown_text_table shown = text_table_of(w);
        ASSERT_FALSE(shown.columns.empty());
        for (std::size_t c = 0; c < shown.columns.size(); ++c) {
            EXPECT_LE(shown.columns[c].right, shown.viewport_width) << "column " << c;
            EXPECT_LE(shown.columns[c].width, shown.columns[c].content) << "column " << c;
        }
        const rect r = window_rect(w);
        EXPECT_GE(r.left, 0);
        EXPECT_LE(r.right, screen_width());
        EXPECT_LE(r.bottom, screen_height());
        EXPECT_TRUE(shown.cut_without_tip.empty()) << shown.cut_without_tip.front();
        if (screen_width() >= 1280) {
            EXPECT_TRUE(shown.cut.empty()) << shown.cut.front();
        }
        EXPECT_EQ(copy_of(w), table);
    }

    void approximate(int command, const std::vector<const char*>& xy) {
        ui_script script;
        enter_points(script, dlg_approximation, xy);
        script.dialog(dlg_approximation_result).press(id_cancel);
        send_command(main, command);
        EXPECT_TRUE(script.finished());
    }
};

TEST_F(ShowWindowsOnScreen, FitComparisonShowsEveryColumn) {
    const struct {
        int command;
        std::vector<const char*> xy;
    } cases[] = {
        // no straight line (mean slope 0) and no power (a y below 0): the long reasons
        {cmd_parabola, {"-2", "4.5", "-1", "1", "1", "1.2", "3", "8"}},
        {cmd_best_fit, {"1", "2.1", "2", "3.9", "3", "8.2", "4", "15.8", "5", "32.5", "6", "63.7"}},
    };
    for (const auto& c : cases) {
        approximate(c.command, c.xy);
        const window_handle w = open(cmd_show_fit_comparison, "Fit comparison");
        expect_readable(w, fit_comparison_table(last_runs.fits).cells);
        press_keys_on_focus(w, "Escape");
    }
}

TEST_F(ShowWindowsOnScreen, DividedDifferencesOfSixPointsShowEveryColumn) {
    ui_script script;
    enter_points(script, dlg_point_count,
                 {"0", "1", "1", "3", "2", "7.5", "3", "13", "4", "22.25", "5", "31"});
    script.dialog(dlg_interpolation_result).press(id_cancel);
    send_command(main, cmd_interpolate_keyboard);
    const window_handle w = open(cmd_show_divided_differences, "Divided differences");
    expect_readable(
        w,
        divided_differences_table(last_runs.interpolation, last_runs.interpolation_function).cells);
}

// A formula longer than the flow run's screen is wide: its column is cut to the room there is,
// and the cell shows the formula whole as its tip; every other column stays in view.
TEST_F(ShowWindows, IntegrationDetailsOfALongFormula) {
    std::string formula = "x";
    while (formula.size() < 240) formula += "+sin(x)*cos(x)";
    define(0, formula.c_str());
    ui_script script;
    script.dialog(dlg_tolerance).type(tolerance_field, "1000").press(id_ok);
    script.dialog(dlg_integration)
        .type(xo_field, "0")
        .type(xn_field, "1")
        .press(id_ok)
        .press(id_cancel);
    send_command(main, cmd_integration);
    const window_handle w = open(cmd_show_integration_details, "Integration details");
    const shown_text_table shown = text_table_of(w);
    ASSERT_EQ(shown.cut.size(), 1u);
    EXPECT_EQ(shown.cut.front(), "f1(x, 0) = " + formula);
    EXPECT_TRUE(shown.cut_without_tip.empty());
    for (const auto& column : shown.columns) EXPECT_LE(column.right, shown.viewport_width);
    const rect r = window_rect(w);
    EXPECT_GE(r.left, 0);
    EXPECT_LE(r.right, screen_width());
}

} // namespace
