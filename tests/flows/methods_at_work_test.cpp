// The methods shown at work in the Show windows: Error against steps of the last integration,
// and the Solution graph's slope field, step taken apart and Euler's and Heun's methods, each
// off until chosen, with what each draws, says and copies.
#include "methods_flow.h"

#include "expr/function_store.h"
#include "methods/error_against_steps.h"
#include "methods/last_runs.h"
#include "methods/step_anatomy.h"
#include "methods/ui/show_windows.h"
#include "platform/menu.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Drives the real menus, dialogs and keys, then checks each Show window by its painted texts, its
// client pixels and what Ctrl+C leaves on the clipboard. A test first runs an integration or
// solves an equation, which fills the shared last_runs, then opens a window that shows that run.
// Expected values come partly from the calculating functions applied to the same last_runs and
// partly from numbers worked out by hand. Windows are resized before any pixel is read, because
// the expected coordinates hold for that client size alone.
class MethodsAtWork : public MethodsFlow {
protected:
    void SetUp() override {
        MethodsFlow::SetUp();
        // last_runs outlives a single test, so both flags are cleared here. Otherwise an earlier
        // test's run would keep the "Nothing to show yet" message from appearing.
        last_runs.integrated = last_runs.solved = false;
        // solve() asks finds_text_editor() whether to expect a started program or a message box,
        // and that looks for notepad on this path first.
        use_search_path("bin");
    }

    // Hides the two-argument integrate() of MethodsFlow and defines f1 first. The answers are
    // queued before the command is sent, since the dialogs open while it runs. OK integrates and
    // leaves the dialog open, so Cancel has to follow.
    void integrate(const char* formula, const char* from, const char* to) {
        define(0, formula);
        ui_script script;
        script.dialog(dlg_tolerance).press(id_ok);
        script.dialog(dlg_integration)
            .type(xo_field, from)
            .type(xn_field, to)
            .press(id_ok)
            .press(id_cancel);
        send_command(main, cmd_integration);
    }

    // Pixels are stored row by row, so (x, y) is at y * width + x. Two pictures can be compared
    // only if the client size did not change between them.
    static std::vector<colour> picture_of(window_handle w) {
        std::vector<colour> pixels;
        const rect c = client_rect(w);
        for (int y = 0; y < c.bottom; ++y)
            for (int x = 0; x < c.right; ++x) pixels.push_back(client_pixel(w, x, y));
        return pixels;
    }

