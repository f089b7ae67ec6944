// Drawing the partial sums of the Newton form and their legend.
#include "graphs/ui/newton_terms_view.h"

#include "graphs/graph_mapping.h"
#include "methods/newton_terms.h"
#include "platform/draw.h"

#include <algorithm>
#include <cmath>

namespace {

// The terms of the points, taken anew for every paint: a drag moves the points between paints.
NewtonTerms& terms_of(const EntryPoints& points) {
    static NewtonTerms terms;
    take_newton_terms(points, terms);
    return terms;
}

int mix(int faint, int strong, double t) {
    return int(std::lround(faint + t * (strong - faint)));
}

// One partial sum as a line joined column by column over the points' span; a value out of the
// curve's reach breaks the line.
void draw_partial_sum(context_handle dc, const NewtonTerms& terms, int j, int w, int h, double s) {
    const int from = std::max(0, graph_to_pixel(terms.low, 0, w, h, s).x);
    const int to = std::min(w - 1, graph_to_pixel(terms.high, 0, w, h, s).x);
    bool joined = false;
    for (int px = from; px <= to; ++px) {
        const double x = std::clamp(pixel_to_graph(px, 0, w, h, s).x, terms.low, terms.high);
        const PixelPoint p = graph_to_pixel(x, newton_partial_sum(terms.polynomial, j, x), w, h, s);
        const bool usable = row_in_reach(p.y, h);
        if (usable && joined) line_to(dc, px, p.y);
        if (usable) move_to(dc, px, p.y);
        joined = usable;
    }
}

} // namespace

colour newton_term_colour(int j, int k) {
    const double t = k > 0 ? double(j) / k : 1.0;
    return rgb(mix(red_of(newton_faint), red_of(newton_strong), t),
               mix(green_of(newton_faint), green_of(newton_strong), t),
               mix(blue_of(newton_faint), blue_of(newton_strong), t));
}

void draw_newton_terms(context_handle dc, const EntryPoints& points, int w, int h, double s,
                       int order) {
    const NewtonTerms& terms = terms_of(points);
    if (!terms.ready) return;
    const int k = newton_order_within(terms, order);
    for (int j = 0; j <= k; ++j) {
        const pen_handle pen = create_pen(j == k ? 2 : 1, newton_term_colour(j, k));
        const pen_handle before = select_pen(dc, pen);
        draw_partial_sum(dc, terms, j, w, h, s);
        select_pen(dc, before);
        delete_pen(pen);
    }
}

void draw_newton_legend(context_handle dc, const EntryPoints& points, int h, int order) {
    const std::string legend = newton_terms_legend(terms_of(points), order);
    if (legend.empty()) return;
    const bool opaque = set_text_opaque(dc, false);
    const colour before = set_text_colour(dc, newton_strong);
    text_out(dc, 6, h - measure_text(dc, legend.c_str()).height - 4, legend.c_str(), -1);
    set_text_colour(dc, before);
    set_text_opaque(dc, opaque);
}

int step_newton_order(const EntryPoints& points, int order, int step) {
    const NewtonTerms& terms = terms_of(points);
    return newton_order_within(terms, newton_order_within(terms, order) + step);
}
