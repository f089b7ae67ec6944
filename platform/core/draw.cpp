// Drawing contexts: each writes into a pixel buffer (a client, a dialog's overlay or a bitmap)
// by the classic rules (a line leaves out its end point, text sits on an opaque cell), records
// a paint that is being saved as a vector drawing, and has the back end draw only the glyphs.
#include "platform/draw.h"

#include "platform/backend.h"
#include "platform/core/records.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace platform_core;

namespace {

// A drawing call turns its context handle into a pixel buffer and writes there: a memory context
// leads to its selected bitmap, a window context to the window's image. Between begin_paint and
// end_paint the calls may also add steps to the window's recording, and the result is shown at the
// end; a context from get_context shows each change at once. Pens, brushes, fonts and bitmaps live
// in tables by id, so a deleted object is just an unknown handle, met with a default or with no
// action.
constexpr colour white = rgb(255, 255, 255);

pixel_buffer* target_of(const context_record& c) {
    if (c.target == context_target::memory) {
        // Looked up at each use, so a bitmap deleted while selected gives null and the drawing
        // calls do nothing.
        bitmap_record* b = find_bitmap(c.bitmap);
        return b ? &b->image : nullptr;
    }
    return client_image(c.window);
}

pixel_buffer* target_of(context_handle context) {
    context_record* c = find_context(context);
    return c ? target_of(*c) : nullptr;
}

// The recording of a paint being saved as a vector drawing, null when none is.
paint_recording* recording_of(const context_record* c) {
    if (!c || c->target != context_target::window || !c->in_paint) return nullptr;
    window_record* r = find_window(c->window);
    return r ? r->recording : nullptr;
}

// The font a context writes with.
text_font font_of(const context_record* c) {
    // A font deleted while selected is not found here, and the context falls back to the default
    // text_font.
    auto it = c ? fonts().find(c->font.id) : fonts().end();
    return it == fonts().end() ? text_font{} : it->second;
}

// Shows at once what a context outside a paint drew on a window.
void drawn(const context_record* c) {
    if (c && c->target == context_target::window && !c->in_paint) backend().show_client(c->window);
}

context_handle new_context(context_target target, window_handle window, bool in_paint) {
    context_handle h{next_id()};
    context_record& c = contexts()[h.id];
    c.target = target;
    c.window = window;
    c.in_paint = in_paint;
    return h;
}

// A line of the vector drawing over the same pixels as the raster line: from the first pixel's
// centre to the centre of the last one drawn (the end point is left out), square ends.
void record_line(paint_recording& paint, pixel_position from, pixel_position to,
                 const pen_record& pen) {
    // A line of no length has no step to record, and returning here keeps steps from being zero in
    // the divisions below.
    if (from.x == to.x && from.y == to.y) return;
    const double steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    paint_step step;
    step.kind = paint_kind::line;
    step.c = pen.c;
    step.width = pen.width;
    step.x0 = from.x + 0.5;
    step.y0 = from.y + 0.5;
    // Goes one step back from the end point: a line from x 0 to 10 has 10 steps and runs from 0.5
    // to 10 - 1 + 0.5 = 9.5.
    step.x1 = to.x - (to.x - from.x) / steps + 0.5;
    step.y1 = to.y - (to.y - from.y) / steps + 0.5;
    paint.steps.push_back(step);
}

// The pixels as squares of the vector drawing, a pixel repeated at once drawn once.
void record_squares(paint_recording& paint, const pixel_position* pixels, std::size_t count,
                    colour c, int width, int height) {
    paint_step step;
    step.kind = paint_kind::squares;
    step.c = c;
    for (std::size_t i = 0; i < count; ++i) {
        const pixel_position p = pixels[i];
        if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height) continue;
        // Only the pixel just before is compared, so one that comes back later is recorded again.
        if (!step.squares.empty() && step.squares.back().x == p.x && step.squares.back().y == p.y)
            continue;
        step.squares.push_back(p);
    }
    // If all pixels lay outside the buffer, no empty step is added.
    if (!step.squares.empty()) paint.steps.push_back(std::move(step));
}

