// Drawing contexts on Qt: each context writes into a QImage (a client image, a dialog's
// overlay or a bitmap) with the classic rules: end point of a line left out, opaque text.
#include "platform/draw.h"

#include "platform/line_raster.h"
#include "platform/qt/controls.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/state.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace platform_qt;

namespace {

// Looks the bitmap up again on each call, so a memory context whose selected bitmap has been
// deleted gives null, and callers must test for that before drawing. The pointer leads into the
// stored record and is meant for immediate use, not for keeping.
QImage* target_of(const context_record& c) {
    if (c.target == context_target::memory) {
        bitmap_record* b = find_bitmap(c.bitmap);
        return b ? &b->image : nullptr;
    }
    return client_image(c.window);
}

QImage* target_of(context_handle context) {
    context_record* c = find_context(context);
    return c ? target_of(*c) : nullptr;
}

// The painter recording a paint as a vector drawing, null when none does.
QPainter* vector_of(const context_record& c) {
    // Only a context made by begin_paint for a top-level window has in_paint set. What goes to a
    // memory context or through get_context therefore stays out of the vector drawing.
    if (c.target != context_target::window || !c.in_paint) return nullptr;
    window_record* r = find_window(c.window);
    return r ? r->vector_painter : nullptr;
}

QPainter* vector_of(context_handle context) {
    context_record* c = find_context(context);
    return c ? vector_of(*c) : nullptr;
}

// The font a context writes with.
QFont font_of(const context_record* c) {
    // The font is found by its id each time text is measured or written, so deleting a selected
    // font drops the context back to the default font at once. A pen behaves differently:
    // select_pen copies its value.
    auto it = c ? fonts().find(c->font.id) : fonts().end();
    if (it == fonts().end()) return default_font();
    // Starting from the application's font keeps the desktop's family; only size and weight are
    // replaced.
    QFont font = QGuiApplication::font();
    font.setPixelSize(it->second.pixel_height);
    font.setBold(it->second.bold);
    return font;
}

// What a text drawn by a context looks like.
struct text_style {
    QFont font;
    QColor colour;
    bool opaque;
};

text_style style_of(const context_record* c) {
    // An unknown context gets the values a new one starts with: default font, black, opaque cells.
    if (!c) return {default_font(), Qt::black, true};
    return {font_of(c), qt_colour(c->text_colour), c->text_opaque};
}

// Shows at once what a context outside a paint drew on a window.
void drawn(context_handle context) {
    context_record* c = find_context(context);
    // Inside a paint nothing is shown here; end_paint shows the finished result once.
    if (c && c->target == context_target::window && !c->in_paint) show_drawing(c->window);
}

context_handle new_context(context_target target, window_handle window, bool in_paint) {
    context_handle h{next_id()};
    context_record& c = contexts()[h.id];
    c.target = target;
    c.window = window;
    c.in_paint = in_paint;
    return h;
}

void plot(QImage& image, int x, int y, colour c, int width) {
    // The pen is a square around (x, y). Width 3 gives half = 1 and covers x - 1 to x + 1; width 2
    // gives half = 0 and covers x and x + 1, so even widths lean right and down.
    const int half = (width - 1) / 2;
    for (int py = y - half; py < y - half + width; ++py) {
        for (int px = x - half; px < x - half + width; ++px) {
            // The test is needed for each pixel because line_to passes centres that lie outside
            // the image.
            if (px >= 0 && py >= 0 && px < image.width() && py < image.height())
                image.setPixel(px, py, 0xFF000000u | c);
        }
    }
}

// The pixels from..to - 1 of one row or column, clipped to [0, size).
void clipped_span(std::int64_t from, std::int64_t to, int size, std::int64_t& first,
                  std::int64_t& last) {
    // From 5 to 2 the step is -1 and the last pixel is 3, so the span is 3 to 5 and the end point
    // 2 is left out. From and to must differ: equal values would yield two pixels, and
    // straight_line turns that case away beforehand. The 64-bit type keeps to - step from
    // overflowing at the limits of int.
    const std::int64_t step = to > from ? 1 : -1;
    first = std::min(from, to - step);
    last = std::max(from, to - step);
    // A span wholly outside ends up with first greater than last, and the caller's loop does not
    // run: 10 to 15 in a size of 8 gives first 10 and last 7.
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, size - 1);
}

