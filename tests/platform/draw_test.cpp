// Drawing into a window's client and reading the pixels back: the classic drawing rules.
#include "platform/draw.h"

#include "platform/core/line_raster.h"
#include "platform/testing.h"
#include "test_window.h"

namespace {

constexpr colour white = rgb(255, 255, 255), black = rgb(0, 0, 0), red = rgb(255, 0, 0);

using DrawTest = window_fixture;

TEST_F(DrawTest, LineLeavesOutItsEndPointAndMovesTheCurrentPosition) {
    // Setting the painter draws nothing yet. test_window_procedure calls it between begin_paint
    // and end_paint when msg_paint arrives, so it has to be in place before the window paints.
    test_painter() = [](window_handle, context_handle dc) {
        move_to(dc, 10, 20);
        line_to(dc, 30, 20);
        // Starts from (30, 20), where the previous call left the current position. The first line
        // leaves that pixel out as its end point, so only this line can make it black.
        line_to(dc, 30, 40);
    };
    window_handle w = open();
    update_window(w);
    EXPECT_EQ(client_pixel(w, 10, 20), black);
    EXPECT_EQ(client_pixel(w, 29, 20), black);
    EXPECT_EQ(client_pixel(w, 30, 20), black) << "start of the second line";
    EXPECT_EQ(client_pixel(w, 30, 39), black);
    EXPECT_EQ(client_pixel(w, 30, 40), white) << "end point of the last line";
    EXPECT_EQ(client_pixel(w, 9, 20), white);
}

TEST_F(DrawTest, ColouredPenThenTheFirstPenAgainPixelsAndFarLinesAreClipped) {
    test_painter() = [](window_handle, context_handle dc) {
        pen_handle pen = create_pen(1, red);
        // select_pen answers the pen that was selected before. It is kept so that it can be
        // selected again before the red pen is deleted, and the line from x 60 to 70 then shows
        // that it is back in use.
        pen_handle old = select_pen(dc, pen);
        move_to(dc, 50, 50);
        line_to(dc, 50, 2000000000); // a value far beyond the window
        select_pen(dc, old);
        delete_pen(pen);
        move_to(dc, 60, 10);
        line_to(dc, 70, 10);
        set_pixel(dc, 5, 5, rgb(0, 0, 255));
        set_pixel(dc, -5, 5000, red); // outside: ignored
    };
    window_handle w = open();
    EXPECT_EQ(client_pixel(w, 50, 50), red);
    // Row 99 is the last of the 100 rows, so the line must reach the bottom edge although its end
    // point lies far below.
    EXPECT_EQ(client_pixel(w, 50, 99), red);
    EXPECT_EQ(client_pixel(w, 65, 10), black) << "the restored first pen is the black one";
    EXPECT_EQ(client_pixel(w, 5, 5), rgb(0, 0, 255));
}

// Vertical and horizontal lines of a one-pixel pen take a quicker road than other lines; their
// pixels must be the ones every line draws.
TEST_F(DrawTest, StraightLinesDrawThePixelsOfTheGeneralRule) {
    struct Line {
        int x0, y0, x1, y1;
    };
    // The first four run down, up, right and left inside the client. Then one starts above it, one
    // ends far below and one crosses it from side to side. The last three are the rightmost
    // column, a line of no length, which draws nothing, and one wholly to the right.
    const Line lines[] = {
        {20, 10, 20, 60},  {40, 60, 40, 10},      {10, 30, 150, 30},     {150, 50, 10, 50},
        {60, -500, 60, 5}, {70, 80, 70, 1 << 30}, {-9, 90, 1 << 30, 90}, {199, 0, 199, 99},
        {5, 5, 5, 5},      {300, 10, 300, 40},
    };
    test_painter() = [&](window_handle, context_handle dc) {
        for (const Line& l : lines) {
            move_to(dc, l.x0, l.y0);
            line_to(dc, l.x1, l.y1);
        }
    };
    window_handle w = open(200, 100);
    update_window(w);
    // One flag for each pixel, row after row: (20, 10) is flag 10 * 200 + 20 = 2020. raster_line
    // gets the same 200 by 100 limits, which keep every index inside the vector.
    std::vector<bool> expected(200 * 100, false);
    for (const Line& l : lines)
        raster_line(l.x0, l.y0, l.x1, l.y1, 200, 100,
                    [&](int x, int y) { expected[std::size_t(y) * 200 + x] = true; });
    // ASSERT leaves the test at the first wrong pixel, so one misplaced line does not report a
    // whole row of failures.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(client_pixel(w, x, y), expected[std::size_t(y) * 200 + x] ? black : white)
                << x << "," << y;
}

TEST_F(DrawTest, ManyPixelsAtOnceSkipThoseOutside) {
    // Two positions lie inside; the others are one step past the left, right and bottom edges.
    const pixel_position pixels[] = {{3, 4}, {-1, 4}, {199, 99}, {200, 5}, {7, 100}};
    test_painter() = [&](window_handle, context_handle dc) {
        set_pixels(dc, pixels, std::size(pixels), red);
    };
    window_handle w = open(200, 100);
    EXPECT_EQ(client_pixel(w, 3, 4), red);
    EXPECT_EQ(client_pixel(w, 199, 99), red);
    // These two would be red if an outside x were moved to the nearest column, -1 to 0 and 200 to
    // 199, instead of being skipped.
    EXPECT_EQ(client_pixel(w, 0, 4), white);
    EXPECT_EQ(client_pixel(w, 199, 5), white);
}

TEST_F(DrawTest, TextIsBlackOnAnOpaqueWhiteCell) {
    // The background belongs to the class, so this first window serves only to reach it. The
    // window opened afterwards is the one examined.
    set_class_background(open(), get_stock_brush(stock_brush::light_grey));
    test_painter() = [](window_handle, context_handle dc) { text_out(dc, 4, 4, "MW", -1); };
    window_handle w = open();
    // Glyph shapes depend on the font, so the test counts colours in a 16 by 12 area from the
    // text's corner and asks only for more than 10 of each.
    int black_pixels = 0, white_pixels = 0;
    for (int y = 4; y < 16; ++y) {
        for (int x = 4; x < 20; ++x) {
            black_pixels += client_pixel(w, x, y) == black;
            white_pixels += client_pixel(w, x, y) == white;
        }
    }
    EXPECT_GT(black_pixels, 10);
    EXPECT_GT(white_pixels, 10) << "the text cell is white on the grey client";
    EXPECT_EQ(client_pixel(w, 60, 60), rgb(192, 192, 192));
    // The class is registered once for the whole test program, so the white that other tests
    // expect has to be put back.
    set_class_background(w, get_stock_brush(stock_brush::white));
}

TEST_F(DrawTest, DrawingOutsideAPaintShowsAtOnceAndAnEraseRepaintRemovesIt) {
    window_handle w = open();
    update_window(w);
    context_handle dc = get_context(w);
    set_pixel(dc, 7, 7, red);
    release_context(w, dc);
    EXPECT_EQ(client_pixel(w, 7, 7), red);
    // SetUp left no painter, so this repaint consists of the erase alone and nothing draws the red
    // pixel again.
    invalidate_window(w, true);
    EXPECT_EQ(client_pixel(w, 7, 7), white);
}

TEST_F(DrawTest, ClassBackgroundChangeReachesEveryWindowOfTheClassAtTheNextErase) {
    window_handle a = open(), b = open();
    update_window(a);
    update_window(b);
    set_class_background(a, get_stock_brush(stock_brush::light_grey));
    invalidate_window(a, true);
    invalidate_window(b, false);
    EXPECT_EQ(client_pixel(a, 1, 1), rgb(192, 192, 192));
    EXPECT_EQ(client_pixel(b, 1, 1), white) << "a repaint without erase keeps the pixels";
    invalidate_window(b, true);
    EXPECT_EQ(client_pixel(b, 1, 1), rgb(192, 192, 192));
    // Puts back the white shared by all windows of this class, for the tests that run later.
    set_class_background(a, get_stock_brush(stock_brush::white));
}

TEST_F(DrawTest, MemoryContextsCopyPlainAndStretched) {
    window_handle w = open();
    update_window(w);
    context_handle dc = get_context(w);
    context_handle memory = create_memory_context(dc);
    bitmap_handle picture = create_bitmap(dc, 2, 2);
    bitmap_handle first = select_bitmap(memory, picture);
    // Only the diagonal is set. The copy's (21, 20) comes from a pixel left as create_bitmap made
    // it, which is expected to be white.
    set_pixel(memory, 0, 0, red);
    set_pixel(memory, 1, 1, rgb(0, 0, 255));
    block_copy(dc, 20, 20, 2, 2, memory, 0, 0);
    fill_rect(dc, {60, 60, 63, 63}, get_stock_brush(stock_brush::light_grey));
    block_copy(dc, 60, 60, 3, 3, memory, 0, 0); // one row and column more than the source
    // Doubling sends source (0, 0) to columns and rows 40 to 41 and source (1, 1) to 42 to 43, so
    // the pixels read below are the far corner of each block.
    stretch_copy(dc, 40, 40, 4, 4, memory, 0, 0, 2, 2);
    // The first bitmap goes back before the deletions, so that picture is no longer selected in a
    // context when it is deleted.
    select_bitmap(memory, first);
    delete_context(memory);
    delete_bitmap(picture);
    release_context(w, dc);
    EXPECT_EQ(client_pixel(w, 20, 20), red);
    EXPECT_EQ(client_pixel(w, 21, 21), rgb(0, 0, 255));
    EXPECT_EQ(client_pixel(w, 21, 20), white);
    EXPECT_EQ(client_pixel(w, 41, 41), red) << "each source pixel becomes 2 x 2";
    EXPECT_EQ(client_pixel(w, 43, 43), rgb(0, 0, 255));
    EXPECT_EQ(client_pixel(w, 61, 61), rgb(0, 0, 255));
    EXPECT_EQ(client_pixel(w, 62, 61), rgb(192, 192, 192)) << "past the source: left alone";
    EXPECT_EQ(client_pixel(w, 61, 62), rgb(192, 192, 192));
}

} // namespace