void record_fill(paint_recording& paint, const rect& area, colour c) {
    paint_step step;
    step.kind = paint_kind::fill;
    step.c = c;
    step.area = area;
    paint.steps.push_back(step);
}

// Areas that do not meet give a reversed rectangle: 0 to 5 with 8 to 10 yields left 8 and right 5.
// block_copy tests for this.
rect intersection(const rect& a, const rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// Writes a text into the context's target (its cell filled white first when the context's text
// is opaque), its vector drawing, and the paint's list of texts.
void output_text(context_handle context, int x, int y, const char* text, std::size_t length,
                 const rect* clip) {
    pixel_buffer* image = target_of(context);
    if (!image) return;
    const context_record* c = find_context(context);
    const text_font font = font_of(c);
    const colour ink = c ? c->text_colour : 0;
    const bool opaque_cell = c ? c->text_opaque : true;
    // The cell must be filled before the glyphs are drawn, or it would cover them. The clip limits
    // both.
    if (opaque_cell) {
        const text_size size = backend().measure_text(font, text, length);
        const rect cell{x, y, x + size.width, y + size.height};
        fill(*image, clip ? intersection(cell, *clip) : cell, white);
    }
    backend().draw_text(*image, x, y, text, length, font, ink, clip);
    if (paint_recording* paint = recording_of(c)) {
        paint_step step;
        step.kind = paint_kind::text;
        step.c = ink;
        step.x0 = x;
        step.y0 = y;
        // The step takes its own copy, since the caller's text need not outlive the call.
        step.text.assign(text, length);
        step.font = font;
        step.opaque = opaque_cell;
        step.clipped = clip != nullptr;
        if (clip) step.area = *clip;
        paint->steps.push_back(std::move(step));
    }
    // Texts are listed only while a window is painted and the listing is on. begin_paint empties
    // the list, so it describes the latest paint.
    if (c && c->in_paint && c->target == context_target::window && recording_painted_texts())
        if (window_record* r = find_window(c->window)) r->painted_texts.emplace_back(text, length);
    drawn(c);
}

} // namespace

context_handle begin_paint(window_handle window) {
    window_record* r = find_window(window);
    // Only top-level windows have a paint cycle. Others get an ordinary context, whose drawing
    // shows at once, and an unknown window gets an empty handle.
    if (!r || r->kind != window_kind::top_level) return get_context(window);
    r->in_paint = true;
    // Cleared before the program draws, so that a repaint asked for during this paint is not lost.
    r->paint_pending = false;
    r->painted_texts.clear();
    if (r->erase_pending) {
        const class_record* cls = class_of(*r);
        const colour background = cls ? cls->background : white;
        erase(r->image, background);
        // The background is recorded too, so that the vector drawing starts from the same ground
        // as the pixels.
        if (r->recording)
            record_fill(*r->recording, {0, 0, r->image.width, r->image.height}, background);
        r->erase_pending = false;
    }
    return new_context(context_target::window, window, true);
}

void end_paint(window_handle window, context_handle context) {
    // The handle is dropped even if the window was destroyed during the paint.
    contexts().erase(context.id);
    window_record* r = find_window(window);
    if (!r) return;
    r->in_paint = false;
    // What was drawn during the paint was held back by drawn and becomes visible here.
    backend().show_client(window);
}

context_handle get_context(window_handle window) {
    window_record* r = find_window(window);
    if (!r || r->kind == window_kind::control) return {};
    // A dialog gets its overlay at the first request and keeps it for later contexts. It starts
    // with zero pixels and alpha on, so that places not drawn on stay transparent.
    if (r->kind == window_kind::dialog && r->overlay.empty()) {
        const rect size = client_rect(window);
        r->overlay = make_buffer(size.right, size.bottom, 0);
        r->overlay.alpha = true;
    }
    return new_context(context_target::window, window, false);
}

