// Fuzz target "lesson": any bytes as a lesson file.
//
// Reading either refuses the bytes with a problem that has its words, or gives a lesson; a
// lesson read writes a text that reads back to a lesson that writes the same text again (unless
// that text is over the size limit, which reading then says). Reading is data only: nothing of
// the program's shared state is touched, which the check of the function slots stands for.
#include "expr/function_store.h"
#include "fuzz/fuzz_check.h"
#include "lesson/lesson_json.h"

#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    copy_text(function_slots[0], "kept");
    const LessonReading reading =
        read_lesson(std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz_require(std::strcmp(function_slots[0], "kept") == 0, "reading changed a function slot");
    if (reading.problem) {
        fuzz_require(!lesson_problem_text(reading.problem).empty() &&
                         !reading.problem.where.empty() && !reading.problem.what.empty(),
                     "a problem without its words");
        return 0;
    }
    const std::string text = write_lesson(reading.lesson);
    const LessonReading again = read_lesson(text);
    if (text.size() > lesson_size_limit) {
        fuzz_require(again.problem.kind == LessonProblemKind::too_large, "a text too large read");
        return 0;
    }
    if (again.problem) print_text("written", text.data(), text.size());
    fuzz_require(!again.problem, "the written lesson does not read back: %s",
                 lesson_problem_text(again.problem).c_str());
    fuzz_require(write_lesson(again.lesson) == text, "the lesson read back writes another text");
    return 0;
}
