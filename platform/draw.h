// Drawing contexts, pens, brushes, bitmaps and cursors.
//
// A window's client area is an image that the layer keeps; every drawing call writes into it
// and what was drawn is exactly what is shown and read back. A context starts with the black
// 1-pixel pen, black text on an opaque white background and the default font. Lines leave out
// their end point. Coordinates far outside the target are clipped, never rejected.
#pragma once

#include "platform/handles.h"
#include "platform/window.h"

#include <cstddef>

enum class stock_brush { white, light_grey };

// The context for drawing inside msg_paint; erases first when the paint asked for it.
context_handle begin_paint(window_handle window);
// Ends the paint begun with begin_paint and shows the client.
void end_paint(window_handle window, context_handle context);
// A context for drawing outside a paint; each call shows at once. A dialog's context draws
// over its controls.
context_handle get_context(window_handle window);
// Releases a context from get_context.
void release_context(window_handle window, context_handle context);
// A memory context holding a 1 x 1 white bitmap until another is selected.
context_handle create_memory_context(context_handle like);
// Deletes a memory context (not its selected bitmap).
void delete_context(context_handle context);

// A solid pen of 1 or more pixels.
pen_handle create_pen(int width, colour c);
// Selects a pen into a context; returns the pen that was selected, none for the context's own
// black pen, which selecting none puts back.
pen_handle select_pen(context_handle context, pen_handle pen);
// Deletes a pen; a pen still selected stays usable until its context ends.
void delete_pen(pen_handle pen);
// One of the stock brushes; they are never deleted.
brush_handle get_stock_brush(stock_brush which);
// A solid brush of any colour.
brush_handle create_brush(colour c);
// The colour of a brush.
colour brush_colour(brush_handle brush);

// A white bitmap of width x height pixels.
bitmap_handle create_bitmap(context_handle like, int width, int height);
// A copy of a registered bitmap resource; none when the id is unknown.
bitmap_handle load_bitmap(int resource_id);
// Selects a bitmap into a memory context; returns the one that was selected.
bitmap_handle select_bitmap(context_handle context, bitmap_handle bitmap);
// Deletes a bitmap.
void delete_bitmap(bitmap_handle bitmap);
// Width and height of a bitmap.
int bitmap_width(bitmap_handle bitmap);
int bitmap_height(bitmap_handle bitmap);

// Sets the current position.
void move_to(context_handle context, int x, int y);
// Draws with the selected pen from the current position up to, not including, (x, y), which
// becomes the current position.
void line_to(context_handle context, int x, int y);
// Sets one pixel.
void set_pixel(context_handle context, int x, int y, colour c);
// Sets count pixels to one colour: what count set_pixel calls do, in one call, for drawings
// of many single pixels such as a sampled curve.
void set_pixels(context_handle context, const pixel_position* pixels, std::size_t count, colour c);
// The colour of one pixel (black outside the target).
colour get_pixel(context_handle context, int x, int y);
// Writes length characters of text (all of it for -1) with its cell's top left at (x, y).
void text_out(context_handle context, int x, int y, const char* text, int length);
// Writes one line of text centred in the rectangle, clipped by it.
void draw_text_centred(context_handle context, const char* text, const rect& area);

// Width and height of the cell a text takes with the context's font.
struct text_extent {
    int width = 0;
    int height = 0;
};
text_extent measure_text(context_handle context, const char* text);
// A font of the desktop's own family (the one its windows use), pixel_height pixels high.
font_handle create_desktop_font(int pixel_height, bool bold);
// The pixel height of the desktop's font as its windows use it.
int desktop_font_pixel_height();
void delete_font(font_handle font);
// Selects a font into a context; none puts the default font back. Returns the one before.
font_handle select_font(context_handle context, font_handle font);
// The colour of the text a context writes (black at first); returns the one before.
colour set_text_colour(context_handle context, colour c);
// Whether text cells are filled white before the text (at first they are); returns the
// setting before.
bool set_text_opaque(context_handle context, bool opaque);
// Fills a rectangle with a brush.
void fill_rect(context_handle context, const rect& area, brush_handle brush);
// Copies a width x height block from (sx, sy) of source to (x, y) of target. Where the block
// reaches past the source's edges the target keeps its pixels.
void block_copy(context_handle target, int x, int y, int width, int height, context_handle source,
                int sx, int sy);
// Copies a block of source, stretched or shrunk to width x height at (x, y) of target.
void stretch_copy(context_handle target, int x, int y, int width, int height, context_handle source,
                  int sx, int sy, int source_width, int source_height);

// A cursor shape.
cursor_handle load_cursor(cursor_shape shape);
// Shows this cursor now, until the mouse next moves over a window (which shows its class's).
void set_cursor(cursor_handle cursor);
