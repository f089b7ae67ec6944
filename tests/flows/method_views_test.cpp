// The interpolation and the fits shown at work: the Newton terms of an interpolated function's
// graph, the degree chart under the divided differences, the Residuals and Linearised view
// windows, and the Show windows following a dragged point. Each is off until chosen; a window
// with nothing chosen draws as before.
#include "graph_flow.h"
#include "methods_flow.h"

#include "graphs/ui/newton_terms_view.h"
#include "methods/degree_chart.h"
#include "methods/fit_views.h"
#include "methods/last_runs.h"
#include "methods/method_tables.h"
#include "methods/ui/degree_chart_view.h"
#include "methods/ui/fit_view_plots.h"
#include "methods/ui/show_windows.h"
#include "platform/menu.h"
#include "platform/text_table.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The tests type points into scripted dialogs, open a graph or Show window on the result, and read
// back what it painted: its strings, its pixels by colour and the table it copies. What they
// compare with comes partly from worked numbers and partly from the program's own functions, such
// as residual_line. Drags press the button on a point, move it and look before the release, with
// process_events letting the queued changes take effect. The graphs put the origin at column 200,
// row 150, with 16 pixels a unit, so (x, y) is at column 200 + 16x, row 150 - 16y.
class MethodViews : public MethodsFlow {
protected:
    void SetUp() override {
        MethodsFlow::SetUp();
        // Runs recorded by an earlier test would otherwise still count, and the test that expects
        // "Nothing to show yet" would find one.
        last_runs.approximated = last_runs.interpolated = false;
        // Starting from 0 lets the drag test see that the points came into view through its own
        // steps.
        view_entry_points = 0;
    }

    // The points typed for a command of the Approximation menu, its result dialogs answered:
    // accepted when accept is set, else cancelled.
    void approximate(int command, const std::vector<const char*>& xy, int dialogs = 1,
                     bool accept = false) {
        ui_script script;
        enter_points(script, dlg_approximation, xy);
        for (int i = 0; i < dialogs; ++i)
            script.dialog(dlg_approximation_result).press(accept ? id_ok : id_cancel);
        send_command(main, command);
        EXPECT_TRUE(script.finished());
    }

    // The list holds x and y in turn. The result is accepted each time, so the polynomial replaces
    // the current function, whereas approximate cancels unless it is told to accept.
    void interpolate(const std::vector<const char*>& xy) {
        ui_script script;
        enter_points(script, dlg_point_count, xy);
        script.dialog(dlg_interpolation_result).press(id_ok);
        send_command(main, cmd_interpolate_keyboard);
        EXPECT_TRUE(script.finished());
    }

    // The keys go to the window itself, which suits the plotted views; the window holding a text
    // table is sent its copy keys through press_keys_on_focus.
    static std::string copy_of(window_handle w) {
        press_keys(w, "Ctrl+C");
        return clipboard_text();
    }

