// evaluate_function: the slot's kept program when the slot still holds its text, otherwise the
// program compiled anew. The comparison and the run are the whole cost of an evaluation with
// an unchanged text, so both are kept short.
#include "expr/slot_programs.h"

#include "expr/batch_evaluation.h"
#include "expr/evaluator.h"
#include "expr/function_store.h"

#include <bit>
#include <cstdint>
#include <cstring>

SlotProgram slot_programs[2];

namespace {

std::uint64_t word_at(const char* text, std::size_t offset) {
    std::uint64_t w;
    std::memcpy(&w, text + offset, sizeof w);
    return w;
}

// The first n bytes (at most 259) of two 260-byte texts are the same. Compares eight bytes at a
// time: for n of 8 or more the last word overlaps the one before it, below 8 the first word is
// read whole (the buffers are larger) and the bytes past n are masked off.
bool same_bytes(const char* a, const char* b, std::size_t n) {
    static_assert(std::endian::native == std::endian::little, "the mask keeps the first bytes");
    if (n < 8) {
        const std::uint64_t mask = (std::uint64_t{1} << (8 * n)) - 1;
        return ((word_at(a, 0) ^ word_at(b, 0)) & mask) == 0;
    }
    std::uint64_t difference = word_at(a, n - 8) ^ word_at(b, n - 8);
    for (std::size_t i = 0; i + 8 < n; i += 8) difference |= word_at(a, i) ^ word_at(b, i);
    return difference == 0;
}

bool program_matches(const SlotProgram& kept, const char* slot) {
    return kept.key_length > 0 && same_bytes(kept.text, slot, kept.key_length);
}

// The program of a text that outgrew the program's room, which the capacities rule out: it
// evaluates by the reference.
std::int16_t by_reference(const ProgramStep* step, double*, double) {
    evaluate_function_reference(static_cast<std::int16_t>(step->a));
    return EvalError;
}

// Kept out of line, so that the path of an unchanged text saves no registers for it.
[[gnu::noinline]] void compile_slot(SlotProgram& kept, std::int16_t k) {
    const std::size_t length = copy_text(kept.text, function_slots[k]);
    // a text of 259 characters is read as it is, whatever the slot's last byte holds
    kept.key_length = length + 1 < text_capacity ? length + 1 : text_capacity - 1;
    if (!compile_formula(kept.text, kept.program))
        kept.program.steps[0] = {by_reference, static_cast<std::uint16_t>(k), 0};
}

} // namespace

void evaluate_function(std::int16_t k) {
    if (k != 0 && k != 1) [[unlikely]] {
        evaluate_function_reference(k);
        return;
    }
    SlotProgram& kept = slot_programs[k];
    if (!program_matches(kept, function_slots[k])) [[unlikely]]
        compile_slot(kept, k);
    run_formula(kept.program);
}

const FormulaProgram* slot_batch_program(std::int16_t k) {
    if (k != 0 && k != 1) return nullptr;
    SlotProgram& kept = slot_programs[k];
    if (!program_matches(kept, function_slots[k])) compile_slot(kept, k);
    return kept.program.steps[0].run == by_reference ? nullptr : &kept.program;
}
