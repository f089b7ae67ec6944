// Message boxes: recorded and answered by the script, with owner, caption, text and icon.
#include "platform/message_box.h"

#include "platform/testing.h"
#include "test_window.h"

namespace {

using MessageBoxTest = window_fixture;

// Queues two expected boxes in a ui_script, opens two boxes and compares what was recorded. The
// script must exist before message_box is called, since it answers in the user's place, and
// finished() shows that both expectations were used up.
TEST_F(MessageBoxTest, ScriptAnswersAndRecordsTheBox) {
    window_handle owner = open();
    ui_script script;
    // The caption comes first here, while message_box takes the text first.
    script.message_box("Error!", "Invalid scale value");
    script.message_box("Quadrivex", ""); // any text
    EXPECT_EQ(message_box(owner, "Invalid scale value", "Error!", box_ok | box_icon_exclamation),
              answer_ok);
    message_box(owner, "Can't open dialog box.\nProbably file BWCC.DLL not found.", "Quadrivex",
                box_icon_exclamation);
    ASSERT_EQ(script.message_boxes().size(), 2u);
    const recorded_message_box& second = script.message_boxes()[1];
    EXPECT_EQ(second.owner, owner);
    EXPECT_EQ(second.text, "Can't open dialog box.\nProbably file BWCC.DLL not found.");
    EXPECT_TRUE(second.style & box_icon_exclamation);
    EXPECT_TRUE(script.finished());
}

} // namespace
