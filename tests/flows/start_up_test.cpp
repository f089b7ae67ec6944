// Start-up: the About box comes first, then the start values and quadvx.def; WinMain's menu
// bar with its picture buttons and their tips; a start-up screen that cannot be opened.
#include "flow_fixture.h"

#include "app/main_window.h"
#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "methods/data_points.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"
#include "ui/program_messages.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Checks the program's start by scripting the answers to its boxes and then reading the global
// state it leaves. Three tests call create_main_window directly and look at the function slots and
// settings; the other three go through run_win_main, whose callback works with the menu bar while
// the message loop runs and then chooses Exit to end it. The script has to be filled before either
// call, because the start-up screen opens inside it. Where a test must tell a value set by the
// start from one left over, it first gives the globals stale values.
class StartUpTest : public FlowTest {
protected:
    // Values that no start leaves, so that a test sees which were set.
    void set_stale_values() {
        define(0, "stale f1");
        define(1, "stale f2");
        graph_scale[0] = graph_scale[1] = 3.0;
        graph_quality[0] = graph_quality[1] = 3.0;
        view_entry_points = 3;
        current_function = 1;
        for (auto& b : graph_background) b = 3;
        for (auto& d : readout_decimals) d = 3;
        points_from_keyboard = 3;
        rederive_quietly = 3;
        scale_dialog_target = 3;
        graph_open[0] = graph_open[1] = 3;
        mouse_window_open = 3;
        entry_points[0].last = entry_points[1].last = 3.0;
    }
    // Samples four of the stale settings and leaves out the function slots: those are already
    // cleared when the start-up screen opens, while the settings must still be 3 at that moment,
    // and also after a start whose screen failed to open.
    void expect_stale_settings() {
        EXPECT_EQ(graph_scale[0], 3.0);
        EXPECT_EQ(points_from_keyboard, 3);
        EXPECT_EQ(mouse_window_open, 3);
        EXPECT_EQ(entry_points[1].last, 3.0);
    }
};

// Builds the bytes of a definitions file: f1 from offset 0, f2 from offset text_capacity, zeros
// elsewhere. The copies leave out the terminators, so the zero fill ends each text; f1 must be
// shorter than text_capacity, and f2 must fit in what is left after that offset. For "x+1", bytes
// 0 to 2 hold the text and byte 3 is the zero that ends it.
std::string definitions(const char* f1, const char* f2) {
    std::string bytes(definitions_file_size, '\0');
    std::memcpy(bytes.data(), f1, std::strlen(f1));
    std::memcpy(bytes.data() + text_capacity, f2, std::strlen(f2));
    return bytes;
}

TEST_F(StartUpTest, AboutBoxFirstThenStartValuesThenDefinitions) {
    // The file exists before the window is created, so empty slots inside the dialog callback mean
    // that it has not been loaded yet, not that there was nothing to load.
    write_file("quadvx.def", definitions("x+1", "2*y"));
    set_stale_values();
    ui_script script;
    script.dialog(dlg_about)
        .then([this](window_handle) {
            EXPECT_STREQ(function_slots[0], "") << "slots are cleared before the start-up screen";
            EXPECT_STREQ(function_slots[1], "");
            expect_stale_settings();
            EXPECT_FALSE(is_window_visible(main_window)) << "the main window shows only after it";
        })
        .press(id_ok);
    // The callback above runs inside this call, while the box is open; the checks below see the
    // state after OK has closed it.
    create_main_window();
    ASSERT_TRUE(main);
    EXPECT_EQ(main_window, main);
    EXPECT_STREQ(function_slots[0], "x+1");
    EXPECT_STREQ(function_slots[1], "2*y");
    // The callback still saw 3 here, so 16 shows that the start values are set after the box
    // closes.
    EXPECT_EQ(graph_scale[0], 16.0);
    EXPECT_EQ(graph_scale[1], 16.0);
    EXPECT_EQ(graph_quality[0], 5.0);
    EXPECT_EQ(graph_quality[1], 5.0);
    EXPECT_EQ(view_entry_points, 0);
    EXPECT_EQ(current_function, 0);
    for (auto b : graph_background) EXPECT_EQ(b, background_gray);
    for (auto d : readout_decimals) EXPECT_EQ(d, 0);
    EXPECT_EQ(points_from_keyboard, 1);
    EXPECT_EQ(rederive_quietly, 0);
    EXPECT_EQ(scale_dialog_target, 0);
    EXPECT_EQ(graph_open[0], 0);
    EXPECT_EQ(graph_open[1], 0);
    EXPECT_EQ(mouse_window_open, 0);
    EXPECT_EQ(entry_points[0].last, -1.0);
    EXPECT_EQ(entry_points[1].last, -1.0);
}

