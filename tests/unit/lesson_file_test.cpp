// The lesson file: what it keeps reads back exactly, every kind of bad file is refused with
// where it went wrong, and the recorded methods run again to the same numbers without touching
// the state they run beside.
#include "lesson/lesson_json.h"
#include "lesson/lesson_state.h"

#include "base/file_system.h"
#include "base/fixed_text.h"
#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "methods/approximation.h"
#include "methods/data_points.h"
#include "methods/fit_comparison.h"
#include "methods/interpolation.h"
#include "methods/last_runs.h"
#include "methods/method_bounds.h"
#include "methods/method_tables.h"
#include "methods/result_texts.h"
#include "methods/runge_kutta.h"
#include "methods/simpson.h"
#include "point_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <unistd.h>

namespace {

using Json = nlohmann::ordered_json;

// A lesson with something in every field, awkward values among them.
Lesson full_lesson() {
    // The reading and state tests start from this lesson, and several bad-file cases edit it by
    // key or by text, so changing a value here can move or break what they expect.
    Lesson l;
    l.functions[0].text = "2*x +1";
    l.functions[0].derivation = derived_straight_line;
    // 0.1 + 0.2 is 0.30000000000000004 as a double, so it survives only if it is written with
    // enough digits. The values 1e300 and -1e-300 do the same for the exponent.
    l.functions[0].entry_points = {{0, 1}, {0.1 + 0.2, -1e-300}, {1e300, 3}};
    // A bad-file case replaces the first "12.5" in the written text by 1e999 and expects an exact
    // line and column, so no earlier field may hold the same digits.
    l.functions[0].scale = 12.5;
    l.functions[0].quality = 0.75;
    l.functions[0].background = background_white;
    l.functions[0].readout_decimals = 2;
    // The first graph window has a place for its readout and the second has none, so both states
    // of the optional field are written and read.
    l.functions[0].windows = {{{10, 20, 640, 480}, LessonPlace{550, -30, 90, 45}, true, false},
                              {{-5, 0, 300, 200}, std::nullopt, false, true}};
    l.functions[1].text = "sin(x)*y";
    // JSON has no number for infinity, so this point checks that the format has another way to
    // carry it.
    l.functions[1].entry_points = {{std::numeric_limits<double>::infinity(), 2}};
    l.current_function = 1;
    l.entry_points_shown = true;
    l.area_background = background_white;
    l.area_readout_decimals = 1;
    l.mouse_readout_decimals = 2;
    l.projector_view = true;
    l.xo = -1.5;
    l.xn = 2.25;
    l.tolerance = 1e-7;
    l.approx_kind = 5;
    // The runs carry their own points and formulas. The integration keeps "x**2" although the text
    // of function 0 is "2*x +1", so a reader that mixes up the two is caught.
    l.interpolation = LessonInterpolationRun{1, {{0, 0}, {1, 1}, {2, 4}}};
    l.approximation = LessonApproximationRun{0, 0, {{1, 2}, {2, 4}, {3, 8}, {4, 16}}};
    l.integration = LessonIntegrationRun{0, "x**2", 0, 2, 1e-6};
    l.solution = LessonSolutionRun{1, "y", 1, 0, 1, 1e-6};
    l.windows = {{"Fit comparison", {100, 120, 500, 300}}, {"Lesson notes", {0, 0, 400, 300}}};
    // Quotes, tab and newline must be escaped in JSON, and the accented letter and the dash take
    // several bytes in UTF-8. The letters "tape" are also the place where a bad-file case puts an
    // invalid byte.
    l.notes = "Étape 1: \"quotes\", a tab\tand\nlines — all kept.";
    return l;
}

bool same_number(double a, double b) {
    // Comparing the bytes tells 0.0 from -0.0, which == would call equal. NaN is handled apart,
    // because it never equals itself and its bytes may differ: two NaNs count as the same number.
    return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof a) == 0;
}

void expect_same_points(const std::vector<LessonPoint>& a, const std::vector<LessonPoint>& b) {
    // Unequal sizes end the helper before the loop can index past the shorter list. The assertion
    // returns from this helper only, so the calling test goes on.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_TRUE(same_number(a[i].x, b[i].x)) << i;
        EXPECT_TRUE(same_number(a[i].y, b[i].y)) << i;
    }
}

