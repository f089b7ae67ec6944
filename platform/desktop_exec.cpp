// Taking a desktop entry's Exec line apart into an argument vector, with the document in the
// place the line names for it.
#include "platform/qt/desktop_exec.h"

namespace {

// Undoes the escapes of a desktop file's string values. A backslash before anything else
// stays, for the quoting rules to read.
QString unescape_value(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t next = i + 1 < value.size() ? value[i + 1].unicode() : u'\0';
        const char16_t plain = next == u's'    ? u' '
                               : next == u'n'  ? u'\n'
                               : next == u't'  ? u'\t'
                               : next == u'r'  ? u'\r'
                               : next == u'\\' ? u'\\'
                                               : u'\0';
        if (value[i] == u'\\' && plain != u'\0') {
            text += QChar(plain);
            ++i;
        } else {
            text += value[i];
        }
    }
    return text;
}

bool is_blank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The characters a backslash escapes within double quotes.
bool is_quoted_escape(QChar c) {
    return c == u'"' || c == u'`' || c == u'$' || c == u'\\';
}

bool is_document_code(QChar c) {
    return c == u'u' || c == u'U' || c == u'f' || c == u'F';
}

// The codes that stand for nothing here: icon, name, entry location, and the deprecated ones.
bool is_removed_code(QChar c) {
    return QStringLiteral("ickdDnNvm").contains(c);
}

// One pass over the unescaped line, building the argument vector.
class exec_splitter {
public:
    exec_splitter(const QString& line, const QString& doc) : text(line), document(doc) {}

    std::optional<QStringList> split() {
        for (i = 0; i < text.size() && usable; ++i) quoted ? read_quoted() : read_plain();
        if (quoted || !usable) return std::nullopt;
        end_argument();
        if (arguments.isEmpty() || arguments.front().isEmpty()) return std::nullopt;
        if (!document_placed) arguments << document;
        return arguments;
    }

private:
    void read_plain() {
        const QChar c = text[i];
        if (is_blank(c)) return end_argument();
        started = true;
        if (c == u'"') {
            quoted = true;
        } else if (c == u'%') {
            read_field_code();
        } else {
            argument += c;
        }
    }

    void read_quoted() {
        const QChar c = text[i];
        if (c == u'"') {
            quoted = false;
        } else if (c == u'\\' && i + 1 < text.size() && is_quoted_escape(text[i + 1])) {
            argument += text[++i];
        } else if (c == u'%') {
            read_field_code();
        } else {
            argument += c;
        }
    }

    // At a percent sign: what it and the character after it stand for.
    void read_field_code() {
        const QChar code = i + 1 < text.size() ? text[i + 1] : QChar();
        if (code == u'%') {
            argument += u'%';
        } else if (is_document_code(code)) {
            place_document();
        } else if (!code.isNull() && is_removed_code(code)) {
            removed_code = true;
        } else {
            argument += u'%';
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
        if (quoted || arguments.isEmpty())
            usable = false;
        else
            argument += document;
    }

    void end_argument() {
        if (started && !(argument.isEmpty() && removed_code)) arguments << argument;
        argument.clear();
        started = removed_code = false;
    }

    const QString& text;
    const QString& document;
    qsizetype i = 0;
    QStringList arguments;
    QString argument;     // the argument being read
    bool started = false; // it has begun, be it only with quotes or a code
    bool removed_code = false;
    bool quoted = false;
    bool document_placed = false;
    bool usable = true;
};

} // namespace

std::optional<QStringList> platform_qt::exec_arguments(const QString& value,
                                                       const QString& document) {
    const QString text = unescape_value(value);
    return exec_splitter(text, document).split();
}
