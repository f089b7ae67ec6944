// "Save as CSV..." of the Show windows: the item and its key, the file's text, and a save that
// fails.
#include "methods_flow.h"

#include "expr/function_store.h"
#include "methods/last_runs.h"
#include "methods/table_csv.h"
#include "methods/ui/show_windows.h"
#include "platform/menu.h"

#include <filesystem>
#include <map>
#include <string>

namespace {

// Runs the methods behind the Show windows, then saves each window's table twice, through the
// system menu item and through Ctrl+S, and compares both files with the text Ctrl+C copies, passed
// through table_csv. The windows draw on the recorded runs, so the methods have to run before a
// window is opened. Dialogs and their answers are scripted before the command that opens them. The
// second test makes a save fail and checks the message.
class CsvFiles : public MethodsFlow {
protected:
    void SetUp() override {
        MethodsFlow::SetUp();
        // The record of runs outlives a single test, so without this reset a window could show a
        // run left by an earlier one.
        last_runs = LastRuns{};
    }
    std::string path(const char* name) const { return (directory / name).string(); }

    // The text of the system menu's item of the command, empty when it has none.
    static std::string system_item_text(window_handle w, int command) {
        const menu_handle menu = get_system_menu(w, false);
        char text[64] = "";
        for (int i = 0; i < menu_item_count(menu); ++i)
            if (menu_item_command(menu, i) == command) menu_item_text(menu, i, text, sizeof text);
        return text;
    }
};

TEST_F(CsvFiles, EveryShowWindowSavesItsTableByItsItemAndByCtrlS) {
    define(0, "x**4");
    integrate("0", "1");
    solve("x**4", "0.01", "1");
    {
        ui_script script;
        enter_points(script, dlg_approximation, {"1", "2", "2", "4", "3", "8", "4", "16"});
        script.dialog(dlg_approximation_result).press(id_cancel);
        // These three points give first differences 1 and 3 and the second difference (3-1)/(2-0)
        // = 1, hence just "order 1" and "order 2" in the header expected below.
        enter_points(script, dlg_point_count, {"0", "1", "1", "2", "2", "5"});
        script.dialog(dlg_interpolation_result).press(id_cancel);
        send_command(main, cmd_straight_line);
        send_command(main, cmd_interpolate_keyboard);
    }
    // Every Show window, those to come included; the first record of some of them.
    const std::map<std::string, std::string> headers = {
        {"Fit comparison", "model,formula,measure,SSE,R2,largest miss,chosen\r\n"},
        {"Divided differences", "x,y,order 1,order 2\r\n"},
        {"Integration details", "quantity,value\r\n"},
        {"Solution graph", "x,y\r\n"},
        {"Error against steps", "M,h,S(M),estimate,bound\r\n"},
        {"Residuals", "x,y,f(x),residual\r\n"},
    };
    for (int i = 0; i < show_window_count(); ++i) {
        const char* caption = show_window_caption(ShowWindow(i));
        SCOPED_TRACE(caption);
        const window_handle w = reopen_show_window(ShowWindow(i), main);
        // A Show window added later whose method is not run above stops the test here.
        ASSERT_TRUE(w) << "its method has run";
        EXPECT_EQ(system_item_text(w, cmd_save_csv), "Save as &CSV...\tCtrl+S");
        press_keys_on_focus(w, "Ctrl+C");
        const std::string expected = table_csv(clipboard_text());
        {
            ui_script script;
            script.save_file_dialog("Save as CSV", path("by-item.csv").c_str());
            choose_system_menu_item(w, cmd_save_csv);
            EXPECT_TRUE(script.finished());
        }
        {
            // A second file name keeps the key's check from passing on the file that the menu item
            // wrote.
            ui_script script;
            script.save_file_dialog("Save as CSV", path("by-key.csv").c_str());
            press_keys_on_focus(w, "Ctrl+S");
            EXPECT_TRUE(script.finished());
        }
        // Two empty texts would compare equal, so the comparisons below prove something only if
        // the table has content.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(read_file("by-item.csv"), expected);
        EXPECT_EQ(read_file("by-key.csv"), expected);
        if (headers.contains(caption)) {
            // rfind from position 0 can match only at the start, which makes this a test of the
            // first record alone.
            EXPECT_EQ(expected.rfind(headers.at(caption), 0), 0u) << expected;
        }
    }
}

TEST_F(CsvFiles, ASaveThatFailsSaysWhy) {
    {
        ui_script script;
        enter_points(script, dlg_approximation, {"0", "1", "1", "3"});
        script.dialog(dlg_approximation_result).press(id_cancel);
        send_command(main, cmd_straight_line);
    }
    choose_menu_item(main, cmd_show_fit_comparison);
    const window_handle w = find_window_by_caption("Fit comparison");
    // A directory that already has the file's name makes the save fail whatever the user's
    // permissions are.
    std::filesystem::create_directory(directory / "fits.csv");
    ui_script script;
    script.save_file_dialog("Save as CSV", path("fits.csv").c_str());
    script.message_box(
        "Quadrivex",
        ("Can't save the table as\n" + path("fits.csv") + ":\nIs a directory.").c_str());
    press_keys_on_focus(w, "Ctrl+S");
    EXPECT_TRUE(script.finished());
    expect_warning_box(script.message_boxes().at(0), w);
}

} // namespace
