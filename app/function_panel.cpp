// Painting the two functions into the main window's client.
#include "app/function_panel.h"

#include "app/main_window.h"
#include "methods/function_summary.h"
#include "platform/draw.h"
#include "platform/window.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr colour current_bar_colour = rgb(0, 0, 160);
constexpr colour current_text_colour = rgb(0, 0, 0);
constexpr colour other_text_colour = rgb(96, 96, 96);
constexpr colour unsaved_colour = rgb(176, 0, 0);
constexpr colour hint_colour = rgb(176, 72, 0);

constexpr char current_mark[] = "(current)";
constexpr char unsaved_mark[] = "(not saved)";

struct PanelFonts {
    font_handle formula, current_formula, origin;
    int height;
};

PanelFonts make_fonts(int height) {
    return {create_desktop_font(height, false), create_desktop_font(height, true),
            create_desktop_font(height * 3 / 4, false), height};
}

void delete_fonts(const PanelFonts& f) {
    delete_font(f.formula);
    delete_font(f.current_formula);
    delete_font(f.origin);
}

int text_width(context_handle dc, const std::string& text) {
    return measure_text(dc, text.c_str()).width;
}

// The longest start of text that fits within width: up to its last blank that fits where
// there is one (a formula's terms stay whole), else as many characters as fit, at least one.
std::size_t fitting_part(context_handle dc, std::string_view text, int width) {
    std::size_t fits = 1, beyond = text.size() + 1; // a start of fits characters fits
    while (beyond - fits > 1) {
        const std::size_t mid = fits + (beyond - fits) / 2;
        (text_width(dc, std::string(text.substr(0, mid))) <= width ? fits : beyond) = mid;
    }
    if (fits == text.size()) return fits;
    const std::size_t blank = text.substr(0, fits + 1).find_last_of(' ');
    return blank != std::string_view::npos && blank > 0 ? blank + 1 : fits;
}

// The formula line broken into lines, the first of at most first_width pixels and the others
// of next_width, with the font selected; room is kept on the last line for what follows it
// (" (current)").
std::vector<std::string> formula_lines(context_handle dc, std::string_view formula, int first_width,
                                       int next_width, int last_room) {
    std::vector<std::string> lines;
    while (!formula.empty()) {
        const int width = lines.empty() ? first_width : next_width;
        const bool fits_whole = text_width(dc, std::string(formula)) + last_room <= width;
        std::size_t n = fits_whole ? formula.size() : fitting_part(dc, formula, width);
        if (!fits_whole && n == formula.size()) // the rest fits, but not with what follows
            n = fitting_part(dc, formula, width - last_room);
        lines.emplace_back(formula.substr(0, n));
        formula.remove_prefix(n);
    }
    return lines;
}

// The room the marks after a formula take, each with the gap before it.
int marks_width(context_handle dc, const FunctionSummary& s, int gap) {
    int width = 0;
    if (s.current) width += gap + text_width(dc, current_mark);
    if (!s.saved) width += gap + text_width(dc, unsaved_mark);
    return width;
}

// "(current)" and "(not saved)" after the formula's last line, which ends at x.
void paint_marks(context_handle dc, const FunctionSummary& s, int x, int y, int gap) {
    if (s.current) {
        text_out(dc, x + gap, y, current_mark, -1);
        x += gap + text_width(dc, current_mark);
    }
    if (s.saved) return;
    set_text_colour(dc, unsaved_colour);
    text_out(dc, x + gap, y, unsaved_mark, -1);
    set_text_colour(dc, s.current ? current_text_colour : other_text_colour);
}

// One function's formula lines, its origin line and any hint from the top y; returns the y below
// them. A formula too wide for the client goes on over further lines, set in below its start.
int paint_summary(context_handle dc, const FunctionSummary& s, const PanelFonts& f, int y,
                  int client_width) {
    const int margin = f.height * 2, indent = margin + f.height;
    set_text_colour(dc, s.current ? current_text_colour : other_text_colour);
    select_font(dc, s.current ? f.current_formula : f.formula);
    const int current_room = marks_width(dc, s, f.height);
    // The right margin is one letter height, as widest_line reckons it.
    const std::vector<std::string> lines =
        formula_lines(dc, s.formula, std::max(f.height, client_width - margin - f.height),
                      std::max(f.height, client_width - indent - f.height), current_room);
    const int line_step = f.height * 5 / 4;
    const int top = y;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int x = i == 0 ? margin : indent;
        text_out(dc, x, y, lines[i].c_str(), -1);
        if (i + 1 == lines.size()) paint_marks(dc, s, x + text_width(dc, lines[i]), y, f.height);
        if (i + 1 < lines.size()) y += line_step;
    }
    if (s.current) {
        static const brush_handle bar = create_brush(current_bar_colour);
        const int left = f.height / 2;
        const int bottom = y + f.height * (s.hint[0] != '\0' ? 7 : 5) / 2;
        fill_rect(dc, {left, top, left + f.height / 3, bottom}, bar);
    }
    select_font(dc, f.origin);
    text_out(dc, indent, y + f.height * 3 / 2, s.origin, -1);
    if (s.hint[0] == '\0') return y + f.height * 4;
    set_text_colour(dc, hint_colour);
    text_out(dc, indent, y + f.height * 5 / 2, s.hint, -1);
    return y + f.height * 5;
}

} // namespace

int panel_text_height(int screen_height) {
    return std::max({24, screen_height / 30, desktop_font_pixel_height() * 2});
}

// The width the longer formula line takes in bold at this height, "(current)" and any
// "(not saved)" included.
int widest_line(context_handle dc, const FunctionSummary (&s)[2], int height) {
    const font_handle bold = create_desktop_font(height, true);
    select_font(dc, bold);
    int widest = 0;
    for (const FunctionSummary& one : s)
        widest =
            std::max(widest, measure_text(dc, one.formula).width + height * 3 +
                                 measure_text(dc, current_mark).width +
                                 (one.saved ? 0 : height + measure_text(dc, unsaved_mark).width));
    select_font(dc, {});
    delete_font(bold);
    return widest;
}

// A long formula is written smaller, down to two thirds of the size, so that it fits the
// client where it can; what still does not fit goes on over further lines.
int fitting_height(context_handle dc, const FunctionSummary (&s)[2], int width) {
    const int full = panel_text_height(screen_height());
    int height = full;
    while (height > full * 2 / 3 && widest_line(dc, s, height) > width) height -= full / 12 + 1;
    return std::max(height, full * 2 / 3);
}

void paint_function_panel(window_handle window) {
    const context_handle dc = begin_paint(window);
    const FunctionSummary summaries[2] = {summarise_function(0), summarise_function(1)};
    const PanelFonts fonts = make_fonts(fitting_height(dc, summaries, client_rect(window).right));
    int y = fonts.height;
    for (const FunctionSummary& s : summaries)
        y = paint_summary(dc, s, fonts, y, client_rect(window).right);
    select_font(dc, {});
    end_paint(window, dc);
    delete_fonts(fonts);
}

void show_function_changes() {
    if (main_window) invalidate_window(main_window, true);
}
