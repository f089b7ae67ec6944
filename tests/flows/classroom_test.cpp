// The additions for the classroom: the main window's summary of the two functions, numbered
// axes with a grid, the wheel's zoom, the other function's curve, pictures saved as PNG and
// SVG files, and the live drag of an entry point. Each is off until the user switches it on,
// and then draws over or under the design's picture without changing it.
#include "graph_flow.h"

#include "app/function_panel.h"
#include "graphs/graph_mapping.h"
#include "graphs/sample_loop.h"
#include "graphs/ui/area_window.h"
#include "graphs/ui/graph_extras.h"
#include "graphs/ui/graph_picture.h"
#include "graphs/ui/graph_registry.h"
#include "graphs/ui/mouse_window.h"
#include "methods/method_bounds.h"
#include "methods/point_drag.h"
#include "platform/menu.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class ClassroomTest : public GraphFlowTest {
protected:
    // The pixels of function k's samples in a w x h client at scale s and quality q.
    static Pixels samples_of(int k, int w, int h, double s, double q) {
        Pixels found;
        for_each_curve_value(std::int16_t(k), sample_loop(w, s, q), [&](double x, double f) {
            const PixelPoint p = graph_to_pixel(x, f, w, h, s);
            if (row_in_reach(p.y, h) && p.x >= 0 && p.x < w && p.y >= 0) found.insert({p.x, p.y});
        });
        return found;
    }

    static bool has_text(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    std::string path_of(const char* name) const { return (directory / name).string(); }

    // The client pixels that the drawing's paths of colour c pass through at their points.
    static Pixels path_pixels(const svg_drawing& svg, colour c, int w, int h) {
        Pixels found;
        for (const svg_path& p : svg.paths) {
            if (p.stroke != c) continue;
            for (const auto& [x, y] : p.points) {
                const int px = int(std::floor(x)), py = int(std::floor(y));
                if (px >= 0 && py >= 0 && px < w && py < h) found.insert({px, py});
            }
        }
        return found;
    }

    // Save picture... chosen in window w and the file named path given to its dialog.
    static void save_picture_as(window_handle w, const std::string& path) {
        ui_script script;
        script.save_file_dialog("Save picture", path.c_str());
        choose_system_menu_item(w, cmd_save_picture);
    }
};

// The summary's formula lines, in order, with "(current)" after the current one.
std::vector<std::string> summary_of(window_handle main) {
    return painted_texts(main);
}

TEST_F(ClassroomTest, MainWindowSummarisesBothFunctionsAndFollowsEveryChange) {
    EXPECT_EQ(summary_of(main),
              (std::vector<std::string>{"f1(x,y): not defined", "(current)", "no entry points",
                                        "f2(x,y): not defined", "no entry points"}));

    define_in_dialog("x*x");
    // Typed and not yet in quadvx.def.
    EXPECT_EQ(summary_of(main)[2], "(not saved)");
    EXPECT_EQ(summary_of(main)[3], "typed \xB7 no entry points");

    select_function(1);
    EXPECT_EQ(summary_of(main),
              (std::vector<std::string>{"f1(x,y) = x*x", "(not saved)", "typed \xB7 no entry points",
                                        "f2(x,y): not defined", "(current)", "no entry points"}));

    // A straight line through three typed points becomes f2.
    fit_line_through_three_points(id_ok);
    const std::vector<std::string> fitted = summary_of(main);
    ASSERT_EQ(fitted.size(), 7u);
    EXPECT_EQ(fitted[3], "f2(x,y) = " + std::string(function_slots[1]));
    EXPECT_EQ(fitted[5], "(not saved)");
    EXPECT_EQ(fitted[6], "straight-line fit \xB7 3 entry points");
}

