// The area window: the red lines between the integration's bounds in either order, their
// clipping at the client's edges, no line where a sample has no number, its background, its
// read-out and its place.
#include "graph_flow.h"

#include "app/window_classes.h"
#include "graphs/ui/area_window.h"
#include "graphs/ui/graph_registry.h"
#include "methods/method_bounds.h"

namespace {

// Opens the area window over chosen bounds and checks single pixels of its shading, curve and
// background, along with its read-out and place. The formula, bounds, scale and quality are shared
// globals that the tests set before the window is created or change through its menus. In a 400 x
// 300 client the origin is at column 200, row 150, so at the usual 16 pixels a unit column c
// stands for x = (c - 200) / 16. The expected rows and columns follow from that mapping.
class AreaWindowTest : public GraphFlowTest {
protected:
    // Always defines f1, so it suits tests in which f1 is the current function. The resize comes
    // after creation because a new window takes its size from the screen, and the pixel positions
    // in the tests hold only for 400 x 300.
    window_handle open_area(double from, double to, const char* text) {
        define(0, text);
        xo = from;
        xn = to;
        const window_handle area = create_area_window(main);
        resize_client(area, 400, 300);
        return area;
    }
};

TEST_F(AreaWindowTest, ShadesTheSamplesBetweenTheBoundsInEitherOrder) {
    const window_handle forward = open_area(-1, 2, "x**2");
    EXPECT_EQ(area_window, forward);
    // Column 190 holds x near -0.6: lines from the axis up to x**2 at most 0.41 (6 pixels).
    const std::vector<int> rows = rows_of(forward, 190, red);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), 150) << "from the axis";
    EXPECT_GE(rows.front(), 144);
    EXPECT_EQ(client_pixel(forward, 190, rows.front() - 1), blue) << "up to the curve";
    // The bounds -1 and 2 fall on columns 184 and 232. Columns 186 and 230 lie just inside them,
    // 182 and 234 just outside.
    for (int column : {186, 216, 230}) EXPECT_FALSE(rows_of(forward, column, red).empty());
    for (int column : {0, 150, 182, 234, 399}) EXPECT_TRUE(rows_of(forward, column, red).empty());

    const window_handle backward = open_area(2, -1, "x**2");
    int differences = 0;
    for (int x = 0; x < 400; ++x)
        for (int y = 0; y < 300; ++y)
            differences += client_pixel(forward, x, y) != client_pixel(backward, x, y);
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(area_window, backward) << "the newest window";
}

TEST_F(AreaWindowTest, LinesBeyondTheClientReachItsEdgeWithoutABluePixel) {
    const window_handle square = open_area(-100, 100, "x**2");
    // x**2 is 156.25 there, 2500 pixels above the axis. The line is cut at row 0 and the curve's
    // own point is not drawn, so the column has no blue.
    EXPECT_EQ(client_pixel(square, 0, 0), red) << "x**2 at -12.5 lies far above the top";
    EXPECT_EQ(client_pixel(square, 0, 149), red);
    EXPECT_TRUE(rows_of(square, 0, blue).empty());
    EXPECT_EQ(rows_of(square, 399, red).size(), 151u) << "rows 0 to 150";

    const window_handle pole = open_area(-1, 1, "1/x");
    // One column shows both signs: samples on either side of the pole share column 200, so red
    // reaches the top and the bottom edge.
    EXPECT_EQ(client_pixel(pole, 200, 0), red) << "towards +infinity";
    EXPECT_EQ(client_pixel(pole, 200, 299), red) << "towards -infinity";
    EXPECT_TRUE(rows_of(pole, 200, blue).empty());
}

TEST_F(AreaWindowTest, ASampleWithoutANumberDrawsNothing) {
    // inf * x: -inf left of 0, +inf right of it, and at x = 0 no number but no error either. At
    // one sample per column, column 200 holds x = 0 alone.
    graph_quality[0] = 1;
    // 10**300 fits a double but its square does not, so the factor is already infinite when x
    // multiplies it.
    const window_handle area = open_area(-1, 1, "10**300*10**300*x");
    EXPECT_TRUE(rows_of(area, 200, red).empty());
    EXPECT_TRUE(rows_of(area, 200, blue).empty());
    EXPECT_EQ(client_pixel(area, 199, 299), red) << "-infinity reaches the bottom edge";
    EXPECT_EQ(client_pixel(area, 201, 0), red) << "+infinity reaches the top edge";
}