    // Matches a whole painted text, not a part of one, so the expected strings must be complete.
    static bool painted(window_handle w, const std::string& text) {
        const std::vector<std::string> texts = painted_texts(w);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    static std::string copy_of(window_handle w) {
        press_keys(w, "Ctrl+C");
        return clipboard_text();
    }

    static bool checked(window_handle w, int command) {
        return is_menu_item_checked(get_system_menu(w, false), command, menu_by::command);
    }
};

TEST_F(MethodsAtWork, ErrorAgainstStepsPlotsAndCopiesTheTableOfTheLastIntegration) {
    {
        ui_script script;
        script.message_box("Quadrivex", "Nothing to show yet: run an integration first.");
        choose_menu_item(main, cmd_show_error_against_steps);
        EXPECT_TRUE(script.finished());
    }
    integrate("x**4", "0", "1");
    const window_handle w = open(cmd_show_error_against_steps, "Error against steps");
    resize_client(w, 640, 400);
    const std::string table = copy_of(w);
    // This ties the window to the calculating functions. The literal values below catch a mistake
    // that both sides would share.
    EXPECT_EQ(table, step_error_table(error_against_steps(last_runs.integration, "x**4")).cells);
    EXPECT_EQ(table.substr(0, table.find('\n')), "M\th\tS(M)\testimate\tbound");
    // S(2) = 0.5/3 (0 + 4/16 + 1); 4N = 80: M up to 64, six rows
    EXPECT_EQ(table.substr(table.find('\n') + 1, 22), "2\t0.5\t0.2083333333\t0.0");
    // One newline ends the header and one each of the six rows M = 2, 4, 8, 16, 32 and 64; the
    // next doubling, 128, would pass 80.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 7);
    for (const char* text : {"estimate 16 |S(2M) - S(M)| / 15", "bound |(b - a)^5 D| / (180 M^4)",
                             "slope -4", "tolerance 0.000001", "N = 20", "1", "10", "100",
                             "f1(x, 0) = x**4 from 0 to 1, tolerance 0.000001: N = 20"})
        EXPECT_TRUE(painted(w, text)) << text;
    // the estimates as blue dots on the log-log plot: M = 2 at its place in the decades
    // 10^0 .. 10^2 across 80 .. 616; the error of S(M) is 2 / (15 M^4) for x**4, 0.0083 for
    // M = 2 down to 7.9e-9 for M = 64, in the decades 10^-9 .. 10^-2 from 356 up to 44
    const StepErrors e = error_against_steps(last_runs.integration, "x**4");
    const int x = int(std::lround(80 + std::log10(2.0) / 2 * 536));
    // For M = 2 the estimate is 16/15 * 0.0078125 = 0.00833, whose log10 is about -2.08. That is
    // 6.92 of the 7 decades above 10^-9, so y is about 48, near the top; x is about 161.
    const int y = int(std::lround(356 - (std::log10(e.rows[0].estimate) + 9) / 7 * 312));
    EXPECT_EQ(client_pixel(w, x, y), rgb(0, 0, 255)) << x << " " << y;

    integrate("x**2", "0", "3"); // the open window follows the next integration
    // Simpson's rule is exact for x**2: with M = 2, 1.5/3 (0 + 4 * 2.25 + 9) = 9. So S(M) is 9 in
    // each row, and the estimate and bound are 0.
    EXPECT_EQ(copy_of(w), "M\th\tS(M)\testimate\tbound\n"
                          "2\t1.5\t9\t0\t0\n4\t0.75\t9\t0\t0\n8\t0.375\t9\t0\t0\n");
    press_keys(w, "Escape");
    EXPECT_FALSE(is_window(w));
}

TEST_F(MethodsAtWork, TheSolutionGraphsItemsChangeNothingUntilChosen) {
    solve("y", nullptr, "1");
    const window_handle w = open(cmd_show_solution_graph, "Solution graph");
    resize_client(w, 600, 400);
    const menu_handle menu = get_system_menu(w, false);
    const int count = menu_item_count(menu);
    const struct {
        int command;
        const char* text;
    } items[] = {{cmd_slope_field, "Slope &field"},
                 {cmd_step_anatomy, "Step &anatomy"},
                 {cmd_euler_and_heun, "&Euler and Heun too"}};
    EXPECT_EQ(menu_item_command(menu, count - 4), 0) << "a separator before them";
    // The picture and the copied points are taken before any item is chosen, as the reference for
    // each round of the loop.
    const std::vector<colour> plain = picture_of(w);
    const std::string points = copy_of(w);
    for (int i = 0; i < 3; ++i) {
        char text[40];
        // The three items are the last in the menu, in the order of items[], so item i sits at
        // count - 3 + i.
        menu_item_text(menu, count - 3 + i, text, sizeof text);
        EXPECT_STREQ(text, items[i].text);
        EXPECT_FALSE(checked(w, items[i].command));
        choose_system_menu_item(w, items[i].command);
        EXPECT_TRUE(checked(w, items[i].command));
        EXPECT_NE(picture_of(w), plain) << items[i].text;
        // Choosing the item again switches it off. Each round must end that way, or the next would
        // start from a graph that is no longer plain.
        choose_system_menu_item(w, items[i].command);
        EXPECT_FALSE(checked(w, items[i].command));
        EXPECT_EQ(picture_of(w), plain) << items[i].text << " off: the plain graph";
        EXPECT_EQ(copy_of(w), points);
    }
    for (const char* key : {"Left", "Home", "End"}) press_keys(w, key);
    click(w, 300, 200);
    EXPECT_EQ(picture_of(w), plain) << "the step's keys and clicks do nothing while it is off";
}

TEST_F(MethodsAtWork, TheSlopeFieldLiesBehindTheSolutionInsideThePlot) {
    solve("y", nullptr, "1");
    const window_handle w = open(cmd_show_solution_graph, "Solution graph");
    resize_client(w, 600, 400);
    const std::vector<colour> plain = picture_of(w);
    choose_system_menu_item(w, cmd_slope_field);
    const std::vector<colour> field = picture_of(w);
    int grey = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x) {
            const colour c = field[std::size_t(y) * 600 + x];
            // Where the plain graph had the solution's blue, the picture with the field must still
            // have it, which proves the field is drawn first.
            if (plain[std::size_t(y) * 600 + x] == rgb(0, 0, 255)) {
                EXPECT_EQ(c, rgb(0, 0, 255)) << "the solution stays over the field at " << x;
            }
            if (c != rgb(170, 170, 170)) continue;
            ++grey;
            EXPECT_TRUE(x >= 80 && x <= 576 && y >= 28 && y <= 364) << x << " " << y;
        }
    // 496 x 336 pixels: 21 x 14 cells of about 24 pixels, a segment of 14 pixels in each
    EXPECT_GT(grey, 21 * 14 * 8);
}

