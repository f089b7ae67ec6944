// The window classes of the program, by name: the name a window is created with selects its
// procedure. Also the frame that the program's sizable windows share.
#pragma once

#include "platform/window.h"

// The frame of the graph, area, mouse and Show windows: a caption with the system menu, a sizing
// border and a maximise box but no minimise box, shown as it is created.
inline constexpr unsigned sizable_window_style =
    style_caption | style_system_menu | style_sizing_border | style_maximise_box | style_visible;

inline constexpr char main_window_class[] = "Quadrivex";
inline constexpr char graph_f1_class[] = "Graph f1(x)";
inline constexpr char graph_f2_class[] = "Graph f2(x)";
inline constexpr char area_window_class[] = "Area calculated";
inline constexpr char mouse_window_class[] = "Entering points with mouse clicks";
inline constexpr char readout_classes[4][12] = {"Coordenada", "Coordenada2", "Coordenada3",
                                                "Coordenada4"};
