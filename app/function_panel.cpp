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

PanelFonts make_fonts() {
    const int height = panel_text_height(screen_height());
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

void paint_function_panel(window_handle window) {
    const context_handle dc = begin_paint(window);
    const PanelFonts fonts = make_fonts();
    int y = fonts.height;
    for (std::int16_t k = 0; k < 2; ++k) y = paint_summary(dc, summarise_function(k), fonts, y);
    select_font(dc, {});
    end_paint(window, dc);
    delete_fonts(fonts);
}

void show_function_changes() {
    if (main_window) invalidate_window(main_window, true);
}