TEST_F(MethodsAtWork, StepAnatomyTakesAStepApartWithTheNumbersOfItsRow) {
    solve("y", "0.1", "1"); // two steps of 0.5
    const window_handle w = open(cmd_show_solution_graph, "Solution graph");
    resize_client(w, 600, 400);
    const std::vector<colour> plain = picture_of(w);
    choose_system_menu_item(w, cmd_step_anatomy);
    const Rk4Solution& s = last_runs.solution;
    const std::string table = read_file("eqdif.txt");
    // Rebuilds the expected copy from the file. Two heading lines come before row 0, so row n is
    // line n + 3. Splitting at white space and joining with tabs drops the file's column padding.
    const auto file_row = [&](int n) {
        std::istringstream lines(table);
        std::string line;
        for (int i = 0; i < n + 3; ++i) std::getline(lines, line);
        std::istringstream fields(line);
        std::string field, row;
        while (fields >> field) row += (row.empty() ? "" : "\t") + field;
        return "n\txn\tyn\tk1\tk2\tk3\tk4\n" + row + "\n";
    };
    EXPECT_TRUE(painted(w, step_anatomy_line(s, 0)));
    EXPECT_EQ(copy_of(w), file_row(0)) << "the row of eqdif.txt";
    // [0, 0.5] is the middle half of 80 .. 576: x = 0 at 204, and the k1 point there in red
    const StepAnatomy a = step_anatomy(s, 0);
    const int top = 28 + 16, bottom = 364;
    // Maps y linearly, with y_low at the bottom edge and y_high at top, 16 pixels below the plot's
    // upper edge. Rows grow downwards, hence the subtraction from bottom.
    const auto row_of = [&](double y) {
        return int(bottom - (y - a.y_low) / (a.y_high - a.y_low) * (bottom - top));
    };
    EXPECT_EQ(client_pixel(w, 204, row_of(1)), rgb(220, 0, 0));
    EXPECT_EQ(client_pixel(w, 452, row_of(a.k[3].y)), rgb(150, 0, 200)) << "k4 at x = 0.5";
    // The repeated Right and Left check that the step stops at the last and the first one instead
    // of wrapping round or running past the end.
    const struct {
        const char* key;
        int step;
    } keys[] = {{"End", 1}, {"Home", 0}, {"Right", 1}, {"Right", 1}, {"Left", 0}, {"Left", 0}};
    for (const auto& k : keys) {
        press_keys(w, k.key);
        EXPECT_TRUE(painted(w, step_anatomy_line(s, std::size_t(k.step)))) << k.key;
        EXPECT_EQ(copy_of(w), file_row(k.step)) << k.key;
    }
    // The k values already contain h: k1 = 0.5 * 1, k2 = 0.5 * 1.25, k3 = 0.5 * 1.3125 and k4 =
    // 0.5 * 1.65625. The keys above ended on step 0, so this is its line.
    EXPECT_TRUE(painted(w, "step 0 of 2: x = 0, y = 1, k1 = 0.5, k2 = 0.625, k3 = 0.65625, "
                           "k4 = 0.828125"));
    // a click at the point (0.5, y1), which ends step 0 and starts step 1
    click(w, 452, row_of(s.y[1]));
    // The clicked point belongs to both steps, and the later one is chosen.
    EXPECT_EQ(copy_of(w), file_row(1));
    // Escape works in two stages: the first press only leaves the step view, and the second closes
    // the window.
    press_keys(w, "Escape");
    EXPECT_FALSE(checked(w, cmd_step_anatomy));
    EXPECT_EQ(picture_of(w), plain) << "Escape returns to the whole solution";
    press_keys(w, "Escape");
    EXPECT_FALSE(is_window(w));
}

TEST_F(MethodsAtWork, EulerAndHeunBesideRk4WithTheirValuesAtXn) {
    solve("y", "0.1", "1");
    const window_handle w = open(cmd_show_solution_graph, "Solution graph");
    resize_client(w, 600, 400);
    const std::string before = read_file("eqdif.txt");
    choose_system_menu_item(w, cmd_euler_and_heun);
    // RK-4 with h = 0.5: 1.6484375, then 2.7173461914
    EXPECT_TRUE(painted(w, "Euler: y(1) = 2.25, Euler - RK-4 = -0.4673461914"));
    // For y' = y and h = 0.5 a Heun step multiplies y by 1 + 0.5 + 0.125 = 1.625, giving 1.625 and
    // then 2.640625. An Euler step multiplies by 1.5, giving 1.5 and then 2.25.
    EXPECT_TRUE(painted(w, "Heun: y(1) = 2.640625, Heun - RK-4 = -0.0767211914"));
    for (const char* name : {"RK-4", "Euler", "Heun"}) EXPECT_TRUE(painted(w, name)) << name;
    // With the item on, the copy gains a column for each method, at the same x values as RK-4.
    EXPECT_EQ(copy_of(w), "x\ty\tEuler\tHeun\n"
                          "0\t1\t1\t1\n"
                          "0.5\t1.6484375\t1.5\t1.625\n"
                          "1\t2.7173461914\t2.25\t2.640625\n");
    // The counts are loose lower limits, since curves that start at the same point can cover one
    // another.
    const std::vector<colour> drawn = picture_of(w);
    EXPECT_GT(std::count(drawn.begin(), drawn.end(), rgb(210, 0, 120)), 100) << "Euler's line";
    EXPECT_GT(std::count(drawn.begin(), drawn.end(), rgb(0, 150, 150)), 100) << "Heun's line";
    EXPECT_EQ(read_file("eqdif.txt"), before) << "the table file is not touched";
}

} // namespace