// A vertical or horizontal line of a one-pixel pen, written straight into a 32-bit image: the
// same pixels as the general line, at a cost of one store each. False for other lines.
bool straight_line(QImage& image, QPoint from, QPoint to, colour c) {
    const bool vertical = from.x() == to.x(), horizontal = from.y() == to.y();
    // The two flags are equal both for a slanted line (neither) and for a single point (both), so
    // one comparison sends both to the general line. The depth test guards the 32-bit stores
    // below.
    if (image.depth() != 32 || vertical == horizontal) return false;
    const int across = vertical ? from.x() : from.y();
    // A line beside the image has no pixel to set. It still counts as handled, which spares the
    // caller the general line.
    if (across < 0 || across >= (vertical ? image.width() : image.height())) return true;
    std::int64_t first = 0, last = -1;
    if (vertical)
        clipped_span(from.y(), to.y(), image.height(), first, last);
    else
        clipped_span(from.x(), to.x(), image.width(), first, last);
    const quint32 word = 0xFF000000u | c;
    // bits() detaches an image that shares its pixels with another QImage, so the raw stores below
    // change this image alone. One call before the loop is enough.
    uchar* bits = image.bits();
    const qsizetype line = image.bytesPerLine();
    for (std::int64_t i = first; i <= last; ++i) {
        if (vertical)
            reinterpret_cast<quint32*>(bits + i * line)[across] = word;
        else
            reinterpret_cast<quint32*>(bits + across * line)[i] = word;
    }
    return true;
}

// Writes text with its cell's top left at (x, y), on a white cell when the style is opaque.
void write_text(QPainter& painter, int x, int y, const QString& text, const QRect* clip,
                const text_style& style) {
    // The vector painter lives on after this call, so the clip, font and pen set here must not
    // leak into what is drawn next.
    painter.save();
    if (clip) painter.setClipRect(*clip);
    painter.setFont(style.font);
    QFontMetrics metrics(painter.font());
    if (style.opaque)
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), Qt::white);
    painter.setPen(style.colour);
    // drawText takes the baseline, not the top of the cell: with y = 10 and an ascent of 12 the
    // baseline is at 22.
    painter.drawText(x, y + metrics.ascent(), text);
    painter.restore();
}

void paint_text(QImage& image, int x, int y, const QString& text, const QRect* clip,
                const text_style& style) {
    // The painter ends when this function returns, before other calls write to the image's bits
    // directly.
    QPainter painter(&image);
    write_text(painter, x, y, text, clip, style);
}

// A line of the vector drawing over the same pixels as the raster line: from the first pixel's
// centre to the centre of the last one drawn (the end point is left out), square ends.
void vector_line(QPainter& painter, QPoint from, QPoint to, const pen_record& pen) {
    // Without this the larger distance below would be 0 and the step a division by zero.
    if (from == to) return;
    // The step is one pixel along the longer axis. From (0, 0) to (10, 5) it is (1, 0.5), and the
    // line runs from (0.5, 0.5) to (9.5, 5).
    const QPointF step = QPointF(to - from) / std::max(std::abs(to.x() - from.x()),
                                                       std::abs(to.y() - from.y()));
    const QPointF centre(0.5, 0.5);
    // A square cap adds half the pen's width at each end, so a horizontal or vertical line between
    // pixel centres covers its first and last pixel fully.
    QPen qt(qt_colour(pen.c), pen.width, Qt::SolidLine, Qt::SquareCap);
    painter.setPen(qt);
    painter.drawLine(QPointF(from) + centre, QPointF(to) - step + centre);
}

