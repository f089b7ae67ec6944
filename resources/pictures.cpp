// The pictures by id: the window icons, the menu-bar buttons, the About box's logo and banner,
// the toolkit's OK and Cancel pictures and the Show Area button of the integration dialog.
#include "resources/resource_tables.h"

#include "platform/resources.h"

#include "resources/pictures/banner_1260.xpm"
#include "resources/pictures/banner_1261.xpm"
#include "resources/pictures/button_520_graph.xpm"
#include "resources/pictures/button_521_define.xpm"
#include "resources/pictures/button_523_exit.xpm"
#include "resources/pictures/button_524_mouse.xpm"
#include "resources/pictures/button_525_help.xpm"
#include "resources/pictures/button_526_evaluate.xpm"
#include "resources/pictures/button_527_area.xpm"
#include "resources/pictures/button_528_fit.xpm"
#include "resources/pictures/button_529_derivative.xpm"
#include "resources/pictures/button_530_save.xpm"
#include "resources/pictures/button_532_about.xpm"
#include "resources/pictures/cancel_2.xpm"
#include "resources/pictures/icon_100_program.xpm"
#include "resources/pictures/icon_101_arrow.xpm"
#include "resources/pictures/logo_1271.xpm"
#include "resources/pictures/ok_1.xpm"
#include "resources/pictures/show_area_1258.xpm"
#include "resources/pictures/show_area_3258.xpm"
#include "resources/pictures/show_area_5258.xpm"

namespace {

// Ties picture numbers to XPM arrays compiled in from the included files. Two tables, one of icons
// and one of bitmaps, pair an id with a pointer, and register_pictures() walks both, passing each
// row to the matching registration call. A new picture needs its include and a row here; an
// include alone registers nothing.
struct Picture {
    int id;
    // Points at the included array without copying it; the table can be constexpr because those
    // arrays have static storage.
    const char* const* xpm;
};

constexpr Picture icons[] = {
    {100, xpm_icon_100_program},
    {101, xpm_icon_101_arrow},
};

// Ids 1 and 2 equal id_ok and id_cancel. The three Show Area pictures are the control id 258 plus
// 1000, 3000 and 5000, so renumbering that button means renumbering these rows too.
constexpr Picture bitmaps[] = {
    {1, xpm_ok_1},
    {2, xpm_cancel_2},
    {520, xpm_button_520_graph},
    {521, xpm_button_521_define},
    {523, xpm_button_523_exit},
    {524, xpm_button_524_mouse},
    {525, xpm_button_525_help},
    {526, xpm_button_526_evaluate},
    {527, xpm_button_527_area},
    {528, xpm_button_528_fit},
    {529, xpm_button_529_derivative},
    {530, xpm_button_530_save},
    {532, xpm_button_532_about},
    {1258, xpm_show_area_1258},
    {3258, xpm_show_area_3258},
    {5258, xpm_show_area_5258},
    {1260, xpm_banner_1260},
    {1261, xpm_banner_1261},
    {1271, xpm_logo_1271},
};

} // namespace

void register_pictures() {
    for (const Picture& p : icons) register_icon(p.id, p.xpm);
    for (const Picture& p : bitmaps) register_bitmap(p.id, p.xpm);
}
