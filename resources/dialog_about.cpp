// Dialog template 303, the About box and start-up screen: the logo, the maker's banner and the
// buttons with the maker's addresses. Positions and sizes are dialog units.
#include "base/maker.h"
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

using enum control_kind;

constexpr dialog_control controls[] = {
    {toolkit_button, id_ok, nullptr, 124, 83, 33, 21, button_default},
    {shade, -1, nullptr, 0, 78, 281, 2, shade_line},
    {static_picture, about_logo_picture, nullptr, 76, 5, 133, 21},
    {shade, -1, nullptr, 74, 4, 135, 23, shade_frame},
    {shade, -1, nullptr, 3, 47, 127, 27, shade_frame},
    // The banner's 233 x 43 pixels; the animation copies its frames over this picture.
    {static_picture, about_banner_picture, nullptr, 7, 49, 117, 22},
    {push_button, about_email_button, maker_email_button_text, 132, 47, 145, 13},
    {push_button, about_home_page_button, maker_home_page_button_text, 132, 61, 145, 13},
};

} // namespace

const dialog_template about_template{
    dlg_about, "About Quadrivex 1.1 ....", "bordlg", 20, 20, 280, 107, framed_dialog, controls};