// A formula too long for the client, even written smaller, goes on over further lines that
// stay inside it: all of it is shown, and "(current)" and "(not saved)" follow its last line.
TEST_F(ClassroomTest, LongFormulaInTheSummaryGoesOnOverLinesInsideTheClient) {
    const std::string polynomial =
        "+0.0000013847*x**10 -0.0000001581*x**9 -0.0001524193*x**8 +0.0000045024*x**7 "
        "+0.0067636392*x**6 -0.0000388403*x**5 -0.1243554072*x**4 +0.000110413*x**3 "
        "+0.4992397746*x**2 -0.0000732779*x +1.0001284964";
    const std::string unbroken(120, '9'); // a typed number without a blank to break at
    for (const std::string& formula : {polynomial, "x+" + unbroken}) {
        SCOPED_TRACE(formula);
        define(0, "x");
        define(1, formula.c_str());
        current_function = 1;
        resize_client(main, 700, 500);
        show_function_changes();
        process_events();
        const std::vector<std::string> texts = summary_of(main);
        ASSERT_GE(texts.size(), 6u);
        EXPECT_EQ(texts[0], "f1(x,y) = x");
        const auto current = std::find(texts.begin(), texts.end(), "(current)");
        ASSERT_NE(current, texts.end());
        std::string joined;
        EXPECT_EQ(texts[1], "(not saved)");
        for (auto line = texts.begin() + 3; line != current; ++line) joined += *line;
        EXPECT_GT(current - (texts.begin() + 3), 1) << "more than one line";
        EXPECT_EQ(joined, "f2(x,y) = " + formula) << "all of it, in order";
        ASSERT_EQ(current + 3, texts.end()) << "then its marks and its origin line";
        EXPECT_EQ(*(current + 1), "(not saved)");
        for (int y = 0; y < 500; ++y)
            for (int x = 690; x < 700; ++x)
                ASSERT_EQ(client_pixel(main, x, y), rgb(255, 255, 255)) << x << ", " << y;
    }
}

// The summary counts the entry points as they come in, clicked in the mouse window or typed in
// the point dialogs, before the method has run.
TEST_F(ClassroomTest, SummaryCountsEntryPointsAsTheyAreClickedOrTyped) {
    {
        ui_script script;
        script.dialog(dlg_point_count).type(count_field, "3").press(id_ok);
        send_command(main, cmd_interpolate_mouse);
    }
    ASSERT_TRUE(mouse_window_open);
    resize_client(mouse_window, 400, 300);
    click(mouse_window, 216, 134);
    process_events();
    EXPECT_EQ(summary_of(main).at(2), "1 entry point");
    click(mouse_window, 232, 102);
    process_events();
    EXPECT_EQ(summary_of(main).at(2), "2 entry points");
    destroy_window(mouse_window); // closed before all points are in: nothing to interpolate
    process_events();

    define(1, "x");
    current_function = 1;
    show_function_changes();
    std::vector<std::string> while_typing;
    ui_script script;
    script.dialog(dlg_approximation).type(count_field, "3").press(id_ok);
    for (const char* point : {"0", "1", "2"})
        script.dialog(dlg_point)
            .then([&](window_handle) {
                process_events();
                while_typing.push_back(summary_of(main).at(5));
            })
            .type(point_x_field, point)
            .type(point_y_field, point)
            .press(id_ok);
    script.dialog(dlg_approximation_result).press(id_cancel);
    send_command(main, cmd_straight_line);
    EXPECT_EQ(while_typing,
              (std::vector<std::string>{"typed \xB7 no entry points", "typed \xB7 1 entry point",
                                        "typed \xB7 2 entry points"}));
}

