// The places of the tiled graph windows.
#include "graphs/tiled_places.h"

// f2's read-out keys on the screen's right edge, not on twice the half width, which falls one
// pixel short on a screen of odd width.
TiledPlace tiled_place(int k, int screen_width, int screen_height) {
    const int half = screen_width / 2;
    TiledPlace place;
    place.left = k == 0 ? 0 : half;
    place.top = screen_height / 4;
    place.width = half;
    place.height = screen_height / 2;
    place.readout_left = (k == 0 ? half : screen_width) - 100;
    place.readout_top = screen_height / 4 - 50;
    return place;
}