TEST(LessonFile, EveryValueReadsBackExactly) {
    const Lesson l = full_lesson();
    const std::string text = write_lesson(l);
    const LessonReading r = read_lesson(text);
    // A problem converts to true when there is one, so false here means that the lesson was read.
    ASSERT_FALSE(r.problem) << lesson_problem_text(r.problem);
    const Lesson& back = r.lesson;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const LessonFunction &a = l.functions[k], &b = back.functions[k];
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(a.derivation, b.derivation);
        expect_same_points(a.entry_points, b.entry_points);
        EXPECT_TRUE(same_number(a.scale, b.scale));
        EXPECT_TRUE(same_number(a.quality, b.quality));
        EXPECT_EQ(a.background, b.background);
        EXPECT_EQ(a.readout_decimals, b.readout_decimals);
        // The sizes must agree before the loop uses one index for both lists, hence an assertion
        // that ends the test.
        ASSERT_EQ(a.windows.size(), b.windows.size());
        for (std::size_t i = 0; i < a.windows.size(); ++i) {
            EXPECT_EQ(a.windows[i].place, b.windows[i].place);
            EXPECT_EQ(a.windows[i].readout_place, b.windows[i].readout_place);
            EXPECT_EQ(a.windows[i].numbers_and_grid, b.windows[i].numbers_and_grid);
            EXPECT_EQ(a.windows[i].other_function, b.windows[i].other_function);
        }
    }
    EXPECT_EQ(back.current_function, 1);
    EXPECT_TRUE(back.entry_points_shown);
    EXPECT_EQ(back.area_background, background_white);
    EXPECT_EQ(back.area_readout_decimals, 1);
    EXPECT_EQ(back.mouse_readout_decimals, 2);
    EXPECT_TRUE(back.projector_view);
    EXPECT_TRUE(same_number(back.xo, -1.5) && same_number(back.tolerance, 1e-7));
    EXPECT_EQ(back.approx_kind, 5);
    // The four runs are optionals that are dereferenced below, so the test must stop here if one
    // was not read.
    ASSERT_TRUE(back.interpolation && back.approximation && back.integration && back.solution);
    EXPECT_EQ(back.interpolation->function, 1);
    expect_same_points(back.approximation->points, l.approximation->points);
    EXPECT_EQ(back.integration->formula, "x**2");
    EXPECT_EQ(back.solution->start_value, 1);
    ASSERT_EQ(back.windows.size(), 2u);
    EXPECT_EQ(back.windows[0].caption, "Fit comparison");
    EXPECT_EQ(back.windows[0].place, (LessonPlace{100, 120, 500, 300}));
    EXPECT_EQ(back.notes, l.notes);
    // Writing the lesson again also covers fields not compared one by one above, such as xn: a
    // value that was read wrongly would change the text.
    EXPECT_EQ(write_lesson(back), text) << "written again, the same text";

    // Searching backwards from position 0 can match only at the very start, so the result is 0 or
    // npos.
    EXPECT_EQ(text.rfind("{\n  \"format\": \"Quadrivex lesson\",\n  \"version\": 1,", 0), 0u)
        << "the format's name and version open the file";
    const LessonReading none = read_lesson(write_lesson(Lesson{}));
    ASSERT_FALSE(none.problem);
    EXPECT_FALSE(none.lesson.interpolation || none.lesson.solution) << "no run, none recorded";
    // The full lesson has the view on, so false after the key is erased can come only from the
    // default. Other keys are required: a lesson without "notes" is refused as damaged.
    Json without_view = Json::parse(text);
    without_view.erase("projector_view");
    const LessonReading older = read_lesson(without_view.dump(2));
    ASSERT_FALSE(older.problem) << "a lesson from before the projector view";
    EXPECT_FALSE(older.lesson.projector_view) << "is read with the view off";
}

// A lesson's JSON text changed by a test case.
std::string changed(const std::function<void(Json&)>& change) {
    // The ordered JSON type keeps the keys in the order in which they were written, where the
    // plain one would sort them, so the changed text differs from a real lesson only by the
    // change.
    Json j = Json::parse(write_lesson(full_lesson()));
    change(j);
    return j.dump(2);
}

// The text with the first what in it replaced by with.
std::string replaced(std::string text, const char* what, const char* with) {
    // If the searched text is missing, find gives npos and replace throws std::out_of_range, so a
    // case cannot run unnoticed on an unchanged lesson.
    return text.replace(text.find(what), std::strlen(what), with);
}

