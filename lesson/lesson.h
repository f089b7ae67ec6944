// A lesson: what a teacher prepares and opens again in class, as plain data.
//
// It holds both functions with how they were derived and their entry points, each function's
// graph settings with its open graph windows, the methods' last inputs and the inputs of their
// last runs (so that the Show windows can be rebuilt by running the methods again), the other
// open windows by their captions and places, and the teacher's notes. The file that keeps it is
// UTF-8 JSON (lesson/lesson_json.h); nothing in it is ever run, it is only read as data.
#pragma once

#include "graphs/graph_settings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The file's format name and the one version this program writes and reads; a file of a later
// version is refused as such. Readers skip keys and windows they do not know, so a later
// program may add them without a new version; a change that an older reader must not skip
// raises the version.
inline constexpr char lesson_format_name[] = "Quadrivex lesson";
inline constexpr int lesson_format_version = 1;
// The most bytes a lesson file may hold, on reading and on saving.
inline constexpr std::size_t lesson_size_limit = 1024 * 1024;
// The ending of a lesson file's name.
inline constexpr char lesson_file_ending[] = ".qvxlesson";
// The most graph windows of one function that a lesson keeps.
inline constexpr int lesson_graph_window_limit = 16;
// The farthest a window's place may lie from the screen's origin, and its largest side.
inline constexpr int lesson_place_limit = 100000;

// A window's outside rectangle on the screen, as window_rect gives it.
struct LessonPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const LessonPlace&) const = default;
};

struct LessonPoint {
    double x = 0, y = 0;
};

// One open graph window of a function: where it and its read-out window were, and what its
// system menu switched on.
struct LessonGraphWindow {
    LessonPlace place;
    std::optional<LessonPlace> readout_place;
    bool numbers_and_grid = false;
    bool other_function = false;
};

struct LessonFunction {
    std::string text;                          // at most 259 characters; empty: not defined
    std::int16_t derivation = 0;               // a DerivationKind
    std::vector<LessonPoint> entry_points;     // at most saved_points_size
    double scale = 16.0, quality = 5.0;        // graph_scale and graph_quality
    std::int16_t background = background_gray; // graph_background's value
    std::int16_t readout_decimals = 0;         // 0, 1 or 2
    std::vector<LessonGraphWindow> windows;
};

// The inputs of the methods' last runs, each present when the method has run.
struct LessonInterpolationRun {
    std::int16_t function = 0;
    std::vector<LessonPoint> points;
};
struct LessonApproximationRun {
    std::int16_t function = 0;
    std::int16_t asked = 0; // the ApproxKind asked for
    std::vector<LessonPoint> points;
};
struct LessonIntegrationRun {
    std::int16_t function = 0;
    std::string formula; // the function's text at the time
    double from = 0, to = 0, tolerance = 0;
};
struct LessonSolutionRun {
    std::int16_t function = 0;
    std::string formula;
    double start_value = 0; // y(xo)
    double from = 0, to = 0, tolerance = 0;
};

// Any other open window (a Show window, the notes), named by its caption.
struct LessonWindow {
    std::string caption;
    LessonPlace place;
};

struct Lesson {
    LessonFunction functions[2];
    std::int16_t current_function = 0;
    bool entry_points_shown = false; // view_entry_points is not 0
    std::int16_t area_background = background_gray;
    std::int16_t area_readout_decimals = 0;
    std::int16_t mouse_readout_decimals = 0;

    // The methods' shared last inputs.
    double xo = 0, xn = 0, tolerance = 0;
    std::int16_t approx_kind = 0;

    std::optional<LessonInterpolationRun> interpolation;
    std::optional<LessonApproximationRun> approximation;
    std::optional<LessonIntegrationRun> integration;
    std::optional<LessonSolutionRun> solution;

    std::vector<LessonWindow> windows;
    std::string notes; // UTF-8
};