// A quadvx.def of binary bytes (a megabyte, of which the load reads 520) holds no function:
// the start-up says so in one message, after the start-up screen, and both stay undefined.
TEST_F(StartUpTest, AQuadvxDefOfBinaryBytesIsSaidOnceAndLeavesBothUndefined) {
    std::string binary(1 << 20, '\0');
    std::mt19937 random(23);
    // The remainder lies in 0..254, so the bytes lie in 1..255 and no zero byte ends a text early.
    // The fixed seed gives the same bytes in every run.
    for (char& c : binary) c = static_cast<char>(1 + random() % 255);
    write_file("quadvx.def", binary);
    ui_script script;
    script.dialog(dlg_about).press(id_ok);
    script.message_box("Quadrivex", "The texts of f1 and f2 in quadvx.def hold bytes that are not "
                                    "printable characters.\nf1 and f2 are left undefined.");
    create_main_window();
    // One message has to cover both functions; stopping here on another count also keeps the index
    // 0 below valid.
    ASSERT_EQ(script.message_boxes().size(), 1u);
    expect_warning_box(script.message_boxes()[0], main);
    EXPECT_STREQ(function_slots[0], "");
    EXPECT_STREQ(function_slots[1], "");
    EXPECT_EQ(graph_scale[0], 16.0) << "the start values are set all the same";
}

TEST_F(StartUpTest, WithoutTheStartUpScreenNothingIsSetOrLoaded) {
    // A control without width or height, in a template registered under the About box's own id,
    // keeps the start-up screen from opening; the scripted failure message takes the place of the
    // dialog.
    constexpr dialog_control no_size[] = {{control_kind::static_text, -1, "x", 0, 0, 0, 0}};
    const dialog_template broken{dlg_about, "About", "BorDlg", 0, 0, 10, 10, 0, no_size};
    register_dialog(broken);
    write_file("quadvx.def", definitions("x+1", "2*y"));
    set_stale_values();
    ui_script script;
    script.message_box("Quadrivex", dialog_failure_text);
    create_main_window();
    // The real template goes back before the first assertion that can leave the test early;
    // otherwise a failed ASSERT would leave the broken one registered for later tests in the same
    // process.
    register_dialog(about_template);
    ASSERT_TRUE(main) << "the creation still succeeds";
    // Empty instead of "stale f1" because the slots are cleared before the screen, and instead of
    // "x+1" because the load is skipped although the file is there.
    EXPECT_STREQ(function_slots[0], "");
    EXPECT_STREQ(function_slots[1], "");
    expect_stale_settings();
    ASSERT_EQ(script.message_boxes().size(), 1u);
    expect_warning_box(script.message_boxes()[0], main);
}

struct BarItem {
    int command; // 0 for a pop-up
    std::string text;
    bool right;
};

// Copies the items in bar order into values of its own, so that they can be compared after the
// message loop has ended.
std::vector<BarItem> bar_of(window_handle window) {
    std::vector<BarItem> items;
    const menu_handle bar = get_menu(window);
    for (int i = 0; i < menu_item_count(bar); ++i) {
        char text[64];
        menu_item_text(bar, i, text, sizeof text);
        items.push_back({menu_item_command(bar, i), text, menu_item_right_aligned(bar, i)});
    }
    return items;
}