TEST(LessonFile, BadFilesSayWhichAndWhere) {
    const std::string good = write_lesson(full_lesson());
    // The kind must match exactly, while where and what need only occur in the reported texts. The
    // bytes are a std::string because the picture case holds zero bytes, which a C string would
    // end at; its length of 10 is given for the same reason.
    struct Case {
        const char* name;
        std::string bytes;
        LessonProblemKind kind;
        const char* where;
        const char* what;
    } cases[] = {
        {"empty", "", LessonProblemKind::not_a_lesson, "line 1, column 1", "not JSON text"},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0", 10), LessonProblemKind::not_a_lesson,
         "line 1, column 1", "not JSON text"},
        {"a list", "[1, 2]", LessonProblemKind::not_a_lesson, "top level", "no object"},
        {"another format", R"({"format": "Other", "version": 1})", LessonProblemKind::not_a_lesson,
         "top level", "without \"format\""},
        {"cut short", good.substr(0, good.size() / 2), LessonProblemKind::damaged, "line ",
         "ends before the lesson does"},
        {"a broken brace", changed([](Json&) {}) + "}", LessonProblemKind::damaged, "line ",
         "broken"},
        {"newer", changed([](Json& j) { j["version"] = 2; }), LessonProblemKind::newer_version,
         "version", "version is 2, and this one reads version 1"},
        {"version as text", changed([](Json& j) { j["version"] = "1"; }),
         LessonProblemKind::damaged, "version", "whole number"},
        {"version 0", changed([](Json& j) { j["version"] = 0; }), LessonProblemKind::damaged,
         "version", "from 1"},
        {"no notes", changed([](Json& j) { j.erase("notes"); }), LessonProblemKind::damaged,
         "the lesson", "\"notes\" is missing"},
        {"a projector view of 1", changed([](Json& j) { j["projector_view"] = 1; }),
         LessonProblemKind::damaged, "projector_view", "true or false"},
        {"f2 first", changed([](Json& j) { std::swap(j["functions"][0], j["functions"][1]); }),
         LessonProblemKind::damaged, "functions[0].name", "\"f1\" is expected"},
        {"a scale of 0", changed([](Json& j) { j["functions"][0]["graph"]["scale"] = 0; }),
         LessonProblemKind::damaged, "functions[0].graph.scale", "above 0"},
        {"an infinite quality",
         changed([](Json& j) { j["functions"][1]["graph"]["quality"] = "inf"; }),
         LessonProblemKind::damaged, "functions[1].graph.quality", "finite"},
        {"three decimals",
         changed([](Json& j) { j["functions"][0]["graph"]["readout_decimals"] = 3; }),
         LessonProblemKind::damaged, "readout_decimals", "from 0 to 2"},
        {"an unknown background", changed([](Json& j) { j["area_window"]["background"] = "blue"; }),
         LessonProblemKind::damaged, "area_window.background", "\"gray\" or \"white\""},
        {"a point of one number",
         changed([](Json& j) { j["functions"][0]["entry_points"][1] = Json::array({1}); }),
         LessonProblemKind::damaged, "functions[0].entry_points[1]", "[x, y]"},
        {"101 entry points", changed([](Json& j) {
             // Assigning past the end of a JSON array extends it, so the first three points are
             // replaced and 98 are added: 101 in all, one more than allowed.
             for (int i = 0; i < 101; ++i)
                 j["functions"][0]["entry_points"][i] = Json::array({i, 0});
         }),
         LessonProblemKind::damaged, "functions[0].entry_points", "more than 100"},
        {"a place far away", changed([](Json& j) { j["windows"][0]["place"]["x"] = 1e6; }),
         LessonProblemKind::damaged, "windows[0].place.x", "whole number"},
        {"an unknown derivation",
         changed([](Json& j) { j["functions"][0]["derivation"] = "spline"; }),
         LessonProblemKind::damaged, "functions[0].derivation", "\"power\" is expected"},
        {"one interpolation point", changed([](Json& j) {
             // The run's list is replaced by a single point. It is well formed, so only the
             // minimum of two points can refuse it.
             j["methods"]["last_runs"]["interpolation"]["points"] =
                 Json::array({Json::array({1, 1})});
         }),
         LessonProblemKind::damaged, "last_runs.interpolation.points", "at least 2"},
        {"equal bounds",
         changed([](Json& j) { j["methods"]["last_runs"]["integration"]["xn"] = 0; }),
         LessonProblemKind::damaged, "last_runs.integration.xn", "xn equals xo"},
        {"a number beyond the doubles", replaced(good, "12.5", "1e999"), LessonProblemKind::damaged,
         "line 16, column 18", "beyond the range of numbers"},
        {"a number beyond the doubles in no lesson", "[1e999]", LessonProblemKind::not_a_lesson,
         "line 1, column 2", "not JSON text"},
        {"notes not UTF-8", replaced(good, "tape", "\xff"), LessonProblemKind::damaged, "line ",
         "broken"},
        {"a syntax error", changed([](Json& j) { j["functions"][1]["text"] = "sin(x"; }),
         LessonProblemKind::invalid_formula, "functions[1].text",
         "\"sin(x\" is not a formula (a syntax error)"},
        {"a lexical error", changed([](Json& j) { j["functions"][0]["text"] = "x#2"; }),
         LessonProblemKind::invalid_formula, "functions[0].text", "a character formulas"},
        {"an empty run formula",
         changed([](Json& j) { j["methods"]["last_runs"]["integration"]["formula"] = ""; }),
         LessonProblemKind::invalid_formula, "last_runs.integration.formula", "empty"},
        {"a text of 260", changed([](Json& j) {
             // 130 digits, a plus sign and 129 digits make 260 characters, one more than fits. The
             // text is a plain sum, so its length is the only reason to refuse it.
             j["functions"][0]["text"] = std::string(130, '1') + "+" + std::string(129, '1');
         }),
         LessonProblemKind::invalid_formula, "functions[0].text", "longer than 259"},
        {"over 1 MB", good + std::string(lesson_size_limit, ' '), LessonProblemKind::too_large,
         "its size", "more than the 1048576 bytes (1 MB) that a lesson may hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LessonReading r = read_lesson(c.bytes);
        EXPECT_EQ(r.problem.kind, c.kind) << lesson_problem_text(r.problem);
        // On a mismatch the whole reported text is printed, as the search result would show only a
        // position.
        EXPECT_NE(r.problem.where.find(c.where), std::string::npos) << r.problem.where;
        EXPECT_NE(r.problem.what.find(c.what), std::string::npos) << r.problem.what;
        EXPECT_FALSE(lesson_problem_text(r.problem).empty());
    }
}

