// "Save as CSV..." of the Show windows: the item and its key, the file's text, and a save that
// fails.
#include "methods_flow.h"

#include "expr/function_store.h"
#include "methods/last_runs.h"
#include "methods/table_csv.h"
#include "platform/menu.h"

#include <filesystem>
#include <string>

namespace {

class CsvFiles : public MethodsFlow {
protected:
    void SetUp() override {
        MethodsFlow::SetUp();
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
    {
        ui_script script;
        script.dialog(dlg_tolerance).press(id_ok);
        script.dialog(dlg_integration)
            .type(xo_field, "0")
            .type(xn_field, "1")
            .press(id_ok)
            .press(id_cancel);
        script.dialog(dlg_tolerance).type(tolerance_field, "0.01").press(id_ok);
        script.dialog(dlg_differential_equation)
            .type(y0_field, "1")
            .type(xo_field, "0")
            .type(xn_field, "1")
            .press(id_ok);
        script.message_box("Quadrivex", "");
        send_command(main, cmd_integration);
        send_command(main, cmd_differential_equation);
    }
    const struct {
        int command;
        const char* caption;
        const char* header; // the file's first record
    } cases[] = {
        {cmd_show_integration_details, "Integration details", "quantity,value\r\n"},
        {cmd_show_solution_graph, "Solution graph", "x,y\r\n"},
        {cmd_show_error_against_steps, "Error against steps", "M,h,S(M),estimate,bound\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        choose_menu_item(main, c.command);
        const window_handle w = find_window_by_caption(c.caption);
        ASSERT_TRUE(w);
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
            ui_script script;
            script.save_file_dialog("Save as CSV", path("by-key.csv").c_str());
            press_keys_on_focus(w, "Ctrl+S");
            EXPECT_TRUE(script.finished());
        }
        EXPECT_EQ(read_file("by-item.csv"), expected);
        EXPECT_EQ(read_file("by-key.csv"), expected);
        EXPECT_EQ(expected.rfind(c.header, 0), 0u) << expected;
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
