// The one place where the shared settings get their start values.
#include "app/start_values.h"

#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "methods/data_points.h"
#include "methods/entry_session.h"

namespace {

// In step with: graphs/graph_settings.h, expr/function_store.h (every shared setting they
// declare has its start value here). The data points give their own.
void set_setting_start_values() {
    graph_scale[0] = graph_scale[1] = 16.0;
    graph_quality[0] = graph_quality[1] = 5.0;
    current_function = 0;
    for (std::int16_t& background : graph_background) background = background_gray;
    for (std::int16_t& decimals : readout_decimals) decimals = 0;
    rederive_quietly = 0;
    scale_dialog_target = 0;
    graph_open[0] = graph_open[1] = 0;
    mouse_window_open = 0;
}

} // namespace

LoadResult set_start_values() {
    set_setting_start_values();
    set_data_point_start_values();
    forget_point_entry();
    return load_definitions();
}