TEST(LessonFile, UnknownKeysAndWindowsAreLeftForLaterPrograms) {
    const LessonReading r = read_lesson(changed([](Json& j) {
        j["a later section"] = {{"x", 1}};
        j["functions"][0]["graph"]["colour"] = "red";
        // The new window borrows the place of the first one, so its caption is the only thing
        // about it that a reader could object to.
        j["windows"].push_back({{"window", "Residuals"}, {"place", j["windows"][0]["place"]}});
    }));
    // Unknown keys are skipped at the top level and inside a graph alike, while an unknown window
    // is kept in the list with its caption.
    ASSERT_FALSE(r.problem) << lesson_problem_text(r.problem);
    EXPECT_EQ(r.lesson.windows.back().caption, "Residuals") << "the windows decide what to open";
}

// Each text begins with a verb, as in "is damaged at", so whoever shows it has to put the subject
// in front. The place comes in brackets for some kinds and inside the sentence for others.
TEST(LessonFile, ProblemTexts) {
    const struct {
        LessonProblem problem;
        const char* text;
    } cases[] = {
        {read_lesson("hello").problem,
         "is not a Quadrivex lesson: it is not JSON text (line 1, column 1)."},
        {read_lesson(changed([](Json& j) { j["version"] = 3; })).problem,
         "comes from a newer Quadrivex: its format version is 3, and this one reads version 1 "
         "(at version)."},
        {read_lesson(changed([](Json& j) { j["functions"][0]["graph"]["scale"] = -2; })).problem,
         "is damaged at functions[0].graph.scale: a number above 0 is expected."},
        {read_lesson(changed([](Json& j) { j["functions"][0]["text"] = "2*"; })).problem,
         "holds a formula that is not valid at functions[0].text: \"2*\" is not a formula (a "
         "syntax error)."},
        {too_large_lesson(),
         "is too large to be a lesson: it holds more than the 1048576 bytes (1 MB) that a lesson "
         "may hold."},
    };
    for (const auto& c : cases) EXPECT_EQ(lesson_problem_text(c.problem), c.text);
    const std::string empty = write_lesson(Lesson{});
    // Trailing spaces are valid JSON, so they bring a good lesson to exactly the limit without
    // changing what it says. One more space must then be refused for its size.
    const std::string at_the_limit = empty + std::string(lesson_size_limit - empty.size(), ' ');
    EXPECT_FALSE(read_lesson(at_the_limit).problem) << "a lesson of 1 MB reads";
    EXPECT_EQ(read_lesson(at_the_limit + " ").problem.kind, LessonProblemKind::too_large);
}