TEST_F(ClassroomTest, AxisNumbersAndGridAreOffUntilChosenAndDrawUnderTheCurve) {
    define(0, "5");
    const window_handle graph = open_graph(0);
    const window_handle plain = open_graph(0);
    const std::vector<colour> before = picture_of(graph);
    const colour grid = grid_colour(background_gray);
    EXPECT_TRUE(pixels_of(graph, grid).empty()) << "no grid by default";
    const menu_handle menu = get_system_menu(graph, false);
    EXPECT_FALSE(is_menu_item_checked(menu, cmd_axis_numbers, menu_by::command));

    choose_system_menu_item(graph, cmd_axis_numbers);
    EXPECT_TRUE(is_menu_item_checked(menu, cmd_axis_numbers, menu_by::command));
    // 16 pixels a unit: ticks every 5 units (80 pixels), columns 40, 120, 280, 360 and rows
    // 70 and 230 of the 400 x 300 client.
    for (int column : {40, 120, 280, 360}) {
        const std::vector<int> rows = rows_of(graph, column, grid);
        EXPECT_GE(rows.size(), 280u) << "column " << column;
        EXPECT_EQ(client_pixel(graph, column, 70), blue) << "f = 5 draws over the grid row 70";
    }
    for (int column : {39, 41, 119, 200, 279, 399})
        EXPECT_LT(rows_of(graph, column, grid).size(), 4u) << "column " << column;
    EXPECT_EQ(client_pixel(graph, 10, 230), grid);
    EXPECT_EQ(client_pixel(graph, 10, 229), gray);
    EXPECT_EQ(client_pixel(graph, 200, 100), black) << "the axes over the grid";
    EXPECT_EQ(client_pixel(graph, 40, 148), black) << "a tick mark across the x axis";
    const std::vector<std::string> texts = painted_texts(graph);
    for (const char* number : {"-10", "-5", "5", "10", "0"})
        EXPECT_TRUE(has_text(texts, number)) << number;
    EXPECT_EQ(picture_of(plain), before) << "the other window of f1 is unchanged";

    choose_system_menu_item(graph, cmd_copy_to_clipboard);
    EXPECT_EQ(clipboard_image().at(40, 20), grid) << "the copy includes the grid";

    choose_system_menu_item(graph, cmd_axis_numbers);
    EXPECT_FALSE(is_menu_item_checked(menu, cmd_axis_numbers, menu_by::command));
    EXPECT_EQ(picture_of(graph), before) << "off again: the design's picture";
}

