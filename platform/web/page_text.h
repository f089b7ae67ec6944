// Texts between the program and the page: the program's bytes are Latin-1 characters, the
// page's texts JavaScript strings, which cross as UTF-8; and the JSON that carries a menu or a
// dialog's controls to the page.
#pragma once

#include <string>

namespace platform_web {

// A program text as a JSON string literal.
std::string json_text(const std::string& text);

} // namespace platform_web
