// The projector view (Function menu, "&Projector view"): off at start and checked while on; on,
// the graph, area and Solution graph windows draw their curves as joined lines 3 pixels wide
// that break only where the curve does, their marks as plus signs 9 pixels across in a colour
// that stands out on both backgrounds and on the curve, and their axis numbers, legends, the
// read-outs and the Show windows' tables 1.6 times their size; the copy is what the window
// shows, and a lesson keeps the view. Off again, every window draws as it did.
#include "graph_flow.h"
#include "methods_flow.h"

#include "graphs/graph_mapping.h"
#include "graphs/sample_loop.h"
#include "graphs/ui/area_window.h"
#include "graphs/ui/graph_extras.h"
#include "graphs/ui/graph_picture.h"
#include "graphs/ui/projector_view.h"
#include "methods/last_runs.h"
#include "methods/method_bounds.h"
#include "platform/menu.h"
#include "resources/resource_tables.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class ProjectorView : public GraphFlowTest {
protected:
    void TearDown() override {
        projector_view = 0;
        GraphFlowTest::TearDown();
    }

    void switch_view() { choose_menu_item(main, cmd_projector_view); }

    bool checked() const {
        return is_menu_item_checked(get_menu(main), cmd_projector_view, menu_by::command);
    }

    // The rows that hold a pixel of colour c inside the box, counted: a text's height in ink.
    static int ink_rows(window_handle w, const rect& box, colour c) {
        int rows = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            bool any = false;
            for (int x = box.left; x < box.right && !any; ++x) any = client_pixel(w, x, y) == c;
            rows += any;
        }
        return rows;
    }

    // The pixels of function k's samples in a w x h client at scale 16 and quality 5.
    static std::vector<PixelPoint> samples_of(int k, int w, int h) {
        std::vector<PixelPoint> found;
        for_each_curve_value(std::int16_t(k), sample_loop(w, 16, 5), [&](double x, double f) {
            const PixelPoint p = graph_to_pixel(x, f, w, h, 16);
            if (row_in_reach(p.y, h)) found.push_back(p);
        });
        return found;
    }
};