// With "Axis numbers and grid" on, a read-out shows what one pixel resolves (at 16 pixels a unit
// a pixel is 0.0625: two decimals), whatever decimals its menu chose; off, the menu's decimals.
TEST_F(ClassroomTest, ReadOutResolvesAPixelWhileTheGridIsShown) {
    define(0, "x");
    const window_handle graph = open_graph(0);
    xo = 0;
    xn = 1;
    const window_handle area = create_area_window(main);
    resize_client(area, 400, 300);
    struct Case {
        window_handle window;
        int readout;
        bool grid;
        double scale;
        const char* text; // at client pixel (217, 101)
    };
    const Case cases[] = {
        {graph, 0, false, 16, "(1,3)"},    {graph, 0, true, 16, "(1.06,3.06)"},
        {graph, 0, true, 10, "(1.7,4.9)"}, {graph, 0, true, 1000, "(0.017,0.049)"},
        {graph, 0, false, 1000, "(0,0)"},  {area, 3, true, 16, "(1.06,3.06)"},
        {area, 3, false, 16, "(1,3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        graph_scale[0] = c.scale;
        if (view_of(c.window).numbers_and_grid != c.grid)
            choose_system_menu_item(c.window, cmd_axis_numbers);
        mouse_move(c.window, 217, 101);
        EXPECT_STREQ(readout_text[c.readout], c.text);
    }
}

TEST_F(ClassroomTest, AreaWindowNumbersItsAxesUnderTheShading) {
    define(0, "x");
    xo = -12;
    xn = 12;
    const window_handle area = create_area_window(main);
    resize_client(area, 400, 300);
    const std::vector<colour> before = picture_of(area);
    choose_system_menu_item(area, cmd_axis_numbers);
    EXPECT_EQ(client_pixel(area, 40, 20), grid_colour(background_gray)) << "the grid";
    EXPECT_EQ(client_pixel(area, 40, 155), red) << "the area lines draw over the grid";
    EXPECT_TRUE(has_text(painted_texts(area), "-10"));
    choose_system_menu_item(area, cmd_axis_numbers);
    EXPECT_EQ(picture_of(area), before);
    const menu_handle menu = get_system_menu(area, false);
    for (int i = 0; i < menu_item_count(menu); ++i)
        EXPECT_NE(menu_item_command(menu, i), cmd_other_function)
            << "an area window shows one function only";
}

TEST_F(ClassroomTest, WheelZoomGivesThePictureOfTheNewScale) {
    define(0, "x*x/4-3");
    save_points(0, {-2, 0, 3}, {-2, -3, -0.75}, derived_parabola);
    const window_handle graph = open_graph(0);
    ASSERT_NE(view_entry_points, 0);
    turn_wheel(graph, 260, 90, 1);
    EXPECT_DOUBLE_EQ(graph_scale[0], 20.0);
    EXPECT_DOUBLE_EQ(graph_quality[0], 5.0) << "quality stays";
    EXPECT_STREQ(readout_text[0], "(3,3)") << "(260 - 200) / 20, (150 - 90) / 20";
    const std::vector<colour> zoomed = picture_of(graph);

    // The graph of scale 20 opened through the dialog, which shows the new scale.
    ui_script script;
    script.dialog(dlg_scale).expect_text(scale_field, "20").press(id_ok);
    send_command(main, cmd_function_graph);
    resize_client(graph_window[0], 400, 300);
    EXPECT_EQ(picture_of(graph_window[0]), zoomed) << "pixel for pixel the graph of scale 20";

    turn_wheel(graph, 200, 150, -3);
    EXPECT_DOUBLE_EQ(graph_scale[0], 20 / 1.25 / 1.25 / 1.25);
    turn_wheel(graph, 200, 150, 2);
    EXPECT_DOUBLE_EQ(graph_scale[0], 16.0);
    EXPECT_EQ(picture_of(graph_window[0]), picture_of(graph)) << "both windows follow";
}

// Ctrl+Plus, Ctrl+= and Ctrl+Minus zoom a graph or an area window as a notch of the wheel
// does; the keys without Ctrl leave the scale alone.
TEST_F(ClassroomTest, CtrlPlusAndMinusZoomAsAWheelNotchDoes) {
    define(0, "x*x/4-3");
    const window_handle graph = open_graph(0);
    xo = -1;
    xn = 2;
    const window_handle area = create_area_window(main);
    resize_client(area, 400, 300);
    const struct {
        const char* keys;
        double scale;
    } cases[] = {{"Ctrl++", 20}, {"Ctrl+=", 25}, {"+", 25},     {"=", 25},
                 {"-", 25},      {"Ctrl+-", 20}, {"Ctrl+-", 16}};
    for (window_handle w : {graph, area}) {
        graph_scale[0] = 16;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.keys);
            press_keys(w, c.keys);
            EXPECT_DOUBLE_EQ(graph_scale[0], c.scale);
        }
    }
    press_keys(area, "Ctrl++");
    const std::vector<colour> by_keys = picture_of(graph);
    graph_scale[0] = 16;
    turn_wheel(area, 200, 150, 1);
    EXPECT_DOUBLE_EQ(graph_scale[0], 20);
    EXPECT_EQ(picture_of(graph), by_keys) << "the key's picture is the notch's";
    EXPECT_STREQ(readout_text[3], "(0,0)") << "the wheel in the area window updates its read-out";
}

