// The notice of moved entry points, with the one answer it runs.
#include "ui/entry_point_moves.h"

namespace {

void (*entry_point_answer)(std::int16_t, const EntryPoints&) = nullptr;

} // namespace

void answer_entry_point_moves(void (*answer)(std::int16_t k, const EntryPoints& before)) {
    entry_point_answer = answer;
}

void announce_entry_point_move(std::int16_t k, const EntryPoints& before) {
    if (entry_point_answer != nullptr) entry_point_answer(k, before);
}
