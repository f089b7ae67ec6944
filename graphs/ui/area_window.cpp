// The area window's procedure: creation, painting of the shaded area, the read-out, the menu.
#include "graphs/ui/area_window.h"

#include "expr/function_store.h"
#include "graphs/area_cover.h"
#include "graphs/graph_settings.h"
#include "graphs/sample_loop.h"
#include "graphs/ui/area_parabolas.h"
#include "graphs/ui/graph_extras.h"
#include "graphs/ui/graph_menu.h"
#include "graphs/ui/graph_picture.h"
#include "graphs/ui/graph_registry.h"
#include "graphs/ui/graph_zoom.h"
#include "graphs/ui/projector_view.h"
#include "graphs/ui/readout_window.h"
#include "methods/method_bounds.h"
#include "platform/draw.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "ui/main_window_handle.h"
#include "ui/window_class_names.h"

#include <vector>

window_handle area_window;

namespace {

// The function the window draws: the current one.
std::int16_t area_function() {
    return current_slot();
}

bool between_bounds(double x) {
    return (xo <= x && x <= xn) || (xn <= x && x <= xo);
}

void on_create(window_handle window) {
    remove_graph_system_items(window);
    append_graph_menu_items(window, area_index);
    add_graph_window(area_index, window, create_readout_window(readout_of_area_window, window));
}

// The modal integration dialog that owns the window becomes the active window again.
void on_destroy(window_handle window) {
    const window_handle owner = window_owner(window);
    remove_graph_window(window);
    set_active_window(main_window);
    if (owner) set_active_window(owner);
}

// The curve's pixels that stay in sight, in the order of the samples, and where the curve
// breaks (a sample that draws nothing): the pieces that draw_curve_piece draws.
struct CurvePieces {
    std::vector<pixel_position> points;
    std::vector<std::size_t> starts{0}; // where each piece starts in points

    void add(pixel_position p) {
        if (points.size() > starts.back() && points.back().x == p.x && points.back().y == p.y)
            return;
        points.push_back(p);
    }
    void cut() {
        if (points.size() > starts.back()) starts.push_back(points.size());
    }
    void draw(context_handle dc, colour c, int width) const {
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : points.size();
            draw_curve_piece(dc, points.data() + starts[i], end - starts[i], c, width);
        }
    }
};

// One pixel column of samples: each sample's red line goes from the axis towards its value
// when it lies between the bounds, in the order of the samples; its blue pixel is drawn after
// all the lines where no later line of its column covers it, which gives the pixels of drawing
// each sample's line and then its pixel, with the curve as pieces. In the projector view the curve, 3 pixels
// wide, goes over the shading whole.
class AreaColumns {
public:
    AreaColumns(context_handle dc, int h) : dc_(dc), h_(h) {}

    void sample(PixelPoint p, bool between) {
        if (p.x != column_x_) end_column();
        column_x_ = p.x;
        if (between) {
            move_to(dc_, p.x, h_ / 2);
            line_to(dc_, p.x, p.y);
        }
        const bool pixel = row_in_reach(p.y, h_);
        column_.push_back({p.y, pixel, between});
        breaks_.push_back(!pixel);
    }
    // A sample that draws nothing breaks the curve.
    void gap() {
        column_.push_back({0, false, false});
        breaks_.push_back(true);
    }
    void end_column() {
        mark_uncovered(column_, h_ / 2, uncovered_);
        for (std::size_t i = 0; i < column_.size(); ++i) {
            if (breaks_[i]) curve_.cut();
            if (column_[i].pixel && (uncovered_[i] || projector_on()))
                curve_.add({column_x_, column_[i].row});
        }
        column_.clear();
        breaks_.clear();
    }
    const CurvePieces& curve() const { return curve_; }

private:
    context_handle dc_;
    int h_;
    int column_x_ = 0;
    std::vector<ColumnSample> column_;
    std::vector<bool> breaks_, uncovered_;
    CurvePieces curve_;
};