TEST_F(ClassroomTest, OtherFunctionDrawsInGreenUnderTheWindowsOwnCurve) {
    define(0, "x/2");
    define(1, "x*x/8-4");
    const window_handle graph = open_graph(0);
    const std::vector<colour> before = picture_of(graph);
    choose_system_menu_item(graph, cmd_other_function);
    EXPECT_TRUE(is_menu_item_checked(get_system_menu(graph, false), cmd_other_function,
                                     menu_by::command));
    const Pixels own = samples_of(0, 400, 300, 16, 5);
    const Pixels other = samples_of(1, 400, 300, 16, 5);
    Pixels expected_green;
    for (const auto& p : other)
        if (!own.count(p)) expected_green.insert(p);
    Pixels green = pixels_of(graph, other_curve_colour);
    // The legend's "f2" is green too: leave out its corner.
    for (auto it = green.begin(); it != green.end();)
        it = it->first < 30 && it->second < 40 ? green.erase(it) : std::next(it);
    for (auto it = expected_green.begin(); it != expected_green.end();)
        it = it->first < 30 && it->second < 40 ? expected_green.erase(it) : std::next(it);
    EXPECT_EQ(green, expected_green) << "the other function's samples, under the own curve";
    EXPECT_EQ(pixels_of(graph, blue).size() >= own.size() - 40, true);
    for (const auto& p : own) EXPECT_EQ(client_pixel(graph, p.first, p.second), blue);
    const std::vector<std::string> texts = painted_texts(graph);
    EXPECT_TRUE(has_text(texts, "f1") && has_text(texts, "f2")) << "the legend";

    // A new text of f2 (Define Function announces it) repaints f1's window.
    {
        ui_script script;
        script.dialog(dlg_define_function).type(define_formula_field, "0-x").press(id_ok);
        current_function = 1;
        send_command(main, cmd_define_function);
    }
    EXPECT_EQ(client_pixel(graph, 100, 150 - 100), other_curve_colour) << "-x at x = -6.25";

    choose_system_menu_item(graph, cmd_other_function);
    EXPECT_EQ(picture_of(graph), before);
}

// With no text the other function draws no curve, and its legend line says why, in its colour.
TEST_F(ClassroomTest, LegendSaysTheOtherFunctionIsNotDefined) {
    define(0, "x/2");
    const window_handle graph = open_graph(0);
    choose_system_menu_item(graph, cmd_other_function);
    std::vector<std::string> texts = painted_texts(graph);
    EXPECT_TRUE(has_text(texts, "f1") && has_text(texts, "f2 not defined"));
    EXPECT_FALSE(has_text(texts, "f2"));
    const Pixels green = pixels_of(graph, other_curve_colour);
    EXPECT_FALSE(green.empty()) << "the legend line is green";
    for (const auto& p : green)
        EXPECT_TRUE(p.first < 120 && p.second < 40) << "green outside the legend at " << p.first
                                                    << "," << p.second;

    {
        ui_script script;
        script.dialog(dlg_define_function).type(define_formula_field, "0-x").press(id_ok);
        current_function = 1;
        send_command(main, cmd_define_function);
    }
    texts = painted_texts(graph);
    EXPECT_TRUE(has_text(texts, "f1") && has_text(texts, "f2"));
    EXPECT_FALSE(has_text(texts, "f2 not defined"));
    EXPECT_EQ(client_pixel(graph, 100, 150 - 100), other_curve_colour) << "-x at x = -6.25";
}