void release_context(window_handle, context_handle context) {
    contexts().erase(context.id);
}

context_handle create_memory_context(context_handle) {
    context_handle h = new_context(context_target::memory, {}, false);
    // Gives the new context something to draw on until a bitmap is selected. own_bitmap remembers
    // it separately, because bitmap changes with each selection.
    bitmap_handle own = create_bitmap({}, 1, 1);
    contexts()[h.id].bitmap = own;
    contexts()[h.id].own_bitmap = own;
    return h;
}

void delete_context(context_handle context) {
    context_record* c = find_context(context);
    if (!c) return;
    // Only the bitmap made with the context is freed; one that the program selected remains the
    // program's to delete.
    bitmaps().erase(c->own_bitmap.id);
    contexts().erase(context.id);
}

pen_handle create_pen(int width, colour c) {
    pen_handle h{next_id()};
    // Widths below 1 become 1, so that every pen leaves a mark.
    pens()[h.id] = {std::max(1, width), c};
    return h;
}

// The context's own black pen has no handle: the first select_pen returns none, and selecting
// none puts that pen back, so that the usual save-and-restore of a pen works.
pen_handle select_pen(context_handle context, pen_handle pen) {
    context_record* c = find_context(context);
    auto it = pens().find(pen.id);
    // An unknown pen is refused and the current one stays; an empty handle is let through.
    if (!c || (pen && it == pens().end())) return {};
    pen_handle before = c->pen;
    c->pen = pen;
    // The pen's values are copied, so the context goes on drawing with them after delete_pen. A
    // font, by contrast, is looked up at each use.
    c->pen_value = pen ? it->second : pen_record{};
    return before;
}

void delete_pen(pen_handle pen) {
    pens().erase(pen.id);
}

// The stock brushes are brushes like any other, made once, in the order of stock_brush.
brush_handle get_stock_brush(stock_brush which) {
    static const brush_handle stock[] = {create_brush(white), create_brush(rgb(192, 192, 192))};
    return stock[int(which)];
}

brush_handle create_brush(colour c) {
    brush_handle h{next_id()};
    brushes()[h.id] = c;
    return h;
}

colour brush_colour(brush_handle brush) {
    auto it = brushes().find(brush.id);
    // An unknown or deleted brush counts as white, so fill_rect still fills.
    return it == brushes().end() ? white : it->second;
}

bitmap_handle create_bitmap(context_handle, int width, int height) {
    bitmap_handle h{next_id()};
    // Sizes below 1 become 1, so a bitmap has at least one pixel. It starts opaque white.
    bitmaps()[h.id].image = make_buffer(std::max(1, width), std::max(1, height), opaque | white);
    return h;
}

bitmap_handle select_bitmap(context_handle context, bitmap_handle bitmap) {
    context_record* c = find_context(context);
    // An empty result means that nothing was selected: the context is not a memory one, or the
    // bitmap is unknown.
    if (!c || c->target != context_target::memory || !find_bitmap(bitmap)) return {};
    // The first call returns the context's own bitmap, so selecting the result again restores the
    // starting state.
    bitmap_handle before = c->bitmap;
    c->bitmap = bitmap;
    return before;
}

void delete_bitmap(bitmap_handle bitmap) {
    bitmaps().erase(bitmap.id);
}

int bitmap_width(bitmap_handle bitmap) {
    bitmap_record* b = find_bitmap(bitmap);
    return b ? b->image.width : 0;
}

int bitmap_height(bitmap_handle bitmap) {
    bitmap_record* b = find_bitmap(bitmap);
    return b ? b->image.height : 0;
}

void move_to(context_handle context, int x, int y) {
    if (context_record* c = find_context(context)) c->position = {x, y};
}

