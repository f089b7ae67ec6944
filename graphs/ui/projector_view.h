// The projector view's look, for a class at a projector: with the Function menu's "Projector
// view" on (projector_view), curves are lines 3 pixels wide, joined where they are steep, marks
// are plus signs 9 pixels across in a colour that stands out on both backgrounds and on the
// curve, and the axis numbers, legends, read-outs and the Show windows' tables are 1.6 times
// their size. Off, every window draws as it does without it.
#pragma once

#include "platform/handles.h"

#include <cstdint>

inline constexpr int projector_curve_width = 3;
inline constexpr int projector_mark_size = 9;
inline constexpr int projector_mark_bar = 3; // how thick the plus sign's bars are
inline constexpr double projector_text_scale = 1.6;
// The marks: a saturated red-orange, far in hue from the blue curve and the gray, and dark
// enough for the white (about 4.5 : 1 against white, 2.4 : 1 against the gray and 1.9 : 1
// against the blue in luminance); the mark picked for a drag, black.
inline constexpr colour projector_mark_colour = rgb(230, 40, 0);
inline constexpr colour projector_highlight_colour = rgb(0, 0, 0);

// True while the projector view is on.
bool projector_on();

// A length of the texts' layout (a margin, a line's height) as the projector view has it.
int projector_length(int length);

// Selects into a context, for as long as it lives, the default font at 1.6 times its height
// while the projector view is on; off, it changes nothing.
class ProjectorText {
public:
    explicit ProjectorText(context_handle dc);
    ~ProjectorText();
    ProjectorText(const ProjectorText&) = delete;
    ProjectorText& operator=(const ProjectorText&) = delete;

private:
    context_handle dc_;
    font_handle font_;
    font_handle before_;
};