// Fills a client image with its class background. A large client is written with streaming
// stores, which do not read the image into the cache first: a maximised client is several
// megabytes, and the erase would otherwise take most of a repaint.
void erase_image(QImage& image, colour c) {
#if defined(__SSE2__)
    // The limit is 1 MiB, which is 262,144 pixels or a client of 512 x 512. Rows of this format
    // have no padding when QImage allocates them, so the whole image can be treated as one run of
    // words.
    if (image.format() == QImage::Format_RGB32 && image.sizeInBytes() >= (1 << 20)) {
        const quint32 word = 0xFF000000u | c;
        auto* p = reinterpret_cast<quint32*>(image.bits());
        const qsizetype n = image.sizeInBytes() / 4;
        qsizetype i = 0;
        // Streaming stores need a 16-byte aligned address, so up to three single words are written
        // first; the loop after the streaming one writes the up to three left over.
        for (; i < n && (reinterpret_cast<quintptr>(p + i) & 15); ++i) p[i] = word;
        const __m128i four = _mm_set1_epi32(int(word));
        for (; i + 4 <= n; i += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(p + i), four);
        for (; i < n; ++i) p[i] = word;
        // Streaming stores are weakly ordered. The fence completes them before any later store, so
        // that whoever reads the image next sees the whole fill.
        _mm_sfence();
        return;
    }
#endif
    image.fill(qt_colour(c));
}

} // namespace

context_handle begin_paint(window_handle window) {
    window_record* r = find_window(window);
    // Other kinds of window get an ordinary context: no erase, no in_paint, and each drawing call
    // shows itself.
    if (!r || r->kind != window_kind::top_level) return get_context(window);
    // While this is set, deliver_paint sends no further msg_paint to the window. end_paint clears
    // it, so each begin_paint on a top-level window needs its end_paint, or the window stops
    // receiving paints.
    r->in_paint = true;
    // Clearing the request here as well means that a paint begun outside deliver_paint also
    // satisfies it.
    r->paint_pending = false;
    r->painted_texts.clear();
    // Without a pending erase the earlier pixels stay and the program paints over them.
    if (r->erase_pending) {
        const class_record* cls = class_of(*r);
        const colour background = cls ? cls->background : rgb(255, 255, 255);
        erase_image(r->image, background);
        // The vector drawing needs the same background, since it records only what is drawn into
        // it.
        if (r->vector_painter)
            r->vector_painter->fillRect(r->image.rect(), qt_colour(background));
        r->erase_pending = false;
    }
    return new_context(context_target::window, window, true);
}

void end_paint(window_handle window, context_handle context) {
    // The context goes first, before the window is looked up, so it is removed even when the
    // window vanished during the paint.
    contexts().erase(context.id);
    window_record* r = find_window(window);
    if (!r) return;
    r->in_paint = false;
    show_drawing(window);
}

context_handle get_context(window_handle window) {
    window_record* r = find_window(window);
    if (!r || r->kind == window_kind::control) return {};
    // The overlay is made at the first request, in the size the dialog's widget has then, and kept
    // for later contexts. It starts transparent so that only what is drawn covers the controls.
    if (r->kind == window_kind::dialog && r->overlay.isNull() && r->widget) {
        r->overlay = QImage(r->widget->size(), QImage::Format_ARGB32_Premultiplied);
        r->overlay.fill(Qt::transparent);
    }
    return new_context(context_target::window, window, false);
}

void release_context(window_handle, context_handle context) {
    // Nothing has to be shown here: the drawing calls outside a paint have each done so already.
    contexts().erase(context.id);
}

context_handle create_memory_context(context_handle) {
    context_handle h = new_context(context_target::memory, {}, false);
    bitmap_handle own = create_bitmap({}, 1, 1);
    contexts()[h.id].bitmap = own;
    // The 1 x 1 bitmap is remembered apart from the selected one, so that delete_context can still
    // find it after select_bitmap has put another in its place.
    contexts()[h.id].own_bitmap = own;
    return h;
}

void delete_context(context_handle context) {
    context_record* c = find_context(context);
    if (!c) return;
    // Only the context's own 1 x 1 bitmap goes with it; a handle to it returned by select_bitmap
    // is dead from here on. A bitmap the program selected remains the program's to delete.
    bitmaps().erase(c->own_bitmap.id);
    contexts().erase(context.id);
}

pen_handle create_pen(int width, colour c) {
    pen_handle h{next_id()};
    pens()[h.id] = {std::max(1, width), c};
    return h;
}

// The context's own black pen has no handle: the first select_pen returns none, and selecting
// none puts that pen back, so that the usual save-and-restore of a pen works.
pen_handle select_pen(context_handle context, pen_handle pen) {
    context_record* c = find_context(context);
    auto it = pens().find(pen.id);
    // No pen is a valid choice, but a handle that is set and unknown is refused, and the selection
    // stays as it was.
    if (!c || (pen && it == pens().end())) return {};
    pen_handle before = c->pen;
    c->pen = pen;
    // The value is copied, and line_to draws from the copy, so delete_pen may remove the record
    // while the pen is still selected.
    c->pen_value = pen ? it->second : pen_record{};
    return before;
}

