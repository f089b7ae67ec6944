// A desktop entry's Exec line taken apart into the argument vector that opens one document, as
// the freedesktop.org desktop files define it (a desktop back end's rule). Texts are bytes;
// every character the rule looks at is ASCII, so UTF-8 texts keep their characters whole.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform_core {

// The program and its arguments that the Exec value (as written in the .desktop file) names
// for opening document. The file's escapes (\s \n \t \r \\) are undone first; then arguments
// are separated by unquoted blanks, and a double-quoted part keeps its blanks, with \" \` \$
// and \\ standing for the character. Outside quotes every other character is plain text: no
// shell ever reads the result.
//
// The first %u, %U, %f or %F becomes document, within its argument; later ones are removed,
// as are %i %c %k and the deprecated %d %D %n %N %v %m. %% is a percent sign, and any other
// percent sign stays as written. An argument that held only removed codes is dropped. Without
// a document code the document comes last.
//
// Empty when the value names no program, ends inside quotes, or puts a document code within
// quotes: the document would then be part of a text, which the program may read as a command.
std::optional<std::vector<std::string>> exec_arguments(const std::string& value,
                                                       const std::string& document);

} // namespace platform_core
