// A long lesson in one run: 500 cycles of a graph window opened through Function Graph (its
// scale dialog accepted) and closed again, and an integration whose dialog shows the area
// window before it is cancelled. Each cycle makes and drops the same windows and dialogs, so
// the heap in use must stay flat once the first cycles have made what lives for the whole run.
// The counters give the heap in use (malloc's, in MB) at start, after the warm-up cycles and at
// the end, which the table prints beside the 1 MB goal.
#include "app/window_classes.h"
#include "base/fixed_text.h"
#include "bench/offscreen_program.h"
#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "graphs/ui/area_window.h"
#include "graphs/ui/graph_registry.h"
#include "platform/draw.h"
#include "platform/entry.h"
#include "platform/messages.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "resources/resource_ids.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <filesystem>

namespace {

constexpr int warm_up_cycles = 20;
constexpr int lesson_cycles = 500;

// The bytes that malloc has handed out and not had back, mapped blocks included.
double heap_in_use_mb() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// The main window as the program starts it, its About box accepted.
window_handle start_main_window() {
    ui_script script;
    script.dialog(dlg_about).press(id_ok);
    const window_handle main =
        create_window(main_window_class, "Quadrivex 1.1", style_overlapped, 0, 0, screen_width(),
                      screen_height(), {}, program_instance());
    show_window(main, show_mode::maximised);
    process_events();
    return main;
}

// Each cycle step is true when its windows and dialogs came and went as the lesson expects.
bool open_and_close_graph(window_handle main) {
    const window_handle before = graph_window[0];
    bool came = false;
    {
        ui_script script;
        script.dialog(dlg_scale).press(id_ok);
        send_command(main, cmd_function_graph);
        came = script.finished() && graph_window[0] != before && is_window(graph_window[0]);
    }
    process_events();
    const window_handle graph = graph_window[0];
    click_close_box(graph);
    return came && !is_window(graph);
}

bool integrate_and_show_area(window_handle main) {
    bool shown = false;
    ui_script script;
    script.dialog(dlg_tolerance).press(id_ok);
    script.dialog(dlg_integration)
        .type(xo_field, "0")
        .type(xn_field, "3")
        .press(id_ok)
        .press(show_area_button)
        .then([&](window_handle) { shown = is_window(area_window); })
        .press(id_cancel);
    send_command(main, cmd_integration);
    process_events();
    return shown && script.finished() && !is_window(area_window);
}

// One cycle of the lesson; false when something did not come as expected.
bool lesson_cycle(window_handle main) {
    const bool graph = open_and_close_graph(main);
    return integrate_and_show_area(main) && graph;
}

void lesson_cycles_bench(benchmark::State& state) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path()); // no quadvx.def read
    start_offscreen_program();
    const window_handle main = start_main_window();
    copy_text(function_slots[0], "sin(x)*x");
    current_function = 0;
    double at_start = 0, warmed = 0, at_end = 0;
    bool as_expected = true;
    for (auto _ : state) {
        at_start = heap_in_use_mb();
        for (int i = 0; i < warm_up_cycles; ++i) as_expected = lesson_cycle(main) && as_expected;
        warmed = heap_in_use_mb();
        for (int i = 0; i < lesson_cycles; ++i) as_expected = lesson_cycle(main) && as_expected;
        at_end = heap_in_use_mb();
    }
    if (!as_expected) state.SkipWithError("a window or dialog of the lesson did not come");
    destroy_window(main);
    run_message_loop({}, {}); // takes back the quit that the main window's end asked for
    std::filesystem::current_path(before);
    state.counters["cycles"] = lesson_cycles;
    state.counters["heap_start_mb"] = at_start;
    state.counters["heap_warmed_mb"] = warmed;
    state.counters["heap_end_mb"] = at_end;
}

BENCHMARK(lesson_cycles_bench)
    ->Name("soak/lesson_500_cycles")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