void delete_pen(pen_handle pen) {
    pens().erase(pen.id);
}

// The stock brushes are brushes like any other, made once, in the order of stock_brush.
brush_handle get_stock_brush(stock_brush which) {
    static const brush_handle stock[] = {create_brush(rgb(255, 255, 255)),
                                         create_brush(rgb(192, 192, 192))};
    return stock[int(which)];
}

brush_handle create_brush(colour c) {
    brush_handle h{next_id()};
    brushes()[h.id] = c;
    return h;
}

colour brush_colour(brush_handle brush) {
    auto it = brushes().find(brush.id);
    // An unknown or empty handle counts as white, so fill_rect with such a brush fills white.
    return it == brushes().end() ? rgb(255, 255, 255) : it->second;
}

bitmap_handle create_bitmap(context_handle, int width, int height) {
    bitmap_handle h{next_id()};
    // Sizes below 1 are raised to 1, because a QImage without width or height is null and cannot
    // be drawn on. The 32-bit format allows the direct stores of straight_line and set_pixels.
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    image.fill(Qt::white);
    bitmaps()[h.id].image = image;
    return h;
}

bitmap_handle select_bitmap(context_handle context, bitmap_handle bitmap) {
    context_record* c = find_context(context);
    // A window's context, or a bitmap that does not exist, returns none and leaves the selection
    // unchanged.
    if (!c || c->target != context_target::memory || !find_bitmap(bitmap)) return {};
    bitmap_handle before = c->bitmap;
    c->bitmap = bitmap;
    return before;
}

void delete_bitmap(bitmap_handle bitmap) {
    bitmaps().erase(bitmap.id);
}

int bitmap_width(bitmap_handle bitmap) {
    bitmap_record* b = find_bitmap(bitmap);
    return b ? b->image.width() : 0;
}

int bitmap_height(bitmap_handle bitmap) {
    bitmap_record* b = find_bitmap(bitmap);
    return b ? b->image.height() : 0;
}

void move_to(context_handle context, int x, int y) {
    if (context_record* c = find_context(context)) c->position = QPoint(x, y);
}

void line_to(context_handle context, int x, int y) {
    context_record* c = find_context(context);
    if (!c) return;
    QImage* image = target_of(*c);
    const pen_record pen = c->pen_value;
    const QPoint from = c->position;
    // The position moves before any early return, so a chain of line_to calls goes on from the
    // right point even when there is no image to draw into.
    c->position = QPoint(x, y);
    if (QPainter* vector = vector_of(*c)) vector_line(*vector, from, QPoint(x, y), pen);
    if (!image) return;
    // straight_line sets single pixels, so only the one-pixel pen may use it; when it returns
    // false nothing has been drawn yet.
    if (pen.width == 1 && straight_line(*image, from, QPoint(x, y), pen.c)) {
        drawn(context);
        return;
    }
    const int slack = pen.width; // wide pens reach a little outside the target
    // The line is shifted by the slack into an area enlarged on each side, and the callback shifts
    // it back. With a pen of width 5, a centre at x = -2 becomes 3 in that area; plot then covers
    // -4 to 0, so column 0 is still painted.
    raster_line(from.x() + slack, from.y() + slack, x + slack, y + slack,
                image->width() + 2 * slack, image->height() + 2 * slack,
                [&](int px, int py) { plot(*image, px - slack, py - slack, pen.c, pen.width); });
    drawn(context);
}

void set_pixel(context_handle context, int x, int y, colour c) {
    // Taking the path of set_pixels gives a single pixel the same clipping, vector square and
    // display.
    const pixel_position one{x, y};
    set_pixels(context, &one, 1, c);
}

