// The graph windows through the real widgets: the curve and the axes as pixels, the entry marks,
// dragging a point, the read-out, the background, the clipboard and the tiling of two graphs.
#include "graph_flow.h"

#include "app/window_classes.h"
#include "graphs/graph_settings.h"
#include "graphs/ui/area_window.h"
#include "graphs/ui/graph_registry.h"
#include "graphs/ui/mouse_window.h"
#include "methods/method_bounds.h"
#include "methods/method_message.h"
#include "platform/menu.h"

#include <algorithm>
#include <cmath>

namespace {

using GraphWindowTest = GraphFlowTest;

// The rows through which f passes over client column c at the start scale 16: the column
// holds the samples whose x truncates to it, and a value's row is h div 2 - trunc(16 f).
struct RowRange {
    // Client rows, counted downwards, so top is the smaller number; both ends belong to the range.
    int top, bottom;
};
// Truncation goes towards zero, so a column right of the centre holds the x from d/16 up to (d +
// 1)/16, one left of it those from (d - 1)/16 to d/16, and the centre column both sides, from
// -1/16 to 1/16. In a client 400 wide, column 201 has d = 1 and holds x from 0.0625 to 0.125.
RowRange rows_passed(double (*f)(double), int c, int w, int h) {
    const int d = c - w / 2;
    const double from = d > 0 ? d / 16.0 : (d - 1) / 16.0;
    const double to = d < 0 ? d / 16.0 : (d + 1) / 16.0;
    // Starts inside out, so that the first sample sets both ends.
    RowRange range{1 << 30, -(1 << 30)};
    // 999 points strictly inside the interval; the ends are left out because an end can belong to
    // the neighbouring column.
    for (int i = 1; i < 1000; ++i) {
        const int row = h / 2 - int(std::trunc(16 * f(from + (to - from) * i / 1000)));
        // One row of slack on either side allows for the ends left out and for rounding.
        range.top = std::min(range.top, row - 1);
        range.bottom = std::max(range.bottom, row + 1);
    }
    return range;
}

double square(double x) {
    return x * x;
}
// Must not be sampled over the centre column: there the middle step of rows_passed is x = 0, and
// the infinite result has no int value. The callers leave that column out.
double reciprocal(double x) {
    return 1 / x;
}

// Every blue pixel of a column lies on the curve's rows, and a column whose rows all lie in the
// client holds at least one.
void expect_curve(window_handle w, double (*f)(double), int first, int last) {
    const rect client = client_rect(w);
    for (int c = first; c <= last; ++c) {
        const RowRange passed = rows_passed(f, c, client.right, client.bottom);
        const std::vector<int> rows = rows_of(w, c, blue);
        for (int row : rows)
            EXPECT_TRUE(row >= passed.top && row <= passed.bottom)
                << "column " << c << " row " << row;
        // A column whose range leaves the client may rightly be empty. x**2 at 60 columns from the
        // centre has x = 3.75 and lies 225 rows up, well above the top of a client whose centre is
        // row 150.
        if (passed.top >= 0 && passed.bottom < client.bottom) {
            EXPECT_FALSE(rows.empty()) << "column " << c << " has no curve";
        }
    }
}

// Both widths have their centre at column 200, since 401 div 2 drops the half; the curve must not
// shift between them.
TEST_F(GraphWindowTest, SquareAtTheStartSettingsInEvenAndOddClients) {
    define(0, "x**2");
    for (int w : {400, 401}) {
        SCOPED_TRACE(w);
        const window_handle graph = open_graph(0, w, 301);
        // The expected columns are reckoned from w, so the test stops here if the client did not
        // get that width.
        ASSERT_EQ(client_rect(graph).right, w);
        expect_curve(graph, square, w / 2 - 60, w / 2 + 60);
        EXPECT_EQ(client_pixel(graph, w / 2, 150), blue) << "the vertex at (w div 2, h div 2)";
        // Each accepted Function Graph command opens one more window, so the first would otherwise
        // stay open beside the second.
        destroy_window(graph);
    }
}

TEST_F(GraphWindowTest, ReciprocalLeavesAGapAtThePoleAndReachesBothEdges) {
    define(0, "1/x");
    for (int w : {400, 401}) {
        SCOPED_TRACE(w);
        const window_handle graph = open_graph(0, w, 300);
        // In the centre column x is within 1/16 of 0, so 16/x is more than 256 rows from the
        // centre row 150, outside a client of 300 rows.
        EXPECT_TRUE(rows_of(graph, w / 2, blue).empty()) << "no value near the pole is in reach";
        // One column on, x runs from 1/16 to 2/16 and 16/x from 256 down to 128, so the curve
        // comes into the client near row 22.
        EXPECT_FALSE(rows_of(graph, w / 2 + 1, blue).empty());
        EXPECT_FALSE(rows_of(graph, w / 2 - 1, blue).empty());
        expect_curve(graph, reciprocal, 0, w / 2 - 1);
        expect_curve(graph, reciprocal, w / 2 + 1, w - 1);
        // 16/-12.5 is -1.28, truncated to -1, hence row 150 + 1. The right edge mirrors it with
        // row 149, and in both widths each edge column holds that one pixel only.
        EXPECT_EQ(rows_of(graph, 0, blue), std::vector<int>{151}) << "1/-12.5 is -0.08";
        EXPECT_EQ(rows_of(graph, w - 1, blue), std::vector<int>{149});
        destroy_window(graph);
    }
}

TEST_F(GraphWindowTest, AxesAndLettersThroughTheIntegerCentre) {
    define(0, "sqr(-1)"); // evaluates nowhere: the axes alone
    const window_handle graph = open_graph(0, 401, 301);
    EXPECT_EQ(count_of(graph, blue), 0);
    // Rows 149 and 151 lie on either side of the crossing at (200, 150), and row 300 is the
    // client's last.
    for (int y : {20, 149, 151, 300}) EXPECT_EQ(client_pixel(graph, 200, y), black) << y;
    for (int x : {0, 150, 201, 360}) EXPECT_EQ(client_pixel(graph, x, 150), black) << x;
    // The pixels right beside each axis stay gray: the lines are one pixel thick.
    EXPECT_EQ(client_pixel(graph, 201, 100), gray);
    EXPECT_EQ(client_pixel(graph, 100, 151), gray);
    EXPECT_EQ(client_pixel(graph, 400, 150), black) << "the line reaches the last column";
    // "y" at (w div 2 - 4, 5) and "x" at (w - 15, h div 2 - 10), black on their white cells
    EXPECT_NE(client_pixel(graph, 197, 8), gray);
    // The cell of "x" starts at (386, 140) here, so this pixel is just inside it. Whether it is
    // white or black depends on the letter's shape, so only gray is ruled out.
    EXPECT_NE(client_pixel(graph, 388, 143), gray);
    EXPECT_EQ(client_pixel(graph, 197, 1), gray);
}

// The five pixels of a plus sign at p.
void expect_plus(window_handle w, int x, int y, colour c) {
    // The centre and its four direct neighbours; the diagonal pixel checked afterwards tells the
    // plus from a filled 3 x 3 square.
    for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        EXPECT_EQ(client_pixel(w, x + dx, y + dy), c) << x + dx << "," << y + dy;
    EXPECT_NE(client_pixel(w, x + 1, y + 1), c) << "a plus, not a square";
}

TEST_F(GraphWindowTest, EntryMarksAreWhiteOnGrayAndRedOnWhite) {
    define(0, "0");
    // At scale 16 around (200, 150), the point (0, 1) is at pixel (200, 134) and (2, -1) at (232,
    // 166). The curve of "0" runs along row 150, clear of both marks.
    save_points(0, {0, 2}, {1, -1}, derived_none);
    const window_handle graph = open_graph(0);
    EXPECT_EQ(view_entry_points, 1) << "the dialog ticked its box for two points";
    expect_plus(graph, 200, 134, white);
    expect_plus(graph, 232, 166, white);
    choose_system_menu_item(graph, cmd_white_background);
    EXPECT_EQ(client_pixel(graph, 10, 10), white);
    expect_plus(graph, 200, 134, red);
    expect_plus(graph, 232, 166, red);
    EXPECT_EQ(client_pixel(graph, 200, 50), black);
}

TEST_F(GraphWindowTest, WithoutTheBoxOrWithOnePointNothingIsDragged) {
    define(0, "0");
    // The points carry a kind that can be fitted again, so it is the unticked box and not the kind
    // that stops the drag.
    save_points(0, {0, 2}, {1, -1}, derived_straight_line);
    {
        // open_graph accepts the dialog as it opens, so the command is sent here by hand to untick
        // the box first.
        ui_script script;
        script.dialog(dlg_scale).tick(view_points_box, false).press(id_ok);
        send_command(main, cmd_function_graph);
    }
    const window_handle graph = graph_window[0];
    resize_client(graph, 400, 300);
    EXPECT_NE(client_pixel(graph, 200, 134), white) << "no marks";
    mouse_down(graph, 200, 134);
    EXPECT_EQ(rederive_quietly, 0);
    // A successful pick captures the mouse, as the dragging test shows; no capture means that the
    // press took no point.
    EXPECT_FALSE(get_capture());

    view_entry_points = 1;
    // last is the index of the last point, so 0 leaves one point.
    entry_points[0].last = 0;
    // The settings were changed directly, without a command that would repaint, so the window has
    // to be told to paint again.
    invalidate_window(graph, true);
    expect_plus(graph, 200, 134, white); // one point is marked
    mouse_down(graph, 200, 134);
    EXPECT_EQ(rederive_quietly, 0) << "but cannot be dragged";
    mouse_up(graph, 200, 100);
    EXPECT_STREQ(function_slots[0], "0");
}

TEST_F(GraphWindowTest, DraggingAPointOfAStraightLineFitsItAgainAndRepaints) {
    define(0, "2*x +1");
    // The points lie on the line itself, at pixels (200, 134), (216, 102) and (232, 70).
    save_points(0, {0, 1, 2}, {1, 3, 5}, derived_straight_line);
    const window_handle graph = open_graph(0);
    expect_curve(
        graph, [](double x) { return 2 * x + 1; }, 234, 250); // clear of the marks
    // The press is one pixel off the mark in both directions and still picks the point.
    mouse_down(graph, 233, 71);                               // point 2 is at (232, 70)
    EXPECT_EQ(rederive_quietly, 0) << "quiet only while the dropped point is fitted";
    EXPECT_EQ(get_capture(), graph);
    EXPECT_EQ(client_pixel(graph, 232, 70), red) << "the picked point shows at once";
    mouse_up(graph, 232, 118); // (2, 2)
    // The least squares line through (0, 1), (1, 3) and (2, 2): the means are 1 and 2, the slope
    // is (1 + 0 + 0) / 2 = 0.5, and the constant is 2 - 0.5 = 1.5.
    EXPECT_STREQ(function_slots[0], "0.5*x +1.5");
    // The kind has to survive the fit, or the second drag below would not fit the line again.
    EXPECT_EQ(derivation_kind[0], derived_straight_line);
    EXPECT_EQ(rederive_quietly, 0);
    EXPECT_FALSE(get_capture());
    expect_curve(
        graph, [](double x) { return 0.5 * x + 1.5; }, 234, 250);
    // Column 240 starts at x = 2.5, where f is 2.75 and 16 f is 44, so the row is 150 - 44 = 106;
    // 107 allows for a product that falls just short of 44.
    EXPECT_TRUE(rows_of(graph, 240, blue) == std::vector<int>{106} ||
                rows_of(graph, 240, blue) == std::vector<int>{107});
    expect_plus(graph, 232, 118, white);
    EXPECT_NE(client_pixel(graph, 232, 70), red) << "the old mark is gone";

    mouse_down(graph, 200, 134); // point 0 at (0, 1): drag it to (0, 0)
    mouse_up(graph, 200, 150);
    // The slope is (5/3 + 1/3) / 2 = 1, written without its factor, and the constant 5/3 - 1 =
    // 2/3. The 2 of the last point shows that this fit starts from what the first drag left.
    EXPECT_STREQ(function_slots[0], "x +0.6666666667") << "fitted over (0,0), (1,3), (2,2)";
}

TEST_F(GraphWindowTest, ACommandWhileAPointIsHeldShowsItsResultAndTheDropStaysQuiet) {
    define(0, "2*x +1");
    save_points(0, {0, 1, 2}, {1, 3, 5}, derived_straight_line);
    const window_handle graph = open_graph(0);
    mouse_down(graph, 232, 70); // point 2 held
    // True only if the result dialog came too: holding a point must not silence a method started
    // by a command.
    EXPECT_TRUE(interpolate_two_typed_points(graph));
    EXPECT_STREQ(function_slots[0], "+x ");
    // The keyboard's two points replaced the set that the held point 2 belonged to: its drop
    // changes nothing, and no dialog opens.
    mouse_up(graph, 232, 118);
    EXPECT_EQ(rederive_quietly, 0);
    EXPECT_STREQ(function_slots[0], "+x ");
    EXPECT_FALSE(get_capture());
}

TEST_F(GraphWindowTest, AReleaseOutsideTheClientPutsThePointBack) {
    define(0, "2*x +1");
    save_points(0, {0, 1, 2}, {1, 3, 5}, derived_straight_line);
    const window_handle graph = open_graph(0);
    mouse_down(graph, 232, 70);
    mouse_up(main, 50, 50); // over the main window: the graph window has the mouse
    EXPECT_EQ(rederive_quietly, 0);
    EXPECT_FALSE(get_capture());
    EXPECT_STREQ(function_slots[0], "2*x +1");
    // The typed value is back in the store, not just the old mark on the screen.
    EXPECT_EQ(entry_points[0].y[2], 5);
    EXPECT_NE(client_pixel(graph, 232, 70), red);
    mouse_up(graph, 232, 118);
    EXPECT_STREQ(function_slots[0], "2*x +1") << "a release without a pick does nothing";
}

TEST_F(GraphWindowTest, DropsThatTheMethodsRefuseSayWhy) {
    struct Case {
        const char* name;
        const char* text;
        std::int16_t kind;
        int to_x, to_y; // release pixel
        // Null when no message box is expected.
        const char* message;
        // The function's text after the drop; empty when the function is lost.
        const char* after;
        double x, y; // point 1 afterwards
    };
    // The releases are at (3, 3), (2, 3) and (1, -1). The typed function lets its point move but
    // keeps its text. The interpolation already has a point at x = 2, so point 1 goes back to (1,
    // 2). The exponential cannot take the logarithm of -1: the point stays where it was dropped
    // and the function is emptied.
    const Case cases[] = {
        {"typed function", "sin(x)", derived_none, 248, 102, nullptr, "sin(x)", 3, 3},
        {"interpolation onto x 2", "x**2", derived_interpolation, 232, 102,
         "You can't have two points with the same x coordinate!", "x**2", 1, 2},
        {"exponential below 0", "2**x", derived_exponential, 216, 166, "Ln function domain error!!",
         "", 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        define(0, c.text);
        save_points(0, {0, 1, 2}, {1, 2, 4}, c.kind);
        const window_handle graph = open_graph(0);
        // Declared after the graph is open, because open_graph runs a script of its own for dialog
        // 304.
        ui_script script;
        if (c.message) script.message_box("Error!", c.message);
        mouse_down(graph, 216, 118); // point 1 at (1, 2)
        mouse_up(graph, c.to_x, c.to_y);
        EXPECT_STREQ(function_slots[0], c.after);
        EXPECT_EQ(entry_points[0].x[1], c.x);
        EXPECT_EQ(entry_points[0].y[1], c.y);
        EXPECT_EQ(rederive_quietly, 0);
        if (c.after[0] == '\0') {
            EXPECT_EQ(count_of(graph, blue), 0) << "the axes only";
        }
        destroy_window(graph);
    }
}

TEST_F(GraphWindowTest, ReadOutShowsTheCursorWithTheChosenDecimals) {
    define(0, "x");
    const window_handle graph = open_graph(0);
    const window_handle readout = readout_window[0];
    EXPECT_STREQ(readout_text[0], "") << "blank until the mouse moves";
    // 20 columns right of the centre and 48 rows below it, each divided by 16.
    mouse_move(graph, 220, 198); // (1.25, -3)
    EXPECT_STREQ(readout_text[0], "(1,-3)");
    const rect client = client_rect(readout);
    bool drawn = false;
    // Looks along the whole middle row for one black pixel, so the test does not depend on where
    // the font puts its strokes.
    for (int x = 0; x < client.right; ++x)
        drawn = drawn || client_pixel(readout, x, client.bottom / 2) == black;
    EXPECT_TRUE(drawn) << "the read-out shows its text";

    choose_system_menu_item(readout, cmd_two_decimals);
    EXPECT_STREQ(readout_text[0], "(1,-3)") << "the text waits for the next move";
    mouse_move(graph, 220, 198);
    EXPECT_STREQ(readout_text[0], "(1.25,-3.00)");
    const menu_handle menu = get_system_menu(readout, false);
    // The three commands exclude one another: choosing one has to take the check mark off the
    // others.
    for (auto [command, checked] :
         {std::pair{cmd_no_decimals, false}, {cmd_one_decimal, false}, {cmd_two_decimals, true}})
        EXPECT_EQ(is_menu_item_checked(menu, command, menu_by::command), checked) << command;

    destroy_window(graph);
    const window_handle again = open_graph(0);
    EXPECT_TRUE(is_menu_item_checked(get_system_menu(readout_window[0], false), cmd_two_decimals,
                                     menu_by::command))
        << "the decimals outlive the window";
    // Only the setting is kept; the old window's coordinates are not shown again.
    EXPECT_STREQ(readout_text[0], "");
    (void)again;
}

TEST_F(GraphWindowTest, WhiteBackgroundSurvivesACloseAndReopenForItsFunctionOnly) {
    define(0, "x");
    define(1, "x");
    const window_handle first = open_graph(0);
    choose_system_menu_item(first, cmd_white_background);
    click_close_box(first);
    EXPECT_EQ(graph_open[0], 0);
    const window_handle again = open_graph(0);
    EXPECT_EQ(client_pixel(again, 10, 10), white);
    const menu_handle menu = get_system_menu(again, false);
    EXPECT_TRUE(is_menu_item_checked(menu, cmd_white_background, menu_by::command));
    EXPECT_FALSE(is_menu_item_checked(menu, cmd_gray_background, menu_by::command));
    const window_handle f2 = open_graph(1);
    EXPECT_EQ(client_pixel(f2, 10, 10), gray) << "each function has its own class";
    choose_system_menu_item(again, cmd_gray_background);
    EXPECT_EQ(client_pixel(again, 10, 10), gray);
    // The choice is stored per function outside the window, which is how it could outlive the
    // close above.
    EXPECT_EQ(graph_background[0], background_gray);
}

TEST_F(GraphWindowTest, TheClipboardGetsTheClientPixelForPixel) {
    define(0, "x**2");
    save_points(0, {0, 1}, {0, 1}, derived_none);
    const window_handle graph = open_graph(0, 240, 180);
    choose_system_menu_item(graph, cmd_copy_to_clipboard);
    const clipboard_picture copy = clipboard_image();
    // The loops below read the copy by these fixed sizes, so a picture of another size ends the
    // test first.
    ASSERT_EQ(copy.width, 240);
    ASSERT_EQ(copy.height, 180);
    // Counted, so that a bad copy gives one failure instead of up to 43200.
    int differences = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 240; ++x) differences += copy.at(x, y) != client_pixel(graph, x, y);
    EXPECT_EQ(differences, 0);
    // Equal pictures could both lack the marks. (0, 0) is at the centre of this client, where the
    // axes and the curve also pass, so white here shows the mark drawn over them.
    EXPECT_EQ(copy.at(120, 90), white) << "the mark of (0, 0) went with it";
}

TEST_F(GraphWindowTest, SystemMenuKeepsItsItemsAndAddsTheGraphCommands) {
    define(0, "x");
    const window_handle graph = open_graph(0);
    const menu_handle menu = get_system_menu(graph, false);
    // The whole menu in order; a 0 stands for a separator.
    const int expected[] = {sys_restore,
                            sys_move,
                            sys_size,
                            sys_maximise,
                            0,
                            sys_close,
                            0,
                            cmd_newton_terms,
                            0,
                            cmd_gray_background,
                            cmd_white_background,
                            0,
                            cmd_axis_numbers,
                            cmd_other_function,
                            0,
                            cmd_save_picture,
                            cmd_copy_to_clipboard};
    ASSERT_EQ(menu_item_count(menu), int(std::size(expected)));
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_EQ(menu_item_command(menu, i), expected[i]) << i;
    EXPECT_TRUE(is_menu_item_checked(menu, cmd_gray_background, menu_by::command));
    EXPECT_FALSE(is_menu_item_enabled(menu, cmd_newton_terms, menu_by::command))
        << "x was typed, not interpolated";
    const menu_handle readout = get_system_menu(readout_window[0], false);
    // Unlike the graph's own menu, this one has neither Restore nor Maximise.
    const int readout_items[] = {
        sys_move,        sys_size,         0, sys_close,        0, cmd_no_decimals,
        cmd_one_decimal, cmd_two_decimals, 0, cmd_scale_quality};
    ASSERT_EQ(menu_item_count(readout), int(std::size(readout_items)));
    for (int i = 0; i < int(std::size(readout_items)); ++i)
        EXPECT_EQ(menu_item_command(readout, i), readout_items[i]) << i;
}

// Shift+F10 and the Menu key open the system menu of every window that has the program's, and
// its items are chosen with the arrows: the fourth from the end is White background.
TEST_F(GraphWindowTest, TheContextMenuKeysOpenTheSystemMenusAndTheArrowsChooseInThem) {
    define(0, "x");
    const window_handle graph = open_graph(0);
    xo = 0;
    xn = 1;
    const window_handle area = create_area_window(main);
    {
        ui_script script;
        script.dialog(dlg_point_count).type(count_field, "2").press(id_ok);
        send_command(main, cmd_interpolate_mouse);
    }
    // The loop below presses keys in mouse_window, so it has to exist.
    ASSERT_TRUE(mouse_window_open);
    for (window_handle w : {graph, readout_of(graph), area, readout_of(area), mouse_window}) {
        for (const char* key : {"Shift+F10", "Menu"}) {
            press_keys(w, key);
            EXPECT_TRUE(system_menu_open(true)) << window_class_name(w) << ", " << key;
        }
    }
    press_keys(graph, "Shift+F10");
    // The first Up goes to the last item and separators are passed over: copy, save picture, other
    // function, axis numbers, White background.
    press_keys_as_routed(graph, "Up, Up, Up, Up, Up, Return");
    EXPECT_FALSE(system_menu_open());
    EXPECT_EQ(graph_background[0], background_white);
    EXPECT_EQ(client_pixel(graph, 10, 10), white);
}

TEST_F(GraphWindowTest, BothGraphsTileWithTheirReadOutsAboveTheirRightEnds) {
    define(0, "x");
    define(1, "x");
    const window_handle f1 = open_graph(0), f2 = open_graph(1);
    const int W = screen_width(), H = screen_height();
    const rect a = window_rect(f1), b = window_rect(f2);
    EXPECT_EQ(a.left, 0);
    EXPECT_EQ(a.top, H / 4);
    EXPECT_EQ(b.left, W / 2);
    EXPECT_EQ(b.top, H / 4);
    EXPECT_EQ(a.right - a.left, W / 2);
    EXPECT_EQ(a.bottom - a.top, H / 2);
    const rect ra = window_rect(readout_window[0]), rb = window_rect(readout_window[1]);
    // Each read-out starts 100 pixels left of its graph's right end, which is W / 2 for f1 and W
    // for f2.
    EXPECT_EQ(ra.left, W / 2 - 100);
    EXPECT_EQ(rb.left, W - 100);
    EXPECT_EQ(ra.top, H / 4 - 50);
    EXPECT_EQ(rb.top, H / 4 - 50);
    // With its top 50 above the graph and a height of 45, a gap of 5 pixels is left between them.
    EXPECT_EQ(rb.bottom - rb.top, 45);
    char caption[40];
    get_window_text(f2, caption, sizeof caption);
    EXPECT_STREQ(caption, "Graph f2(x)");
    // Index 1 is the function shown as f2, and the class name counts from 1 as the caption does.
    EXPECT_STREQ(window_class_name(readout_window[1]), "Coordenada2");
}

TEST_F(GraphWindowTest, EveryAcceptedCommandOpensOneMoreWindow) {
    define(0, "x");
    const window_handle first = open_graph(0);
    {
        ui_script script;
        script.dialog(dlg_scale).keys("Escape");
        send_command(main, cmd_function_graph);
    }
    EXPECT_EQ(graph_window[0], first) << "a cancelled dialog opens nothing";
    const window_handle second = open_graph(0);
    EXPECT_NE(second, first);
    EXPECT_TRUE(is_window(first));
    const rect at = window_rect(second);
    // A second window for the same function is moved right by a tenth of the screen at the same
    // height, so it does not hide the first one's left edge.
    EXPECT_EQ(at.left, screen_width() / 10);
    EXPECT_EQ(at.top, screen_height() / 4);

    // The older window takes over when the newer one closes, and still follows the function.
    click_close_box(second);
    // graph_open counts the windows of a function, so it falls from 2 to 1 here and reaches 0 with
    // the last one.
    EXPECT_EQ(graph_open[0], 1);
    EXPECT_EQ(graph_window[0], first);
    define(0, "0");
    invalidate_window(graph_window[0], true);
    // The new function lies on the x axis, at row 300 / 2 = 150. Finding blue there alone shows
    // that the curve of "x" is gone and that the new one is drawn over the axis.
    EXPECT_EQ(rows_of(first, 100, blue), std::vector<int>{150});
    click_close_box(first);
    EXPECT_EQ(graph_open[0], 0);
}

} // namespace

// A read-out's place is 100 pixels wide at most: f2's ends at the screen's right edge.
TEST_F(GraphWindowTest, TiledReadOutsLieWhollyOnTheScreen) {
    define(0, "x");
    define(1, "x");
    open_graph(0);
    open_graph(1);
    for (int k = 0; k < 2; ++k) {
        const rect at = window_rect(readout_window[k]);
        EXPECT_LE(at.right - at.left, 96) << "room for the desktop's frame within 100 pixels";
        // f1's read-out has to end by the middle of the screen, or it would reach into f2's half.
        EXPECT_LE(at.right, k == 0 ? screen_width() / 2 : screen_width()) << k;
    }
}
