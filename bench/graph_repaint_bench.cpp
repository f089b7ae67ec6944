// A full repaint of a 1920 x 1080 graph client, as a maximised graph window of f1 repaints
// after a change: the erase, the axes and letters, and the curve sampled graph_quality times
// per pixel column, every sample drawn as a pixel. The window is a
// real graph window on Qt's offscreen platform; the counter shows the samples per repaint.
#include "app/window_classes.h"
#include "base/fixed_text.h"
#include "expr/evaluation_pool.h"
#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "graphs/sample_loop.h"
#include "methods/data_points.h"
#include "methods/point_drag.h"
#include "platform/window.h"
#include "resources/register_resources.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

// Every sample lies inside a 1080-pixel-high client at 16 pixels per unit (|f| < 34).
constexpr char repaint_formula[] = "10*sin(x)+x/4";
constexpr int client_width = 1920;
constexpr int client_height = 1080;

// The offscreen application, the program's classes and one graph window, made once.
window_handle graph_of_f1() {
    static window_handle graph = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "quadrivex_bench";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // lives until the program ends
        register_resources();
        register_window_classes();
        graph_scale[0] = 16;
        graph_background[0] = background_gray;
        view_entry_points = 0;
        const window_handle w =
            create_window(graph_f1_class, graph_f1_class, style_caption | style_sizing_border, 0, 0,
                          client_width, client_height, {}, {});
        QApplication::processEvents();
        return w;
    }();
    return graph;
}

long long samples_of(const rect& client) {
    const SampleLoop loop = sample_loop(client.right, graph_scale[0], graph_quality[0]);
    long long samples = 0;
    for_each_sample(loop, [&](double) { ++samples; });
    return samples;
}

// The workers a repaint may use: none (the calling thread alone), eight, or the whole pool.
constexpr int one_thread = 0, whole_pool = -1;

void repaint(benchmark::State& state, const char* formula, double quality, int workers) {
    const window_handle graph = graph_of_f1();
    copy_text(function_slots[0], formula);
    graph_quality[0] = quality;
    use_evaluation_pool(workers != one_thread);
    use_evaluation_pool_workers(workers == whole_pool ? evaluation_pool_size() : workers);
    const rect client = client_rect(graph);
    if (client.right != client_width || client.bottom != client_height)
        state.SkipWithError("the client is not 1920 x 1080");
    for (auto _ : state) {
        invalidate_window(graph, true);
        update_window(graph);
        benchmark::ClobberMemory();
    }
    use_evaluation_pool(true);
    use_evaluation_pool_workers(evaluation_pool_size());
    state.counters["samples"] = double(samples_of(client));
    if (workers != one_thread)
        state.counters["pool_size"] = std::min(evaluation_pool_size(),
                                               workers == whole_pool ? 1 << 20 : workers);
}

void graph_repaint(benchmark::State& state, double quality) {
    repaint(state, repaint_formula, quality, whole_pool);
}

BENCHMARK_CAPTURE(graph_repaint, quality_5, 5.0)
    ->Name("repaint/quality_5/ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(graph_repaint, quality_100, 100.0)
    ->Name("repaint/quality_100/ours")
    ->Unit(benchmark::kMillisecond);

// One shown position of a live drag: the straight line refitted to 100 points with one of them
// moved, then the full repaint of the 1920 x 1080 client at the quality. Moves that arrive while
// one position is shown are shown together, so this is the longest a drag waits.
void live_drag_position(benchmark::State& state, double quality) {
    const window_handle graph = graph_of_f1();
    graph_quality[0] = quality;
    for (int i = 0; i < saved_points_size; ++i) {
        entry_points[0].x[i] = i * 0.2 - 10;
        entry_points[0].y[i] = 0.5 * entry_points[0].x[i] + 1;
    }
    entry_points[0].last = saved_points_size - 1;
    derivation_kind[0] = derived_straight_line;
    copy_text(function_slots[0], "0.5*x +1");
    const DragOrigin origin = remember_drag_origin(0);
    double y = 0;
    rederive_quietly = 1;
    for (auto _ : state) {
        y = y > 20 ? 0 : y + 0.25;
        preview_drop(0, 50, 0, y, origin);
        invalidate_window(graph, true);
        update_window(graph);
        benchmark::ClobberMemory();
    }
    rederive_quietly = 0;
    restore_drag_origin(0, origin);
}

BENCHMARK_CAPTURE(live_drag_position, quality_100, 100.0)
    ->Name("live_drag/quality_100/ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(live_drag_position, quality_1000, 1000.0)
    ->Name("live_drag/quality_1000/ours")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The repaint at the highest quality, 1000 samples per column, for three formulas from cheap to
// costly, on the calling thread alone and with the evaluation pool. Names are
// repaint_1000/<formula>/<one_thread or pool>, which the table script reads.
struct RepaintFormula {
    const char* name;
    const char* text;
};
constexpr RepaintFormula repaint_formulas[] = {
    {"sine", repaint_formula},
    {"trigonometry", "sin(x)*cos(x)+x**2/3"},
    {"polynomial",
     "+2*x**10 -3*x**9 +1.5*x**8 -0.25*x**7 +4*x**6 -1*x**5 +0.75*x**4 -2*x**3 +3*x**2 -5*x +0.5"},
};

int register_repaints() {
    struct Workers {
        const char* name;
        int workers;
    };
    constexpr Workers choices[] = {{"one_thread", one_thread}, {"pool_8", 8}, {"pool", whole_pool}};
    for (const RepaintFormula& f : repaint_formulas) {
        for (const Workers& w : choices) {
            const std::string name = std::string("repaint_1000/") + f.name + "/" + w.name;
            benchmark::RegisterBenchmark(name.c_str(), repaint, f.text, 1000.0, w.workers)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    return 0;
}
const int repaints_registered = register_repaints();

} // namespace
