// Taking the engine's state into a lesson, running its methods again, and putting it back.
#include "lesson/lesson_state.h"

#include "base/fixed_text.h"
#include "expr/eval_error.h"
#include "expr/evaluator_snapshot.h"
#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "methods/approximation.h"
#include "methods/data_points.h"
#include "methods/entry_session.h"
#include "methods/fit_comparison.h"
#include "methods/interpolation.h"
#include "methods/method_bounds.h"
#include "methods/rerun.h"
#include "methods/runge_kutta.h"
#include "methods/simpson.h"

#include <cstring>

namespace {

// Indexes of the read-out decimals and of the area's background (graphs/ui/readout_window.h,
// graphs/ui/graph_registry.h).
constexpr int mouse_readout = 2;
// Entries 0 and 1 of readout_decimals and graph_background belong to the two functions, so the
// shared settings start at index 2.
constexpr int area_readout = 3;
constexpr int area_background = 2;

// Works on any record with x and y arrays. The limit is the work table's 260 points, so for an
// EntryPoints, which has room for 100, the caller must pass a count already bounded by saved_last.
template <typename Points>
std::vector<LessonPoint> points_of(const Points& p, int count) {
    std::vector<LessonPoint> out;
    for (int i = 0; i < count && i < point_table_size; ++i) out.push_back({p.x[i], p.y[i]});
    return out;
}

// A derivation kind outside derived_none .. derived_power is recorded as derived_none. A function
// without saved points has saved_last -1, hence a count of 0 and an empty list.
void capture_function(int k, LessonFunction& f) {
    f.text = function_slots[k];
    f.derivation = derivation_kind[k] >= derived_none && derivation_kind[k] <= derived_power
                       ? derivation_kind[k]
                       : std::int16_t(derived_none);
    f.entry_points = points_of(entry_points[k], saved_last(entry_points[k]) + 1);
    f.scale = graph_scale[k];
    f.quality = graph_quality[k];
    f.background = graph_background[k];
    f.readout_decimals = readout_decimals[k];
}

// The four records are cleared first, so a Lesson that is filled a second time keeps no run that
// last_runs no longer holds.
void capture_runs(Lesson& l) {
    l.interpolation.reset();
    l.approximation.reset();
    l.integration.reset();
    l.solution.reset();
    if (last_runs.interpolated) {
        // The points come from the run's own record: interpolation overwrites the y values of the
        // work table with divided differences.
        const InterpolationDetails& d = last_runs.interpolation;
        l.interpolation =
            LessonInterpolationRun{last_runs.interpolation_function, points_of(d, d.points)};
    }
    if (last_runs.approximated) {
        const FitComparison& c = last_runs.fits;
        l.approximation = LessonApproximationRun{c.function, c.asked, points_of(c, c.points)};
    }
    if (last_runs.integrated) {
        const SimpsonDetails& d = last_runs.integration;
        // The formula is the one recorded with the run, since the function's text may have changed
        // after it; rerun_integration needs that same text to repeat the numbers.
        l.integration = LessonIntegrationRun{d.function, last_runs.integrated_formula, d.from, d.to,
                                             d.tolerance};
    }
    if (last_runs.solved) {
        const Rk4Solution& s = last_runs.solution;
        l.solution = LessonSolutionRun{s.function, last_runs.solved_formula, s.y0, s.from, s.to,
                                       s.tolerance};
    }
}

// The shared state that running a method again touches, kept and put back: the evaluator's, the
// methods' (KeptMethodState), the function texts and the approximation kind.
class KeptWork {
public:
    // The members are initialised before this body, so the evaluator's and the methods' state and
    // ApproxKind are already kept when the texts are copied.
    KeptWork() { std::memcpy(slots_, function_slots, sizeof slots_); }
    // The texts and ApproxKind go back first; then the members are destroyed in reverse order,
    // methods_ before evaluator_.
    ~KeptWork() {
        std::memcpy(function_slots, slots_, sizeof slots_);
        ApproxKind = approx_kind_;
    }
    // A copy would put the same state back a second time, at the end of its own life.
    KeptWork(const KeptWork&) = delete;
    KeptWork& operator=(const KeptWork&) = delete;

private:
    EvaluatorSnapshot evaluator_;
    KeptMethodState methods_;
    FunctionText slots_[2];
    std::int16_t approx_kind_ = ApproxKind;
};

// The points into the work table, as an entry leaves them.
void load_work_table(const std::vector<LessonPoint>& points) {
    // There is no bound here, so the caller must hand over at most point_table_size points.
    for (std::size_t i = 0; i < points.size(); ++i) {
        point_table.x[i] = points[i].x;
        point_table.y[i] = points[i].y;
    }
    // The size becomes a double before 1 is taken off, so an empty list gives -1, which
    // point_count reads as no points; unsigned arithmetic would wrap round. Three points give 2.
    point_table.last = double(points.size()) - 1;
}

// run is the name used in the problem's path and method the words for the reader, as in
// "differential_equation" and "differential equation". A null or empty reason leaves out the colon
// and what follows it.
LessonProblem failed_run(const char* run, const char* method, const char* reason) {
    return {LessonProblemKind::damaged, std::string("methods.last_runs.") + run,
            std::string("the ") + method + " does not run again" +
                (reason && *reason ? std::string(": ") + reason : std::string())};
}

const char* evaluation_reason(std::int16_t code) {
    const char* text = eval_error_text(code);
    return text ? text : "its formula cannot be evaluated";
}

// Needs at least one point, because the y of point 0 is passed separately from the work table.
LessonProblem rerun_interpolation(const LessonInterpolationRun& r, LastRuns& runs) {
    load_work_table(r.points);
    const MethodOutcome outcome = interpolate_points(r.points[0].y, &runs.interpolation);
    if (!outcome.done)
        return failed_run("interpolation", "interpolation",
                          outcome.message ? outcome.message->text : nullptr);
    // The flag is set only after success, so a refused run is never marked as present in runs,
    // whatever its details hold by then.
    runs.interpolated = true;
    runs.interpolation_function = r.function;
    return {};
}

// No outcome is tested here, so an approximation cannot stop the lesson from opening. The caller's
// KeptWork puts back what the fits change.
void rerun_approximation(const LessonApproximationRun& r, LastRuns& runs) {
    load_work_table(r.points);
    compare_fits(runs.fits, int(r.points.size()), r.function, r.asked);
    runs.approximated = true;
}

LessonProblem rerun_integration(const LessonIntegrationRun& r, LastRuns& runs) {
    // The integrator takes a function's number, not a text, so the recorded formula has to stand
    // in that function's slot while it runs; KeptWork puts the former text back.
    copy_text(function_slots[r.function], r.formula.c_str());
    const SimpsonOutcome outcome =
        integrate_simpson(r.function, r.from, r.to, r.tolerance, &runs.integration);
    if (outcome.status == SimpsonStatus::refused)
        return failed_run("integration", "integration", outcome.message->text);
    // EvalError is read here, while KeptWork is still alive, and failed_run copies the text into
    // the problem, so the reason outlasts the restoring of the evaluator.
    if (outcome.status != SimpsonStatus::integrated)
        return failed_run("integration", "integration", evaluation_reason(EvalError));
    copy_text(runs.integrated_formula, r.formula.c_str());
    runs.integrated = true;
    return {};
}

LessonProblem rerun_solution(const LessonSolutionRun& r, LastRuns& runs) {
    copy_text(function_slots[r.function], r.formula.c_str());
    const Rk4Outcome outcome =
        solve_rk4_points(r.function, r.start_value, r.from, r.to, r.tolerance, runs.solution);
    // A solution cut short by an evaluation error is kept with its rows, as after the dialog.
    if (outcome.status == Rk4Status::refused)
        return failed_run("differential_equation", "differential equation", outcome.message);
    // Kept with the solution so that a later capture_runs records the formula that was solved,
    // even if the function's text differs.
    copy_text(runs.solved_formula, r.formula.c_str());
    runs.solved = true;
    return {};
}

} // namespace

