// Dialog 304, Graph f(x): what it shows, its messages and silent refusals, the check box that
// takes effect at once, and its use from the main window and from the read-out windows.
#include "graph_flow.h"

#include "methods/approximation.h"
#include "platform/message_box.h"
#include "resources/resource_tables.h"
#include "ui/program_messages.h"

namespace {

using ScaleDialogTest = GraphFlowTest;

// Each row types its two texts over 16 and 5 and presses OK. A refused row must leave the scale,
// the quality and the closed graph as they were, whether or not a message came.
TEST_F(ScaleDialogTest, OkStoresTwoPositiveNumbersAndRefusesTheRest) {
    define(0, "x");
    struct Case {
        const char* scale;
        const char* quality;
        const char* message; // null: none
        bool accepted;
        double s = 0, q = 0;
    };
    // Trailing letters and leading blanks are tolerated: "12abc" stores 12 and "  2.5" stores 2.5.
    // A lone blank counts as a wrong value and gets a message, while an empty field is refused
    // silently, unless the other field is wrong, which is then the one named.
    const Case cases[] = {
        {"32", "10", nullptr, true, 32, 10},
        {"12abc", "  2.5", nullptr, true, 12, 2.5},
        {"abc", "5", "Invalid scale value", false},
        {" ", "5", "Invalid scale value", false},
        {"16", "x", "Invalid quality value", false},
        {"a", "b", "Invalid scale and quality values", false},
        {"", "q", "Invalid quality value", false},
        {"", "5", nullptr, false},
        {"16", "", nullptr, false},
        {"0.5", "5", nullptr, true, 0.5, 5},
        {"0", "5", "The scale value must be greater than 0", false},
        {"16", "-1", "The quality value must be greater than 0", false},
        {"-2", "0", "The scale and quality values must be greater than 0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scale) + " / " + c.quality);
        // Accepted rows change these globals, so they are set again for each row; the dialog is
        // expected to open with 16 and 5.
        graph_scale[0] = 16;
        graph_quality[0] = 5;
        graph_open[0] = 0;
        ui_script script;
        dialog_step& step = script.dialog(dlg_scale)
                                .expect_text(scale_field, "16")
                                .expect_text(quality_field, "5")
                                .type(scale_field, c.scale)
                                .type(quality_field, c.quality)
                                .press(id_ok);
        if (c.message) script.message_box("Error!", c.message);
        // A refusal keeps the dialog open, so the script has to close it with Escape before the
        // command can return.
        if (!c.accepted) step.expect_open().keys("Escape");
        send_command(main, cmd_function_graph);
        EXPECT_EQ(graph_open[0], c.accepted ? 1 : 0);
        // ApproxKind is not reset between rows, so the third row, refused after two accepted ones,
        // also shows that a refused dialog leaves it 0.
        EXPECT_EQ(ApproxKind, c.accepted ? 1 : 0);
        EXPECT_EQ(graph_scale[0], c.accepted ? c.s : 16);
        EXPECT_EQ(graph_quality[0], c.accepted ? c.q : 5);
        if (c.message) {
            ASSERT_EQ(script.message_boxes().size(), 1u);
            EXPECT_EQ(script.message_boxes()[0].style & box_icon_exclamation,
                      unsigned(box_icon_exclamation));
        }
    }
}

TEST_F(ScaleDialogTest, ShowsItsValuesAndIsPlacedAtTheScreensCentre) {
    define(0, "x");
    graph_scale[0] = 0.5;
    // The dialog is expected to show this as 5: the fraction is cut off, not rounded up to 6.
    graph_quality[0] = 5.9;
    ui_script script;
    script.dialog(dlg_scale)
        .then([](window_handle d) {
            const rect at = window_rect(d);
            // Half of what the dialog's 188 pixels leave free goes to its left: on a screen 1024
            // wide, (1024 - 188) / 2 = 418.
            EXPECT_EQ(at.left, (screen_width() - 188) / 2);
            EXPECT_EQ(at.top, (screen_height() - 230) / 2);
        })
        .expect_text(scale_field, "0.5") // below one pixel a unit, not "0"
        .expect_text(quality_field, "5")
        .press(id_ok);
    send_command(main, cmd_function_graph);
    EXPECT_EQ(graph_scale[0], 0.5);
    EXPECT_EQ(graph_open[0], 1);
}

// Whatever scale the wheel leaves, the dialog shows it as a number that reads back as that
// scale, and OK with the field unchanged keeps it to the bit: zooming and confirming never
// drifts the scale, not even below one pixel a unit.
TEST_F(ScaleDialogTest, OkWithTheScaleUnchangedKeepsTheWheelsScale) {
    define(0, "x");
    const window_handle graph = open_graph(0);
    struct Case {
        int notches;
        const char* shown; // null: any text but "0"
    };
    // One notch is a factor of 1.25: 16 / 1.25 = 12.8 and 16 * 1.25 = 20. At that factor 13
    // notches down come to about 0.88, below one pixel a unit, where a whole number would read
    // "0".
    const Case cases[] = {{-1, "12.8"}, {-13, nullptr}, {-60, nullptr}, {1, "20"}, {0, "16"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.notches) + " notches from 16");
        graph_scale[0] = 16;
        turn_wheel(graph, 200, 150, c.notches);
        const double wheel_scale = graph_scale[0];
        ui_script script;
        script.dialog(dlg_scale)
            .then([&](window_handle d) {
                char text[text_capacity];
                get_dialog_item_text(d, scale_field, text, sizeof text);
                if (c.shown) {
                    EXPECT_STREQ(text, c.shown);
                }
                EXPECT_STRNE(text, "0");
            })
            .press(id_ok);
        choose_system_menu_item(readout_window[0], cmd_scale_quality);
        EXPECT_TRUE(script.message_boxes().empty());
        // The comparison is exact, without a tolerance, so the text in the field must carry enough
        // digits to read back as the same double.
        EXPECT_EQ(graph_scale[0], wheel_scale);
    }
}

TEST_F(ScaleDialogTest, TheBoxNeedsTwoPointsAndTakesEffectAtOnce) {
    define(0, "x");
    save_points(0, {1}, {1}, derived_none);
    // The 2 is neither of the values the dialog is expected to leave, so the 0 checked below must
    // have been written during the test.
    view_entry_points = 2;
    {
        ui_script script;
        // With a single point the box is off and disabled. The wrong scale keeps the dialog from
        // being accepted and Escape then closes it, yet the box's state has to be in effect.
        script.dialog(dlg_scale)
            .expect_checked(view_points_box, false)
            .expect_enabled(view_points_box, false)
            .type(scale_field, "abc")
            .press(id_ok)
            .keys("Escape");
        script.message_box("Error!", "Invalid scale value");
        send_command(main, cmd_function_graph);
    }
    EXPECT_EQ(view_entry_points, 0) << "set before the values were refused";

    // With a second point the box is expected to be checked, although view_entry_points was 0 just
    // before this call.
    save_points(0, {1, 2}, {1, 2}, derived_none);
    {
        ui_script script;
        script.dialog(dlg_scale).expect_checked(view_points_box, true).press(id_ok);
        send_command(main, cmd_function_graph);
    }
    EXPECT_EQ(view_entry_points, 1);
}

TEST_F(ScaleDialogTest, TheReadOutOfF2EditsF2WhileF1IsCurrent) {
    define(0, "x");
    define(1, "x");
    const window_handle f1 = open_graph(0);
    const window_handle f2 = open_graph(1);
    // Opening the second graph may have changed the current function; with f1 set here, an edit
    // that followed current_function instead of the read-out would alter the wrong scale.
    current_function = 0;
    {
        ui_script script;
        script.dialog(dlg_scale)
            .then([](window_handle d) { EXPECT_EQ(window_owner(d), readout_window[1]); })
            .type(scale_field, "32")
            .press(id_ok);
        choose_system_menu_item(readout_window[1], cmd_scale_quality);
    }
    EXPECT_EQ(graph_scale[1], 32);
    EXPECT_EQ(graph_scale[0], 16);
    EXPECT_EQ(scale_dialog_target, 0);
    // x = 1 lies 32 pixels above the axis of f2 now, and still 16 above that of f1.
    for (auto [graph, pixels] : {std::pair{f2, 32}, {f1, 16}}) {
        const rect client = client_rect(graph);
        // On f(x) = x the point x = 1 lies as many pixels right of the centre as above it: 32 and
        // 32 for f2, 16 and 16 for f1. The column must hold that one blue pixel and no other.
        EXPECT_EQ(rows_of(graph, client.right / 2 + pixels, blue),
                  std::vector<int>{client.bottom / 2 - pixels});
    }
}

TEST_F(ScaleDialogTest, AReadOutThatCannotOpenTheDialogSaysSoAndChangesNothing) {
    define(0, "x");
    open_graph(0);
    // Both controls carry the id 1, and the test relies on a template with such a duplicate
    // failing to open.
    constexpr dialog_control duplicate[] = {
        {control_kind::toolkit_button, 1, nullptr, 0, 0, 10, 10},
        {control_kind::toolkit_button, 1, nullptr, 10, 0, 10, 10},
    };
    const dialog_template broken{dlg_scale, "Graph f(x)", "BorDlg", 0, 0, 94, 115, 0, duplicate};
    // The broken template takes the place of the real one under the same id, dlg_scale, so the
    // read-out's ordinary menu item runs into the failure.
    register_dialog(broken);
    ui_script script;
    script.message_box("Quadrivex", dialog_failure_text);
    choose_system_menu_item(readout_window[0], cmd_scale_quality);
    // The real template goes back before the assertion below, which would leave the test early on
    // failure and let later tests meet the broken one.
    register_dialog(scale_template);
    ASSERT_EQ(script.message_boxes().size(), 1u);
    EXPECT_EQ(script.message_boxes()[0].owner, readout_window[0]);
    EXPECT_EQ(scale_dialog_target, 0) << "the main window's next dialog edits the current function";
    EXPECT_EQ(graph_scale[0], 16);
}

} // namespace