void draw_area(context_handle dc, std::int16_t k, int w, int h, double s) {
    set_cursor(load_cursor(cursor_shape::hourglass));
    AreaColumns columns(dc, h);
    for_each_curve_sample(k, sample_loop(w, s, graph_quality[k]),
                          [&](double x, double f, bool drawn) {
                              if (!drawn) {
                                  columns.gap();
                                  return;
                              }
                              columns.sample(graph_to_pixel(x, f, w, h, s), between_bounds(x));
                          });
    columns.end_column();
    columns.curve().draw(dc, curve_colour, curve_width());
    set_cursor(load_cursor(cursor_shape::arrow));
}

void on_paint(window_handle window) {
    const context_handle dc = begin_paint(window);
    const rect client = client_rect(window);
    const std::int16_t k = area_function();
    const bool numbers = view_of(window).numbers_and_grid;
    if (numbers)
        draw_grid(dc, client.right, client.bottom, graph_scale[k], graph_background[area_index]);
    draw_axes(dc, client.right, client.bottom);
    if (numbers) draw_axis_numbers(dc, client.right, client.bottom, graph_scale[k]);
    const pen_handle red = create_pen(1, shading_colour);
    select_pen(dc, red);
    draw_area(dc, k, client.right, client.bottom, graph_scale[k]);
    draw_simpson_parabolas(dc, window, k, client.right, client.bottom, graph_scale[k]);
    end_paint(window, dc);
    delete_pen(red);
}

void on_mouse_move(window_handle window, std::int32_t long_param) {
    const rect client = client_rect(window);
    const double s = graph_scale[area_function()];
    const GraphPoint p =
        pixel_to_graph(low_word(long_param), high_word(long_param), client.right, client.bottom, s);
    show_readout_point(readout_of_area_window, window, p.x, p.y, s);
}

// The commands of the system menu; "Show parabolas" starts the count afresh when it switches.
void on_system_command(window_handle window, std::uint16_t command) {
    if (command == cmd_show_parabolas) forget_strip_choice(window);
    if (!strip_command(window, area_function(), command))
        graph_menu_command(window, area_index, command);
}

// The wheel and Ctrl+Plus and Ctrl+Minus zoom the current function, as in its graph window; the
// read-out follows the wheel at once.
void on_wheel(window_handle window, int notches, std::int32_t long_param) {
    if (zoom_function(area_function(), notches)) on_mouse_move(window, long_param);
}

// "+" and "-" are the keys of "More strips" and "Fewer strips".
void on_char(window_handle window, std::uint16_t character) {
    if (character == '+') strip_command(window, area_function(), cmd_more_strips);
    if (character == '-') strip_command(window, area_function(), cmd_fewer_strips);
}

} // namespace

window_handle create_area_window(window_handle owner, bool shown) {
    const int width = screen_width(), height = screen_height();
    const unsigned style = shown ? sizable_window_style : sizable_window_style & ~style_visible;
    area_window = create_window(area_window_class, area_window_class, style, width / 4, height / 4,
                                width / 2, height / 2, owner, quadrivex_instance);
    return area_window;
}

std::int32_t PROCJANFILHA3(window_handle window, std::uint32_t message, std::uint16_t word,
                           std::int32_t long_param) {
    switch (message) {
    case msg_create: on_create(window); return 0;
    case msg_destroy: on_destroy(window); return 0;
    case msg_paint: on_paint(window); return 0;
    case msg_mouse_move: on_mouse_move(window, long_param); return 0;
    case msg_system_command: on_system_command(window, word); break;
    case msg_char: on_char(window, word); break;
    case msg_mouse_wheel: on_wheel(window, std::int16_t(word), long_param); return 0;
    case msg_key_down: zoom_function(area_function(), zoom_notches_of_key(word, long_param)); break;
    default: break;
    }
    return default_window_procedure(window, message, word, long_param);
}
