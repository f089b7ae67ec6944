// The placement table and the dialog templates agree: every dialog centres itself by twice its
// template's size in dialog units, so a template resized without the table (or the other way
// round) fails here rather than as a dialog off the centre.
#include "platform/dialog.h"
#include "resources/resource_tables.h"
#include "ui/dialog_toolkit.h"

#include <gtest/gtest.h>

TEST(DialogSizes, EveryDialogCentresByTwiceItsTemplateSize) {
    for (const dialog_template* t : dialog_templates) {
        SCOPED_TRACE(t->id);
        const DialogSize size = dialog_pixel_size(t->id);
        EXPECT_EQ(size.width, t->width * pixels_per_dialog_unit);
        EXPECT_EQ(size.height, t->height * pixels_per_dialog_unit);
    }
    EXPECT_EQ(dialog_pixel_size(0).width, 0) << "an id that is no dialog's";
}