// ---- the state and the runs ----------------------------------------------------------------

class LessonState : public ::testing::Test {
protected:
    // The tests run in a directory of their own, since the solver writes its table into the
    // current one. The process number keeps programs running at the same time apart. The globals
    // outlive a test, so the last runs are cleared, and the scales get values above 0 because the
    // reader refuses a scale of 0.
    void SetUp() override {
        kept_directory = std::filesystem::current_path();
        directory =
            std::filesystem::temp_directory_path() /
            ("lesson_state_" + std::to_string(program_number())); // getpid() is one in WebAssembly
        std::filesystem::create_directories(directory);
        std::filesystem::current_path(directory);
        last_runs = LastRuns{};
        graph_scale[0] = graph_scale[1] = 16;
        graph_quality[0] = graph_quality[1] = 5;
    }
    void TearDown() override {
        // The directory is left before it is removed, so that the program does not stand in a
        // deleted directory and the next test starts from the original one.
        std::filesystem::current_path(kept_directory);
        std::filesystem::remove_all(directory);
    }
    std::filesystem::path directory, kept_directory;

    // The four methods run as their dialogs run them, into last_runs.
    static void run_every_method() {
        // Both formulas must be in their slots before the integration and the solution run, as
        // these get only the number of a slot.
        copy_text(function_slots[0], "x**3 -x");
        copy_text(function_slots[1], "y*x");
        // The points lie on x**2 +1, and the first argument of interpolate_points is the y of the
        // first point, here 1.
        load_points({{0, 1, 2, 3}, {1, 2, 5, 10}});
        ASSERT_TRUE(interpolate_points(1, &last_runs.interpolation).done);
        last_runs.interpolated = true;
        last_runs.interpolation_function = 1;
        // Loading these points overwrites the table that the interpolation used, so its run in
        // last_runs has to hold all that its table needs later.
        load_points({{1, 2, 3, 4}, {2, 4, 8, 16}});
        compare_fits(last_runs.fits, 4, 0, 0);
        last_runs.approximated = true;
        ASSERT_EQ(integrate_simpson(0, 0, 2, 1e-6, &last_runs.integration).status,
                  SimpsonStatus::integrated);
        // The formula is copied beside the run because the slot may be edited afterwards, while
        // the table must still show what was integrated.
        copy_text(last_runs.integrated_formula, function_slots[0]);
        last_runs.integrated = true;
        solve_rk4(1, 1, 0, 1, 1e-4, "table.txt", &last_runs.solution);
        copy_text(last_runs.solved_formula, function_slots[1]);
        last_runs.solved = true;
    }

    static std::string tables(const LastRuns& r) {
        // The cells of the four tables are joined into one string, so a single comparison covers
        // the numbers of all four runs.
        return fit_comparison_table(r.fits).cells +
               divided_differences_table(r.interpolation, r.interpolation_function).cells +
               integration_table(r.integration, r.integrated_formula).cells +
               solution_table(r.solution, r.solved_formula).cells;
    }
};

TEST_F(LessonState, TheRecordedMethodsRunAgainToTheSameNumbers) {
    run_every_method();
    // The tables are kept as text, because applying the lesson later replaces last_runs itself.
    const std::string before = tables(last_runs);
    Lesson l;
    capture_lesson_state(l);
    // The functions change after the runs: the runs keep the formulas of their time.
    l.functions[0].text = "1";
    // A function may be empty in a lesson, but the formula of a run may not, so this also shows
    // that the reader treats the two differently.
    l.functions[1].text = "";
    ASSERT_FALSE(read_lesson(write_lesson(l)).problem)
        << lesson_problem_text(read_lesson(write_lesson(l)).problem);
    const Lesson back = read_lesson(write_lesson(l)).lesson;

    // The slot, the result text and the point table get values that no run of this lesson would
    // leave behind, so any trace of the runs shows up in the checks below.
    copy_text(function_slots[0], "x");
    copy_text(result_text, "kept");
    load_points({{7, 8}, {9, 10}});
    // The first solution wrote this file. It is removed so that finding it later can only mean
    // that the repeated solution wrote a table.
    std::filesystem::remove("table.txt");
    LastRuns runs;
    // The results go into a separate object, and last_runs is replaced only by the apply step
    // below. The returned problem is false when every recorded run worked.
    ASSERT_FALSE(run_lesson_methods(back, runs));
    EXPECT_EQ(tables(runs), before);
    EXPECT_STREQ(function_slots[0], "x") << "the state beside the runs is as it was";
    EXPECT_STREQ(result_text, "kept");
    EXPECT_EQ(point_table.x[0], 7);
    // The table keeps the index of its last point, so two points give 1.
    EXPECT_EQ(point_table.last, 1);
    EXPECT_FALSE(std::filesystem::exists("table.txt") || std::filesystem::exists(eqdif_file_name))
        << "a solution run again writes no table";

    // The runs are moved in, so the local object must not be used after this call.
    apply_lesson_state(back, std::move(runs));
    EXPECT_EQ(tables(last_runs), before);
    EXPECT_STREQ(function_slots[0], "1");
    EXPECT_STREQ(function_slots[1], "");
}

