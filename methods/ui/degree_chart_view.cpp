// Drawing the degree chart.
#include "methods/ui/degree_chart_view.h"

#include "methods/degree_chart.h"
#include "methods/ui/plot_frame.h"
#include "platform/draw.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The left margin is the wider one because the decade labels are written there, ending 6 pixels
// before the frame.
constexpr int left_margin = 64, right_margin = 24;

// The chart's plot: x in columns of orders 0.5 .. orders + 0.5, y in decades.
Frame chart_frame(const rect& band, int top, int foot, const DegreeChart& chart) {
    // Both maxima keep the frame at least one pixel wide and high in a band too small for the
    // margins. With 4 bars x runs from 0.5 to 4.5, which puts each order in the middle of its own
    // column.
    return {band.left + left_margin,
            top,
            std::max(band.left + left_margin + 1, band.right - right_margin),
            std::max(top + 1, band.bottom - foot),
            {0.5, double(chart.bars.size()) + 0.5},
            {double(chart.lowest_decade), double(chart.highest_decade)}};
}

void write_centred(context_handle dc, int x, int y, const std::string& text) {
    text_out(dc, x - measure_text(dc, text.c_str()).width / 2, y, text.c_str(), -1);
}

// A grid line and "1e-3" at each decade, thinned to one in `every` where they would crowd.
void draw_decades(context_handle dc, const Frame& f, const DegreeChart& chart, int line_height) {
    const int decades = chart.highest_decade - chart.lowest_decade;
    // Compares the height all labels need, with 4 pixels between them, to the plot's height. 12
    // decades at a line height of 16 need 240 pixels: in a plot 100 high 240 / 100 + 1 labels
    // every 3rd decade, in one 300 high every decade.
    const int every =
        std::max(1, (decades * (line_height + 4)) / std::max(1, f.bottom - f.top) + 1);
    const pen_handle light = create_pen(1, plot_grid);
    for (int d = chart.lowest_decade; d <= chart.highest_decade; ++d) {
        if ((d - chart.lowest_decade) % every != 0) continue;
        const int y = f.py(d);
        select_pen(dc, light);
        plot_line(dc, f.left, y, f.right, y);
        // The pen is deselected before the text and before its deletion after the loop; each turn
        // selects it again.
        select_pen(dc, {});
        const std::string text = "1e" + std::to_string(d);
        text_out(dc, f.left - 6 - measure_text(dc, text.c_str()).width, y - line_height / 2,
                 text.c_str(), -1);
    }
    delete_pen(light);
}

// A spread of 0 lies below every decade: its bar is a flat strip on the foot of the chart.
void draw_bar(context_handle dc, const Frame& f, const DegreeBar& bar, int width, int line_height) {
    static const brush_handle plain = create_brush(degree_bar_colour); // kept for the run
    static const brush_handle chosen = create_brush(chosen_bar_colour);
    const int x = f.px(bar.order);
    // The logarithm is taken for drawn bars alone, and the clamp keeps a spread outside the
    // decades within the frame.
    const int top =
        bar.drawn ? std::clamp(f.py(std::log10(bar.spread)), f.top, f.bottom) : f.bottom - 3;
    fill_rect(dc, {x - width / 2, top, x + width / 2, f.bottom}, bar.chosen ? chosen : plain);
    write_centred(dc, x, top - line_height - 2, bar.label);
    // The degree stands one line above the spread. For a bar that reaches the top, the maximum
    // stops it two lines above the frame, just under the scale's caption.
    if (bar.chosen)
        write_centred(dc, x, std::max(f.top - 2 * line_height, top - 2 * line_height - 2),
                      "degree " + std::to_string(bar.order));
    write_centred(dc, x, f.bottom + 4, std::to_string(bar.order));
}

// The text cut at blanks into lines no wider than width (a word wider than it stays whole).
std::vector<std::string> wrapped(context_handle dc, const std::string& text, int width) {
    // Starting with one empty line keeps back() valid, and an empty text gives one empty line.
    std::vector<std::string> lines(1);
    std::size_t at = 0;
    while (at < text.size()) {
        // Searching from at + 1 leaves each blank in front of the word after it: "a bb" is cut
        // into "a" and " bb".
        const std::size_t end = std::min(text.find(' ', at + 1), text.size());
        const std::string word = text.substr(at, end - at);
        const std::string longer = lines.back() + word;
        // An empty line takes its word whatever the width, so an overlong first word leaves no
        // blank line above it. A word that starts a new line loses its leading blanks; the minimum
        // covers a word of blanks alone, where the search finds nothing.
        if (!lines.back().empty() && measure_text(dc, longer.c_str()).width > width)
            lines.push_back(word.substr(std::min(word.size(), word.find_first_not_of(' '))));
        else
            lines.back() = longer;
        at = end;
    }
    return lines;
}

} // namespace

int degree_rule_width(context_handle dc, const InterpolationDetails& details) {
    constexpr int table_margins = 8; // the band's left and right margins in the client
    // The 16 is the same allowance that paint_degree_chart subtracts before wrapping, 8 pixels on
    // each side; the two must change together.
    return measure_text(dc, degree_chart(details).rule.c_str()).width + 16 + table_margins;
}

void paint_degree_chart(context_handle dc, const rect& band, const InterpolationDetails& details) {
    const DegreeChart chart = degree_chart(details);
    if (chart.bars.empty()) return;
    const bool opaque = set_text_opaque(dc, false);
    const int line_height = measure_text(dc, "0").height;
    const std::vector<std::string> rule = wrapped(dc, chart.rule, band.right - band.left - 16);
    for (std::size_t i = 0; i < rule.size(); ++i)
        text_out(dc, band.left + 8, band.top + 4 + int(i) * line_height, rule[i].c_str(), -1);
    // The three extra lines hold the scale's caption, the degree mark and the spread above a bar
    // of full height. With a rule of two lines at a height of 16, the plot starts 8 + 5 * 16 = 88
    // pixels below the band's top.
    const int top = band.top + 8 + int(rule.size() + 3) * line_height;
    const Frame f = chart_frame(band, top, line_height + 8, chart);
    text_out(dc, band.left + 8, f.top - 3 * line_height, "spread (logarithmic scale)", -1);
    draw_decades(dc, f, chart, line_height);
    const int column = (f.right - f.left) / int(chart.bars.size());
    // Bars leave 12 pixels of their column free within the limits: 20 bars over 500 pixels have
    // columns of 25 and a width of 13, while 5 bars stop at 48.
    const int width = std::clamp(column - 12, 4, 48);
    for (const DegreeBar& bar : chart.bars) draw_bar(dc, f, bar, width, line_height);
    // The axes come after the bars, so that the fills do not cover them.
    plot_line(dc, f.left, f.bottom, f.right, f.bottom);
    plot_line(dc, f.left, f.top, f.left, f.bottom);
    text_out(dc, band.left + 8, f.bottom + 4, "order", -1);
    set_text_opaque(dc, opaque);
}
