// Storage of the graph windows' shared settings; their start values are set with the others'
// when the main window is created.
#include "graphs/graph_settings.h"

double graph_scale[2];
double graph_quality[2];
std::int16_t graph_background[3];
std::int16_t readout_decimals[4];
char readout_text[4][readout_text_capacity];
std::int16_t rederive_quietly;
std::int16_t scale_dialog_target;
std::int16_t graph_open[2];
std::int16_t mouse_window_open;
std::int16_t projector_view;