TEST_F(ClassroomTest, SavedPngIsTheClipboardsPictureAndSvgHoldsTheSamePicture) {
    define(0, "x*x/8-2");
    const window_handle graph = open_graph(0);
    choose_system_menu_item(graph, cmd_axis_numbers);
    choose_system_menu_item(graph, cmd_copy_to_clipboard);
    const clipboard_picture copied = clipboard_image();
    const std::vector<colour> before = picture_of(graph);
    save_picture_as(graph, path_of("graph.png"));
    const clipboard_picture saved = read_picture_file(path_of("graph.png").c_str());
    EXPECT_EQ(saved.width, 400);
    EXPECT_EQ(saved.height, 300);
    EXPECT_TRUE(saved.pixels == copied.pixels) << "the PNG is the clipboard's picture";
    EXPECT_TRUE(saved.pixels == before) << "and the client's pixels";

    {
        ui_script script;
        script.save_file_dialog("Save picture", path_of("graph").c_str()); // no ending: PNG
        script.save_file_dialog("Save picture", path_of("drawing.svg").c_str());
        choose_system_menu_item(graph, cmd_save_picture);
        choose_system_menu_item(graph, cmd_save_picture);
    }
    EXPECT_EQ(read_picture_file(path_of("graph.png").c_str()).width, 400);
    const svg_drawing svg = read_svg_file(path_of("drawing.svg").c_str());
    EXPECT_TRUE(svg.valid);
    EXPECT_EQ(svg.width, 400);
    EXPECT_EQ(svg.height, 300);
    Pixels squares;
    for (const svg_square& s : svg.squares)
        if (s.fill == blue) squares.insert({s.x, s.y});
    EXPECT_TRUE(squares.empty()) << "no square of the curve";
    EXPECT_EQ(path_pixels(svg, blue, 400, 300), pixels_of(graph, blue))
        << "the curve as a path through its samples' pixels";
    EXPECT_GE(svg.lines, 2 + 4 + 2) << "the axes, grid lines and tick marks";
    EXPECT_TRUE(has_text(svg.texts, "x") && has_text(svg.texts, "y") && has_text(svg.texts, "-10"));
    EXPECT_EQ(picture_of(graph), before) << "saving changes nothing on the screen";
}

// The SVG holds every part the window shows: the other curve's samples, the entry points'
// marks, and in the area window its red lines over the grid, each where the client has it.
TEST_F(ClassroomTest, SvgHoldsTheOtherCurveTheMarksAndTheAreaLines) {
    define(0, "x*x/4-3");
    save_points(0, {-2, 0, 3}, {-2, -3, -0.75}, derived_parabola);
    define(1, "3*sin(x/2)");
    const window_handle graph = open_graph(0);
    ASSERT_NE(view_entry_points, 0);
    choose_system_menu_item(graph, cmd_other_function);
    save_picture_as(graph, path_of("both.svg"));
    const svg_drawing svg = read_svg_file(path_of("both.svg").c_str());
    ASSERT_TRUE(svg.valid);
    Pixels marks;
    for (const svg_square& s : svg.squares)
        if (s.fill == mark_colour(background_gray)) marks.insert({s.x, s.y});
    EXPECT_EQ(path_pixels(svg, other_curve_colour, 400, 300), samples_of(1, 400, 300, 16, 5))
        << "every sample of f2, under f1's too";
    for (const auto& [x, y] :
         std::initializer_list<std::pair<double, double>>{{-2, -2}, {0, -3}, {3, -0.75}}) {
        const PixelPoint p = graph_to_pixel(x, y, 400, 300, 16);
        for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            EXPECT_TRUE(marks.count({p.x + dx, p.y + dy})) << x << ", " << y;
    }
    EXPECT_TRUE(has_text(svg.texts, "f1") && has_text(svg.texts, "f2")) << "the legend";

    define(0, "x");
    xo = -12;
    xn = 12;
    const window_handle area = create_area_window(main);
    resize_client(area, 400, 300);
    choose_system_menu_item(area, cmd_axis_numbers);
    save_picture_as(area, path_of("area.svg"));
    const svg_drawing shaded = read_svg_file(path_of("area.svg").c_str());
    ASSERT_TRUE(shaded.valid);
    std::set<int> red_columns, grid_columns, client_red;
    for (const svg_line& l : shaded.line_list) {
        if (l.x0 != l.x1) continue;
        if (l.stroke == red) red_columns.insert(int(l.x0));
        if (l.stroke == grid_colour(background_gray)) grid_columns.insert(int(l.x0));
    }
    for (int x = 0; x < 400; ++x)
        if (!rows_of(area, x, red).empty()) client_red.insert(x);
    EXPECT_FALSE(client_red.empty());
    for (const svg_square& s : shaded.squares)
        if (s.fill == red) red_columns.insert(s.x); // a line of one pixel is its square
    EXPECT_EQ(red_columns, client_red) << "the area's lines in the columns the client shades";
    EXPECT_EQ(path_pixels(shaded, blue, 400, 300), pixels_of(area, blue))
        << "the curve over them as a path through its pixels";
    EXPECT_EQ(grid_columns, (std::set<int>{40, 120, 280, 360})) << "the grid under them";
    EXPECT_TRUE(has_text(shaded.texts, "-10"));
}

