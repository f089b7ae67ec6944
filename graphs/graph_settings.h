// The settings the graph windows share with the rest of the program.
//
// The scale and quality dialog, the read-out windows and the commands of the main window write
// them; the graph windows, the area window and the mouse window read them. Index 0 belongs to f1,
// index 1 to f2. The main window's creation gives them their start values; nothing is saved.
// In step with: app/start_values.cpp (the start value of each setting).
#pragma once

#include <cstdint>

// Background commands of the graph windows' system menus; graph_background holds one of them.
// In step with: resources/resource_ids.h (cmd_white_background, cmd_gray_background; checked in
// graphs/ui/graph_menu.cpp).
inline constexpr std::int16_t background_white = 545;
inline constexpr std::int16_t background_gray = 546;

// Room of a read-out text: 29 characters and the NUL.
inline constexpr int readout_text_capacity = 30;

// Pixels per graph unit of each function's graph, the same on both axes.
extern double graph_scale[2];
// Evaluations per pixel column of each function's graph.
extern double graph_quality[2];
// Background of the graph of f1, of f2 and of the area window: background_gray or _white.
extern std::int16_t graph_background[3];
// Decimals (0, 1 or 2) of the read-outs of graph f1, graph f2, the mouse window and the area.
extern std::int16_t readout_decimals[4];
// What each read-out window shows.
extern char readout_text[4][readout_text_capacity];
// 1 while a dragged entry point is being fitted again: the methods then open no result dialog.
extern std::int16_t rederive_quietly;
// Which function the scale dialog edits: 0 the current one, 1 f1, 2 f2.
extern std::int16_t scale_dialog_target;
// 1 while the function's graph window exists.
extern std::int16_t graph_open[2];
// 1 while the window for entering points with mouse clicks is open.
extern std::int16_t mouse_window_open;
// 1 while the Function menu's "Projector view" is on (0 at start): the graph, area and Solution
// graph windows draw their curves 3 pixels wide, their marks larger and their texts and the
// Show windows' tables larger (graphs/ui/projector_view.h). A lesson keeps it.
extern std::int16_t projector_view;
