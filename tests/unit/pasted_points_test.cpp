// Points read from pasted text: the separators, the header, the decimal comma, the lines that
// give no point and why, points that repeat an x, and more points than the methods take.
#include "methods/pasted_points.h"

#include "methods/data_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Expected {
    int line;
    double x, y;
};
// A refused line with the exact wording of its reason. Blank lines and the header appear neither
// here nor among the points.
struct Unread {
    int line;
    const char* reason;
};

// With tabs or semicolons between the values, a comma between digits is a decimal comma. In "1,5
// 2,5" the comma itself separates, which leaves 1, "5 2" and 5: more than two values.
TEST(PastedPoints, SeparatorsHeaderCommasAndRefusedLines) {
    const struct Case {
        const char* name;
        const char* text;
        char separator;
        int header_line;
        std::vector<Expected> points;
        std::vector<Unread> unread;
    } cases[] = {
        // clang-format off
        {"tabs and a header", "x\ty\r\n1\t2\r\n3\t4.5\r\n", '\t', 1, {{2, 1, 2}, {3, 3, 4.5}}, {}},
        {"tabs with decimal commas", "1,5\t-2,25\n1e3\t+7\n", '\t', 0,
         {{1, 1.5, -2.25}, {2, 1000, 7}}, {}},
        {"semicolons with decimal commas", "time;dist\n0,5; 1\n2;3,75\n", ';', 1,
         {{2, 0.5, 1}, {3, 2, 3.75}}, {}},
        {"a comma not between digits", "1,;2\n,5;2\n1;2\n", ';', 0, {{3, 1, 2}},
         {{1, "x is not a number"}, {2, "x is not a number"}}},
        {"commas separate, so no decimal comma", "1.5,2\n3, 4\n", ',', 0,
         {{1, 1.5, 2}, {2, 3, 4}}, {}},
        {"blanks", "  1   2\n3 4\n", ' ', 0, {{1, 1, 2}, {2, 3, 4}}, {}},
        {"blanks with a decimal comma are commas", "1,5 2,5\n", ',', 0, {},
         {{1, "more than two values"}}},
        {"a header only on the first line", "x y\n1 2\nx y\n", ' ', 1, {{2, 1, 2}},
         {{3, "x and y are not numbers"}}},
        {"a first line with one number is no header", "1 y\n2 3\n", ' ', 0, {{2, 2, 3}},
         {{1, "y is not a number"}}},
        {"blank lines pass, CR alone ends a line", "1 2\r\r\n   \n3 4\r5 6", ' ', 0,
         {{1, 1, 2}, {4, 3, 4}, {5, 5, 6}}, {}},
        {"a separator at the end counts nothing", "1;2;\n3;4;;\n", ';', 0,
         {{1, 1, 2}, {2, 3, 4}}, {}},
        {"every kind of bad line",
         "1;2\n5\n1;2;3\n;4\n4;\nabc;4\n4;1e999\ninf;1\n0x10;1\n2a;1\n1;9\n", ';', 0,
         {{1, 1, 2}},
         {{2, "only one value"},
          {3, "more than two values"},
          {4, "x is missing"},
          {5, "only one value"},
          {6, "x is not a number"},
          {7, "y is beyond the range of numbers"},
          {8, "x is not a number"},
          {9, "x is not a number"},
          {10, "x is not a number"},
          {11, "the same x as line 1"}}},
        {"the same x, written otherwise", "2 1\n2.0 5\n-0 1\n0 2\n", ' ', 0,
         {{1, 2, 1}, {3, -0.0, 1}}, {{2, "the same x as line 1"}, {4, "the same x as line 3"}}},
        {"nothing", "", ' ', 0, {}, {}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PastedPoints p = read_pasted_points(c.text);
        EXPECT_EQ(p.separator, c.separator);
        // 0 stands for no header. "1 y" on the first line is no header because one of its values
        // is a number, so it lands among the unread lines.
        EXPECT_EQ(p.header_line, c.header_line);
        // A wrong size ends the whole test here, before the loop below could index past the end of
        // the lists.
        ASSERT_EQ(p.x.size(), c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_EQ(p.lines[i], c.points[i].line);
            // Compared by ==, for which -0.0 equals 0; by the same equality "0 2" repeats the x of
            // "-0 1".
            EXPECT_EQ(p.x[i], c.points[i].x);
            EXPECT_EQ(p.y[i], c.points[i].y);
        }
        ASSERT_EQ(p.unread.size(), c.unread.size());
        for (std::size_t i = 0; i < c.unread.size(); ++i) {
            EXPECT_EQ(p.unread[i].line, c.unread[i].line);
            EXPECT_EQ(p.unread[i].reason, c.unread[i].reason);
        }
    }
}

TEST(PastedPoints, BeyondTheMostPointsTheMethodsTake) {
    std::string text = "x\ty\n";
    for (int i = 0; i < point_table_size + 2; ++i)
        text += std::to_string(i) + "\t" + std::to_string(i * i) + "\n";
    const PastedPoints p = read_pasted_points(text);
    EXPECT_EQ(p.x.size(), std::size_t(point_table_size));
    ASSERT_EQ(p.unread.size(), 2u);
    // The first x too many is point_table_size itself, as the count starts at 0.
    EXPECT_EQ(p.unread[0].line, point_table_size + 2);
    EXPECT_EQ(p.unread[0].text, std::to_string(point_table_size) + "\t" +
                                    std::to_string(point_table_size * point_table_size));
    // The limit is spelled out in this text, so a change of point_table_size has to be matched
    // here.
    EXPECT_EQ(p.unread[0].reason, "more than the 260 points the methods take");
    EXPECT_EQ(p.header, "x\ty");
}

} // namespace