    // Compares whole strings: a text that is painted in several pieces is not found this way and
    // has to be joined first.
    static bool painted(window_handle w, const std::string& text) {
        const std::vector<std::string> texts = painted_texts(w);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    static bool newton_item_enabled(window_handle graph) {
        return is_menu_item_enabled(get_system_menu(graph, false), cmd_newton_terms,
                                    menu_by::command);
    }
};

// x^2 + x + 1 through (0, 1), (1, 3), (2, 7), (3, 13): degree 2, Newton form 1 + 2(x) + (x)(x-1).
// At 16 pixels a unit in a 400 x 300 client, P_0 = 1 runs along row 134 from column 200 to 248
// and P_1 = 1 + 2x passes row 86 at x = 1.5 (column 224).
TEST_F(MethodViews, NewtonTermsStepThroughThePartialSumsUnderTheCurve) {
    interpolate({"0", "1", "1", "3", "2", "7", "3", "13"});
    ASSERT_STREQ(function_slots[0], "+x**2 +x +1");
    const window_handle graph = open_graph_window(main, 0);
    ASSERT_TRUE(newton_item_enabled(graph));
    // Taken before the terms are switched on, and compared again after they are switched off, to
    // show that nothing of them remains.
    const std::vector<std::string> before = painted_texts(graph);
    const Pixels blue_before = pixels_of(graph, blue), marks_before = pixels_of(graph, white);
    // The colour must not occur on the plain graph, or pixels found later would not prove that a
    // term was drawn.
    ASSERT_TRUE(pixels_of(graph, newton_strong).empty());

    choose_system_menu_item(graph, cmd_newton_terms);
    EXPECT_TRUE(
        is_menu_item_checked(get_system_menu(graph, false), cmd_newton_terms, menu_by::command));
    EXPECT_TRUE(painted(graph, "degree 0 of 2: P_0(x) = 1"));
    EXPECT_FALSE(rows_of(graph, 224, newton_strong).empty());
    // Halving both rows accepts 134 as well as 135.
    EXPECT_EQ(rows_of(graph, 224, newton_strong).front() / 2, 134 / 2) << "P_0 at y = 1";
    // Column 260 is x = 60 / 16 = 3.75, past the last point at x = 3.
    EXPECT_TRUE(rows_of(graph, 260, newton_strong).empty()) << "only over the points' span";
    EXPECT_EQ(pixels_of(graph, blue), blue_before) << "the curve is drawn over the terms";
    EXPECT_EQ(pixels_of(graph, white), marks_before);

    const struct {
        const char* key;
        const char* legend;
    } steps[] = {
        {"+", "degree 1 of 2: P_1(x) = 1 + 2(x)"},
        {"+", "degree 2 of 2: P_2(x) = 1 + 2(x) + (x)(x-1)"},
        {"+", "degree 2 of 2: P_2(x) = 1 + 2(x) + (x)(x-1)"}, // no further than the degree
        {"-", "degree 1 of 2: P_1(x) = 1 + 2(x)"},
    };
    for (const auto& s : steps) {
        press_keys(graph, s.key);
        EXPECT_TRUE(painted(graph, s.legend)) << s.legend;
    }
    const std::vector<int> p1 = rows_of(graph, 224, newton_strong);
    ASSERT_FALSE(p1.empty());
    // P_1(1.5) = 1 + 2 * 1.5 = 4, which is row 150 - 64 = 86; a difference of one row is allowed.
    EXPECT_LE(std::abs(p1.front() - 86), 1) << "P_1 = 4 at x = 1.5, now the strongest";
    EXPECT_FALSE(rows_of(graph, 224, newton_term_colour(0, 1)).empty()) << "P_0 faint";

    // The same menu item switches the terms off again.
    choose_system_menu_item(graph, cmd_newton_terms);
    EXPECT_EQ(painted_texts(graph), before);
    EXPECT_TRUE(pixels_of(graph, newton_strong).empty());
    EXPECT_TRUE(pixels_of(graph, newton_term_colour(0, 1)).empty());
}

// A function that no interpolation produced greys the item, and choosing it does nothing; a
// fit accepted into an interpolated function greys it again and takes its check mark off.
TEST_F(MethodViews, NewtonTermsAreGreyedForAFunctionNotInterpolated) {
    define(0, "x");
    const window_handle graph = open_graph_window(main, 0);
    EXPECT_FALSE(newton_item_enabled(graph));
    const std::vector<std::string> before = painted_texts(graph);
    choose_system_menu_item(graph, cmd_newton_terms);
    press_keys(graph, "+");
    EXPECT_EQ(painted_texts(graph), before);

    // The graph is already open here, so its menu item has to follow a new result without the
    // window being opened again.
    interpolate({"0", "0", "1", "1"});
    EXPECT_TRUE(newton_item_enabled(graph)) << "the repaint after the result follows it";
    choose_system_menu_item(graph, cmd_newton_terms);
    EXPECT_TRUE(painted(graph, "degree 0 of 1: P_0(x) = 0"));
    // The fit must be accepted: only then does its line replace the interpolated function in slot
    // 0. A cancelled one would leave the interpolation, and its terms, in place.
    approximate(cmd_straight_line, {"0", "1", "1", "3"}, 1, true);
    EXPECT_FALSE(newton_item_enabled(graph));
    EXPECT_FALSE(
        is_menu_item_checked(get_system_menu(graph, false), cmd_newton_terms, menu_by::command));
    EXPECT_FALSE(painted(graph, "degree 0 of 1: P_0(x) = 0"));
}

// The point (2, 4) of x^2 held at (2, 2): the points then lie on the line y = x, degree 1.
TEST_F(MethodViews, NewtonTermsFollowALiveDrag) {
    // The first differences are 1 and 3, the second is (3 - 1) / 2 = 1, so the degree starts at 2
    // and P_1 is (x).
    interpolate({"0", "0", "1", "1", "2", "4"});
    const window_handle graph = open_graph_window(main, 0);
    ASSERT_NE(view_entry_points, 0);
    choose_system_menu_item(graph, cmd_newton_terms);
    press_keys(graph, "+");
    EXPECT_TRUE(painted(graph, "degree 1 of 2: P_1(x) = (x)"));
    // (2, 4) is at column 200 + 32 = 232 and row 150 - 64 = 86; row 118 is y = 2.
    mouse_down(graph, 232, 86);
    mouse_move(graph, 232, 118);
    process_events();
    // At (2, 2) both first differences are 1 and the second is 0, so the highest degree falls to 1
    // while the term being looked at stays P_1.
    EXPECT_TRUE(painted(graph, "degree 1 of 1: P_1(x) = (x)")) << "while the button is held";
    mouse_up(graph, 232, 118);
    process_events();
    EXPECT_TRUE(painted(graph, "degree 1 of 1: P_1(x) = (x)"));
}

// (0, 1), (1, 3), (2, 7), (3, 13): spreads sqrt(8/3) and 0, the search stops at order 2.
TEST_F(MethodViews, DegreeChartShowsTheSpreadsTheDegreeChoiceWeighed) {
    interpolate({"0", "1", "1", "3", "2", "7", "3", "13"});
    const window_handle w = open(cmd_show_divided_differences, "Divided differences");
    const std::string table = text_table_of(w).cells;
    // Kept so that the growth by the band, and the return to the old height, can be measured.
    const rect window_before = window_rect(w);
    EXPECT_TRUE(painted_texts(w).empty()) << "no chart until it is chosen";
    // A band whose bottom is 0 stands for no chart.
    EXPECT_EQ(text_table_band(w).bottom, 0);

    choose_system_menu_item(w, cmd_degree_chart);
    const InterpolationDetails& d = last_runs.interpolation;
    ASSERT_EQ(d.orders, 2);
    const rect band = text_table_band(w);
    EXPECT_EQ(band.bottom - band.top, degree_chart_height);
    EXPECT_GT(window_rect(w).bottom, window_before.bottom) << "the window grows by the band";
    EXPECT_TRUE(painted(w, table_number(d.spread[1])));
    // The first differences 2, 4 and 6 have the mean 4, so their spread is sqrt((4 + 0 + 4) / 3).
    // The second differences are both 1, which gives the spread 0 and ends the search.
    EXPECT_EQ(table_number(d.spread[1]), "1.6329931619");
    EXPECT_TRUE(painted(w, table_number(d.spread[2])));
    EXPECT_TRUE(painted(w, "degree 2"));
    // The rule may be painted as several strings, so all the painted texts are joined with spaces
    // before it is looked for.
    std::string all;
    for (const std::string& t : painted_texts(w)) all += t + " ";
    EXPECT_NE(all.find(degree_chart(d).rule), std::string::npos) << all;
    EXPECT_FALSE(pixels_of(w, chosen_bar_colour).empty());
    EXPECT_FALSE(pixels_of(w, degree_bar_colour).empty());
    EXPECT_EQ(text_table_of(w).cells, table) << "the table stays as it was";
    press_keys_on_focus(w, "Ctrl+C");
    EXPECT_EQ(clipboard_text(), table);

    choose_system_menu_item(w, cmd_degree_chart);
    EXPECT_TRUE(painted_texts(w).empty());
    EXPECT_EQ(text_table_band(w).bottom, 0);
    EXPECT_EQ(window_rect(w).bottom, window_before.bottom);
}

TEST_F(MethodViews, ResidualsOfEachModelByItsKey) {
    // Must come before the first approximation: both commands refuse only while there is no record
    // of one.
    for (int command : {cmd_show_residuals, cmd_show_linearised_view}) {
        ui_script script;
        script.message_box("Quadrivex", "Nothing to show yet: run an approximation first.");
        choose_menu_item(main, command);
        EXPECT_TRUE(script.finished());
    }
    approximate(cmd_best_fit, {"1", "2", "2", "4", "3", "8", "4", "16"});
    const window_handle w = open(cmd_show_residuals, "Residuals");
    const FitComparison& c = last_runs.fits;
    EXPECT_TRUE(painted(w, "exponential: 2**x; SSE = 0, R2 = 1; chosen by the best fit"))
        << "the best fit's";
    EXPECT_EQ(copy_of(w),
              "x\ty\tf(x)\tresidual\n1\t2\t2\t0\n2\t4\t4\t0\n3\t8\t8\t0\n4\t16\t16\t0\n");
    // Key n chooses row n - 1 of the comparison. Each choice has to change the painted line and
    // the copied table together.
    const struct {
        const char* key;
        int row;
    } keys[] = {{"1", 0}, {"2", 1}, {"3", 2}, {"5", 4}, {"4", 3}};
    for (const auto& k : keys) {
        press_keys(w, k.key);
        EXPECT_TRUE(painted(w, residual_line(c, k.row))) << k.key;
        EXPECT_EQ(copy_of(w), residual_table(c, k.row).cells) << k.key;
    }
    press_keys(w, "1");
    // The means are 2.5 and 7.5, and the slope is 23 / 5 = 4.6, so the line meets the axis at 7.5
    // - 11.5 = -4. The squares about the mean sum to 115, and R2 = 1 - 9.2 / 115 = 0.92.
    EXPECT_TRUE(painted(w, "straight line: 4.6*x -4; SSE = 9.2, R2 = 0.92"));
    // Four stems of 2 pixels from the zero line, each ending in a square of 5.
    EXPECT_GT(pixels_of(w, residual_colour).size(), 4u * 25u);
    // The menu commands of the models have consecutive numbers, so + 2 is row 2, the same model as
    // key 3.
    choose_system_menu_item(w, cmd_residuals_model + 2);
    EXPECT_TRUE(painted(w, residual_line(c, 2))) << "the system menu chooses too";
    EXPECT_TRUE(
        is_menu_item_checked(get_system_menu(w, false), cmd_residuals_model + 2, menu_by::command));
    EXPECT_FALSE(
        is_menu_item_checked(get_system_menu(w, false), cmd_residuals_model, menu_by::command));
    press_keys(w, "Escape");
    EXPECT_FALSE(is_window(w));
}

TEST_F(MethodViews, LinearisedViewOfThreeModelsAndThePointsItCannotTake) {
    approximate(cmd_best_fit, {"1", "2", "2", "4", "3", "8", "4", "16"});
    const window_handle w = open(cmd_show_linearised_view, "Linearised view");
    EXPECT_TRUE(painted(w, "exponential: 2**x, in the plane of x and ln y"));
    EXPECT_TRUE(painted(w, "[3 exponential]   4 power   5 rational"));
    const std::string ln = copy_of(w);
    EXPECT_EQ(ln.substr(0, ln.find('\n')), "x\ty\tln y\tln f(x)");
    // The points lie exactly on 2**x, so ln y and ln f(x) agree: for y = 4 both are 1.3862943611.
    EXPECT_NE(ln.find("\n2\t4\t1.3862943611\t1.3862943611\n"), std::string::npos) << ln;
    press_keys(w, "5");
    const LinearisedView rational = linearised_view(last_runs.fits, LinearPlane::rational);
    EXPECT_TRUE(painted(w, linearised_line(last_runs.fits, rational)));
    EXPECT_EQ(copy_of(w), linearised_table(rational).cells);
    press_keys(w, "1"); // not a model of this view
    EXPECT_EQ(copy_of(w), linearised_table(rational).cells);
    press_keys(w, "4");
    EXPECT_TRUE(painted(w, "3 exponential   [4 power]   5 rational"));
    EXPECT_TRUE(painted(
        w, linearised_title(last_runs.fits, linearised_view(last_runs.fits, LinearPlane::power))));
    EXPECT_FALSE(pixels_of(w, plane_line_colour).empty());

    // A y below 0: no ln y there, and no exponential fit either.
    approximate(cmd_straight_line, {"0", "1", "1", "-1", "2", "3"});
    // The window has stayed open since the first fit, so it must now show the points of the new
    // run.
    press_keys(w, "3");
    EXPECT_TRUE(painted(w, "exponential, in the plane of x and ln y"));
    EXPECT_TRUE(painted(w, "no line here: Ln function domain error!!"));
    EXPECT_TRUE(painted(w, "not in this plane, not drawn: (1, -1) y <= 0: no ln y"));
    // Only (0, 1) and (2, 3) have a logarithm of y; each is drawn as a square of 5 by 5 pixels, 50
    // in all.
    EXPECT_EQ(pixels_of(w, residual_colour).size(), 2u * 25u) << "two points drawn";
    EXPECT_TRUE(pixels_of(w, plane_line_colour).empty());
}

// (1, 1), (2, 2), (3, 4), (4, 8) fitted as 0.5*2**x; the point (4, 8) held at (4, 5), where the
// straight line measures best: every window of the approximation follows, and its mark moves.
TEST_F(MethodViews, ShowWindowsFollowADraggedPointAndTheDrop) {
    // Accepted, so that the graph opened next shows the fitted function and its points can be
    // dragged.
    approximate(cmd_best_fit, {"1", "1", "2", "2", "3", "4", "4", "8"}, 1, true);
    ASSERT_STREQ(function_slots[0], "0.5*2**x");
    const window_handle graph = open_graph_window(main, 0);
    const window_handle table = open(cmd_show_fit_comparison, "Fit comparison");
    const window_handle residuals = open(cmd_show_residuals, "Residuals");
    const window_handle plane = open(cmd_show_linearised_view, "Linearised view");
    EXPECT_NE(text_table_of(table).cells.find("\nexponential\t0.5*2**x\t"), std::string::npos);
    // (4, 8) is at column 200 + 64 = 264 and row 150 - 128 = 22; row 70 is y = 5.
    mouse_down(graph, 264, 22);
    mouse_move(graph, 264, 70);
    process_events();
    const std::string live = text_table_of(table).cells;
    // With (4, 5) the means are 2.5 and 3 and the slope is 7 / 5 = 1.4, so the constant is 3 - 3.5
    // = -0.5.
    EXPECT_NE(live.find("\nstraight line\t1.4*x -0.5\t"), std::string::npos) << live;
    // The search runs from this row to the end of the table, so a mark in a later row would
    // satisfy it too. The next check rules out the exponential row and those below it.
    EXPECT_NE(live.substr(live.find("\nstraight line")).find("\tchosen\n"), std::string::npos)
        << "the best-fit mark moves with the choice";
    EXPECT_EQ(live.substr(live.find("\nexponential")).find("\tchosen\n"), std::string::npos);
    EXPECT_NE(copy_of(residuals).find("\n4\t5\t"), std::string::npos) << "residuals follow";
    // The third column is ln 5 = 1.6094379124, so the logarithm was worked out again as well as
    // the point moved.
    EXPECT_NE(copy_of(plane).find("\n4\t5\t1.6094379124\t"), std::string::npos);

    mouse_move(graph, 264, 54); // (4, 6)
    process_events();
    // The release is at the place of the last move, so the record has to end with y = 6 and not
    // with the 5 shown earlier in the drag.
    mouse_up(graph, 264, 54);
    process_events();
    EXPECT_NE(copy_of(residuals).find("\n4\t6\t"), std::string::npos) << "the drop's points";
    EXPECT_EQ(last_runs.fits.y[3], 6);
    EXPECT_EQ(last_runs.fits.points, 4);
    // For the last y = 6 the slope is 8.5 / 5 = 1.7 and the constant 3.25 - 4.25 = -1. Only the
    // beginning of the formula is compared.
    EXPECT_EQ(std::string(last_runs.fits.models[0].formula).find("1.7*x -1"), 0u)
        << last_runs.fits.models[0].formula;
}

TEST_F(MethodViews, DividedDifferencesFollowADraggedPointOfTheirInterpolation) {
    interpolate({"0", "0", "1", "1", "2", "4"});
    const window_handle graph = open_graph_window(main, 0);
    const window_handle w = open(cmd_show_divided_differences, "Divided differences");
    mouse_down(graph, 232, 86); // (2, 4) held at (2, 2)
    mouse_move(graph, 232, 118);
    process_events();
    // On the line y = x both first differences are 1 and their spread is 0, so the search ends at
    // order 1 and the column for order 2 is gone.
    const std::string live = text_table_of(w).cells;
    EXPECT_EQ(live.substr(0, live.find("spread")), "x\ty\torder 1\n"
                                                   "0\t0\t1\n"
                                                   "1\t1\t1\n"
                                                   "2\t2\t\n")
        << live;
    EXPECT_NE(live.find("\nspread\t\t0\nchosen\t\tdegree 1\n"), std::string::npos) << live;
    // Row 400 is below the 300 rows of the graph's client area.
    mouse_move(graph, 232, 400); // outside: the press's points come back
    process_events();
    EXPECT_NE(text_table_of(w).cells.find("\n2\t4\t"), std::string::npos);
    mouse_up(graph, 232, 400);
}

// With no window of the approximation open, a drag leaves its record as the run left it; an
// open window whose record is of other points does not follow either.
TEST_F(MethodViews, RecordsStayWithoutTheirWindowsOrForOtherPoints) {
    approximate(cmd_best_fit, {"1", "1", "2", "2", "3", "4", "4", "8"}, 1, true);
    const window_handle graph = open_graph_window(main, 0);
    // A copy of the text, since the record itself could change during the drag.
    const std::string formula = last_runs.fits.models[0].formula;
    mouse_down(graph, 264, 22);
    mouse_move(graph, 264, 70);
    process_events();
    mouse_up(graph, 264, 70);
    EXPECT_EQ(last_runs.fits.models[0].formula, formula);
    EXPECT_EQ(last_runs.fits.y[3], 8);

    const window_handle table = open(cmd_show_fit_comparison, "Fit comparison");
    const std::string shown = text_table_of(table).cells;
    // The first drag left the point at (4, 5), so this one starts at row 70. The record still
    // holds (4, 8), and that difference is why the open window must not follow.
    mouse_down(graph, 264, 70);
    mouse_move(graph, 264, 54);
    process_events();
    mouse_up(graph, 264, 54);
    EXPECT_EQ(text_table_of(table).cells, shown) << "the record is of the points before";
}

} // namespace
