// The notice that a dragged point moved a function's saved points, so that the windows that show
// a run over those points follow them: the Show windows of the methods, which the graph windows
// that announce the moves cannot see. The answer is set once, when the window classes are
// registered.
#pragma once

#include "methods/data_points.h"

#include <cstdint>

// Sets what answers the notice; nullptr for nothing. The answer reads entry_points[k] as the
// points now.
void answer_entry_point_moves(void (*answer)(std::int16_t k, const EntryPoints& before));

// Says that function k's saved points were before and are entry_points[k] now.
void announce_entry_point_move(std::int16_t k, const EntryPoints& before);
