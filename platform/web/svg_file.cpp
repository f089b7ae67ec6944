// A recorded paint as an SVG drawing, written here: the browser has no writer of vector files.
// Fills and one-pixel squares are rectangles, lines are lines with square ends, the pieces of a
// curve paths, texts are text elements on their white cells.
#include "platform/web/web_backend.h"

#include <cstdio>

using namespace platform_core;

namespace platform_web {

namespace {

// The mask keeps the number to six digits, which with the # and the terminator fill the buffer
// exactly.
std::string hex(colour c) {
    char out[8];
    std::snprintf(out, sizeof out, "#%06x", unsigned(c & 0xFFFFFFu));
    return out;
}

// %g drops trailing zeros, so 12.5 stays "12.5" and 3.0 becomes "3"; it keeps six significant
// digits.
std::string number(double v) {
    char out[32];
    std::snprintf(out, sizeof out, "%g", v);
    return out;
}

// With an empty fill the attribute is left out, and the rectangle takes the fill of the group
// around it; a clip shape needs none.
std::string rect_element(int x, int y, int w, int h, const std::string& fill) {
    return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"" +
           (fill.empty() ? "" : " fill=\"" + fill + "\"") + "/>\n";
}

void write_text(std::string& out, const paint_step& step, int& clips) {
    // The size gives the white cell its extent and the ascent places the baseline.
    const text_size size = backend().measure_text(step.font, step.text.data(), step.text.size());
    std::string group = "<g";
    if (step.clipped) {
        const rect& a = step.area;
        // The count runs through the whole drawing, since each clip's id must be unique in it: the
        // first is clip1, the next clip2.
        ++clips;
        out += "<clipPath id=\"clip" + std::to_string(clips) + "\">" +
               rect_element(a.left, a.top, a.right - a.left, a.bottom - a.top, "") +
               "</clipPath>\n";
        group += " clip-path=\"url(#clip" + std::to_string(clips) + ")\"";
    }
    out += group + ">\n";
    // The cell goes before the text, because SVG paints later elements over earlier ones.
    if (step.opaque)
        out += rect_element(int(step.x0), int(step.y0), size.width, size.height, "#ffffff");
    // SVG places text by its baseline while the step holds the top of the cell: a top of 20 and an
    // ascent of 11 give y 31.
    out += "<text x=\"" + number(step.x0) + "\" y=\"" + number(step.y0 + size.ascent) +
           "\" fill=\"" + hex(step.c) + "\" font-family=\"" +
           (step.font.desktop ? "sans-serif" : "DejaVu Sans") + "\" font-size=\"" +
           std::to_string(step.font.pixel_height) + "\"" +
           (step.font.bold ? " font-weight=\"bold\"" : "") + ">" +
           to_page(markup_escaped(step.text)) + "</text>\n</g>\n";
}

// A piece of a curve as one path through its points' centres (a point alone as its square).
void write_path(std::string& out, const paint_step& step) {
    // A path with a lone move draws nothing, so one point needs a shape of its own. The square is
    // centred on the pixel's middle: x 10 with width 3 starts at 10.5 - 1.5 = 9 and ends at 12.
    if (step.points.size() == 1) {
        const pixel_position p = step.points.front();
        const double half = step.width / 2.0;
        out += "<rect x=\"" + number(p.x + 0.5 - half) + "\" y=\"" + number(p.y + 0.5 - half) +
               "\" width=\"" + std::to_string(step.width) + "\" height=\"" +
               std::to_string(step.width) + "\" fill=\"" + hex(step.c) + "\"/>\n";
        return;
    }
    out += "<path fill=\"none\" stroke=\"" + hex(step.c) + "\" stroke-width=\"" +
           std::to_string(step.width) +
           "\" stroke-linecap=\"square\" stroke-linejoin=\"miter\" d=\"";
    // Half a pixel is added because a point names a pixel by its corner and the stroke must run
    // through its middle: (3,4) then (4,4) gives "M3.5,4.5 L4.5,4.5". Without points the path data
    // stays empty and nothing shows.
    for (std::size_t i = 0; i < step.points.size(); ++i)
        out += (i == 0 ? "M" : " L") + number(step.points[i].x + 0.5) + "," +
               number(step.points[i].y + 0.5);
    out += "\"/>\n";
}

} // namespace

// The steps are written in the order they were recorded, which keeps what was painted later on
// top.
std::string web_backend::encode_svg(const paint_recording& paint) {
    const std::string w = std::to_string(paint.width), h = std::to_string(paint.height);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n<title>" +
                      to_page(markup_escaped(paint.title)) + "</title>\n";
    // Lives here and not in write_text, so that the numbering carries on from one text step to the
    // next.
    int clips = 0;
    for (const paint_step& step : paint.steps) {
        switch (step.kind) {
        case paint_kind::fill:
            // Right and bottom lie just outside the area, so a left of 2 and a right of 5 make a
            // width of 3.
            out += rect_element(step.area.left, step.area.top, step.area.right - step.area.left,
                                step.area.bottom - step.area.top, hex(step.c));
            break;
        case paint_kind::line:
            // The ends are written as recorded, without the half pixel that write_path adds to its
            // points.
            out += "<line x1=\"" + number(step.x0) + "\" y1=\"" + number(step.y0) + "\" x2=\"" +
                   number(step.x1) + "\" y2=\"" + number(step.y1) + "\" stroke=\"" + hex(step.c) +
                   "\" stroke-width=\"" + std::to_string(step.width) +
                   "\" stroke-linecap=\"square\" fill=\"none\"/>\n";
            break;
        case paint_kind::squares:
            // The colour stands once on the group, and the squares inside inherit it.
            out += "<g fill=\"" + hex(step.c) + "\" stroke=\"none\">\n";
            for (const pixel_position& p : step.squares) out += rect_element(p.x, p.y, 1, 1, "");
            out += "</g>\n";
            break;
        case paint_kind::path: write_path(out, step); break;
        case paint_kind::text: write_text(out, step, clips); break;
        }
    }
    return out + "</svg>\n";
}

} // namespace platform_web
