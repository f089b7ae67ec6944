// Every picture in resources/pictures is a well-formed XPM of the size the
// program lays out for it, with at most 16 colours and one character a pixel.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <set>
#include <string>

#include "resources/pictures/banner_1260.xpm"
#include "resources/pictures/banner_1261.xpm"
#include "resources/pictures/button_520_graph.xpm"
#include "resources/pictures/button_521_define.xpm"
#include "resources/pictures/button_523_exit.xpm"
#include "resources/pictures/button_524_mouse.xpm"
#include "resources/pictures/button_525_help.xpm"
#include "resources/pictures/button_526_evaluate.xpm"
#include "resources/pictures/button_527_area.xpm"
#include "resources/pictures/button_528_fit.xpm"
#include "resources/pictures/button_529_derivative.xpm"
#include "resources/pictures/button_530_save.xpm"
#include "resources/pictures/button_532_about.xpm"
#include "resources/pictures/cancel_2.xpm"
#include "resources/pictures/icon_100_program.xpm"
#include "resources/pictures/icon_101_arrow.xpm"
#include "resources/pictures/logo_1271.xpm"
#include "resources/pictures/ok_1.xpm"
#include "resources/pictures/show_area_1258.xpm"
#include "resources/pictures/show_area_3258.xpm"
#include "resources/pictures/show_area_5258.xpm"

namespace {

// The expected size of one picture beside its data. lines is the number of strings in the array,
// kept here because the pointer xpm no longer carries it.
struct Picture {
    const char* name;
    const char* const* xpm;
    std::size_t lines;
    int width;
    int height;
};

// Builds one table row from a bare name: PICTURE(ok_1, 16, 16) gives "ok_1" for messages, the
// array xpm_ok_1, its length, 16 and 16. std::size needs the array itself, so the length is taken
// before the array turns into a pointer.
#define PICTURE(name, w, h) {#name, xpm_##name, std::size(xpm_##name), w, h}

// Accepts None, the transparent colour of XPM, or # with six hex digits. The search starts at 1 to
// step over the #. Named colours fail: "red" has the wrong length.
bool is_colour(const std::string& value) {
    if (value == "None") return true;
    if (value.size() != 7 || value[0] != '#') return false;
    return value.find_first_not_of("0123456789ABCDEFabcdef", 1) == std::string::npos;
}

TEST(Pictures, EachIsAnXpmOfItsSizeWithAtMost16Colours) {
    const Picture pictures[] = {
        PICTURE(icon_100_program, 32, 32),      PICTURE(icon_101_arrow, 16, 16),
        PICTURE(button_520_graph, 30, 23),      PICTURE(button_521_define, 30, 23),
        PICTURE(button_523_exit, 30, 23),       PICTURE(button_524_mouse, 30, 23),
        PICTURE(button_525_help, 30, 23),       PICTURE(button_526_evaluate, 30, 23),
        PICTURE(button_527_area, 30, 23),       PICTURE(button_528_fit, 30, 23),
        PICTURE(button_529_derivative, 30, 23), PICTURE(button_530_save, 30, 23),
        PICTURE(button_532_about, 30, 23),      PICTURE(logo_1271, 265, 41),
        PICTURE(banner_1260, 233, 43),          PICTURE(banner_1261, 233, 43),
        PICTURE(show_area_1258, 64, 40),        PICTURE(show_area_3258, 64, 40),
        PICTURE(show_area_5258, 64, 40),        PICTURE(ok_1, 16, 16),
        PICTURE(cancel_2, 16, 16),
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        int w = 0, h = 0, colours = 0, chars = 0;
        // The first string of an XPM holds width, height, colours and characters per pixel. The
        // later indices are computed from these, so a bad header ends the test.
        ASSERT_EQ(std::sscanf(p.xpm[0], "%d %d %d %d", &w, &h, &colours, &chars), 4);
        EXPECT_EQ(w, p.width);
        EXPECT_EQ(h, p.height);
        EXPECT_GE(colours, 1);
        EXPECT_LE(colours, 16);
        ASSERT_EQ(chars, 1);
        // One header, the colour lines, then the rows: 32 rows with 16 colours make 49 strings.
        // Both loops below index by this sum, so it must hold before they run.
        ASSERT_EQ(p.lines, std::size_t(1 + colours + h));

        std::set<char> keys;
        for (int i = 1; i <= colours; ++i) {
            const std::string line = p.xpm[i];
            // The shortest colour line is a key, " c " and one character of value. In ". c None"
            // the key is "." and the value starts at index 4.
            ASSERT_GE(line.size(), 5u) << line;
            EXPECT_EQ(line.substr(1, 3), " c ") << line;
            EXPECT_TRUE(is_colour(line.substr(4))) << line;
            // insert reports false in second when the key is already in the set.
            EXPECT_TRUE(keys.insert(line[0]).second) << "colour defined twice: " << line;
        }
        for (int y = 0; y < h; ++y) {
            const std::string row = p.xpm[1 + colours + y];
            ASSERT_EQ(row.size(), std::size_t(w)) << "row " << y;
            for (char c : row) ASSERT_TRUE(keys.count(c)) << "row " << y << " uses '" << c << "'";
        }
    }
}

}  // namespace