// Relative luminance and the contrast ratio of two colours.
double luminance(colour c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(red_of(c)) + 0.7152 * channel(green_of(c)) +
           0.0722 * channel(blue_of(c));
}
double contrast(colour a, colour b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(ProjectorView, TheMenuItemSwitchesItAndOffEveryWindowDrawsAsBefore) {
    // The menu bar's first pop-up, "&Function", up to its end.
    bool listed = false;
    for (const menu_entry& e : main_menu) {
        if (e.kind == menu_entry_kind::end) break;
        listed =
            listed || (e.command == cmd_projector_view && std::string(e.text) == "&Projector view");
    }
    EXPECT_TRUE(listed) << "in the Function menu";
    EXPECT_FALSE(checked()) << "off at start";
    EXPECT_EQ(projector_view, 0);
    define(0, "x*x/8-2");
    save_points(0, {-2, 0, 3}, {-1.5, -2, -0.875}, derived_parabola);
    const window_handle graph = open_graph(0);
    choose_system_menu_item(graph, cmd_axis_numbers);
    const std::vector<colour> before = picture_of(graph);
    switch_view();
    EXPECT_TRUE(checked());
    EXPECT_EQ(projector_view, 1);
    EXPECT_NE(picture_of(graph), before);
    switch_view();
    EXPECT_FALSE(checked());
    EXPECT_EQ(picture_of(graph), before) << "off again: the picture as it was";
}

// The curve: every sample's pixel in a square 3 pixels wide, the samples joined with no gap where
// the curve is steep (each column's pixels one run that meets the next column's), a level curve
// 3 pixels high, and a pole a break, not a line across the client.
TEST_F(ProjectorView, TheCurveIsAJoinedLineThreePixelsWide) {
    projector_view = 1;
    define(0, "8*x");
    define(1, "2");
    const window_handle steep = open_graph(0);
    for (const PixelPoint p : samples_of(0, 400, 300))
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (p.x + dx >= 0 && p.x + dx < 400 && p.y + dy >= 0 && p.y + dy < 300) {
                    ASSERT_EQ(client_pixel(steep, p.x + dx, p.y + dy), blue) << p.x << "," << p.y;
                }
    std::vector<int> previous;
    for (int x = 184; x <= 216; ++x) { // the curve crosses the client between these columns
        const std::vector<int> rows = rows_of(steep, x, blue);
        ASSERT_FALSE(rows.empty()) << x;
        EXPECT_EQ(rows.back() - rows.front() + 1, int(rows.size())) << "one run in column " << x;
        if (!previous.empty()) {
            EXPECT_TRUE(rows.front() <= previous.back() + 1 && previous.front() <= rows.back() + 1)
                << "column " << x << " meets the one before";
        }
        previous = rows;
    }
    const window_handle level = open_graph(1);
    EXPECT_EQ(rows_of(level, 100, blue), (std::vector<int>{117, 118, 119})) << "f = 2 at row 118";
    define(0, "1/x");
    invalidate_window(steep, true);
    // The two graphs are tiled now: the pole's column and the x axis's row are the client's
    // middle ones.
    const rect tiled = client_rect(steep);
    const int centre = tiled.right / 2, middle = tiled.bottom / 2;
    for (int x = centre - 1; x <= centre + 1; ++x)
        for (int y = middle - 50; y <= middle + 50; ++y)
            ASSERT_NE(client_pixel(steep, x, y), blue)
                << "no line across the pole at " << x << "," << y;
    EXPECT_FALSE(rows_of(steep, centre + 20, blue).empty());
}

// The marks: plus signs 9 pixels across with bars 3 pixels thick, in a colour that stands out on
// the gray and the white background and on the blue curve; the one picked for a drag in black.
TEST_F(ProjectorView, MarksAreLargePlusSignsThatStandOut) {
    projector_view = 1;
    define(0, "x*x/8-2");
    save_points(0, {-2, 0, 3}, {-1.5, -2, -0.875}, derived_parabola);
    const window_handle graph = open_graph(0);
    ASSERT_NE(view_entry_points, 0);
    for (const colour background : {gray, white, blue})
        EXPECT_GE(contrast(projector_mark_colour, background), 1.8) << background;
    const auto expect_plus = [&](PixelPoint p, colour c) {
        for (int a = -4; a <= 4; ++a)
            for (int b = -1; b <= 1; ++b) {
                EXPECT_EQ(client_pixel(graph, p.x + a, p.y + b), c) << a << "," << b;
                EXPECT_EQ(client_pixel(graph, p.x + b, p.y + a), c) << b << "," << a;
            }
        EXPECT_NE(client_pixel(graph, p.x + 3, p.y + 3), c) << "a plus, not a square";
        EXPECT_NE(client_pixel(graph, p.x + 5, p.y), c) << "9 pixels across";
    };
    const PixelPoint first = graph_to_pixel(-2, -1.5, 400, 300, 16);
    expect_plus(first, projector_mark_colour);
    choose_system_menu_item(graph, cmd_white_background);
    expect_plus(first, projector_mark_colour);
    mouse_down(graph, first.x, first.y);
    expect_plus(first, projector_highlight_colour);
    mouse_up(graph, first.x, first.y);
}

// The axis numbers, the legend and the read-out are 1.6 times their size: their ink is that
// much taller.
TEST_F(ProjectorView, AxisNumbersLegendsAndReadOutsAreLarger) {
    define(0, "x");
    define(1, "0-x");
    const window_handle graph = open_graph(0);
    choose_system_menu_item(graph, cmd_axis_numbers);
    choose_system_menu_item(graph, cmd_other_function);
    mouse_move(graph, 300, 100);
    const rect number{260, 154, 300, 190}, legend{4, 2, 40, 44};
    const rect readout = client_rect(readout_window[0]);
    const int sizes[3] = {ink_rows(graph, number, black), ink_rows(graph, legend, blue),
                          ink_rows(readout_window[0], readout, black)};
    switch_view();
    mouse_move(graph, 300, 100);
    const int larger[3] = {ink_rows(graph, number, black), ink_rows(graph, legend, blue),
                           ink_rows(readout_window[0], client_rect(readout_window[0]), black)};
    const char* names[3] = {"the number 5", "the legend f1", "the read-out"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(sizes[i], 4) << names[i];
        EXPECT_GE(larger[i] * 10, sizes[i] * 14)
            << names[i] << ": " << sizes[i] << " rows, then " << larger[i];
    }
}

// The area window draws its curve 3 pixels wide over its shading, and the copy to the clipboard
// is what the window shows.
TEST_F(ProjectorView, TheAreaWindowsCurveOverItsShadingAndItsCopy) {
    projector_view = 1;
    define(0, "x*x/8-2");
    xo = -3;
    xn = 5;
    const window_handle area = create_area_window(main);
    resize_client(area, 400, 300);
    for (const PixelPoint p : samples_of(0, 400, 300))
        for (int d = -1; d <= 1; ++d)
            if (p.y + d >= 0 && p.y + d < 300) {
                ASSERT_EQ(client_pixel(area, p.x, p.y + d), blue) << p.x << "," << p.y;
            }
    EXPECT_EQ(client_pixel(area, 216, 160), shading_colour) << "the shading stays";
    choose_system_menu_item(area, cmd_copy_to_clipboard);
    const clipboard_picture copy = clipboard_image();
    ASSERT_EQ(copy.width, int(400 * screen_scale()));
    if (screen_scale() == 1) {
        EXPECT_TRUE(copy.pixels == picture_of(area));
    }
}

// A lesson keeps the view: saved while it is on, it opens with the view on and its item checked.
TEST_F(ProjectorView, ALessonKeepsTheView) {
    define(0, "x");
    switch_view();
    const std::string path = (directory / "projector.qvxlesson").string();
    {
        ui_script script;
        script.save_file_dialog("Save lesson", path.c_str());
        send_command(main, cmd_save_lesson);
        EXPECT_TRUE(script.finished());
    }
    EXPECT_NE(read_file("projector.qvxlesson").find("\"projector_view\": true"), std::string::npos);
    switch_view();
    ASSERT_FALSE(checked());
    {
        ui_script script;
        script.open_file_dialog("Open lesson", path.c_str());
        send_command(main, cmd_open_lesson);
        EXPECT_TRUE(script.finished());
    }
    EXPECT_EQ(projector_view, 1);
    EXPECT_TRUE(checked());
}

class ProjectorMethods : public MethodsFlow {
protected:
    void SetUp() override {
        MethodsFlow::SetUp();
        use_search_path("bin");
    }
    void TearDown() override {
        projector_view = 0;
        MethodsFlow::TearDown();
    }
    void switch_view() { choose_menu_item(main, cmd_projector_view); }
};

// The Show windows' tables: each column 1.6 times as wide for its texts.
TEST_F(ProjectorMethods, TheShowTablesAreLarger) {
    define(0, "x**2");
    integrate("0", "3");
    const window_handle w = open(cmd_show_integration_details, "Integration details");
    const shown_text_table before = text_table_of(w);
    switch_view();
    const shown_text_table after = text_table_of(w);
    EXPECT_EQ(after.cells, before.cells);
    ASSERT_EQ(after.columns.size(), before.columns.size());
    for (std::size_t i = 0; i < before.columns.size(); ++i)
        EXPECT_GE(after.columns[i].content * 10, before.columns[i].content * 14) << i;
    switch_view();
    EXPECT_EQ(text_table_of(w).columns[0].content, before.columns[0].content);
}

// The Solution graph: the solution's line 3 pixels wide instead of 2, its points' marks squares
// 9 pixels wide.
TEST_F(ProjectorMethods, TheSolutionGraphsLineAndMarksAreLarger) {
    solve("0", nullptr, "1"); // y = 1 throughout: a level line, 33 points marked
    const window_handle w = open(cmd_show_solution_graph, "Solution graph");
    resize_client(w, 600, 400);
    // Columns between two points: 33 points across 80 .. 576, or across 128 .. 562 in the
    // projector view's wider margins.
    EXPECT_EQ(rows_of(w, 305, blue).size(), 2u);
    switch_view();
    const std::vector<int> wide = rows_of(w, 270, blue);
    EXPECT_EQ(wide.size(), 3u) << "the line in a column between the points";
    // the first point, at the plot's left edge (128 pixels in the projector view)
    const int row = wide[1];
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = 0; dx <= 4; ++dx) EXPECT_EQ(client_pixel(w, 128 + dx, row + dy), blue);
    EXPECT_NE(client_pixel(w, 128 + 5, row + 5), blue);
}

} // namespace
