// The Solution graph read closely: the wheel and Ctrl+Plus and Ctrl+Minus zoom around the
// pointer, a drag pans, Home shows the whole solution again, with the slope field, the step
// taken apart and Euler's and Heun's methods drawn in the view; and "Save picture...".
#include "methods_flow.h"

#include "methods/last_runs.h"
#include "platform/menu.h"

#include <string>
#include <vector>

namespace {

constexpr colour blue = rgb(0, 0, 255);
constexpr int plot_left = 80, plot_right = 576, plot_top = 28, plot_bottom = 364;

class SolutionZoom : public MethodsFlow {
protected:
    void SetUp() override {
        MethodsFlow::SetUp();
        use_search_path("bin");
    }

    window_handle open_graph() {
        const window_handle w = open(cmd_show_solution_graph, "Solution graph");
        resize_client(w, 600, 400);
        return w;
    }

    // The rightmost column of the plot (its edge left out) with a pixel of colour c.
    static int rightmost(window_handle w, colour c) {
        for (int x = plot_right - 1; x > plot_left; --x)
            for (int y = plot_top + 1; y < plot_bottom; ++y)
                if (client_pixel(w, x, y) == c) return x;
        return -1;
    }

    // The painted texts that hold a number with an exponent (the axis of an overflowing y).
    static bool has_exponent(window_handle w) {
        for (const std::string& t : painted_texts(w))
            if (t.find("e+") != std::string::npos && t.find("y'") == std::string::npos) return true;
        return false;
    }
};

// y' = x*y - 1 from 0 to 50 overflows towards -3.5e306: the whole solution shows a flat line and
// a dive. A dozen notches of the wheel at x = 2 show it where it is small, the y range kept to
// the points in view; Home shows the whole solution again, pixel for pixel.
TEST_F(SolutionZoom, TheWheelReadsAnOverflowingSolutionWhereItIsSmall) {
    solve("x*y-1", nullptr, "50");
    const window_handle w = open_graph();
    const std::vector<colour> whole = picture_of(w);
    EXPECT_TRUE(has_exponent(w)) << "the y axis of the whole solution";
    const int at_2 = plot_left + 2 * (plot_right - plot_left) / 50;
    turn_wheel(w, at_2, 200, 12);
    EXPECT_FALSE(has_exponent(w)) << "numbers of the small values";
    EXPECT_GT(count_of(w, blue), 300) << "the solution crosses the plot";
    press_keys(w, "Home");
    EXPECT_EQ(picture_of(w), whole);
}

// The keys zoom as the wheel does, around the pointer's last place; the solution's points are
// marked once few of them are in view; Ctrl+Minus as far back leaves them unmarked again.
TEST_F(SolutionZoom, CtrlPlusAndMinusZoomAsTheWheelDoes) {
    solve("x*y-1", nullptr, "50");
    const window_handle w = open_graph();
    const std::vector<colour> whole = picture_of(w);
    mouse_move(w, 300, 200);
    for (const char* keys : {"Ctrl++", "Ctrl+="}) press_keys(w, keys);
    const std::vector<colour> by_keys = picture_of(w);
    press_keys(w, "Home");
    turn_wheel(w, 300, 200, 2);
    EXPECT_EQ(picture_of(w), by_keys) << "two keys, two notches";
    press_keys(w, "Ctrl+-");
    EXPECT_NE(picture_of(w), by_keys);
    press_keys(w, "Home");
    EXPECT_EQ(picture_of(w), whole);
}

// A drag pans the plot by the pixels dragged: y' = y from 0 to 1 has its last point at the plot's
// right edge, fifty pixels to the left of it after a drag to the left. A press that does not move
// is a click and changes nothing.
TEST_F(SolutionZoom, ADragPansAndAClickDoesNot) {
    solve("y", nullptr, "1");
    const window_handle w = open_graph();
    const std::vector<colour> whole = picture_of(w);
    EXPECT_GE(rightmost(w, blue), plot_right - 3) << "the mark of the point at xn, at the edge";
    click(w, 300, 200);
    EXPECT_EQ(picture_of(w), whole) << "a click";
    mouse_down(w, 350, 200);
    mouse_move(w, 325, 200);
    mouse_move(w, 300, 200);
    mouse_up(w, 300, 200);
    EXPECT_NEAR(rightmost(w, blue), plot_right - 50 + 2, 1) << "its mark, 5 pixels wide, whole";
    press_keys(w, "Home");
    EXPECT_EQ(picture_of(w), whole);
}

// What the Solution graph adds is drawn in the zoomed view: the slope field behind the solution,
// Euler's and Heun's lines; taking another step apart shows that step whole.
TEST_F(SolutionZoom, TheAdditionsFollowTheZoom) {
    solve("y", "0.1", "1");
    const window_handle w = open_graph();
    choose_system_menu_item(w, cmd_slope_field);
    choose_system_menu_item(w, cmd_euler_and_heun);
    turn_wheel(w, 300, 200, 3);
    EXPECT_GT(count_of(w, rgb(170, 170, 170)), 21 * 14 * 8) << "the field fills the zoomed plot";
    EXPECT_GT(count_of(w, rgb(210, 0, 120)), 100) << "Euler's line";
    EXPECT_GT(count_of(w, rgb(0, 150, 150)), 100) << "Heun's line";
    choose_system_menu_item(w, cmd_euler_and_heun);
    choose_system_menu_item(w, cmd_slope_field);
    choose_system_menu_item(w, cmd_step_anatomy);
    const std::vector<colour> step0 = picture_of(w);
    press_keys(w, "End");
    const std::vector<colour> step1 = picture_of(w);
    press_keys(w, "Home");
    EXPECT_EQ(picture_of(w), step0);
    turn_wheel(w, 300, 200, 2);
    EXPECT_NE(picture_of(w), step0) << "a step zoomed into";
    press_keys(w, "End");
    EXPECT_EQ(picture_of(w), step1) << "another step is shown whole";
}

// "Save picture..." as in the graph windows: a PNG of the client's pixels.
TEST_F(SolutionZoom, SavePictureWritesWhatTheWindowShows) {
    solve("y", nullptr, "1");
    const window_handle w = open_graph();
    const menu_handle menu = get_system_menu(w, false);
    bool listed = false;
    for (int i = 0; i < menu_item_count(menu); ++i) {
        char text[40] = "";
        menu_item_text(menu, i, text, sizeof text);
        listed = listed || (menu_item_command(menu, i) == cmd_save_picture &&
                            std::string(text) == "Save &picture...");
    }
    EXPECT_TRUE(listed);
    turn_wheel(w, 300, 200, 1);
    const std::vector<colour> shown = picture_of(w);
    const std::string path = (directory / "solution.png").string();
    {
        ui_script script;
        script.save_file_dialog("Save picture", path.c_str());
        choose_system_menu_item(w, cmd_save_picture);
    }
    const clipboard_picture saved = read_picture_file(path.c_str());
    EXPECT_EQ(saved.width, 600);
    EXPECT_EQ(saved.height, 400);
    EXPECT_TRUE(saved.pixels == shown);
}

} // namespace
