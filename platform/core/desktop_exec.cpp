// Taking a desktop entry's Exec line apart into an argument vector, with the document in the
// place the line names for it.
#include "platform/core/desktop_exec.h"

#include <cstring>

namespace {

// Undoes the escapes of a desktop file's string values. A backslash before anything else
// stays, for the quoting rules to read.
std::string unescape_value(const std::string& value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char next = i + 1 < value.size() ? value[i + 1] : '\0';
        const char plain = next == 's'    ? ' '
                           : next == 'n'  ? '\n'
                           : next == 't'  ? '\t'
                           : next == 'r'  ? '\r'
                           : next == '\\' ? '\\'
                                          : '\0';
        if (value[i] == '\\' && plain != '\0') {
            text += plain;
            ++i;
        } else {
            text += value[i];
        }
    }
    return text;
}

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The characters a backslash escapes within double quotes.
bool is_quoted_escape(char c) {
    return c == '"' || c == '`' || c == '$' || c == '\\';
}

bool is_document_code(char c) {
    return c == 'u' || c == 'U' || c == 'f' || c == 'F';
}

// The codes that stand for nothing here: icon, name, entry location, and the deprecated ones.
bool is_removed_code(char c) {
    return c != '\0' && std::strchr("ickdDnNvm", c) != nullptr;
}

// One pass over the unescaped line, building the argument vector.
class exec_splitter {
public:
    exec_splitter(const std::string& line, const std::string& doc) : text(line), document(doc) {}

    std::optional<std::vector<std::string>> split() {
        for (i = 0; i < text.size() && usable; ++i) quoted ? read_quoted() : read_plain();
        if (quoted || !usable) return std::nullopt;
        end_argument();
        if (arguments.empty() || arguments.front().empty()) return std::nullopt;
        if (!document_placed) arguments.push_back(document);
        return arguments;
    }

private:
    void read_plain() {
        const char c = text[i];
        if (is_blank(c)) return end_argument();
        started = true;
        if (c == '"') {
            quoted = true;
        } else if (c == '%') {
            read_field_code();
        } else {
            argument += c;
        }
    }

    void read_quoted() {
        const char c = text[i];
        if (c == '"') {
            quoted = false;
        } else if (c == '\\' && i + 1 < text.size() && is_quoted_escape(text[i + 1])) {
            argument += text[++i];
        } else if (c == '%') {
            read_field_code();
        } else {
            argument += c;
        }
    }

    // At a percent sign: what it and the character after it stand for.
    void read_field_code() {
        const char code = i + 1 < text.size() ? text[i + 1] : '\0';
        if (code == '%') {
            argument += '%';
        } else if (is_document_code(code)) {
            place_document();
        } else if (is_removed_code(code)) {
            removed_code = true;
        } else {
            argument += '%';
            return; // the next character is read as it stands
        }
        ++i;
    }

    // The first document code becomes the document, unless it is within quotes or in the
    // program's name, where the document would be read as more than data.
    void place_document() {
        if (document_placed) {
            removed_code = true;
            return;
        }
        document_placed = true;
        if (quoted || arguments.empty())
            usable = false;
        else
            argument += document;
    }

    void end_argument() {
        if (started && !(argument.empty() && removed_code)) arguments.push_back(argument);
        argument.clear();
        started = removed_code = false;
    }

    const std::string& text;
    const std::string& document;
    std::size_t i = 0;
    std::vector<std::string> arguments;
    std::string argument; // the argument being read
    bool started = false; // it has begun, be it only with quotes or a code
    bool removed_code = false;
    bool quoted = false;
    bool document_placed = false;
    bool usable = true;
};

} // namespace

std::optional<std::vector<std::string>> platform_core::exec_arguments(const std::string& value,
                                                                      const std::string& document) {
    const std::string text = unescape_value(value);
    return exec_splitter(text, document).split();
}
