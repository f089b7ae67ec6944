// The copy and the PNG file of a window at the screen's own pixels: on a screen of scale 1 the
// client's pixels as they are; at a scale of 2 (run from tests/flows/CMakeLists.txt with
// QT_SCALE_FACTOR=2) twice as many across, the paint drawn again that much larger, so that
// every pixel of the client is a sharp block of the same colour, lines twice as thick and not
// blurred, and the texts drawn at twice their size.
#include "graph_flow.h"

#include "graphs/ui/graph_picture.h"
#include "platform/menu.h"

#include <cmath>
#include <string>

namespace {

class ScreenScale : public GraphFlowTest {};

TEST_F(ScreenScale, CopyAndPngHaveTheScreensPixels) {
    define(0, "x*x/8-2");
    save_points(0, {-2, 0, 3}, {-1.5, -2, -0.875}, derived_parabola);
    const window_handle graph = open_graph(0);
    const int k = int(std::lround(screen_scale()));
    ASSERT_EQ(double(k), screen_scale()) << "a whole scale";
    choose_system_menu_item(graph, cmd_copy_to_clipboard);
    const clipboard_picture copy = clipboard_image();
    ASSERT_EQ(copy.width, 400 * k);
    ASSERT_EQ(copy.height, 300 * k);
    // Each pixel of the curve and of the marks a block of its colour.
    const auto expect_block = [&](int x, int y) {
        const colour c = client_pixel(graph, x, y);
        for (int j = 0; j < k; ++j)
            for (int i = 0; i < k; ++i)
                ASSERT_EQ(copy.at(k * x + i, k * y + j), c) << x << "," << y << " " << i << j;
    };
    int blue_pixels = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (client_pixel(graph, x, y) == blue) {
                ++blue_pixels;
                expect_block(x, y);
            }
    EXPECT_GT(blue_pixels, 200);
    for (int i = 0; i <= entry_points[0].last; ++i) {
        const PixelPoint p =
            graph_to_pixel(entry_points[0].x[i], entry_points[0].y[i], 400, 300, 16);
        ASSERT_EQ(client_pixel(graph, p.x + 1, p.y), mark_colour(background_gray));
        for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            expect_block(p.x + dx, p.y + dy);
    }
    for (int row = 150 * k - 1; row <= 150 * k + k; ++row) {
        const bool on_axis = row >= 150 * k && row < 150 * k + k;
        EXPECT_EQ(copy.at(20 * k, row), on_axis ? black : gray) << "the x axis, sharp: " << row;
    }
    int ink = 0; // the letter "x" at (385, 140), its cell 12 pixels high at scale 1
    for (int y = 140 * k; y < (140 + 12) * k; ++y)
        for (int x = 385 * k; x < (385 + 8) * k; ++x) ink += copy.at(x, y) == black;
    EXPECT_GT(ink, 6 * k * k) << "the letter, drawn at the screen's size";

    const std::string path = (directory / "scaled.png").string();
    {
        ui_script script;
        script.save_file_dialog("Save picture", path.c_str());
        choose_system_menu_item(graph, cmd_save_picture);
    }
    const clipboard_picture saved = read_picture_file(path.c_str());
    EXPECT_EQ(saved.width, 400 * k);
    EXPECT_TRUE(saved.pixels == copy.pixels) << "the PNG is the copy";
}

} // namespace
