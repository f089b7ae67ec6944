// Running interpolation, or the comparison of the fits, again over a set of saved points for a
// window that shows the run: the Newton terms of a graph, a Show window following a dragged
// point. The runs are the methods' own, and what the methods share is left as it was: the work
// table and the three result texts, which still hold what the function's last derivation left.
#pragma once

#include "methods/data_points.h"
#include "methods/fit_comparison.h"
#include "methods/interpolation.h"
#include "methods/method_message.h"
#include "methods/result_texts.h"

#include <cstdint>

// What a method run overwrites besides its record: the work table and the three result texts,
// kept while this lives and put back when it ends.
class KeptMethodState {
public:
    KeptMethodState();
    ~KeptMethodState();
    KeptMethodState(const KeptMethodState&) = delete;
    KeptMethodState& operator=(const KeptMethodState&) = delete;

private:
    PointTable table_;
    char newton_[newton_text_capacity];
    char result_[text_capacity];
    char degree_[sizeof degree_text];
};

// Interpolates points 0 .. last of the set as interpolate_points does, filling details as it
// does.
MethodOutcome interpolate_again(const EntryPoints& points, InterpolationDetails& details);

// Compares the five models over points 0 .. last of the set as compare_fits does.
void compare_fits_again(const EntryPoints& points, FitComparison& comparison, std::int16_t function,
                        std::int16_t asked);

// True when the set holds exactly these n points, in this order.
bool same_points(const EntryPoints& points, const double* x, const double* y, int n);

// A dragged point moved function k's saved points from before to now. A record that shows
// before for function k is filled again for now (an interpolation that refuses now keeps the
// record); any other record stays. True when the record changed.
bool fits_follow(FitComparison& fits, std::int16_t k, const EntryPoints& before,
                 const EntryPoints& now);
bool interpolation_follows(InterpolationDetails& details, std::int16_t function, std::int16_t k,
                           const EntryPoints& before, const EntryPoints& now);
