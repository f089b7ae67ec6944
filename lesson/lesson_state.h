// Between a lesson and the engine's shared state: what a lesson takes from the functions, their
// points and settings and the methods' last runs, and how opening one puts them back.
//
// Opening goes in two steps so that a lesson that cannot be opened changes nothing: first the
// recorded methods run again from their inputs into records of their own (the same routines,
// so the same numbers), and only when every one of them ran does the second step put the
// lesson and those records in place. The windows and the notes are the windows' business.
#pragma once

#include "lesson/lesson.h"
#include "lesson/lesson_json.h"
#include "methods/last_runs.h"

// The engine's part of a lesson: both functions with their derivation kinds, entry points and
// graph settings, the shared graph settings, the methods' last inputs and the inputs of their
// last runs. The windows and the notes are left as they are.
void capture_lesson_state(Lesson& lesson);

// Runs the lesson's recorded methods again into runs, which afterwards hold exactly the runs
// the lesson records. The engine's shared state is left as it was. A run that fails gives a
// problem that names it (the lesson is then not to be opened).
LessonProblem run_lesson_methods(const Lesson& lesson, LastRuns& runs);

// Puts the engine's part of the lesson in place, with runs (from run_lesson_methods) as the
// methods' last runs.
void apply_lesson_state(const Lesson& lesson, LastRuns&& runs);
