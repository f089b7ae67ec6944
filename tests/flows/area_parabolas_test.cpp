// Simpson's parabolas in the area window: their pixels against the closed form of each pair's
// parabola, M's start, limits and keys, the line at the top and where it goes, the mapping they
// follow, the copy and saved pictures that hold them, and the plain picture when they are off.
// The layer's drawing first: the fixture's colour names would hide its stock brushes' names.
#include "platform/draw.h"

#include "graph_flow.h"

#include "base/fixed_text.h"
#include "graphs/graph_mapping.h"
#include "graphs/ui/area_parabolas.h"
#include "graphs/ui/area_window.h"
#include "graphs/ui/projector_view.h"
#include "methods/last_runs.h"
#include "methods/method_bounds.h"
#include "methods/method_tables.h"
#include "methods/simpson.h"
#include "platform/clipboard.h"
#include "platform/menu.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

class AreaParabolas : public GraphFlowTest {
protected:
    void SetUp() override {
        GraphFlowTest::SetUp();
        last_runs.integrated = false;
    }

    // f1 integrated from `from` to `to` within tol, as the integration dialog records it, and
    // its area window at scale s in a 400 x 300 client.
    window_handle integrate_and_show(const char* formula, double from, double to, double tol,
                                     double s) {
        define(0, formula);
        xo = from;
        xn = to;
        EXPECT_EQ(integrate_simpson(0, from, to, tol, &last_runs.integration).status,
                  SimpsonStatus::integrated);
        copy_text(last_runs.integrated_formula, formula);
        last_runs.integrated = true;
        graph_scale[0] = s;
        const window_handle area = create_area_window(main);
        resize_client(area, 400, 300);
        return area;
    }

    static std::vector<colour> picture_of(window_handle w) {
        std::vector<colour> pixels;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) pixels.push_back(client_pixel(w, x, y));
        return pixels;
    }

    // The line at the top of the client.
    static std::string line_of(window_handle w) {
        for (const std::string& t : painted_texts(w))
            if (t.rfind("M = ", 0) == 0) return t;
        return "";
    }

    // Pairs' parabolas given in closed form, as functions of x: the pixel of column c is where
    // the window's mapping puts (x, p(x)) for the x of that column.
    template <typename Parabola>
    static void expect_parabola(window_handle w, double s, std::initializer_list<int> columns,
                                Parabola p, colour c) {
        for (int column : columns) {
            const double x = (column - 200) / s;
            const PixelPoint at = graph_to_pixel(x, p(x), 400, 300, s);
            EXPECT_EQ(client_pixel(w, at.x, at.y), c) << "column " << column << ", x = " << x;
        }
    }
};

TEST_F(AreaParabolas, EachPairIsTheParabolaThroughItsThreeSamples) {
    // x**4 over -1 .. 1 at 100 pixels a unit; N = 46 has strips of 4.3 pixels, so M starts at
    // the most that are 8 pixels wide, 24, and "-" takes it to 12, 6, 4 and 2.
    const window_handle area = integrate_and_show("x**4", -1, 1, 1e-6, 100);
    choose_system_menu_item(area, cmd_show_parabolas);
    EXPECT_TRUE(is_menu_item_checked(get_system_menu(area, false), cmd_show_parabolas,
                                     menu_by::command));
    EXPECT_EQ(line_of(area).substr(0, 8), "M = 24: ");
    for (const char* m : {"M = 12: ", "M = 6: ", "M = 4: "}) {
        press_keys(area, "-");
        EXPECT_EQ(line_of(area).substr(0, std::strlen(m)), m);
    }
    // M = 4: through (-1, 1), (-0.5, 0.0625), (0, 0) the parabola is 1.75x^2 + 0.75x, and its
    // mirror on the right, in the second colour
    expect_parabola(area, 100, {110, 130, 160, 190},
                    [](double x) { return 1.75 * x * x + 0.75 * x; }, parabola_colours[0]);
    expect_parabola(area, 100, {215, 240, 270, 290},
                    [](double x) { return 1.75 * x * x - 0.75 * x; }, parabola_colours[1]);
    // the boundaries at x = -0.5 and 0.5 over the shading, up to x**4 = 0.0625 (6 pixels)
    EXPECT_EQ(client_pixel(area, 150, 148), strip_boundary_colour);
    EXPECT_EQ(client_pixel(area, 250, 148), strip_boundary_colour);
    EXPECT_EQ(client_pixel(area, 150, 140), gray) << "no higher than the sample";
    press_keys(area, "-");
    // M = 2: through (-1, 1), (0, 0), (1, 1) the parabola is x^2, away from x**4 between
    expect_parabola(area, 100, {120, 140, 170, 230, 260, 285}, [](double x) { return x * x; },
                    parabola_colours[0]);
    EXPECT_EQ(line_of(area), "M = 2: S = 0.6666666667, |S - S(N)| = " +
                                 table_number(std::fabs(2.0 / 3 - last_runs.integration.integral)));
}