// Reads the shared state and changes only the lesson. Values that the lesson may not hold are
// replaced on the way, such as an ApproxKind of 7, which becomes 0.
void capture_lesson_state(Lesson& l) {
    for (int k = 0; k < 2; ++k) capture_function(k, l.functions[k]);
    l.current_function = current_slot();
    l.entry_points_shown = view_entry_points != 0;
    l.area_background = graph_background[area_background];
    l.area_readout_decimals = readout_decimals[area_readout];
    l.mouse_readout_decimals = readout_decimals[mouse_readout];
    l.projector_view = projector_view != 0;
    l.xo = xo;
    l.xn = xn;
    l.tolerance = tolerance;
    l.approx_kind = ApproxKind >= 0 && ApproxKind <= 5 ? ApproxKind : std::int16_t(0);
    capture_runs(l);
}

// The runs are repeated one after another, and the first failure ends the work. After a problem,
// runs may still hold the ones that succeeded before it, so it is fit for apply_lesson_state only
// when no problem came back.
LessonProblem run_lesson_methods(const Lesson& l, LastRuns& runs) {
    runs = LastRuns{};
    // Must stand before the first rerun and live to the end of the function: its destructor
    // restores the shared state on every return, the early ones included.
    const KeptWork kept;
    if (l.interpolation)
        if (LessonProblem p = rerun_interpolation(*l.interpolation, runs)) return p;
    if (l.approximation) rerun_approximation(*l.approximation, runs);
    if (l.integration)
        if (LessonProblem p = rerun_integration(*l.integration, runs)) return p;
    if (l.solution)
        if (LessonProblem p = rerun_solution(*l.solution, runs)) return p;
    return {};
}

// Has no way to report a failure, so run_lesson_methods must have succeeded first. The work table
// is not written here; only the saved sets receive the points.
void apply_lesson_state(const Lesson& l, LastRuns&& runs) {
    for (int k = 0; k < 2; ++k) {
        const LessonFunction& f = l.functions[k];
        copy_text(function_slots[k], f.text.c_str());
        derivation_kind[k] = f.derivation;
        EntryPoints& set = entry_points[k];
        for (std::size_t i = 0; i < f.entry_points.size() && i < saved_points_size; ++i) {
            set.x[i] = f.entry_points[i].x;
            set.y[i] = f.entry_points[i].y;
        }
        // An empty list gives -1, the mark of a set without points.
        set.last = double(f.entry_points.size()) - 1;
        graph_scale[k] = f.scale;
        graph_quality[k] = f.quality;
        graph_background[k] = f.background;
        readout_decimals[k] = f.readout_decimals;
    }
    current_function = l.current_function;
    // Only shown or hidden survives a lesson: a view_entry_points of 2 is captured as true and
    // comes back as 1.
    view_entry_points = l.entry_points_shown ? 1 : 0;
    graph_background[area_background] = l.area_background;
    readout_decimals[area_readout] = l.area_readout_decimals;
    readout_decimals[mouse_readout] = l.mouse_readout_decimals;
    projector_view = l.projector_view ? 1 : 0;
    xo = l.xo;
    xn = l.xn;
    tolerance = l.tolerance;
    ApproxKind = l.approx_kind;
    rederive_quietly = 0;
    forget_point_entry(); // the lesson's points are the functions' own
    // Moved, not copied, so the caller must not count on the contents of runs afterwards.
    last_runs = std::move(runs);
}