TEST_F(ClassroomTest, AFailedSaveSaysWhyAndACancelDoesNothing) {
    define(0, "x");
    const window_handle graph = open_graph(0);
    const std::string nowhere = path_of("no such folder/graph.png");
    ui_script script;
    script.save_file_dialog("Save picture", "");
    script.save_file_dialog("Save picture", nowhere.c_str());
    script.message_box("Quadrivex", "");
    choose_system_menu_item(graph, cmd_save_picture);
    choose_system_menu_item(graph, cmd_save_picture);
    ASSERT_EQ(script.message_boxes().size(), 1u);
    const std::string text = script.message_boxes()[0].text;
    EXPECT_EQ(text.rfind("Can't save the picture as\n" + nowhere + ":\n", 0), 0u) << text;
    EXPECT_GT(text.size(), nowhere.size() + 30) << "and why: " << text;
    expect_warning_box(script.message_boxes()[0], graph);
}

// Every picture name the file system takes is saved, however long the path or the name; one it
// refuses gets the message with the reason, and a path too long to show whole shows its start
// and its file name.
TEST_F(ClassroomTest, LongPicturePathsAreSavedOrRefusedWithTheReason) {
    define(0, "x");
    const window_handle graph = open_graph(0);
    // Folders under the scratch directory that make a path at least length bytes long.
    const auto folder_of = [&](std::size_t length) {
        std::string folder = directory.string();
        while (folder.size() < length) folder += "/" + std::string(100, 'd');
        return folder;
    };
    std::filesystem::create_directories(folder_of(1030));
    const std::string deep = folder_of(1030) + "/graph.png";
    const std::string long_name = path_of(std::string(251, 'n').c_str()) + ".png"; // 255 bytes
    for (const std::string& path : {deep, long_name}) {
        SCOPED_TRACE(std::to_string(path.size()) + " bytes");
        save_picture_as(graph, path);
        EXPECT_EQ(read_picture_file(path.c_str()).width, 400);
    }
    const std::string too_long_name = path_of(std::string(252, 'n').c_str()) + ".png";
    const std::string too_long_path = folder_of(4100) + "/graph.png";
    ui_script script;
    for (const std::string* path : {&too_long_name, &too_long_path}) {
        script.save_file_dialog("Save picture", path->c_str());
        script.message_box("Quadrivex", "");
        choose_system_menu_item(graph, cmd_save_picture);
    }
    ASSERT_EQ(script.message_boxes().size(), 2u);
    const std::string reason = std::string(":\n") + std::strerror(ENAMETOOLONG);
    EXPECT_EQ(script.message_boxes()[0].text,
              "Can't save the picture as\n" + too_long_name + reason);
    const std::string shown = script.message_boxes()[1].text;
    EXPECT_EQ(shown.rfind("Can't save the picture as\n" + directory.string(), 0), 0u) << shown;
    EXPECT_NE(shown.find("..."), std::string::npos) << shown;
    EXPECT_EQ(shown.substr(shown.size() - reason.size() - 10), "/graph.png" + reason) << shown;
    EXPECT_LT(shown.size(), 400u);
}

