// The projector view's sizes and its larger text.
#include "graphs/ui/projector_view.h"

#include "graphs/graph_settings.h"
#include "platform/draw.h"

#include <cmath>

bool projector_on() {
    return projector_view != 0;
}

int projector_length(int length) {
    // Rounds to the nearest pixel: 10 becomes 16, and 4 becomes 6 (6.4).
    return projector_on() ? int(std::lround(length * projector_text_scale)) : length;
}

ProjectorText::ProjectorText(context_handle dc) : dc_(dc) {
    if (!projector_on()) return;
    font_ = create_default_font(projector_length(default_font_pixel_height));
    before_ = select_font(dc_, font_);
}

ProjectorText::~ProjectorText() {
    if (!font_) return;
    // The earlier font goes back first, because a font must not be deleted while a context still
    // has it selected.
    select_font(dc_, before_);
    delete_font(font_);
}
