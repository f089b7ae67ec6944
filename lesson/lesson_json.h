// The lesson file: a Lesson written as UTF-8 JSON text, and read back with every check a file
// from elsewhere needs.
//
// Both directions work on bytes in memory, so that the desktop reads and writes files with them
// and the browser hands over what it downloads or uploads. Reading checks the whole text before
// it gives a lesson back: a text that is not a lesson, a damaged one, one over the size limit,
// one of a newer format version, or one with a formula that is not valid gives a problem that
// says which and where, and no lesson.
#pragma once

#include "lesson/lesson.h"

#include <cstdint>
#include <string>
#include <string_view>

enum class LessonProblemKind : std::uint8_t {
    none,
    not_a_lesson,    // not JSON text, or JSON without the lesson's format name
    damaged,         // the lesson's text is broken or holds a value it may not hold
    too_large,       // more than lesson_size_limit bytes
    newer_version,   // a format version above lesson_format_version
    invalid_formula, // a function text or a run's formula that is not a formula
};

struct LessonProblem {
    LessonProblemKind kind = LessonProblemKind::none;
    std::string where; // "line 3, column 7", "functions[0].entry_points[2]", ...
    std::string what;  // what is wrong there, in a few words
    explicit operator bool() const { return kind != LessonProblemKind::none; }
};

struct LessonReading {
    LessonProblem problem;
    Lesson lesson; // when there is no problem
};

// The lesson as the file's text: indented JSON, numbers written so that they read back to the
// same double (a number that is not finite as the text "inf", "-inf" or "nan").
std::string write_lesson(const Lesson& lesson);

// Reads a lesson file's bytes.
LessonReading read_lesson(std::string_view bytes);

// What a problem means, as one or two lines that follow the file's name in a message:
// "is damaged at functions[0].scale: a number above 0 is expected."
std::string lesson_problem_text(const LessonProblem& problem);

// The problem of a file over the size limit.
LessonProblem too_large_lesson();