TEST_F(AreaParabolas, MStartsAtNAndDoublesAndHalvesWithinItsLimits) {
    // x**4 over -1 .. 1 within 0.01: N = 6, strips of 33 pixels; the most is 24
    const window_handle area = integrate_and_show("x**4", -1, 1, 0.01, 100);
    ASSERT_EQ(last_runs.integration.steps, 6);
    const std::vector<colour> plain = picture_of(area);
    press_keys(area, "+");
    EXPECT_EQ(picture_of(area), plain) << "no key changes anything while the parabolas are off";
    choose_system_menu_item(area, cmd_show_parabolas);
    const struct {
        const char* keys;
        int command;
        const char* line;
    } steps[] = {
        {nullptr, 0, "M = 6: "},         {"+", 0, "M = 12: "},
        {nullptr, cmd_more_strips, "M = 24: "}, {"+", 0, "M = 24: "}, // the most
        {"-", 0, "M = 12: "},            {nullptr, cmd_fewer_strips, "M = 6: "},
        {"-", 0, "M = 4: "},             // 3 is odd: 4
        {"-", 0, "M = 2: "},             {"-", 0, "M = 2: "},          // the least
    };
    for (const auto& step : steps) {
        if (step.keys) press_keys(area, step.keys);
        if (step.command) choose_system_menu_item(area, step.command);
        EXPECT_EQ(line_of(area).substr(0, std::strlen(step.line)), step.line) << step.line;
    }
    // off and on again: M starts at N afresh
    choose_system_menu_item(area, cmd_show_parabolas);
    EXPECT_EQ(picture_of(area), plain) << "off: the design's picture";
    choose_system_menu_item(area, cmd_show_parabolas);
    EXPECT_EQ(line_of(area).substr(0, 7), "M = 6: ");
}

TEST_F(AreaParabolas, TheParabolasFollowTheScaleAndAreInTheCopy) {
    const window_handle area = integrate_and_show("x**4", -1, 1, 0.01, 100);
    choose_system_menu_item(area, cmd_show_parabolas);
    press_keys(area, "+");
    press_keys(area, "+"); // 24 strips at 100 pixels a unit
    graph_scale[0] = 50;   // the scale dialog's or the wheel's new scale: 12 strips at most
    invalidate_window(area, true);
    EXPECT_EQ(line_of(area).substr(0, 8), "M = 12: ");
    // the first pair over -1 .. -5/6 at 50 pixels a unit
    const double a = -1, m = -11.0 / 12, b = -10.0 / 12;
    const auto p = [&](double x) {
        return std::pow(a, 4) * (x - m) * (x - b) / ((a - m) * (a - b)) +
               std::pow(m, 4) * (x - a) * (x - b) / ((m - a) * (m - b)) +
               std::pow(b, 4) * (x - a) * (x - m) / ((b - a) * (b - m));
    };
    expect_parabola(area, 50, {152, 154, 156}, p, parabola_colours[0]);
    choose_system_menu_item(area, cmd_copy_to_clipboard);
    const clipboard_picture copy = clipboard_image();
    ASSERT_EQ(copy.width, 400);
    const PixelPoint at = graph_to_pixel((154 - 200) / 50.0, p((154 - 200) / 50.0), 400, 300, 50);
    EXPECT_EQ(copy.at(at.x, at.y), parabola_colours[0]);
}

// The smallest rectangle holding every pixel of colour c, right and bottom inside it; left > right
// when there is none.
rect bounds_of(window_handle w, int width, int height, colour c) {
    rect b{width, height, -1, -1};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (client_pixel(w, x, y) == c)
                b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x),
                     std::max(b.bottom, y)};
    return b;
}