TEST_F(AreaWindowTest, WhiteBackgroundKeepsTheShadingRedAndTheCurveBlue) {
    const window_handle area = open_area(0, 3, "x");
    choose_system_menu_item(area, cmd_white_background);
    EXPECT_EQ(graph_background[2], background_white);
    EXPECT_EQ(client_pixel(area, 10, 10), white);
    // The line at x = 1.5 runs from row 150 up to row 126, 24 pixels, so row 140 is well inside
    // it.
    EXPECT_EQ(client_pixel(area, 224, 140), red); // x = 1.5
    EXPECT_FALSE(rows_of(area, 224, blue).empty());
    EXPECT_EQ(graph_background[0], background_gray) << "the graphs of f1 and f2 keep theirs";
}

// The window is created directly because open_area would define f1, while this test needs f2
// current. Its place is read before the resize, which would change the width.
TEST_F(AreaWindowTest, PlaceReadOutAndCurrentFunction) {
    define(1, "x");
    current_function = 1;
    graph_scale[1] = 32;
    xo = 0;
    xn = 1;
    const window_handle area = create_area_window(main);
    const int W = screen_width(), H = screen_height();
    const rect at = window_rect(area);
    EXPECT_EQ(at.left, W / 4);
    EXPECT_EQ(at.top, H / 4);
    EXPECT_EQ(at.right - at.left, W / 2);
    char caption[40];
    get_window_text(area, caption, sizeof caption);
    EXPECT_STREQ(caption, "Area calculated");
    resize_client(area, 400, 300);
    mouse_move(area, 240, 150);
    // Column 240 is 40 pixels right of the origin: 1.25 at f2's 32 pixels a unit, shown as 1. At
    // 16 pixels a unit it would be 2.5.
    EXPECT_STREQ(readout_text[3], "(1,0)") << "at the current function's scale";
    const window_handle readout = find_window_by_caption("( x , y)");
    ASSERT_TRUE(readout);
    EXPECT_STREQ(window_class_name(readout), readout_classes[3]);
    EXPECT_EQ(window_rect(readout).left, W / 4 + W / 2 - 100);
    expect_readout_top(readout, area, H / 4 - 50);
    EXPECT_EQ(client_pixel(area, 216, 140), red) << "x = 0.5 at 32 pixels per unit";
}

TEST_F(AreaWindowTest, ItsReadOutChangesTheCurrentScaleAndRepaintsTheGraphToo) {
    define(0, "x**2");
    const window_handle graph = open_graph(0);
    const window_handle area = open_area(0, 3, "x**2");
    {
        ui_script script;
        script.dialog(dlg_scale).type(scale_field, "32").press(id_ok);
        // The command goes to the area's read-out, yet the new scale must reach the graph window
        // too, as both draw f1 with graph_scale[0].
        choose_system_menu_item(readout_of(area), cmd_scale_quality);
        EXPECT_TRUE(script.finished());
    }
    EXPECT_EQ(graph_scale[0], 32);
    // Column 216 holds x from 0.5: x**2 from 0.25, 8 pixels above the axis (16 at scale 16).
    for (window_handle w : {graph, area}) {
        const std::vector<int> rows = rows_of(w, 216, blue);
        ASSERT_FALSE(rows.empty());
        EXPECT_GE(rows.front(), 140) << "drawn again at 32 pixels per unit";
        EXPECT_LE(rows.back(), 142);
    }
    EXPECT_EQ(client_pixel(area, 216, 145), red);
    // At scale 16 this column stood for x = 1 and was shaded up to row 134, so row 136 was red. At
    // 32 the shading ends near row 142, and red left here would mean the old picture was not
    // erased.
    EXPECT_EQ(client_pixel(area, 216, 136), gray) << "the shading of scale 16 is gone";
}

} // namespace
