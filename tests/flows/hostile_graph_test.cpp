// Hostile settings of the graph windows: scale and quality typed into dialog 304 at and beyond
// the ends of the double range, each refused with its message or accepted and painted. A paint
// takes a bounded number of samples whatever the settings, draws the curve where it can, and
// the read-out stays within its 29 characters and widens to show them, within the screen; the
// area window shades within its client even for values and bounds beyond it.
// Ahead of the fixture, so that the fixture's colour white comes after the brush of that name.
#include "platform/draw.h"

#include "graph_flow.h"

#include "graphs/ui/area_window.h"
#include "methods/simpson.h"
#include "platform/dialog.h"

#include <cstring>
#include <string>

namespace {

using HostileGraphs = GraphFlowTest;

const std::string nines(400, '9');
const std::string nested = std::string(129, '(') + "x" + std::string(129, ')'); // 259 characters

TEST_F(HostileGraphs, ScaleDialogRefusesWhatIsNotAPositiveNumber) {
    define(0, "x");
    const struct {
        const char *scale, *quality;
        const char* message; // caption "Error!"; null: refused without a word
    } cases[] = {
        {"inf", "5", "Invalid scale value"},
        {"16", "nan", "Invalid quality value"},
        {"1e99999", "1e99999", "Invalid scale and quality values"},
        {"   ", "5", "Invalid scale value"},
        {"+", "-", "Invalid scale and quality values"},
        {"-1e308", "5", "The scale value must be greater than 0"},
        {"16", "-1e-320", "The quality value must be greater than 0"},
        {"1e-99999", "5", "The scale value must be greater than 0"}, // too small to tell from 0
        {"-0", "5", "The scale value must be greater than 0"},
    };
    ui_script script;
    dialog_step& step = script.dialog(dlg_scale);
    for (const auto& c : cases) {
        step.type(scale_field, c.scale).type(quality_field, c.quality).press(id_ok).expect_open();
        if (c.message) script.message_box("Error!", c.message);
    }
    step.type(scale_field, "16").type(quality_field, "5").press(id_ok); // an ordinary setting
    send_command(main, cmd_function_graph);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(graph_open[0], 1);
    EXPECT_EQ(graph_scale[0], 16);
    EXPECT_EQ(graph_quality[0], 5);
}

// One accepted setting and what the graph of its function shows in a 200 x 150 client.
struct PaintCase {
    std::string function;
    std::string scale, quality;
    int blue; // curve pixels: 150 is the whole visible part of y = x
};

TEST_F(HostileGraphs, EveryAcceptedSettingPaintsAndEnds) {
    const PaintCase cases[] = {
        {"x", "1e-300", "5", 150},
        {"x", "1e300", "5", 150},
        {"x", nines, "5", 150},
        {"x", "16", "1e300", 150}, // 1000 samples a column at most
        {"x", "1e300", "1e300", 150},
        {"x", "16", "1e-300", 0}, // two samples, both beyond the
                                  // client
        {"x", "16", "1e-320", 0}, // the step is infinite: one sample
        {"x", "1e-320", "5", 0},  // -w / (2s) is beyond the doubles: nothing to sample
        {"x", "1e308", "5", 1},   // 2s overflows: the range shrinks to the origin
        {nested, "16", "5", 150}, // the longest formula of nested parentheses
        {nested, "1e-300", "1e300", 150},
    };
    for (const PaintCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.function.substr(0, 8) << " at scale "
                                        << c.scale.substr(0, 8) << ", quality " << c.quality);
        define(0, c.function.c_str());
        ui_script script;
        script.dialog(dlg_scale)
            .type(scale_field, c.scale.c_str())
            .type(quality_field, c.quality.c_str())
            .press(id_ok);
        send_command(main, cmd_function_graph);
        ASSERT_TRUE(script.finished());
        const window_handle graph = graph_window[0];
        resize_client(graph, 200, 150);
        EXPECT_EQ(count_of(graph, blue), c.blue);
        mouse_move(graph, 3, 7);
        EXPECT_LE(std::strlen(readout_text[0]), 29u) << readout_text[0];
        click_close_box(graph);
        process_events();
        EXPECT_EQ(graph_open[0], 0);
    }
}