// A saved picture replaces the file of its name whole: a pipe of that name never holds the
// program waiting for a reader, and a picture the user made private stays private.
TEST_F(ClassroomTest, SavingReplacesAPipeOrAnOldPictureWhole) {
    define(0, "x");
    const window_handle graph = open_graph(0);
    const std::string pipe = path_of("pipe.png"), svg_pipe = path_of("pipe.svg");
    const std::string old = path_of("old.png");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(svg_pipe.c_str(), 0600), 0);
    save_picture_as(graph, old);
    ASSERT_EQ(chmod(old.c_str(), 0600), 0);
    {
        ui_script script;
        for (const std::string* name : {&pipe, &svg_pipe, &old})
            script.save_file_dialog("Save picture", name->c_str());
        for (int k = 0; k < 3; ++k) choose_system_menu_item(graph, cmd_save_picture);
        EXPECT_TRUE(script.message_boxes().empty());
    }
    EXPECT_EQ(read_picture_file(pipe.c_str()).width, 400);
    EXPECT_TRUE(read_svg_file(svg_pipe.c_str()).valid);
    struct stat info {};
    ASSERT_EQ(stat(old.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(read_picture_file(old.c_str()).width, 400);
}

TEST_F(ClassroomTest, DraggedPointDerivesTheFunctionLiveAndTheDropIsTheDesigns) {
    define(0, "2*x +1");
    save_points(0, {0, 1, 2}, {1, 3, 5}, derived_straight_line);
    const window_handle graph = open_graph(0);
    const EntryPoints saved = entry_points[0];
    mouse_down(graph, 232, 70); // point 2 at (2, 5)
    mouse_move(graph, 232, 100);
    mouse_move(graph, 232, 118); // (2, 2)
    EXPECT_STREQ(function_slots[0], "2*x +1") << "a move only asks to be shown";
    process_events(); // the two moves are shown once, as the last of them
    EXPECT_STREQ(function_slots[0], "0.5*x +1.5") << "derived while the button is held";
    EXPECT_EQ(rows_of(graph, 240, blue).size(), 1u);
    EXPECT_EQ(summary_of(main)[0], "f1(x,y) = 0.5*x +1.5") << "the main window follows";
    mouse_move(graph, 232, 400); // outside the client: the press's picture comes back
    process_events();
    EXPECT_STREQ(function_slots[0], "2*x +1");
    mouse_move(graph, 232, 118);
    process_events();
    mouse_up(graph, 232, 118);
    const std::string dropped = function_slots[0];

    // The design's drop from the press's state, without any live move.
    entry_points[0] = saved;
    define(0, "2*x +1");
    drop_entry_point(0, 2, 2, 2);
    EXPECT_EQ(dropped, function_slots[0]);
    EXPECT_EQ(rederive_quietly, 0);
}

// A command run while a moved point is held (Ctrl+T, which enters two points of its own by the
// keyboard) replaces the set and the text the drag started from: the drag has nothing left to
// put back or drop, and the command's result stays, through the next move and the release.
TEST_F(ClassroomTest, ACommandDuringALiveDragKeepsItsResult) {
    define(0, "2*x +1");
    save_points(0, {0, 1, 2}, {1, 3, 5}, derived_straight_line);
    const window_handle graph = open_graph(0);
    mouse_down(graph, 232, 70); // point 2 at (2, 5)
    mouse_move(graph, 232, 118);
    process_events();
    ASSERT_STREQ(function_slots[0], "0.5*x +1.5") << "derived while the button is held";
    EXPECT_TRUE(interpolate_two_typed_points(graph));
    ASSERT_STREQ(function_slots[0], "+x ");
    const EntryPoints entered = entry_points[0];
    mouse_move(graph, 232, 100);
    process_events();
    EXPECT_STREQ(function_slots[0], "+x ") << "a move shows nothing of the old set";
    mouse_up(graph, 232, 100);
    EXPECT_STREQ(function_slots[0], "+x ");
    EXPECT_EQ(std::memcmp(&entry_points[0], &entered, sizeof entered), 0) << "the two points stay";
    EXPECT_FALSE(get_capture());
    EXPECT_EQ(rederive_quietly, 0);
}

} // namespace
