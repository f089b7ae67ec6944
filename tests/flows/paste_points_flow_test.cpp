// Paste points: the preview of what the clipboard's text gives, the methods' count rules, and
// the points handed over exactly as typed points are.
#include "methods_flow.h"

#include "expr/function_store.h"
#include "methods/last_runs.h"
#include "methods/method_tables.h"
#include "platform/clipboard.h"

#include <string>

namespace {

// Puts text on the clipboard, chooses Paste points from the menu and answers the dialogs that
// follow from a script. The results are then read from the shared function slots, entry points and
// last_runs, which typed points fill as well, so both ways in can be compared directly. The
// clipboard and the script must be ready before the menu item is chosen, because the dialogs run
// inside that call.
class PastePoints : public MethodsFlow {
protected:
    // The clipboard has to be opened before it is emptied and filled, and closed afterwards so
    // that the program can open it. A failed ASSERT_TRUE leaves only this helper; the calling test
    // goes on.
    void put_on_clipboard(const std::string& text) const {
        ASSERT_TRUE(open_clipboard(main));
        empty_clipboard();
        set_clipboard_text(text.c_str());
        close_clipboard();
    }

    // What an approximation left: the function, how it was derived, its points, the comparison.
    static std::string outcome() {
        std::string points;
        // last is the index of the last point, not a count: four points give 3, and -1 means none,
        // so the loop adds nothing.
        for (int i = 0; i <= int(entry_points[0].last); ++i)
            points +=
                table_number(entry_points[0].x[i]) + "," + table_number(entry_points[0].y[i]) + ";";
        return std::string(function_slots[0]) + "|" + std::to_string(derivation_kind[0]) + "|" +
               points + "|" + std::to_string(view_entry_points) + "|" +
               fit_comparison_table(last_runs.fits).cells;
    }
};

TEST_F(PastePoints, ThePreviewAndTheFitAreThoseOfTypedPoints) {
    {
        // The inner block ends this script before the second one, for the pasted run, is set up.
        ui_script script;
        enter_points(script, dlg_approximation, {"1", "2", "2", "4", "3", "8", "4", "16.5"});
        script.dialog(dlg_approximation_result).press(id_ok);
        send_command(main, cmd_best_fit);
    }
    // Must be taken before the resets below. They clear the function, its derivation, the points
    // and the fits, so a paste that did nothing could not match the typed outcome.
    const std::string typed = outcome();
    define(0, "");
    derivation_kind[0] = derived_none;
    entry_points[0].last = -1;
    last_runs = LastRuns{};

    put_on_clipboard("x;y\r\n1;2\r\n2;4\r\nbad\r\n3;8\r\n2;7\r\n4;16,5\r\n");
    ui_script script;
    script.dialog(dlg_paste_points)
        .expect_text(paste_summary_text,
                     "4 points read, separated by semicolons. Line 1 is the header.")
        .expect_text(paste_points_list,
                     "line 2: (1, 2)\nline 3: (2, 4)\nline 5: (3, 8)\nline 7: (4, 16.5)\n")
        .expect_text(paste_unread_list, "line 4: only one value (\"bad\")\n"
                                        "line 6: the same x as line 3 (\"2;7\")\n")
        .press(paste_best_fit_button);
    script.dialog(dlg_approximation_result).press(id_ok);
    choose_menu_item(main, cmd_paste_points);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(outcome(), typed);
}

TEST_F(PastePoints, AResultNotTakenGivesTheFunctionItsPointsBack) {
    // Two points that differ from the three pasted ones in number and in x, so either kind of
    // leftover would show in saved_x().
    save_points(0, {5, 6}, {1, 2});
    put_on_clipboard("1 2\n2 4\n3 7\n");
    ui_script script;
    script.dialog(dlg_paste_points).press(paste_straight_line_button);
    script.dialog(dlg_approximation_result).press(id_cancel);
    choose_menu_item(main, cmd_paste_points);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(saved_x(0), (std::vector<double>{5, 6}));
}

TEST_F(PastePoints, EachMethodTakesAsManyPointsAsItsCountDialog) {
    // Gives the points (i, i * i) for i from 1 to n, one tab-separated pair a line.
    const auto points = [](int n) {
        std::string text;
        for (int i = 1; i <= n; ++i)
            text += std::to_string(i) + "\t" + std::to_string(i * i) + "\n";
        return text;
    };
    // Each count lies just outside a limit or further below it: 12 is one too many for
    // interpolation, and 2 is one too few for the parabola and the best fit.
    const struct {
        int points;
        int button;
        const char* message;
    } cases[] = {
        {12, paste_interpolation_button, "The number of points must be between 2 and 11"},
        {1, paste_interpolation_button, "The number of points must be between 2 and 11"},
        {2, paste_parabola_button, "It's necessary at least 3 points and at most 260"},
        {2, paste_best_fit_button, "It's necessary at least 3 points and at most 260"},
        {1, paste_straight_line_button, "It's necessary at least 2 points and at most 260"},
        {0, paste_power_button, "It's necessary at least 2 points and at most 260"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        put_on_clipboard(points(c.points));
        ui_script script;
        // Filled while the dialog is open, so it may be read only after the menu command has
        // returned.
        window_handle dialog;
        script.dialog(dlg_paste_points)
            .then([&dialog](window_handle d) { dialog = d; })
            .press(c.button)
            .expect_open()
            .press(id_cancel);
        // The message appears while the Paste points dialog is still open, after the method's
        // button and before Cancel, and is owned by that dialog.
        script.message_box("Error!", c.message);
        choose_menu_item(main, cmd_paste_points);
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(script.message_boxes().at(0).owner, dialog);
        EXPECT_EQ(entry_points[0].last, -1) << "nothing handed over";
    }
    // Eleven points are the most that interpolation takes. They lie on a parabola, so the
    // polynomial shrinks to x**2 although eleven points allow degree 10.
    put_on_clipboard(points(11));
    ui_script script;
    script.dialog(dlg_paste_points).press(paste_interpolation_button);
    script.dialog(dlg_interpolation_result).press(id_ok);
    choose_menu_item(main, cmd_paste_points);
    EXPECT_TRUE(script.finished());
    EXPECT_STREQ(function_slots[0], "+x**2 ");
    EXPECT_EQ(derivation_kind[0], derived_interpolation);
    EXPECT_EQ(entry_points[0].last, 10);
}

TEST_F(PastePoints, AClipboardWithoutTextSaysSo) {
    // Emptied and not filled again, so the clipboard has no text at all. The script expects no
    // Paste points dialog, only the message, which the main window therefore owns.
    ASSERT_TRUE(open_clipboard(main));
    empty_clipboard();
    close_clipboard();
    ui_script script;
    script.message_box("Quadrivex", "The clipboard holds no text to read points from.");
    choose_menu_item(main, cmd_paste_points);
    EXPECT_TRUE(script.finished());
    expect_warning_box(script.message_boxes().at(0), main);
}

} // namespace