void line_to(context_handle context, int x, int y) {
    context_record* c = find_context(context);
    if (!c) return;
    pixel_buffer* image = target_of(*c);
    const pen_record pen = c->pen_value;
    const pixel_position from = c->position;
    // The position moves even if there is nothing to draw on. The end point left out here is the
    // first pixel of the next line_to, so a chain of lines has no gaps.
    c->position = {x, y};
    if (paint_recording* paint = recording_of(c)) record_line(*paint, from, {x, y}, pen);
    if (!image) return;
    draw_line(*image, from.x, from.y, x, y, pen.width, pen.c);
    drawn(c);
}

void set_pixel(context_handle context, int x, int y, colour c) {
    const pixel_position one{x, y};
    set_pixels(context, &one, 1, c);
}

void set_pixels(context_handle context, const pixel_position* pixels, std::size_t count, colour c) {
    const context_record* record = find_context(context);
    pixel_buffer* image = target_of(context);
    if (!image || image->empty()) return;
    // Recorded with the buffer's size, so that pixels outside it are dropped from the vector
    // drawing.
    if (paint_recording* paint = recording_of(record))
        record_squares(*paint, pixels, count, c, image->width, image->height);
    // The qualified name picks the function that writes to a pixel buffer, below the level of
    // contexts.
    platform_core::set_pixels(*image, pixels, count, c);
    drawn(record);
}

void draw_curve_piece(context_handle context, const pixel_position* points, std::size_t count,
                      colour c, int width) {
    const context_record* record = find_context(context);
    pixel_buffer* image = target_of(context);
    // Refusing a count of 0 guarantees that piece has a last point for the dot below.
    if (!image || image->empty() || count == 0) return;
    width = std::max(1, width);
    paint_recording* paint = recording_of(record);
    if (width == 1 && !paint) { // the common case, a repaint's curve: its pixels alone
        platform_core::set_pixels(*image, points, count, c);
        drawn(record);
        return;
    }
    std::vector<pixel_position> piece;
    piece.reserve(count);
    // Points repeated in a row are merged, which avoids lines of no length: (1,1) (1,1) (2,1)
    // leaves two points.
    for (std::size_t i = 0; i < count; ++i)
        if (piece.empty() || piece.back().x != points[i].x || piece.back().y != points[i].y)
            piece.push_back(points[i]);
    if (width == 1) {
        platform_core::set_pixels(*image, piece.data(), piece.size(), c);
    } else {
        for (std::size_t i = 1; i < piece.size(); ++i)
            draw_line(*image, piece[i - 1].x, piece[i - 1].y, piece[i].x, piece[i].y, width, c);
        // Each draw_line leaves out its end point, so the dot completes the last one. For a piece
        // of a single point it is all that is drawn.
        draw_dot(*image, piece.back().x, piece.back().y, width, c);
    }
    if (paint) {
        paint_step step;
        step.kind = paint_kind::path;
        step.c = c;
        step.width = width;
        // Follows the raster: at width 1 the points are separate pixels, above it they are
        // connected by lines.
        step.joined = width > 1;
        // Moves the points away, so it must come after the drawing above.
        step.points = std::move(piece);
        paint->steps.push_back(std::move(step));
    }
    drawn(record);
}

colour get_pixel(context_handle context, int x, int y) {
    const pixel_buffer* image = target_of(context);
    return image ? pixel_colour(*image, x, y) : 0;
}

void text_out(context_handle context, int x, int y, const char* text, int length) {
    if (!text) return;
    // A negative length means that the text ends at its zero byte; any other value is taken as the
    // number of bytes.
    output_text(context, x, y, text, length < 0 ? std::strlen(text) : std::size_t(length), nullptr);
}

void draw_text_centred(context_handle context, const char* text, const rect& area) {
    if (!text) return;
    const std::size_t length = std::strlen(text);
    const text_size size = backend().measure_text(font_of(find_context(context)), text, length);
    // A text wider than the area starts left of it and is clipped to it: with an area from 0 to 50
    // and a text 70 wide, x is (50 - 70) / 2 = -10.
    const int x = area.left + (area.right - area.left - size.width) / 2;
    const int y = area.top + (area.bottom - area.top - size.height) / 2;
    output_text(context, x, y, text, length, &area);
}

