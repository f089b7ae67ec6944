// The strips, parabolas and comparison line of an area window.
#include "graphs/ui/area_parabolas.h"

#include "base/fixed_text.h"
#include "expr/function_store.h"
#include "graphs/graph_mapping.h"
#include "graphs/graph_settings.h"
#include "graphs/simpson_strips.h"
#include "graphs/strip_line_place.h"
#include "graphs/ui/graph_extras.h"
#include "graphs/ui/graph_picture.h"
#include "graphs/ui/graph_registry.h"
#include "graphs/ui/projector_view.h"
#include "methods/last_runs.h"
#include "methods/method_bounds.h"
#include "methods/simpson.h"
#include "platform/draw.h"
#include "platform/window.h"
#include "resources/resource_ids.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// The integration's N and result, when the last integration was of function k's present text
// over the bounds the window shades.
struct KnownIntegration {
    bool known;
    double steps, result;
};

KnownIntegration integration_of(std::int16_t k) {
    const SimpsonDetails& d = last_runs.integration;
    if (!last_runs.integrated || d.function != k || d.from != xo || d.to != xn ||
        std::strcmp(last_runs.integrated_formula, function_slots[k]) != 0)
        return {false, 0, 0};
    return {true, d.steps, d.integral};
}

// The count the window shows at s pixels a unit: the one chosen for this integration, or the
// first count when none is, held within the limits of the scale.
long shown_strips(window_handle window, std::int16_t k, double s) {
    StripChoice& c = view_of(window).strips;
    const KnownIntegration i = integration_of(k);
    const long most = most_strips(xo, xn, s);
    if (c.m == 0 || c.from != xo || c.to != xn || c.n != i.steps)
        c = {first_strips(i.known ? static_cast<long>(i.steps) : 0, most), xo, xn, i.steps};
    return std::clamp(c.m, 2L, most);
}

// The rule with m steps over xo .. xn for function k, kept while nothing of it changes: a
// repaint at another scale or size needs the same samples.
struct KeptRule {
    std::int16_t k = -1;
    char text[text_capacity] = {};
    double from = 0, to = 0;
    long m = 0;
    bool computed = false;
    double s = 0;
    SimpsonSamples samples;
};

const KeptRule& rule_with(std::int16_t k, long m) {
    static KeptRule kept;
    if (kept.k == k && kept.m == m && kept.from == xo && kept.to == xn &&
        std::strcmp(kept.text, function_slots[k]) == 0)
        return kept;
    kept.k = k;
    copy_text(kept.text, function_slots[k]);
    kept.from = xo;
    kept.to = xn;
    kept.m = m;
    kept.computed = simpson_rule_keeping(k, xo, xn, double(m), kept.s, kept.samples);
    return kept;
}

// The light grey boundary of every strip, from the axis to the sample, as the shading's lines.
void draw_boundaries(context_handle dc, const SimpsonSamples& samples, int w, int h, double s) {
    const pen_handle pen = create_pen(1, strip_boundary_colour);
    select_pen(dc, pen);
    for (std::size_t i = 0; i < samples.x.size(); ++i) {
        const PixelPoint p = graph_to_pixel(samples.x[i], samples.y[i], w, h, s);
        if (p.x < 0 || p.x >= w) continue;
        move_to(dc, p.x, h / 2);
        line_to(dc, p.x, p.y);
    }
    select_pen(dc, {});
    delete_pen(pen);
}

// The x of a pixel column's left edge.
double column_x(int column, int w, double s) {
    return (column - w / 2) / s;
}

// The pair's parabola from one end to the other through every pixel column between, within
// the client.
void draw_pair(context_handle dc, const StripPair& pair, int w, int h, double s) {
    const double left = std::min(pair.x[0], pair.x[2]), right = std::max(pair.x[0], pair.x[2]);
    const int left_column = graph_to_pixel(left, 0, w, h, s).x;
    const int right_column = graph_to_pixel(right, 0, w, h, s).x;
    const int first = std::max(left_column, -1), last = std::min(right_column, w);
    if (first > last) return;
    const auto at = [&](int column) {
        const double x = column == left_column    ? left
                         : column == right_column ? right
                                                  : column_x(column, w, s);
        return graph_to_pixel(x, parabola_at(pair, x), w, h, s);
    };
    PixelPoint p = at(first);
    move_to(dc, p.x, p.y);
    for (int column = first + 1; column <= last; ++column) {
        p = at(column);
        line_to(dc, p.x, p.y);
    }
    line_to(dc, p.x + 1, p.y); // the last point, which a line leaves out
}

