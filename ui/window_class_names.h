// The window classes of the program, by name: the name a window is created with selects its
// procedure.
#pragma once

inline constexpr char main_window_class[] = "Quadrivex";
inline constexpr char graph_f1_class[] = "Graph f1(x)";
inline constexpr char graph_f2_class[] = "Graph f2(x)";
inline constexpr char area_window_class[] = "Area calculated";
inline constexpr char mouse_window_class[] = "Entering points with mouse clicks";
inline constexpr char readout_classes[4][12] = {"Coordenada", "Coordenada2", "Coordenada3",
                                                "Coordenada4"};