// The pixels as squares of the vector drawing, a pixel repeated at once drawn once.
void vector_pixels(QPainter& painter, const pixel_position* pixels, std::size_t count, colour c,
                   QSize size) {
    QList<QRect> squares;
    for (std::size_t i = 0; i < count; ++i) {
        const QRect square(pixels[i].x, pixels[i].y, 1, 1);
        if (!QRect(QPoint(0, 0), size).contains(square.topLeft())) continue;
        // Only the square before is compared, which catches a curve sampled several times within
        // one pixel. A pixel that returns later is added again.
        if (squares.isEmpty() || squares.back() != square) squares.push_back(square);
    }
    if (squares.isEmpty()) return;
    // Pen and brush stay set on the painter afterwards; vector_line and write_text choose their
    // own pen, and fillRect is given its colour.
    painter.setPen(Qt::NoPen);
    painter.setBrush(qt_colour(c));
    painter.drawRects(squares.constData(), int(squares.size()));
}

void set_pixels(context_handle context, const pixel_position* pixels, std::size_t count, colour c) {
    QImage* image = target_of(context);
    if (!image || image->isNull()) return;
    if (QPainter* vector = vector_of(context)) vector_pixels(*vector, pixels, count, c, image->size());
    const int width = image->width(), height = image->height();
    const bool direct = image->depth() == 32; // opaque colour: the same word in all 32-bit formats
    uchar* bits = direct ? image->bits() : nullptr;
    const qsizetype line = image->bytesPerLine();
    for (std::size_t i = 0; i < count; ++i) {
        const int x = pixels[i].x, y = pixels[i].y;
        // Pixels outside are skipped one by one, so the rest of the list is still drawn.
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        if (direct)
            reinterpret_cast<QRgb*>(bits + y * line)[x] = 0xFF000000u | c;
        else
            image->setPixel(x, y, 0xFF000000u | c);
    }
    // One display for the whole list, where separate set_pixel calls would ask for one each.
    drawn(context);
}

colour get_pixel(context_handle context, int x, int y) {
    QImage* image = target_of(context);
    if (!image || x < 0 || y < 0 || x >= image->width() || y >= image->height()) return 0;
    // The mask drops the alpha byte so that the result compares with plain colours. A dialog's
    // overlay reads 0 where nothing was drawn.
    return image->pixel(x, y) & 0xFFFFFFu;
}

// Writes a text into the context's target, its vector drawing, and the paint's list of texts.
void output_text(context_handle context, int x, int y, const QString& s, const QRect* clip) {
    QImage* image = target_of(context);
    if (!image) return;
    const context_record* c = find_context(context);
    const text_style style = style_of(c);
    paint_text(*image, x, y, s, clip, style);
    if (QPainter* vector = vector_of(context)) write_text(*vector, x, y, s, clip, style);
    // Only text written straight to the window during a paint is listed; text written to a memory
    // context is not, even if it is copied to the window later. begin_paint empties the list, so
    // it holds the latest paint's texts.
    if (c && c->in_paint && c->target == context_target::window)
        if (window_record* r = find_window(c->window)) r->painted_texts.push_back(to_program(s).toStdString());
    drawn(context);
}

void text_out(context_handle context, int x, int y, const char* text, int length) {
    if (!text) return;
    // With a length of 0 or more exactly that many bytes are read, so the text needs no
    // terminating zero, but the caller must own that many. A negative length reads up to the zero.
    QString s = length < 0 ? from_program(text) : QString::fromLatin1(text, length);
    output_text(context, x, y, s, nullptr);
}

void draw_text_centred(context_handle context, const char* text, const rect& area) {
    if (!text) return;
    QString s = from_program(text);
    // This is the font output_text will write with, so the measured and the drawn width agree.
    QFontMetrics metrics(font_of(find_context(context)));
    QRect box(area.left, area.top, area.right - area.left, area.bottom - area.top);
    // In an area 100 wide a text of 40 starts 30 from the left. One of 120 starts 10 before the
    // left edge, sticks out equally on both sides and is cut by the clip.
    int x = box.left() + (box.width() - metrics.horizontalAdvance(s)) / 2;
    int y = box.top() + (box.height() - metrics.height()) / 2;
    output_text(context, x, y, s, &box);
}

text_extent measure_text(context_handle context, const char* text) {
    if (!text) return {};
    // The result uses the same metrics as the white cell in write_text, so a program can place the
    // next text beside it without a gap or overlap.
    QFontMetrics metrics(font_of(find_context(context)));
    return {metrics.horizontalAdvance(from_program(text)), metrics.height()};
}