TEST_F(StartUpTest, WinMainShowsTheBarWithItsButtonsAndEndsOnExit) {
    ui_script script;
    script.dialog(dlg_about).press(id_ok);
    std::vector<BarItem> bar;
    bool shown = false;
    const int code = run_win_main([&] {
        bar = bar_of(main_window);
        shown = is_window_visible(main_window) && !is_minimised(main_window);
        choose_menu_item(main_window, button_exit);
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(is_window(main)) << "Exit ends the loop without destroying the window first";
    // The order counts, and the right-aligned part begins at the blank item 522. The picture
    // buttons have no text of their own, so their literal ids identify them.
    const BarItem expected[] = {
        {0, "&Function", false}, {0, "&Numerical Methods", false},
        {533, "", false},        {534, "", false},
        {535, "", false},        {536, "", false},
        {537, "", false},        {538, "", false},
        {539, "", false},        {542, "", false},
        {543, "", false},        {522, " ", true},
        {0, "&Help", true},      {540, "", true},
        {541, "", true},
    };
    // The sizes must agree before the loop, which runs to bar.size(): a sixteenth item would index
    // past the fifteen expected ones.
    ASSERT_EQ(bar.size(), std::size(expected));
    for (std::size_t i = 0; i < bar.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bar[i].command, expected[i].command);
        EXPECT_EQ(bar[i].text, expected[i].text);
        EXPECT_EQ(bar[i].right, expected[i].right);
    }
}

TEST_F(StartUpTest, ThePictureButtonsAreNamedByTheirMenuItems) {
    struct Tip {
        int command;
        const char* tip; // the menu item's text without "&" and the shortcut
    };
    const Tip tips[] = {
        {button_define_function, "Define Function"},
        {button_evaluate, "Evaluate f(x,y)"},
        {button_function_graph, "Function Graph"},
        {button_interpolate_mouse, "Using the mouse"},
        {button_best_fit, "What function the points most look like"},
        {button_integration, "Integration"},
        {button_differential_equation, "Differential Equation"},
        {button_save_functions, "Save Functions"},
        {button_exit, "Exit"},
        {button_about, "About..."},
        {button_help_index, "Index"},
        {cmd_right_part, ""}, // a text item shows no tip
    };
    ui_script script;
    script.dialog(dlg_about).press(id_ok);
    run_win_main([&] {
        // Tips are looked up by command, so the order of the table does not matter.
        for (const Tip& t : tips) EXPECT_EQ(menu_bar_tip(main_window, t.command), t.tip);
        choose_menu_item(main_window, button_exit);
    });
}

// The arrow keys walk the bar's two parts as one row, round, passing by the blank item; F10 and
// Alt alone open the first menu; a picture item is chosen with Return and left with Escape.
TEST_F(StartUpTest, TheKeyboardWalksTheWholeMenuBar) {
    struct Case {
        const char* opener;
        const char* walk;
        // For a picture item, which has no text in the bar, the item is named as its tip names it,
        // such as "Index"; an empty name means that nothing is chosen.
        menu_bar_choice chosen;
    };
    // From "&Function", Left wraps round to "Index", then reaches "About..." and "&Help", whose
    // menu opens. A fourth Left lands on "Exit", past the blank item between them, and Right from
    // there passes it again back to "&Help".
    const Case cases[] = {
        {"F10", "", {"&Function", true, false}},
        {"Alt", "", {"&Function", true, false}},
        {"F10", "Left", {"Index", false, true}},
        {"Alt", "Left, Left", {"About...", false, true}},
        {"F10", "Left, Left, Left", {"&Help", true, false}},
        {"F10", "Left, Left, Left, Left", {"Exit", false, true}},
        {"F10", "Left, Left, Left, Left, Right", {"&Help", true, false}},
        {"F10", "Left, Left, Right", {"Index", false, true}},
        {"F10", "Left, Right", {"&Function", true, false}},
        {"F10", "Left, Left, Escape", {"", false, false}},
    };
    ui_script script;
    script.dialog(dlg_about).press(id_ok);
    run_win_main([&] {
        set_active_window(main_window); // as the desktop makes it when the About box closes
        process_events();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.opener << ", " << c.walk);
            press_keys(main_window, c.opener);
            press_keys_as_routed(main_window, c.walk);
            const menu_bar_choice chosen = chosen_in_menu_bar(main_window);
            EXPECT_EQ(chosen.item, c.chosen.item);
            EXPECT_EQ(chosen.menu_open, c.chosen.menu_open);
            // With a menu open has_keyboard is not compared, so the false in those rows of the
            // table is only a filler.
            if (!c.chosen.menu_open) {
                EXPECT_EQ(chosen.has_keyboard, c.chosen.has_keyboard);
            }
            // Two Escapes are sent whatever the walk ended on, so that the next case starts with
            // nothing chosen in the bar.
            press_keys_as_routed(main_window, "Escape, Escape");
            EXPECT_EQ(chosen_in_menu_bar(main_window).item, "") << "Escape leaves the bar";
        }
        // Return on a picture item gives its command: the help index.
        press_keys(main_window, "F10");
        press_keys_as_routed(main_window, "Left");
        EXPECT_EQ(chosen_in_menu_bar(main_window).item, "Index");
        press_keys_as_routed(main_window, "Return");
        // The script counts requests over the whole run, so 1 also shows that merely walking onto
        // "Index" in the cases above asked for no help.
        EXPECT_EQ(script.help_requests().size(), 1u);
        choose_menu_item(main_window, button_exit);
    });
}

} // namespace
