// Where frames go on the screen: the rules that the layer's placements share.
#pragma once

#include "platform/handles.h"

namespace platform_core {

// The top-left corner p of a frame of width x height, moved as little as needed for the frame to
// lie in area (to the area's top-left corner where the frame is larger than the area).
pixel_position into_area(pixel_position p, int width, int height, const rect& area);

} // namespace platform_core
