// The hook through which the test driver watches what would otherwise need a person: modal
// dialogs and message boxes as they open, programs to start, help to show and files to name.
// The program runs without one; every call below is made only while one is in force.
#pragma once

#include "platform/core/records.h"
#include "platform/handles.h"

#include <string>
#include <vector>

namespace platform_core {

class modal_observer {
public:
    virtual ~modal_observer() = default;
    // A dialog's loop has started; the dialog is shown.
    virtual void dialog_opened(window_handle dialog) = 0;
    // A message box's loop has started; the observer answers it with end_message_box.
    virtual void message_box_opened(const message_box_record& box) = 0;
    // A program start: true when the observer took it instead of starting it.
    virtual bool program_started(const std::string& program,
                                 const std::vector<std::string>& arguments) = 0;
    // A help request: true when the observer took it instead of showing the viewer.
    virtual bool help_requested(window_handle owner, const std::string& book, int request,
                                unsigned context) = 0;
    // A save-file dialog is about to open: true when the observer answered it instead, with
    // the chosen name in answer (empty for a cancel).
    virtual bool file_dialog_opened(const std::string& title, std::string& answer) = 0;
};

// The observer in force, null in the program.
modal_observer*& observer();

// Closes an open message box as its OK button does.
void end_message_box(window_handle box);

} // namespace platform_core
