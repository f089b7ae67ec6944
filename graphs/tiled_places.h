// Where the two graph windows stand when both are open: side by side, each half the screen wide
// and half its height, f1 on the left and f2 on the right, each read-out just above the right
// end of its graph.
#pragma once

struct TiledPlace {
    int left, top, width, height;  // the graph window
    int readout_left, readout_top; // its read-out window
};

// The place of the graph window of slot k (0 f1, 1 f2) on a screen of the given size.
TiledPlace tiled_place(int k, int screen_width, int screen_height);