TEST_F(LessonState, EverySettingGoesThereAndBack) {
    const Lesson l = full_lesson();
    LastRuns runs;
    // The recorded methods run before the state is applied, so a lesson whose runs fail can be
    // turned down while the old state is still whole.
    ASSERT_FALSE(run_lesson_methods(l, runs));
    apply_lesson_state(l, std::move(runs));
    EXPECT_STREQ(function_slots[1], "sin(x)*y");
    EXPECT_EQ(current_function, 1);
    EXPECT_EQ(derivation_kind[0], derived_straight_line);
    // saved_last gives the index of the last saved point, so three points give 2 and the single
    // point of the other function gives 0.
    EXPECT_EQ(saved_last(entry_points[0]), 2);
    EXPECT_EQ(entry_points[0].y[1], -1e-300);
    EXPECT_EQ(saved_last(entry_points[1]), 0);
    EXPECT_EQ(graph_scale[0], 12.5);
    EXPECT_EQ(graph_background[0], background_white);
    EXPECT_EQ(graph_background[2], background_white);
    // The area window sits at index 3 here, but at index 2 among the backgrounds. The lesson gives
    // it 1 decimal and the mouse readout 2, so a mix-up of the two would show.
    EXPECT_EQ(readout_decimals[3], 1);
    EXPECT_EQ(view_entry_points, 1);
    EXPECT_EQ(tolerance, 1e-7);
    EXPECT_EQ(ApproxKind, 5);
    EXPECT_TRUE(last_runs.interpolated && last_runs.approximated && last_runs.integrated &&
                last_runs.solved);
    Lesson again = full_lesson();
    // The capture goes into a full lesson, so whatever it does not fill keeps the expected value,
    // and a difference in the text points to a field that it took from the state wrongly.
    capture_lesson_state(again);
    EXPECT_EQ(write_lesson(again), write_lesson(full_lesson()));
}

TEST_F(LessonState, ARunThatFailsNamesItselfAndChangesNothing) {
    copy_text(function_slots[0], "x");
    const struct {
        const char* name;
        std::function<void(Lesson&)> change;
        const char* where;
        const char* what;
    } cases[] = {
        {"points that share an x",
         [](Lesson& l) {
             // Two points are enough for the reader, so only running the interpolation can find
             // that they share x = 1.
             l.interpolation->points = {{1, 1}, {1, 2}};
         },
         "methods.last_runs.interpolation", "You can't have two points with the same x"},
        {"a formula that fails on the way",
         [](Lesson& l) {
             // The lower bound moves to -1 and the upper stays at 2, so the formula reads without
             // error but fails while it is evaluated on the way.
             l.integration->formula = "sqr(x)";
             l.integration->from = -1;
         },
         "methods.last_runs.integration", "does not run again"},
        {"too many steps",
         [](Lesson& l) {
             // So small a tolerance over the range up to 100 would need far more than 50000 steps,
             // so the run must be given up with a message.
             l.solution->tolerance = 1e-300;
             l.solution->to = 100;
         },
         "methods.last_runs.differential_equation", "more than 50000 steps"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes a fresh lesson, so a failure can come only from its own change.
        Lesson l = full_lesson();
        c.change(l);
        LastRuns runs;
        const LessonProblem p = run_lesson_methods(l, runs);
        EXPECT_EQ(p.kind, LessonProblemKind::damaged);
        EXPECT_EQ(p.where, c.where);
        EXPECT_NE(p.what.find(c.what), std::string::npos) << p.what;
        EXPECT_STREQ(function_slots[0], "x");
        // SetUp cleared last_runs, and in the last two cases the interpolation is good by itself.
        // Its flag must still be false, since one failed run keeps all the results out of the
        // state.
        EXPECT_FALSE(last_runs.interpolated) << "the last runs in force are untouched";
    }
}

} // namespace
