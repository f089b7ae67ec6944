// The web page's speed, measured in the page itself (headless Chromium, bench/web_measure.py):
// the formulas of the desktop's evaluation bench one point a call and as one batch, beside
// their C++ translations compiled for the page too, and the full repaint of a 1920 x 1080 graph
// client as the desktop's bench repaints it: the core's paint into the client's pixels, then
// their presentation on the page's canvas. This program is linked as the program's page is
// (the web back end, Asyncify over the whole program), so the evaluation pays what it pays
// there. Each figure is printed as a line of JSON, the median of five runs of at least 40 ms.
#include "app/window_classes.h"
#include "bench/bench_point_set.h"
#include "bench/benchmark_formulas.h"
#include "expr/batch_evaluation.h"
#include "expr/evaluator.h"
#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "methods/data_points.h"
#include "platform/core/records.h"
#include "platform/web/web_backend.h"
#include "platform/window.h"
#include "resources/register_resources.h"
#include "ui/window_class_names.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

volatile double sink; // what the timed loops compute goes here, so that none is left out

constexpr int runs = 5;
constexpr double run_ms = 40;

// The median over the runs of the time of one call of work, in ms.
template <class Work>
double median_ms(Work work) {
    work();
    int calls = 1;
    for (;;) {
        const double start = emscripten_get_now();
        for (int i = 0; i < calls; ++i) work();
        if (emscripten_get_now() - start >= run_ms) break;
        calls *= 2;
    }
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        const double start = emscripten_get_now();
        for (int i = 0; i < calls; ++i) work();
        times.push_back((emscripten_get_now() - start) / calls);
    }
    std::sort(times.begin(), times.end());
    return times[runs / 2];
}

void report(const std::string& name, double value, const char* unit, double checksum) {
    std::printf("{\"name\": \"%s\", \"%s\": %.6g, \"checksum\": %.17g}\n", name.c_str(), unit,
                value, checksum);
    std::fflush(stdout);
}

double ours(const BenchmarkFormula& f) {
    copy_text(function_slots[0], f.text);
    double sum = 0;
    for (int i = 0; i < bench_point_count; ++i) {
        eval_x = bench_points.x[i];
        eval_y = bench_points.y[i];
        evaluate_function(0);
        if (EvalError == 0) sum += eval_result;
    }
    return sum;
}

double batch(const BenchmarkFormula& f) {
    copy_text(function_slots[0], f.text);
    static double values[bench_point_count];
    static std::int16_t codes[bench_point_count];
    evaluate_function_batch(
        0, {bench_points.x.data(), bench_points.y.data(), 0, std::size_t(bench_point_count)},
        values, codes);
    double sum = 0;
    for (int i = 0; i < bench_point_count; ++i) sum += codes[i] == 0 ? values[i] : 0.0;
    return sum;
}

// The C++ translations, each loop made for one so that the translation is inlined into it, as
// in the desktop's bench (native_bench.cpp).
using Translation = bool (*)(double x, double y, double& r);

template <Translation translation>
double translation_loop() {
    double sum = 0;
    for (int i = 0; i < bench_point_count; ++i) {
        double r = 0;
        if (translation(bench_points.x[i], bench_points.y[i], r)) sum += r;
    }
    return sum;
}

// The translation over the arrays, values first and the checksum after, as a batch works.
template <Translation translation>
double translation_batch_loop() {
    static double values[bench_point_count];
    static bool failed[bench_point_count];
    for (int i = 0; i < bench_point_count; ++i)
        failed[i] = !translation(bench_points.x[i], bench_points.y[i], values[i]);
    double sum = 0;
    for (int i = 0; i < bench_point_count; ++i) sum += !failed[i] ? values[i] : 0.0;
    return sum;
}

struct TranslationLoops {
    Translation translation;
    double (*loop)();
    double (*batch_loop)();
};

template <Translation translation>
constexpr TranslationLoops loops_of = {translation, translation_loop<translation>,
                                       translation_batch_loop<translation>};

constexpr TranslationLoops translation_loops[] = {
    loops_of<native::trigonometry>, loops_of<native::polynomial>, loops_of<native::logarithms>,
    loops_of<native::power_of_x>,   loops_of<native::constants>,  loops_of<native::two_variables>,
};

const TranslationLoops& loops_for(const BenchmarkFormula& f) {
    for (const TranslationLoops& l : translation_loops)
        if (l.translation == f.native) return l;
    return translation_loops[0];
}

double translation(const BenchmarkFormula& f) {
    return loops_for(f).loop();
}

double translation_batch(const BenchmarkFormula& f) {
    return loops_for(f).batch_loop();
}

// Names as the desktop's table has them: evaluation/<formula>/<ours, batch, native,
// native_batch>; ns per point.
void evaluations() {
    using Contender = double (*)(const BenchmarkFormula&);
    const struct {
        const char* name;
        Contender run;
    } contenders[] = {{"ours", ours},
                      {"batch", batch},
                      {"native", translation},
                      {"native_batch", translation_batch}};
    for (const BenchmarkFormula& f : benchmark_formulas) {
        for (const auto& c : contenders) {
            const double ms = median_ms([&] { sink = c.run(f); });
            report(std::string("evaluation/") + f.name + "/" + c.name, ms * 1e6 / bench_point_count,
                   "ns", c.run(f));
        }
    }
}

// The desktop bench's graph: f1 = 10*sin(x)+x/4 at 16 pixels per unit on the grey background,
// its client 1920 x 1080.
window_handle graph_of_f1() {
    register_resources();
    register_window_classes();
    copy_text(function_slots[0], "10*sin(x)+x/4");
    graph_scale[0] = 16;
    graph_background[0] = background_gray;
    view_entry_points = 0;
    const window_handle w =
        create_window(graph_f1_class, graph_f1_class, style_caption | style_sizing_border, 0, 0,
                      1920, 1080, {}, {});
    show_window(w, show_mode::normal);
    return w;
}

// repaint/quality_<q>/paint (the core's paint) and /present (the canvas), in ms.
void repaints() {
    const window_handle graph = graph_of_f1();
    const rect client = client_rect(graph);
    std::printf("{\"name\": \"repaint/client\", \"width\": %d, \"height\": %d}\n", client.right,
                client.bottom);
    for (double quality : {5.0, 100.0}) {
        graph_quality[0] = quality;
        const double paint = median_ms([&] {
            invalidate_window(graph, true);
            update_window(graph);
        });
        const double present = median_ms([&] {
            backend().show_client(graph);
            platform_web::present_clients();
        });
        const std::string name = "repaint/quality_" + std::to_string(int(quality));
        report(name + "/paint", paint, "ms", 0);
        report(name + "/present", present, "ms", 0);
    }
}

} // namespace

int main() {
    platform_core::ensure_started();
    evaluations();
    repaints();
    EM_ASM({ QVX.testsDone(0); });
    return 0;
}
