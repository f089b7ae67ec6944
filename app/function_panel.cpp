// Painting the two functions into the main window's client.
#include "app/function_panel.h"

#include "app/main_window.h"
#include "methods/function_summary.h"
#include "platform/draw.h"
#include "platform/window.h"

#include <algorithm>

namespace {

constexpr colour current_bar_colour = rgb(0, 0, 160);
constexpr colour current_text_colour = rgb(0, 0, 0);
constexpr colour other_text_colour = rgb(96, 96, 96);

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

// One function's two lines from the top y; returns the y below them.
int paint_summary(context_handle dc, const FunctionSummary& s, const PanelFonts& f, int y) {
    const int margin = f.height * 2;
    if (s.current) {
        static const brush_handle bar = create_brush(current_bar_colour);
        const int left = f.height / 2, bottom = y + f.height * 5 / 2;
        fill_rect(dc, {left, y, left + f.height / 3, bottom}, bar);
    }
    set_text_colour(dc, s.current ? current_text_colour : other_text_colour);
    select_font(dc, s.current ? f.current_formula : f.formula);
    text_out(dc, margin, y, s.formula, -1);
    int width = measure_text(dc, s.formula).width;
    if (s.current) text_out(dc, margin + width + f.height, y, "(current)", -1);
    select_font(dc, f.origin);
    text_out(dc, margin + f.height, y + f.height * 3 / 2, s.origin, -1);
    return y + f.height * 4;
}

} // namespace

int panel_text_height(int screen_height) {
    return std::max({24, screen_height / 30, desktop_font_pixel_height() * 2});
}

// The width the longer formula line takes in bold at this height, "(current)" included.
int widest_line(context_handle dc, const FunctionSummary (&s)[2], int height) {
    const font_handle bold = create_desktop_font(height, true);
    select_font(dc, bold);
    int widest = 0;
    for (const FunctionSummary& one : s)
        widest = std::max(widest, measure_text(dc, one.formula).width +
                                      height * 3 + measure_text(dc, "(current)").width);
    select_font(dc, {});
    delete_font(bold);
    return widest;
}

// A long formula is written smaller, down to two thirds of the size, so that it fits the
// client where it can; what still does not fit runs off its right edge.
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
    for (const FunctionSummary& s : summaries) y = paint_summary(dc, s, fonts, y);
    select_font(dc, {});
    end_paint(window, dc);
    delete_fonts(fonts);
}

void show_function_changes() {
    if (main_window) invalidate_window(main_window, true);
}
