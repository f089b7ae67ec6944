// The fixture of the graph windows' flow tests: the main window started, graph windows opened
// through the Function Graph command, and the pixels of their clients read back.
#pragma once

#include "flow_fixture.h"

#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "graphs/ui/graph_registry.h"
#include "methods/data_points.h"
#include "platform/window.h"
#include "resources/resource_ids.h"

#include <initializer_list>
#include <set>
#include <utility>

inline constexpr colour gray = rgb(192, 192, 192);
inline constexpr colour white = rgb(255, 255, 255);
inline constexpr colour black = rgb(0, 0, 0);
inline constexpr colour blue = rgb(0, 0, 255);
inline constexpr colour red = rgb(255, 0, 0);

// Function Graph in the main window for function k with dialog 304 accepted as it opens, the
// client then sized w x h. Returns the new window.
inline window_handle open_graph_window(window_handle main, int k, int w = 400, int h = 300) {
    current_function = std::int16_t(k);
    {
        ui_script script;
        script.dialog(dlg_scale).press(id_ok);
        send_command(main, cmd_function_graph);
    }
    resize_client(graph_window[k], w, h);
    return graph_window[k];
}

// A read-out's top: where the program first places it (designed), or, where the desktop's
// frames would make it cover its owner's caption bar there, just above the owner's frame
// (within the few pixels that a frame not yet framed is reckoned larger by).
inline void expect_readout_top(window_handle readout, window_handle owner, int designed) {
    if (window_rect(readout).top == designed) return;
    const int bottom = window_frame_rect(readout).bottom, top = window_frame_rect(owner).top;
    EXPECT_LT(window_rect(readout).top, designed) << "moved up, not down";
    EXPECT_LE(bottom, top) << "off the owner's caption bar";
    EXPECT_GE(bottom, top - 10) << "just above the owner's frame";
}

class GraphFlowTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start_main_window();
    }

    window_handle open_graph(int k, int w = 400, int h = 300) {
        return open_graph_window(main, k, w, h);
    }

    // Saves points for function k, made by a method of the given kind.
    static void save_points(int k, std::initializer_list<double> x, std::initializer_list<double> y,
                            std::int16_t kind) {
        int i = 0;
        for (double v : x) entry_points[k].x[i++] = v;
        entry_points[k].last = i - 1;
        i = 0;
        for (double v : y) entry_points[k].y[i++] = v;
        derivation_kind[k] = kind;
    }

    // Define Function with text typed into its field, then button pressed.
    void define_in_dialog(const char* text, int button = id_ok) const {
        ui_script script;
        script.dialog(dlg_define_function).type(define_formula_field, text).press(button);
        send_command(main, cmd_define_function);
    }

    // Function Select choosing function k.
    void select_function(int k) const {
        ui_script script;
        script.dialog(dlg_function_select)
            .press(k == 0 ? select_f1_radio : select_f2_radio)
            .press(id_ok);
        send_command(main, cmd_function_select);
    }

    // Straight line through the typed points (0, 0), (1, 1) and (2, 2), its result dialog
    // answered with button.
    void fit_line_through_three_points(int button) const {
        ui_script script;
        script.dialog(dlg_approximation).type(count_field, "3").press(id_ok);
        for (const char* xy : {"0", "1", "2"})
            script.dialog(dlg_point).type(point_x_field, xy).type(point_y_field, xy).press(id_ok);
        script.dialog(dlg_approximation_result).press(button);
        send_command(main, cmd_straight_line);
    }

    // Ctrl+T pressed in window: the points (0, 0) and (1, 1) typed and their interpolant "+x "
    // accepted. Returns whether every dialog came as expected.
    bool interpolate_two_typed_points(window_handle window) {
        ui_script script;
        script.dialog(dlg_point_count).type(count_field, "2").press(id_ok);
        for (const char* x : {"0", "1"})
            script.dialog(dlg_point).type(point_x_field, x).type(point_y_field, x).press(id_ok);
        script.dialog(dlg_interpolation_result).expect_text(formula_output, "+x ").press(id_ok);
        run_main_loop([&] { press_keys(window, "Ctrl+T"); });
        return script.finished();
    }
};

// The rows of a client column that hold this colour.
inline std::vector<int> rows_of(window_handle w, int column, colour c) {
    std::vector<int> rows;
    const rect client = client_rect(w);
    for (int y = 0; y < client.bottom; ++y)
        if (client_pixel(w, column, y) == c) rows.push_back(y);
    return rows;
}

// The pixels of this colour in the whole client, as (x, y).
using Pixels = std::set<std::pair<int, int>>;
inline Pixels pixels_of(window_handle w, colour c) {
    Pixels found;
    const rect client = client_rect(w);
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            if (client_pixel(w, x, y) == c) found.insert({x, y});
    return found;
}