void draw_parabolas(context_handle dc, const SimpsonSamples& samples, int w, int h, double s) {
    const int width = projector_on() ? projector_curve_width : 2;
    const pen_handle pens[2] = {create_pen(width, parabola_colours[0]),
                                create_pen(width, parabola_colours[1])};
    for (std::size_t i = 0; i + 2 < samples.x.size(); i += 2) {
        select_pen(dc, pens[(i / 2) % 2]);
        draw_pair(dc,
                  {{samples.x[i], samples.x[i + 1], samples.x[i + 2]},
                   {samples.y[i], samples.y[i + 1], samples.y[i + 2]}},
                  w, h, s);
    }
    select_pen(dc, {});
    for (pen_handle pen : pens) delete_pen(pen);
}

LineBox line_box(const rect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// The axis letters, the numbers while they are shown, and the axes themselves.
StripLineKeepClear keep_clear(context_handle dc, window_handle window, int w, int h, double s) {
    const AxisLetterBoxes letters = axis_letter_boxes(dc, w, h);
    StripLineKeepClear clear;
    clear.texts = {line_box(letters.y), line_box(letters.x)};
    if (view_of(window).numbers_and_grid)
        for (const rect& r : axis_number_boxes(dc, w, h, s)) clear.texts.push_back(line_box(r));
    clear.axes = {{w / 2, 0, w / 2 + 1, h}, {0, h / 2, w, h / 2 + 1}};
    return clear;
}

std::string whole_line(const StripLineParts& parts) {
    return parts.second.empty() ? parts.first : parts.first + ", " + parts.second;
}

// The line's place in the context's present font, with its text inset pixels inside the box.
struct PlacedLine {
    StripLinePlace place;
    int line_height, inset;
};

PlacedLine place_line(context_handle dc, const StripLineParts& parts, int w, int h,
                      const StripLineKeepClear& clear, int inset) {
    const std::vector<int> lefts = {line_left, clear.texts.front().right + line_left};
    const text_extent one = measure_text(dc, whole_line(parts).c_str());
    const int two = parts.second.empty() ? 0
                                         : std::max(measure_text(dc, parts.first.c_str()).width,
                                                    measure_text(dc, parts.second.c_str()).width);
    return {place_strip_line({one.width, two, one.height, inset}, w, h, lefts, clear),
            one.height, inset};
}

void draw_placed(context_handle dc, const StripLineParts& parts, const PlacedLine& line) {
    const LineBox& b = line.place.box;
    static const brush_handle edge = create_brush(line_edge_colour); // kept for the run
    static const brush_handle inside = create_brush(line_box_colour);
    fill_rect(dc, {b.left, b.top, b.right, b.bottom}, edge);
    fill_rect(dc, {b.left + 1, b.top + 1, b.right - 1, b.bottom - 1}, inside);
    const bool opaque = set_text_opaque(dc, false);
    const int x = b.left + line.inset, y = b.top + line.inset;
    if (line.place.two_lines) {
        text_out(dc, x, y, parts.first.c_str(), -1);
        text_out(dc, x, y + line.line_height, parts.second.c_str(), -1);
    } else {
        text_out(dc, x, y, whole_line(parts).c_str(), -1);
    }
    set_text_opaque(dc, opaque);
}

// The line on its box, tried at the client's left and just right of the letter "y"; in the
// projector view's larger text, or in the usual text where even two larger lines do not fit.
void draw_line(context_handle dc, window_handle window, const StripLineParts& parts, int w, int h,
               double s) {
    const StripLineKeepClear clear = keep_clear(dc, window, w, h, s);
    std::optional<ProjectorText> larger(std::in_place, dc);
    PlacedLine line = place_line(dc, parts, w, h, clear, projector_length(line_inset));
    if (!line.place.fits && projector_on()) {
        larger.reset();
        line = place_line(dc, parts, w, h, clear, line_inset);
    }
    draw_placed(dc, parts, line);
}

} // namespace

void draw_simpson_parabolas(context_handle dc, window_handle window, std::int16_t k, int w, int h,
                            double s) {
    if (!view_of(window).parabolas) return;
    const long m = shown_strips(window, k, s);
    const KeptRule& rule = rule_with(k, m);
    draw_boundaries(dc, rule.samples, w, h, s);
    draw_parabolas(dc, rule.samples, w, h, s);
    const KnownIntegration known = integration_of(k);
    draw_line(dc, window,
              strip_line_parts(
                  {m, rule.computed, rule.s, rule.samples.failed_x, known.known, known.result}),
              w, h, s);
}

void forget_strip_choice(window_handle window) {
    view_of(window).strips = {};
}

bool strip_command(window_handle window, std::int16_t k, int command) {
    if (command != cmd_more_strips && command != cmd_fewer_strips) return false;
    GraphView& view = view_of(window);
    if (!view.parabolas) return true;
    const double s = graph_scale[k];
    const long m = shown_strips(window, k, s);
    const long next = command == cmd_more_strips ? more_strips(m, most_strips(xo, xn, s))
                                                 : fewer_strips(m);
    if (next == m) return true;
    view.strips.m = next;
    invalidate_window(window, true);
    return true;
}
