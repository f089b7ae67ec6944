// The function store: the texts of f1 and f2, the current function, and quadvx.def.
//
// Every part of the program reads and writes the slots directly. The store checks nothing: a
// text that is not a formula shows up only when it is evaluated.
#pragma once

#include "base/fixed_text.h"

#include <cstddef>
#include <cstdint>

// One function definition: a NUL-terminated text of at most 259 characters; empty = not defined.
using FunctionText = char[text_capacity];

// The two functions, back to back: 0 = f1, 1 = f2.
extern FunctionText function_slots[2];
// The function the commands and methods act on: 0 = f1, 1 = f2. Starts at 0.
// In step with: app/start_values.cpp (its start value).
extern std::int16_t current_function;

// The definitions file, by its bare name in the current directory: slot 0, then slot 1.
inline constexpr char definitions_file_name[] = "quadvx.def";
inline constexpr std::size_t definitions_file_size = 2 * text_capacity;

// The slot of the current function, as an index of the per-function settings and slots: 0 for
// f1, 1 for f2; any value other than 0 counts as f2.
inline std::int16_t current_slot() {
    return current_function == 0 ? 0 : 1;
}

// True when the current function's slot holds a text.
bool function_defined();

// What a load found: the slots whose text held bytes that are not printable text, which it
// left undefined.
struct LoadResult {
    bool not_text[2];
};

// The two texts that quadvx.def holds now, read as load_definitions reads them; both empty when
// there is no such file or it cannot be read.
void read_definitions(FunctionText (&texts)[2]);

// Reads both slots from quadvx.def. A missing or unreadable file changes nothing and says
// nothing, and so does anything of that name that is not a plain file (a folder, a pipe, which
// is never waited on); bytes the file does not supply are zeros; a block without a NUL is cut
// at 259. A text with a byte that is neither a printable ASCII character nor a blank of a text
// (tab, line feed, carriage return) is no formula the program wrote or a person typed (a file
// of binary bytes, say): that slot is left undefined, all zeros, and the result says so.
LoadResult load_definitions();

// The one message for a load that left slots undefined, written into text (size bytes); false
// when the load left none, and text is then empty.
bool not_text_message(const LoadResult& loaded, char* text, std::size_t size);

enum class SaveOutcome : std::uint8_t {
    saved,
    nothing_defined, // both slots empty: nothing written, the earlier file untouched
    failed,          // the earlier file untouched; reason says why
};

struct SaveResult {
    SaveOutcome outcome;
    char reason[text_capacity]; // when failed, e.g. "Can't write quadvx.def: File too large."
};

// Writes both slots to quadvx.def through a temporary file in the same directory that is
// flushed to disk and then renamed over it, so a failure never loses the file already there.
// The new file keeps the permission bits of the one it replaces. A read-only quadvx.def (one
// the user may not write, or, for root who may write anything, one without any write bit, as
// editors treat it) is not replaced: the save fails and says so.
SaveResult save_definitions();
