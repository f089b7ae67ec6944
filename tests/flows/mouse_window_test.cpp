// The mouse point-entry window through Interpolation using the mouse: clicks at the scale's
// steps, the refused column, "Close the window", the interpolation when it closes complete and
// the discarded points when it closes early, and its read-out's Scale/Quality.
#include "graph_flow.h"

#include "app/window_classes.h"
#include "graphs/ui/mouse_window.h"

namespace {

class MouseWindowTest : public GraphFlowTest {
protected:
    // Using the mouse for n points: dialog 309 takes the count, the window opens w x h.
    window_handle open_mouse(const char* n, int w = 400, int h = 300) {
        {
            ui_script script;
            script.dialog(dlg_point_count).type(count_field, n).press(id_ok);
            send_command(main, cmd_interpolate_mouse);
        }
        if (mouse_window_open) resize_client(mouse_window, w, h);
        return mouse_window;
    }

    static bool shows_close_the_window(window_handle w) {
        int cell = 0; // the text's white cell at (10, 10)
        for (int x = 10; x < 60; ++x) cell += client_pixel(w, x, 12) == white;
        return cell > 0;
    }
};

TEST_F(MouseWindowTest, TwoClicksThenClosingInterpolatesThem) {
    current_function = 1;
    save_points(1, {5, 6, 7}, {1, 1, 1}, derived_none);
    const window_handle w = open_mouse("2");
    ASSERT_TRUE(is_window(w));
    char caption[60];
    get_window_text(w, caption, sizeof caption);
    EXPECT_STREQ(caption, "Entering points with mouse clicks");
    EXPECT_EQ(window_rect(w).left, screen_width() / 10);
    EXPECT_EQ(window_rect(w).top, screen_height() / 4);
    EXPECT_EQ(entry_points[1].last, -1) << "the earlier points are dropped";
    EXPECT_FALSE(shows_close_the_window(w));

    click(w, 216, 134); // (1, 1)
    EXPECT_EQ(client_pixel(w, 216, 134), white);
    EXPECT_FALSE(shows_close_the_window(w));
    click(w, 232, 102); // (2, 3)
    EXPECT_TRUE(shows_close_the_window(w));
    click(w, 248, 150); // all points are in: ignored
    EXPECT_EQ(entry_points[1].last, 1);
    EXPECT_NE(client_pixel(w, 248, 150), white);

    {
        ui_script script; // a second mouse command while the window is open does nothing
        send_command(main, cmd_interpolate_mouse);
    }
    ui_script script;
    script.dialog(dlg_interpolation_result)
        .expect_text(degree_output, "1")
        .expect_text(formula_output, "+2*x -1")
        .then([this](window_handle d) { EXPECT_EQ(window_owner(d), main); })
        .press(id_ok);
    click_close_box(w);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(mouse_window_open, 0);
    EXPECT_STREQ(function_slots[1], "+2*x -1");
    EXPECT_EQ(derivation_kind[1], derived_interpolation);
    EXPECT_EQ(view_entry_points, 2) << "f2's points are the ones in use";
}

TEST_F(MouseWindowTest, ClicksLandOnSixteenthsAndARepeatedColumnIsRefused) {
    struct Case {
        int width;
        double x; // of a click in column 203
    };
    for (const Case c : {Case{400, 3.0 / 16}, Case{401, 2.5 / 16}}) {
        SCOPED_TRACE(c.width);
        const window_handle w = open_mouse("3", c.width, 300);
        click(w, 203, 100);
        EXPECT_EQ(entry_points[0].x[0], c.x);
        EXPECT_EQ(entry_points[0].y[0], 50.0 / 16);
        {
            ui_script script;
            script.message_box("Error!", "You can't have two points with the same x coordinate!");
            click(w, 203, 40); // the same column, another row
            ASSERT_EQ(script.message_boxes().size(), 1u);
            EXPECT_EQ(script.message_boxes()[0].owner, w);
        }
        EXPECT_EQ(entry_points[0].last, 0) << "not counted";
        click(w, 204, 40);
        EXPECT_EQ(entry_points[0].last, 1) << "the next column is another x";
        resize_client(w, c.width + 2, 300);
        click(w, 203, 40); // after a resize the column maps to another x
        EXPECT_EQ(entry_points[0].last, 2);
        ui_script script;
        script.dialog(dlg_interpolation_result).press(id_cancel);
        click_close_box(w);
    }
}

TEST_F(MouseWindowTest, ClosingEarlyDiscardsTheClickedPoints) {
    define(0, "x");
    window_handle w = open_mouse("3");
    click(w, 216, 134);
    click(w, 232, 118);
    ui_script script; // no dialog may open
    click_close_box(w);
    EXPECT_EQ(entry_points[0].last, -1);
    EXPECT_STREQ(function_slots[0], "x");
    EXPECT_EQ(mouse_window_open, 0);

    w = open_mouse("2");
    click_close_box(w);
    EXPECT_EQ(entry_points[0].last, -1) << "opened and closed at once: no entry points";
}

// Escape closes the window as its close box does: with every point in, the interpolation's
// result comes; before that the clicked points are dropped.
TEST_F(MouseWindowTest, EscapeClosesTheWindowAsItsCloseBoxDoes) {
    define(0, "x");
    window_handle w = open_mouse("2");
    click(w, 216, 134);
    press_keys(w, "Escape");
    EXPECT_FALSE(is_window(w));
    EXPECT_EQ(mouse_window_open, 0);
    EXPECT_EQ(entry_points[0].last, -1) << "closed early: the points are dropped";
    EXPECT_STREQ(function_slots[0], "x");

    w = open_mouse("2");
    click(w, 216, 134); // (1, 1)
    click(w, 232, 102); // (2, 3)
    ASSERT_TRUE(shows_close_the_window(w));
    press_keys(w, "A"); // another key does nothing
    ASSERT_TRUE(is_window(w));
    ui_script script;
    script.dialog(dlg_interpolation_result).expect_text(formula_output, "+2*x -1").press(id_ok);
    press_keys(w, "Escape");
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(mouse_window_open, 0);
    EXPECT_STREQ(function_slots[0], "+2*x -1");
}

TEST_F(MouseWindowTest, ItsReadOutChangesTheCurrentScaleAndThePointsFollow) {
    const window_handle w = open_mouse("3");
    click(w, 216, 134); // (1, 1)
    const window_handle readout = find_window_by_caption("( x , y)");
    ASSERT_TRUE(readout);
    EXPECT_STREQ(window_class_name(readout), readout_classes[2]);
    mouse_move(w, 232, 150);
    EXPECT_STREQ(readout_text[2], "(2,0)");
    {
        ui_script script;
        script.dialog(dlg_scale).type(scale_field, "32").press(id_ok);
        choose_system_menu_item(readout, cmd_scale_quality);
    }
    EXPECT_EQ(graph_scale[0], 32);
    EXPECT_EQ(client_pixel(w, 232, 118), white) << "(1, 1) redrawn at the new scale";
    EXPECT_NE(client_pixel(w, 216, 134), white);
    click(w, 264, 150); // (2, 0) at 32 pixels per unit
    EXPECT_EQ(entry_points[0].x[1], 2);
}

} // namespace
