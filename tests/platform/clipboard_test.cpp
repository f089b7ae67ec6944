// Copying a window's client to the clipboard as an image, and the clipboard's refusals.
#include "platform/clipboard.h"

#include "platform/testing.h"
#include "test_window.h"

namespace {

using ClipboardTest = window_fixture;

// The copy the program makes: a bitmap of the client, placed on the clipboard.
bool copy_client(window_handle w) {
    rect client = client_rect(w);
    context_handle dc = get_context(w);
    context_handle memory = create_memory_context(dc);
    bitmap_handle copy = create_bitmap(dc, client.right, client.bottom);
    // Selecting returns the bitmap that was there before. It is put back after the copy, so that
    // the new bitmap is no longer in use by the memory context when it is handed over or deleted.
    bitmap_handle first = select_bitmap(memory, copy);
    block_copy(memory, 0, 0, client.right, client.bottom, dc, 0, 0);
    select_bitmap(memory, first);
    // The order matters: the clipboard takes a bitmap only while open, and a failed step skips
    // those after it.
    bool placed = open_clipboard(w) && empty_clipboard() && set_clipboard_bitmap(copy);
    close_clipboard();
    // Once placed, the bitmap belongs to the clipboard; only after a refusal must it be deleted
    // here.
    if (!placed) delete_bitmap(copy);
    delete_context(memory);
    release_context(w, dc);
    return placed;
}

TEST_F(ClipboardTest, ClientGoesOnTheClipboardPixelForPixel) {
    test_painter() = [](window_handle, context_handle dc) { set_pixel(dc, 3, 4, rgb(0, 0, 255)); };
    window_handle w = open(120, 60);
    // Paints now, so that the blue pixel is in the client before it is copied. Its white neighbour
    // at 4, 4 would reveal a shifted copy.
    update_window(w);
    ASSERT_TRUE(copy_client(w));
    const clipboard_picture image = clipboard_image();
    ASSERT_EQ(image.width, 120);
    ASSERT_EQ(image.height, 60);
    EXPECT_EQ(image.at(3, 4), rgb(0, 0, 255));
    EXPECT_EQ(image.at(4, 4), rgb(255, 255, 255));
}

TEST_F(ClipboardTest, RefusalsAreReported) {
    window_handle w = open();
    bitmap_handle b = create_bitmap({}, 2, 2);
    EXPECT_FALSE(set_clipboard_bitmap(b)) << "not open";
    EXPECT_FALSE(empty_clipboard());
    ASSERT_TRUE(open_clipboard(w));
    EXPECT_FALSE(open_clipboard(w)) << "open already";
    EXPECT_FALSE(set_clipboard_bitmap({}));
    close_clipboard();
    EXPECT_EQ(bitmap_width(b), 2) << "a refused bitmap stays the caller's";
    delete_bitmap(b);
}

} // namespace
