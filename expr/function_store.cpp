// The two function slots and their definitions file.
#include "expr/function_store.h"

#include "base/file_bytes.h"
#include "base/file_system.h"

#include <cstring>
#include <iterator>
#include <string_view>

FunctionText function_slots[2];
std::int16_t current_function = 0;

namespace {

using Block = char[definitions_file_size];

// Reads up to the block's size; false on a read error.
bool read_block(file_id file, Block& block) {
    std::size_t got = 0;
    while (got < sizeof block) {
        int error = 0;
        const long n = read_file(file, block + got, sizeof block - got, error);
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

SaveResult failure(const char* what, int error) {
    SaveResult result{SaveOutcome::failed, ""};
    format_text(result.reason, sizeof result.reason, "%s: %s.", what, std::strerror(error));
    return result;
}

// What a failed save says, by the step of the replacement that failed.
const char* const save_failures[] = {
    "",
    "Can't create quadvx.def",
    "Can't write quadvx.def",
    "Can't replace quadvx.def",
};
static_assert(std::size(save_failures) == std::size_t(ReplaceStep::rename) + 1);

// The bytes a text of the program is made of: the printable ASCII characters and the blanks of
// a text file.
bool text_byte(unsigned char c) {
    return (c >= 0x20 && c < 0x7F) || c == '\t' || c == '\n' || c == '\r';
}

bool printable_text(const char* text) {
    for (; *text != '\0'; ++text)
        if (!text_byte(static_cast<unsigned char>(*text))) return false;
    return true;
}

// The file's two blocks into texts, each cut at 259, and a text that is not printable text
// left all zeros (and marked in found); false when there is no file to read.
bool read_definition_blocks(FunctionText (&texts)[2], LoadResult& found) {
    const file_id file = open_plain_file(definitions_file_name);
    if (file == no_file) return false;
    Block block = {};
    const bool read_ok = read_block(file, block);
    close_file(file);
    if (!read_ok) return false;
    for (int k = 0; k < 2; ++k) {
        std::memcpy(texts[k], block + k * text_capacity, text_capacity);
        texts[k][text_capacity - 1] = '\0';
        found.not_text[k] = !printable_text(texts[k]);
        if (found.not_text[k]) std::memset(texts[k], 0, text_capacity);
    }
    return true;
}

} // namespace

bool function_defined() {
    if (current_function != 0 && current_function != 1) return false;
    return function_slots[current_function][0] != '\0';
}

void read_definitions(FunctionText (&texts)[2]) {
    LoadResult ignored{};
    if (!read_definition_blocks(texts, ignored)) texts[0][0] = texts[1][0] = '\0';
}

LoadResult load_definitions() {
    LoadResult found{};
    read_definition_blocks(function_slots, found);
    return found;
}

bool not_text_message(const LoadResult& loaded, char* text, std::size_t size) {
    const bool f1 = loaded.not_text[0], f2 = loaded.not_text[1];
    if (!f1 && !f2) {
        copy_text(text, size, "");
        return false;
    }
    if (f1 && f2) {
        copy_text(text, size,
                  "The texts of f1 and f2 in quadvx.def hold bytes that are not printable "
                  "characters.\nf1 and f2 are left undefined.");
    } else {
        const char* name = f1 ? "f1" : "f2";
        format_text(text, size,
                    "The text of %s in quadvx.def holds bytes that are not printable "
                    "characters.\n%s is left undefined.",
                    name, name);
    }
    return true;
}

SaveResult save_definitions() {
    if (function_slots[0][0] == '\0' && function_slots[1][0] == '\0')
        return {SaveOutcome::nothing_defined, ""};
    if (file_is_read_only(definitions_file_name))
        return {SaveOutcome::failed, "quadvx.def is read-only: the functions were not saved."};
    Block block = {};
    copy_text(block, text_capacity, function_slots[0]);
    copy_text(block + text_capacity, text_capacity, function_slots[1]);

    const ReplaceResult replaced =
        replace_file_bytes(definitions_file_name, std::string_view(block, sizeof block));
    if (replaced.step != ReplaceStep::done)
        return failure(save_failures[std::size_t(replaced.step)], replaced.error);
    return {SaveOutcome::saved, ""};
}