font_handle create_desktop_font(int pixel_height, bool bold) {
    font_handle h{next_id()};
    fonts()[h.id] = {std::max(1, pixel_height), bold};
    return h;
}

void delete_font(font_handle font) {
    fonts().erase(font.id);
}

font_handle select_font(context_handle context, font_handle font) {
    context_record* c = find_context(context);
    if (!c) return {};
    const font_handle before = c->font;
    // An unknown font selects the default one, whereas select_pen refuses an unknown pen and keeps
    // the old one.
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

bool set_text_opaque(context_handle context, bool opaque) {
    context_record* r = find_context(context);
    // An unknown context reports the setting a new context starts with.
    if (!r) return true;
    const bool before = r->text_opaque;
    r->text_opaque = opaque;
    return before;
}

int desktop_font_pixel_height() {
    const QFont font = QGuiApplication::font();
    // pixelSize() is -1 for a font whose size was given in points; the height then comes from the
    // metrics.
    if (font.pixelSize() > 0) return font.pixelSize();
    return QFontMetrics(font).height();
}

void fill_rect(context_handle context, const rect& area, brush_handle brush) {
    QImage* image = target_of(context);
    if (!image) return;
    // Right and bottom are exclusive: left 2 and right 5 fill columns 2 to 4.
    const QRect box(area.left, area.top, area.right - area.left, area.bottom - area.top);
    QPainter painter(image);
    painter.fillRect(box, qt_colour(brush_colour(brush)));
    painter.end();
    if (QPainter* vector = vector_of(context)) vector->fillRect(box, qt_colour(brush_colour(brush)));
    drawn(context);
}

void stretch_copy(context_handle target, int x, int y, int width, int height, context_handle source,
                  int sx, int sy, int source_width, int source_height) {
    QImage* to = target_of(target);
    QImage* from = target_of(source);
    // Negative sizes are refused too, so there is no mirrored copy.
    if (!to || !from || width <= 0 || height <= 0 || source_width <= 0 || source_height <= 0)
        return;
    // Copy the block first: source and target may be the same image.
    QImage block = from->copy(sx, sy, source_width, source_height);
    QPainter painter(to);
    // Source mode replaces the target's pixels, alpha included, where the default mode would blend
    // see-through ones with what is there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(x, y, width, height), block);
    painter.end();
    drawn(target);
}

void block_copy(context_handle target, int x, int y, int width, int height, context_handle source,
                int sx, int sy) {
    const QImage* from = target_of(source);
    if (!from) return;
    // Only the part of the block that the source holds is copied.
    const QRect block = QRect(sx, sy, width, height).intersected(from->rect());
    if (block.isEmpty()) return;
    stretch_copy(target, x + block.x() - sx, y + block.y() - sy, block.width(), block.height(),
                 source, block.x(), block.y(), block.width(), block.height());
}

cursor_handle load_cursor(cursor_shape shape) {
    // Ids start at 1 so that 0 can mean no cursor; set_cursor takes the 1 off again.
    return cursor_handle{std::uint32_t(shape) + 1};
}

void set_cursor(cursor_handle cursor) {
    if (!cursor) return;
    QCursor qt(qt_cursor(static_cast<cursor_shape>(cursor.id - 1)));
    // Qt keeps override cursors on a stack. Changing the top one instead of pushing another keeps
    // a single entry, which one restore removes.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(qt);
    else
        QGuiApplication::setOverrideCursor(qt);
}

namespace platform_qt {

void show_drawing(window_handle w) {
    window_record* r = find_window(w);
    if (!r || !r->widget) return;
    // A top-level window draws in the client widget inside its frame, other kinds in the widget
    // itself. update() only schedules a repaint and Qt merges repeated requests, so many drawing
    // calls in a row stay cheap.
    if (r->kind == window_kind::top_level)
        static_cast<frame_widget*>(r->widget.data())->client()->update();
    else
        r->widget->update();
}

void deliver_paint(window_handle w) {
    window_record* r = find_window(w);
    if (!r || r->kind != window_kind::top_level || !r->paint_pending || r->in_paint) return;
    // Cleared before the message goes out, so a program that handles msg_paint without calling
    // begin_paint does not leave the request standing.
    r->paint_pending = false;
    send_message(w, msg_paint, 0, 0);
}

} // namespace platform_qt