TEST_F(AreaParabolas, TheLineCoversNoAxisTextAndBreaksWhereItDoesNotFit) {
    // x**4 over -1 .. 1 at 100 pixels a unit, M = 24: the whole line is about 330 pixels wide
    // in the usual text and 530 in the projector view's, its longer part 180 and 290
    const struct {
        bool projector, numbers;
        int width;
        bool two_lines, larger;
    } cases[] = {
        {false, false, 800, false, false}, {false, true, 400, false, false},
        {false, true, 250, true, false},   {true, true, 800, false, true},
        {true, true, 400, true, true},     {true, false, 260, true, false}, // too narrow for 1.6
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.projector ? "projector view, " : "") << c.width
                                        << " pixels wide" << (c.numbers ? ", numbers" : ""));
        projector_view = c.projector;
        const window_handle area = integrate_and_show("x**4", -1, 1, 1e-6, 100);
        resize_client(area, c.width, 300);
        if (c.numbers) choose_system_menu_item(area, cmd_axis_numbers);
        std::vector<colour> plain;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < c.width; ++x) plain.push_back(client_pixel(area, x, y));
        choose_system_menu_item(area, cmd_show_parabolas);
        [&] { // each case to its end, whatever an assertion stops
            // the axis letters, numbers and ticks (black) are still there, or under a parabola or
            // a strip's boundary; only the axes' own lines may pass under the box
            int covered = 0;
            for (int y = 0; y < 300; ++y)
                for (int x = 0; x < c.width; ++x) {
                    const colour now = client_pixel(area, x, y);
                    covered += x != c.width / 2 && y != 150 &&
                               plain[std::size_t(y * c.width + x)] == black && now != black &&
                               now != parabola_colours[0] && now != parabola_colours[1] &&
                               now != strip_boundary_colour;
                }
            EXPECT_EQ(covered, 0) << "black pixels covered by the line";

            // the line whole, or broken before the comparison, each part inside a box whose edge
            // lies wholly in the client
            std::vector<std::string> lines;
            for (const std::string& t : painted_texts(area))
                if (t.rfind("M = 24: ", 0) == 0 || t.rfind("|S - S(N)| = ", 0) == 0) lines.push_back(t);
            ASSERT_EQ(lines.size(), c.two_lines ? 2u : 1u);
            EXPECT_EQ(lines[0].find("|S - S(N)| = ") != std::string::npos, !c.two_lines) << lines[0];
            const rect box = bounds_of(area, c.width, 300, line_edge_colour);
            ASSERT_LT(box.left, box.right) << "no box";
            for (const PixelPoint corner : {PixelPoint{box.left, box.top}, {box.right, box.top},
                                            {box.left, box.bottom}, {box.right, box.bottom}})
                EXPECT_EQ(client_pixel(area, corner.x, corner.y), line_edge_colour);
            const context_handle dc = get_context(area);
            {
                std::optional<ProjectorText> larger;
                if (c.larger) larger.emplace(dc);
                for (const std::string& line : lines) {
                    const text_extent e = measure_text(dc, line.c_str());
                    EXPECT_LE(e.width, box.right - box.left - 2) << line;
                    EXPECT_LE(int(lines.size()) * e.height, box.bottom - box.top - 2) << line;
                }
            }
            release_context(area, dc);

            // the copy, the PNG and the SVG hold the line as drawn
            choose_system_menu_item(area, cmd_copy_to_clipboard);
            {
                ui_script script;
                script.save_file_dialog("Save picture", (directory / "area.png").c_str());
                choose_system_menu_item(area, cmd_save_picture);
            }
            {
                ui_script script;
                script.save_file_dialog("Save picture", (directory / "area.svg").c_str());
                choose_system_menu_item(area, cmd_save_picture);
            }
            const clipboard_picture pictures[] = {clipboard_image(),
                                                  read_picture_file((directory / "area.png").c_str())};
            for (const clipboard_picture& picture : pictures) {
                ASSERT_EQ(picture.width, c.width);
                int differ = 0;
                for (int y = box.top; y <= box.bottom; ++y)
                    for (int x = box.left; x <= box.right; ++x)
                        differ += picture.at(x, y) != client_pixel(area, x, y);
                EXPECT_EQ(differ, 0) << "pixels of the box that differ in the copy or the PNG";
            }
            const svg_drawing svg = read_svg_file((directory / "area.svg").c_str());
            for (const std::string& line : lines)
                EXPECT_NE(std::find(svg.texts.begin(), svg.texts.end(), line), svg.texts.end()) << line;
        }();
        destroy_window(area);
        process_events();
    }
    projector_view = 0;
}

TEST_F(AreaParabolas, TheMenuGainsItsThreeItemsInTheViewGroup) {
    const window_handle area = integrate_and_show("x", 0, 1, 1e-6, 16);
    const menu_handle menu = get_system_menu(area, false);
    std::vector<int> commands;
    for (int i = 0; i < menu_item_count(menu); ++i) commands.push_back(menu_item_command(menu, i));
    const std::vector<int> tail = {0, cmd_axis_numbers, cmd_show_parabolas, cmd_more_strips,
                                   cmd_fewer_strips, 0, cmd_save_picture, cmd_copy_to_clipboard};
    ASSERT_GE(commands.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), commands.end() - long(tail.size())));
    char text[64];
    const int first = int(commands.size() - tail.size()) + 2;
    const char* texts[] = {"Show &parabolas", "&More strips", "&Fewer strips"};
    for (int i = 0; i < 3; ++i) {
        menu_item_text(menu, first + i, text, sizeof text);
        EXPECT_STREQ(text, texts[i]);
    }
    // a function other than the one integrated: no comparison in the line
    define(0, "x*x");
    choose_system_menu_item(area, cmd_show_parabolas);
    EXPECT_EQ(line_of(area), "M = 2: S = 0.3333333333");
}

} // namespace
