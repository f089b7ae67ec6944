// The way the program's documents (a lesson, a table as CSV) leave it and come in: whole, as
// bytes. On the desktop they go through the desktop's save and open dialogs into files, which
// are replaced whole through a temporary file; a browser's back end gives the same calls a
// download and its file chooser, since the documents themselves are made and read in memory.
#pragma once

#include "platform/handles.h"

#include <cstdint>
#include <string>
#include <string_view>

// A kind of document: the dialogs' title, the files' kind and ending, and the words a failure
// names it by ("the lesson", "the table").
struct DocumentKind {
    const char* save_title;
    const char* open_title;
    const char* kind;   // "Quadrivex lessons"
    const char* ending; // ".qvxlesson"
    const char* named;  // "the lesson"
};

// Asks where to save and writes bytes there whole; a failure says why in a message owned by
// owner ("Can't save the lesson as\nPATH:\nREASON"). suggested is the name the dialog offers
// first (may be null); where it went comes back in saved_as. False when nothing was saved.
bool save_document(window_handle owner, const DocumentKind& kind, const char* suggested,
                   std::string_view bytes, std::string* saved_as = nullptr);

// A document read whole: its bytes and the name it came by; read is false when it was not read
// (see read_document).
struct OpenedDocument {
    bool read = false;
    std::string name;
    std::string bytes;
    bool too_large = false; // it held more than the limit
};

// Asks for a document to open with the open dialog, its name into name; false when the user
// cancelled.
bool ask_document(window_handle owner, const DocumentKind& kind, std::string& name);

// Reads the document at name whole when it holds at most limit bytes. A larger one is not read:
// read stays false, too_large says so, and nothing is shown (its kind has its own words for
// that). A file that cannot be read shows "Can't open the lesson\nPATH:\nREASON".
OpenedDocument read_document(window_handle owner, const DocumentKind& kind, const char* name,
                             std::size_t limit);
