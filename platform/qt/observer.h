// The hook through which the test driver watches what would otherwise need a person: modal
// dialogs and message boxes as they open, programs to start and help to show.
#pragma once

#include "platform/handles.h"

#include <string>
#include <vector>

class QMessageBox;

namespace platform_qt {

struct message_box_info {
    window_handle owner;
    std::string caption;
    std::string text;
    unsigned style = 0;
};

class modal_observer {
public:
    virtual ~modal_observer() = default;
    // A dialog's loop has started; the dialog is shown.
    virtual void dialog_opened(window_handle dialog) = 0;
    // A message box's loop has started; the observer answers it through box.
    virtual void message_box_opened(const message_box_info& info, QMessageBox* box) = 0;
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

} // namespace platform_qt
