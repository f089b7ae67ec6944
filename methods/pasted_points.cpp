// The pasted text's lines, their separator, their values, and the reasons of the lines refused.
#include "methods/pasted_points.h"

#include "base/std_compat.h"
#include "methods/data_points.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

struct Line {
    int number;
    std::string_view text;
};

// Lines end with LF, CR LF or CR.
std::vector<Line> split_lines(std::string_view text) {
    std::vector<Line> lines;
    int number = 1;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back({number, text.substr(start)});
            break;
        }
        lines.push_back({number++, text.substr(start, end - start)});
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

char separator_of(const std::vector<Line>& lines) {
    for (char c : {'\t', ';', ','})
        for (const Line& line : lines)
            if (line.text.find(c) != std::string_view::npos) return c;
    return ' ';
}

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// The line's values; empty values at the end (a separator that ends the line) do not count.
std::vector<std::string_view> split_fields(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    if (separator == ' ') {
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && is_blank(line[i])) ++i;
            const std::size_t start = i;
            while (i < line.size() && !is_blank(line[i])) ++i;
            if (i > start) fields.push_back(line.substr(start, i - start));
        }
        return fields;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(separator, start);
        fields.push_back(trim(line.substr(start, end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    while (!fields.empty() && fields.back().empty()) fields.pop_back();
    return fields;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

enum class Value { number, missing, not_a_number, out_of_range };

// A whole value as one finite number: a sign, digits with a point (or a comma between two
// digits, where decimal commas are read) and an exponent; nothing else, and never "inf", "nan"
// or a hexadecimal number.
Value read_value(std::string_view field, bool decimal_comma, double& value) {
    if (field.empty()) return Value::missing;
    std::string s(field);
    if (decimal_comma)
        for (std::size_t i = 1; i + 1 < s.size(); ++i)
            if (s[i] == ',' && is_digit(s[i - 1]) && is_digit(s[i + 1])) s[i] = '.';
    const char* begin = s.data();
    const char* end = begin + s.size();
    if (*begin == '+') {
        ++begin;
        if (begin == end || !(is_digit(*begin) || *begin == '.')) return Value::not_a_number;
    }
    const auto [stop, error] = compat::from_chars(begin, end, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) return Value::out_of_range;
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return Value::not_a_number;
    return Value::number;
}

std::string value_reason(const char* name, Value v) {
    switch (v) {
    case Value::missing: return std::string(name) + " is missing";
    case Value::out_of_range: return std::string(name) + " is beyond the range of numbers";
    default: return std::string(name) + " is not a number";
    }
}

// A first line none of whose values is a number names the columns.
bool is_header(const std::vector<std::string_view>& fields, bool decimal_comma) {
    for (std::string_view f : fields) {
        double ignored;
        if (read_value(f, decimal_comma, ignored) == Value::number) return false;
    }
    return true;
}

// Why the line gives no point, or an empty text when it gives (x, y).
std::string read_point(const std::vector<std::string_view>& fields, bool decimal_comma, double& x,
                       double& y) {
    if (fields.size() < 2) return "only one value";
    if (fields.size() > 2) return "more than two values";
    const Value vx = read_value(fields[0], decimal_comma, x);
    const Value vy = read_value(fields[1], decimal_comma, y);
    if (vx != Value::number && vy != Value::number) return "x and y are not numbers";
    if (vx != Value::number) return value_reason("x", vx);
    if (vy != Value::number) return value_reason("y", vy);
    return "";
}

// Why the point may not join the points read: an x taken already, or no room left.
std::string refusal(const PastedPoints& p, double x) {
    for (std::size_t i = 0; i < p.x.size(); ++i)
        if (p.x[i] == x) return "the same x as line " + std::to_string(p.lines[i]);
    if (p.x.size() >= std::size_t(point_table_size))
        return "more than the " + std::to_string(point_table_size) + " points the methods take";
    return "";
}

} // namespace

PastedPoints read_pasted_points(std::string_view text) {
    PastedPoints p;
    const std::vector<Line> lines = split_lines(text);
    p.separator = separator_of(lines);
    const bool decimal_comma = p.separator == '\t' || p.separator == ';';
    bool first = true;
    for (const Line& line : lines) {
        if (trim(line.text).empty()) continue;
        const std::vector<std::string_view> fields = split_fields(line.text, p.separator);
        if (first && is_header(fields, decimal_comma)) {
            p.header_line = line.number;
            p.header = std::string(line.text);
            first = false;
            continue;
        }
        first = false;
        double x = 0, y = 0;
        std::string reason = read_point(fields, decimal_comma, x, y);
        if (reason.empty()) reason = refusal(p, x);
        if (!reason.empty()) {
            p.unread.push_back({line.number, std::string(line.text), reason});
            continue;
        }
        p.x.push_back(x);
        p.y.push_back(y);
        p.lines.push_back(line.number);
    }
    return p;
}

const char* separator_name(char separator) {
    switch (separator) {
    case '\t': return "tabs";
    case ';': return "semicolons";
    case ',': return "commas";
    default: return "blanks";
    }
}