text_extent measure_text(context_handle context, const char* text) {
    if (!text) return {};
    const text_size size =
        backend().measure_text(font_of(find_context(context)), text, std::strlen(text));
    return {size.width, size.height};
}

font_handle create_default_font(int pixel_height) {
    font_handle h{next_id()};
    // The first value tells the two kinds of font apart: false here, true in create_desktop_font.
    // Heights below 1 become 1.
    fonts()[h.id] = {false, std::max(1, pixel_height), false};
    return h;
}

font_handle create_desktop_font(int pixel_height, bool bold) {
    font_handle h{next_id()};
    fonts()[h.id] = {true, std::max(1, pixel_height), bold};
    return h;
}

void delete_font(font_handle font) {
    fonts().erase(font.id);
}

font_handle select_font(context_handle context, font_handle font) {
    context_record* c = find_context(context);
    if (!c) return {};
    const font_handle before = c->font;
    // An unknown font is not refused as a pen would be: the context goes back to the default font.
    // An empty handle does the same, so the handle returned by the first call can be restored.
    c->font = fonts().count(font.id) ? font : font_handle{};
    return before;
}

colour set_text_colour(context_handle context, colour c) {
    context_record* r = find_context(context);
    if (!r) return 0;
    const colour before = r->text_colour;
    r->text_colour = c;
    return before;
}

bool set_text_opaque(context_handle context, bool opaque_cells) {
    context_record* r = find_context(context);
    // The same value that output_text assumes when it has no context.
    if (!r) return true;
    const bool before = r->text_opaque;
    r->text_opaque = opaque_cells;
    return before;
}

int desktop_font_pixel_height() {
    // This may be asked before there is a window, so the back end is started first.
    ensure_started();
    return backend().desktop_font_pixel_height();
}

void fill_rect(context_handle context, const rect& area, brush_handle brush) {
    const context_record* c = find_context(context);
    pixel_buffer* image = target_of(context);
    if (!image) return;
    fill(*image, area, brush_colour(brush));
    if (paint_recording* paint = recording_of(c)) record_fill(*paint, area, brush_colour(brush));
    drawn(c);
}

void stretch_copy(context_handle target, int x, int y, int width, int height, context_handle source,
                  int sx, int sy, int source_width, int source_height) {
    pixel_buffer* to = target_of(target);
    const pixel_buffer* from = target_of(source);
    if (!to || !from) return;
    // Copied pixels have no step in the vector drawing, so the recording is marked as lacking
    // something.
    if (paint_recording* paint = recording_of(find_context(target))) paint->incomplete = true;
    copy_stretched(*to, x, y, width, height, *from, sx, sy, source_width, source_height);
    drawn(find_context(target));
}

void block_copy(context_handle target, int x, int y, int width, int height, context_handle source,
                int sx, int sy) {
    const pixel_buffer* from = target_of(source);
    if (!from) return;
    // Only the part of the block that the source holds is copied.
    const rect block =
        intersection({sx, sy, sx + width, sy + height}, {0, 0, from->width, from->height});
    if (block.right <= block.left || block.bottom <= block.top) return;
    const int w = block.right - block.left, h = block.bottom - block.top;
    // The target moves by what was cut off at the left and top. With sx -5, width 20 and a source
    // 10 wide, the block is 0 to 10 and lands at x + 5. Equal sizes on both sides keep the scale.
    stretch_copy(target, x + block.left - sx, y + block.top - sy, w, h, source, block.left,
                 block.top, w, h);
}

cursor_handle load_cursor(cursor_shape shape) {
    // Adding one keeps a shape numbered 0 apart from the empty handle, and set_cursor takes it off
    // again. Nothing is created, so there is nothing to free.
    return cursor_handle{std::uint32_t(shape) + 1};
}

void set_cursor(cursor_handle cursor) {
    // An empty handle leaves the current cursor as it is.
    if (!cursor) return;
    ensure_started();
    backend().set_cursor(static_cast<cursor_shape>(cursor.id - 1));
}