// The read-outs of both graphs, tiled so that f2's stands at the screen's right edge, at
// scales whose coordinates need up to 29 characters: each shows its whole text within the
// screen; at the start scale their texts fit and they keep the width they opened with.
TEST_F(HostileGraphs, TheReadOutShowsItsWholeTextWithinTheScreen) {
    define(0, "x");
    define(1, "x");
    readout_decimals[0] = readout_decimals[1] = 2;
    const window_handle graphs[] = {open_graph(0), open_graph(1)};
    const int opened_width =
        window_rect(readout_window[1]).right - window_rect(readout_window[1]).left;
    for (double scale : {16.0, 1e-3, 1e-6, 1e-300}) {
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(testing::Message() << "f" << k + 1 << " at scale " << scale);
            graph_scale[k] = scale;
            mouse_move(graphs[k], 0, 0);
            process_events();
            const window_handle readout = readout_window[k];
            const context_handle dc = get_context(readout);
            const int text = measure_text(dc, readout_text[k]).width;
            release_context(readout, dc);
            const rect frame = window_rect(readout);
            EXPECT_LE(text, client_rect(readout).right) << readout_text[k];
            EXPECT_GE(frame.left, 0);
            EXPECT_LE(frame.right, screen_width());
            if (scale == 16.0) {
                EXPECT_EQ(frame.right - frame.left, opened_width) << readout_text[k];
            }
        }
    }
}

// The area window over bounds and values beyond its client: each sample between the bounds
// gets its red line from the axis, clipped at the edge.
struct AreaCase {
    const char* function;
    double scale, quality;
    const char *from, *to;
    const char* caption; // of the integration's message
    const char* message;
    struct Spot {
        int x, y;
        colour c;
    } spots[3];
};

TEST_F(HostileGraphs, TheAreaWindowShadesWithinItsClient) {
    const char* const too_long = simpson_message(SimpsonMessage::too_long).text;
    const AreaCase cases[] = {
        {"10**300*x",
         16,
         1e300,
         "-1e308",
         "1e308",
         "Error!",
         too_long,
         {{50, 149, red}, {150, 0, red}, {60, 40, gray}}}, // down to the edge, up to the edge
        {"x",
         1e-300,
         5,
         "-1e308",
         "1e308",
         "Error!",
         too_long,
         {{150, 60, red}, {50, 90, red}, {150, 25, blue}}},
        {"1/x",
         16,
         1e300,
         "-1",
         "1",
         "Error while evaluating f(x,y)",
         "Division by zero!",
         {{110, 70, red}, {90, 80, red}, {150, 140, gray}}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.function);
        define(0, c.function);
        graph_scale[0] = c.scale;
        graph_quality[0] = c.quality;
        ui_script script;
        script.dialog(dlg_tolerance).press(id_ok);
        script.dialog(dlg_integration)
            .type(xo_field, c.from)
            .type(xn_field, c.to)
            .press(id_ok) // refused, yet the bounds are stored and Show Area enabled
            .press(show_area_button)
            .then([&](window_handle) {
                resize_client(area_window, 200, 150);
                for (const auto& spot : c.spots)
                    EXPECT_EQ(client_pixel(area_window, spot.x, spot.y), spot.c)
                        << spot.x << ", " << spot.y;
                mouse_move(area_window, 3, 7);
                EXPECT_LE(std::strlen(readout_text[3]), 29u) << readout_text[3];
            })
            .press(id_cancel);
        script.message_box(c.caption, c.message);
        send_command(main, cmd_integration);
        EXPECT_TRUE(script.finished());
    }
}

} // namespace
