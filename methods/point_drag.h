// Dragging an entry point in a graph window: picking the point under the press and dropping it
// where the button is released, after which the function is derived again from the moved
// points by the method that produced it.
//
// The window keeps the drag between the press and the release; these are the arithmetic and
// the shared state behind it, free of windows.
#pragma once

#include "expr/function_store.h"
#include "methods/data_points.h"
#include "methods/method_message.h"

#include <cstdint>

// The first saved point, in index order, whose x and y both lie strictly closer than t to the
// press (x, y); -1 when none does. Points can be picked only while there are at least two.
int pick_entry_point(const EntryPoints& points, double x, double y, double t);

// What a drop did.
struct DropOutcome {
    bool moved;                   // the point took its new place
    const MethodMessage* message; // a message to show, null for none
};

// Drops point i of function k's saved set at (x, y) and derives the function again by its
// derivation_kind: the points go to the work table, the method runs, and its result_text
// replaces the slot's text. A function that no method produced keeps its text. A method that
// refuses the points empties the slot and hands back its message. An interpolation point
// dropped onto another point's x is refused before anything changes (no polynomial passes
// through two points of one x): the point stays, and the message says why.
DropOutcome drop_entry_point(std::int16_t k, int i, double x, double y);

// What a function was when a drag began: its saved points and its text. A live drag shows each
// position of the point by deriving the function from there, and puts this back before the
// drop, so that the drop starts from where the press did.
struct DragOrigin {
    EntryPoints points;
    FunctionText text;
};

DragOrigin remember_drag_origin(std::int16_t k);
void restore_drag_origin(std::int16_t k, const DragOrigin& origin);

// Shows the function as a drop of point i at (x, y) would leave it, starting from the origin:
// the point moves and the function is derived again. A position that the method refuses keeps
// the origin's text (the drop itself will say why); no message is shown.
void preview_drop(std::int16_t k, int i, double x, double y, const DragOrigin& origin);
