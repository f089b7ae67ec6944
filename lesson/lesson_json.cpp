// The lesson file's JSON text: the writer, and the reader that checks every value it takes.
#include "lesson/lesson_json.h"

#include "base/fixed_text.h"
#include "expr/eval_error.h"
#include "expr/grammar.h"
#include "graphs/graph_settings.h"
#include "methods/data_points.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

// Ordered, so that the file reads in the order written: the format's name comes first.
using Json = nlohmann::ordered_json;

// The names the file gives to the program's numbers, each table indexed by the number (or,
// for the backgrounds, holding it).
constexpr const char* slot_names[] = {"f1", "f2"};
// Each name's position is the number kept in LessonFunction::derivation, so the order is part of
// the file format. The static_assert below catches a kind added without a name, but not two names
// that change places.
constexpr const char* derivation_names[] = {
    "none", "interpolation", "straight line", "rational", "parabola", "exponential", "power"};
// Indexed by the kind of approximation. read_runs also relies on the positions of "best fit" (0)
// and "parabola" (2) when it decides how many points a run needs.
constexpr const char* approximation_names[] = {"best fit",    "straight line", "parabola",
                                               "exponential", "power",         "rational"};
// Holds the value beside its name, so the table is searched by value when writing and by name when
// reading, and the values need not count up from 0.
struct Background {
    std::int16_t value;
    const char* name;
};
// The first entry is also what background_name falls back on, so gray has to stay in front.
constexpr Background backgrounds[] = {{background_gray, "gray"}, {background_white, "white"}};
static_assert(std::size(derivation_names) == derived_power + 1);

// The most other windows a lesson lists.
constexpr std::size_t window_list_limit = 64;

// ---- writing -------------------------------------------------------------------------------

Json number(double value) {
    // JSON has no literal for an infinity or a NaN, and the library would write null, which
    // any_number refuses. The three words used instead are the ones any_number turns back into
    // values.
    if (std::isfinite(value)) return value;
    if (std::isnan(value)) return "nan";
    return value > 0 ? "inf" : "-inf";
}

// Starts from an explicit array so that a function without points is written as [] and not as
// null, which Node::size would refuse. Each pair is an explicit array too, because the library may
// take a braced list for an object when its entries look like keys with values.
Json points(const std::vector<LessonPoint>& list) {
    Json out = Json::array();
    for (const LessonPoint& p : list) out.push_back(Json::array({number(p.x), number(p.y)}));
    return out;
}

// The keys are those read_place asks for; a key renamed on one side only makes every saved place
// unreadable.
Json place(const LessonPlace& p) {
    return {{"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}};
}

const char* background_name(std::int16_t value) {
    for (const Background& b : backgrounds)
        if (b.value == value) return b.name;
    // A value that is not in the table is written as "gray", so the file holds a name that
    // read_background accepts.
    return backgrounds[0].name;
}

// N comes from the array itself, so the bound cannot differ from the table. An index outside it
// gives entry 0: of the seven derivation names, 6 gives "power" while 7 or -1 gives "none".
template <std::size_t N>
const char* name_of(const char* const (&names)[N], int index) {
    return index >= 0 && std::size_t(index) < N ? names[index] : names[0];
}

Json graph_window(const LessonGraphWindow& w) {
    Json out = {{"place", place(w.place)}};
    // Without a read-out window the key is left out altogether; optional_member on the reading
    // side then leaves readout_place empty.
    if (w.readout_place) out["readout_place"] = place(*w.readout_place);
    out["axis_numbers_and_grid"] = w.numbers_and_grid;
    out["other_function"] = w.other_function;
    return out;
}

// k is the function's place in the list and gives its name. read_function checks that the two
// still agree.
Json function(const LessonFunction& f, int k) {
    Json windows = Json::array();
    for (const LessonGraphWindow& w : f.windows) windows.push_back(graph_window(w));
    return {{"name", slot_names[k]},
            {"text", f.text},
            {"derivation", name_of(derivation_names, f.derivation)},
            {"entry_points", points(f.entry_points)},
            {"graph",
             {{"scale", number(f.scale)},
              {"quality", number(f.quality)},
              {"background", background_name(f.background)},
              {"readout_decimals", f.readout_decimals},
              {"windows", windows}}}};
}

// Starts as an object, so a lesson in which no method has run gets {} and still has the
// "last_runs" key that read_methods demands. A run that is absent adds no key.
Json runs_json(const Lesson& l) {
    Json runs = Json::object();
    if (const auto& r = l.interpolation)
        runs["interpolation"] = {{"function", name_of(slot_names, r->function)},
                                 {"points", points(r->points)}};
    if (const auto& r = l.approximation)
        runs["approximation"] = {{"function", name_of(slot_names, r->function)},
                                 {"asked", name_of(approximation_names, r->asked)},
                                 {"points", points(r->points)}};
    if (const auto& r = l.integration)
        runs["integration"] = {{"function", name_of(slot_names, r->function)},
                               {"formula", r->formula},
                               {"xo", number(r->from)},
                               {"xn", number(r->to)},
                               {"tolerance", number(r->tolerance)}};
    if (const auto& r = l.solution)
        runs["differential_equation"] = {{"function", name_of(slot_names, r->function)},
                                         {"formula", r->formula},
                                         {"start_value", number(r->start_value)},
                                         {"xo", number(r->from)},
                                         {"xn", number(r->to)},
                                         {"tolerance", number(r->tolerance)}};
    return runs;
}

// A list or object that holds no other goes on one line when it is short (a point, a place),
// so that the file reads as a teacher would write it. A JSON text holds a line end only between
// its values, never inside a string, so every one of them may go.
std::string join_short_groups(const std::string& text) {
    // Counted from the start of the line, so the indentation and the key before the bracket use up
    // part of it. After `  "place": `, which is 11 characters, the joined group may take 89.
    constexpr std::size_t longest = 100;
    std::string out;
    struct Open {
        // An index into out, not into text. It stays right while inner groups are joined, because
        // a replacement changes only what follows the inner bracket, and the outer one lies before
        // it.
        std::size_t at;
        bool holds_group = false;
    };
    std::vector<Open> open;
    // Brackets and quotes inside a string must not count as structure. escaped is true only just
    // after a backslash that is not itself escaped: in \\" the second backslash clears it, so the
    // quote ends the string, while in \" the string goes on.
    bool in_string = false, escaped = false;
    for (char c : text) {
        out += c;
        if (in_string) {
            in_string = !(c == '"' && !escaped);
            escaped = c == '\\' && !escaped;
            continue;
        }
        if (c == '"') in_string = true;
        if (c == '[' || c == '{') {
            // Marking the nearest open group is enough, since that group marked its own parent
            // when it opened. This has to come before the push, or the new group would mark
            // itself.
            if (!open.empty()) open.back().holds_group = true;
            open.push_back({out.size() - 1});
        }
        if ((c != ']' && c != '}') || open.empty()) continue;
        // The closing bracket is already in out, so the group runs from group.at to the end of
        // out.
        const Open group = open.back();
        open.pop_back();
        // Only innermost groups are joined; one that holds another keeps its line ends even if it
        // would be short.
        if (group.holds_group) continue;
        std::string line;
        // Drops each line end with the indentation after it and puts one space after a comma, so
        // "[", "1,", "2", "]" on four lines become [1, 2]. line is never empty at a line end,
        // because its first character is the opening bracket.
        for (std::size_t i = group.at; i < out.size(); ++i) {
            if (out[i] != '\n') {
                line += out[i];
                continue;
            }
            while (i + 1 < out.size() && out[i + 1] == ' ') ++i;
            if (line.back() == ',') line += ' ';
        }
        // The column is the number of characters before the bracket on its own line; with no line
        // end before it, that is its index in out.
        const std::size_t line_start = out.rfind('\n', group.at);
        const std::size_t column =
            line_start == std::string::npos ? group.at : group.at - line_start - 1;
        if (column + line.size() <= longest) out.replace(group.at, std::string::npos, line);
    }
    return out;
}

// ---- reading -------------------------------------------------------------------------------

// A problem met while reading: thrown from deep inside and caught once.
struct Refusal {
    // Carries kind, path and wording straight up to read_lesson, so the readers in between return
    // plain values and need no error results.
    LessonProblem problem;
};

// Being noreturn, this and damaged may end a function that returns a value, as in any_number and
// read_background, without a return after them.
[[noreturn]] void refuse(LessonProblemKind kind, std::string where, std::string what) {
    throw Refusal{{kind, std::move(where), std::move(what)}};
}
[[noreturn]] void damaged(const std::string& where, std::string what) {
    refuse(LessonProblemKind::damaged, where, std::move(what));
}

// A value of the parsed text with the path that leads to it.
struct Node {
    // Refers into the parsed document and does not copy it, so a Node, and the reference that
    // text() returns, may be used only while the root in read_lesson lives unchanged.
    const Json& json;
    std::string where;

    // Extends the path with each step, so that a refusal can name the spot: from the top,
    // "functions", then item 0, then "text" give functions[0].text. The top level has an empty
    // path, which gets no leading dot and is called "the lesson" in the message.
    Node member(const char* key) const {
        if (!json.is_object()) damaged(where, "an object is expected");
        const auto it = json.find(key);
        if (it == json.end())
            damaged(where.empty() ? std::string("the lesson") : where,
                    std::string("\"") + key + "\" is missing");
        return {*it, where.empty() ? std::string(key) : where + "." + key};
    }
    // Only a missing key counts as absent. A key that is there with null is passed on, and the
    // reader of the value refuses it.
    std::optional<Node> optional_member(const char* key) const {
        if (!json.is_object() || !json.contains(key)) return std::nullopt;
        return member(key);
    }
    // The type is checked first because the library's size() also counts an object's members and
    // gives 1 for a single text or number. The limit is checked before an entry is read, so a long
    // list is refused without being copied.
    std::size_t size(std::size_t most) const {
        if (!json.is_array()) damaged(where, "a list is expected");
        if (json.size() > most) damaged(where, "more than " + std::to_string(most) + " entries");
        return json.size();
    }
    // Does no checks of its own: call size() first, which proves that this is a list, and keep i
    // below its result.
    Node item(std::size_t i) const { return {json[i], where + "[" + std::to_string(i) + "]"}; }

    // A number, or "inf", "-inf" or "nan" for one that is not finite.
    double any_number() const {
        // Takes whole numbers as well as fractions. Texts other than the three words fall through
        // to the refusal below.
        if (json.is_number()) return json.get<double>();
        if (json.is_string()) {
            const std::string& s = json.get_ref<const std::string&>();
            if (s == "inf") return std::numeric_limits<double>::infinity();
            if (s == "-inf") return -std::numeric_limits<double>::infinity();
            if (s == "nan") return std::numeric_limits<double>::quiet_NaN();
        }
        damaged(where, "a number is expected");
    }
    double finite_number() const {
        const double v = any_number();
        if (!std::isfinite(v)) damaged(where, "a finite number is expected");
        return v;
    }
    double positive_number() const {
        const double v = finite_number();
        if (!(v > 0)) damaged(where, "a number above 0 is expected");
        return v;
    }
    int integer(int low, int high) const {
        // Judged by how the number is written: 5 passes, while 5.0 is parsed as a floating-point
        // number and is refused.
        if (!json.is_number_integer()) damaged(where, "a whole number is expected");
        // The parser keeps numbers without a minus sign as unsigned 64-bit values. Converted
        // directly, 18446744073709551615 would become -1 and pass as a window's x; cut to the
        // largest signed value first, it stays far above high and is refused.
        const std::uint64_t most = std::uint64_t(std::numeric_limits<std::int64_t>::max());
        const std::int64_t v = json.is_number_unsigned()
                                   ? std::int64_t(std::min(json.get<std::uint64_t>(), most))
                                   : json.get<std::int64_t>();
        if (v < low || v > high)
            damaged(where, "a whole number from " + std::to_string(low) + " to " +
                               std::to_string(high) + " is expected");
        return int(v);
    }
    bool boolean() const {
        if (!json.is_boolean()) damaged(where, "true or false is expected");
        return json.get<bool>();
    }
    const std::string& text() const {
        if (!json.is_string()) damaged(where, "a text is expected");
        return json.get_ref<const std::string&>();
    }
    // The index of the text in names.
    template <std::size_t N>
    std::int16_t one_of(const char* const (&names)[N]) const {
        // The comparison is exact, capitals included. The result is the table's index, which is
        // the number the program itself uses.
        const std::string& s = text();
        for (std::size_t i = 0; i < N; ++i)
            if (s == names[i]) return std::int16_t(i);
        // Builds the list of accepted names for the message; for the slots it reads "f1" or "f2"
        // is expected, with commas between the earlier names of a longer table.
        std::string list;
        for (std::size_t i = 0; i < N; ++i)
            list += std::string(i == 0 ? "" : i + 1 == N ? " or " : ", ") + "\"" + names[i] + "\"";
        damaged(where, list + " is expected");
    }
};

// A function text or a run's formula: at most 259 characters of the formula language.
std::string formula(const Node& n, bool may_be_empty) {
    const std::string& s = n.text();
    // An empty function text means that the function is not defined, which is allowed. A run was
    // made with some formula, so read_runs does not allow an empty one.
    if (s.empty()) {
        if (may_be_empty) return s;
        refuse(LessonProblemKind::invalid_formula, n.where, "the formula is empty");
    }
    // The length counts bytes, so a letter of several bytes counts more than once. A zero
    // character, which JSON can write as an escape, would end the text early for check_syntax and
    // leave the rest unchecked.
    if (s.size() >= text_capacity || s.find('\0') != std::string::npos)
        refuse(LessonProblemKind::invalid_formula, n.where,
               "the formula is longer than " + std::to_string(text_capacity - 1) + " characters");
    // check_syntax reports through the global EvalError. The old value is put back before any
    // refusal is thrown, so reading a lesson leaves the program's error state as it was.
    const std::int16_t kept = EvalError;
    check_syntax(s.c_str());
    const std::int16_t code = EvalError;
    EvalError = kept;
    if (code != 0)
        refuse(LessonProblemKind::invalid_formula, n.where,
               "\"" + s + "\" is not a formula (" +
                   (code == lexical_error_code ? "a character formulas do not use"
                                               : "a syntax error") +
                   ")");
    return s;
}

// Coordinates go through any_number, so infinities and NaN come back as number() wrote them.
// Callers set the smallest count: none for entry points, two or three for runs.
std::vector<LessonPoint> read_points(const Node& n, std::size_t fewest, std::size_t most) {
    const std::size_t count = n.size(most);
    if (count < fewest) damaged(n.where, "at least " + std::to_string(fewest) + " points");
    std::vector<LessonPoint> out;
    for (std::size_t i = 0; i < count; ++i) {
        const Node p = n.item(i);
        // size(2) already refuses a third entry, so this comparison catches the short lists, such
        // as [1].
        if (p.size(2) != 2) damaged(p.where, "a point [x, y] is expected");
        out.push_back({p.item(0).any_number(), p.item(1).any_number()});
    }
    return out;
}

// x and y may be negative, for a window left of or above the screen's origin; the sides may not.
// With these limits x + width is at most 200000, far inside an int.
LessonPlace read_place(const Node& n) {
    const int far = lesson_place_limit;
    return {n.member("x").integer(-far, far), n.member("y").integer(-far, far),
            n.member("width").integer(0, far), n.member("height").integer(0, far)};
}

// Has no fallback, unlike background_name: an unknown name refuses the whole lesson.
std::int16_t read_background(const Node& n) {
    const std::string& s = n.text();
    for (const Background& b : backgrounds)
        if (s == b.name) return b.value;
    damaged(n.where, "\"gray\" or \"white\" is expected");
}

std::int16_t read_decimals(const Node& n) {
    return std::int16_t(n.integer(0, 2));
}

LessonGraphWindow read_graph_window(const Node& n) {
    LessonGraphWindow w;
    w.place = read_place(n.member("place"));
    if (auto r = n.optional_member("readout_place")) w.readout_place = read_place(*r);
    w.numbers_and_grid = n.member("axis_numbers_and_grid").boolean();
    w.other_function = n.member("other_function").boolean();
    return w;
}

// Adds to f.windows without clearing it, so f must be fresh, as it is in the new Lesson that
// read_lesson fills.
void read_graph(const Node& n, LessonFunction& f) {
    f.scale = n.member("scale").positive_number();
    f.quality = n.member("quality").positive_number();
    f.background = read_background(n.member("background"));
    f.readout_decimals = read_decimals(n.member("readout_decimals"));
    const Node windows = n.member("windows");
    const std::size_t count = windows.size(lesson_graph_window_limit);
    for (std::size_t i = 0; i < count; ++i) f.windows.push_back(read_graph_window(windows.item(i)));
}

void read_function(const Node& n, int k, LessonFunction& f) {
    const Node name = n.member("name");
    // The name must match the place in the list: "f2" in first place is refused, not moved to the
    // second.
    if (name.one_of(slot_names) != k)
        damaged(name.where, std::string("\"") + slot_names[k] + "\" is expected");
    f.text = formula(n.member("text"), true);
    f.derivation = n.member("derivation").one_of(derivation_names);
    f.entry_points = read_points(n.member("entry_points"), 0, saved_points_size);
    read_graph(n.member("graph"), f);
}

// xo and xn of a run: finite and apart; its tolerance above 0.
void read_bounds(const Node& n, double& from, double& to, double& tolerance) {
    from = n.member("xo").finite_number();
    const Node xn = n.member("xn");
    to = xn.finite_number();
    // Only equal bounds are refused. A run from 1 down to 0 passes.
    if (to == from) damaged(xn.where, "xn equals xo");
    tolerance = n.member("tolerance").positive_number();
}

// Each run is optional, but one that is present must be complete: a missing key inside it refuses
// the lesson. The run is filled in a local and stored once all of it has been read.
void read_runs(const Node& n, Lesson& l) {
    if (auto r = n.optional_member("interpolation")) {
        LessonInterpolationRun run;
        run.function = r->member("function").one_of(slot_names);
        run.points = read_points(r->member("points"), 2, point_table_size);
        l.interpolation = run;
    }
    if (auto r = n.optional_member("approximation")) {
        LessonApproximationRun run;
        run.function = r->member("function").one_of(slot_names);
        run.asked = r->member("asked").one_of(approximation_names);
        // asked has to be read before the points, because it sets their smallest number. A
        // parabola has three coefficients and two points do not fix it, while a straight line is
        // content with two.
        const bool three = run.asked == 0 || run.asked == 2; // best fit, parabola
        run.points = read_points(r->member("points"), three ? 3 : 2, point_table_size);
        l.approximation = run;
    }
    if (auto r = n.optional_member("integration")) {
        LessonIntegrationRun run;
        run.function = r->member("function").one_of(slot_names);
        run.formula = formula(r->member("formula"), false);
        read_bounds(*r, run.from, run.to, run.tolerance);
        l.integration = run;
    }
    if (auto r = n.optional_member("differential_equation")) {
        LessonSolutionRun run;
        run.function = r->member("function").one_of(slot_names);
        run.formula = formula(r->member("formula"), false);
        run.start_value = r->member("start_value").finite_number();
        read_bounds(*r, run.from, run.to, run.tolerance);
        l.solution = run;
    }
}

// These are the last inputs, not those of a run, so the rules are looser than in read_bounds: the
// tolerance may be 0 and xo may equal xn. A Lesson starts with all three at 0, and it must be
// readable after being saved like that.
void read_methods(const Node& n, Lesson& l) {
    l.xo = n.member("xo").finite_number();
    l.xn = n.member("xn").finite_number();
    const Node tolerance = n.member("tolerance");
    l.tolerance = tolerance.finite_number();
    if (l.tolerance < 0) damaged(tolerance.where, "a number of 0 or more is expected");
    l.approx_kind = n.member("approximation_kind").one_of(approximation_names);
    read_runs(n.member("last_runs"), l);
}

void read_windows(const Node& n, Lesson& l) {
    const std::size_t count = n.size(window_list_limit);
    for (std::size_t i = 0; i < count; ++i) {
        const Node w = n.item(i);
        // The caption is taken as it stands, so a window this program does not know does not make
        // the lesson unreadable.
        l.windows.push_back({w.member("window").text(), read_place(w.member("place"))});
    }
}

// Fills l piece by piece and stops at the first problem, so the order here decides which of
// several problems is reported. Keys that are not asked for go unnoticed, which is how additions
// by a later program are skipped.
void read_body(const Node& root, Lesson& l) {
    l.current_function = root.member("current_function").one_of(slot_names);
    const Node functions = root.member("functions");
    if (functions.size(2) != 2) damaged(functions.where, "the two functions f1 and f2");
    for (int k = 0; k < 2; ++k) read_function(functions.item(k), k, l.functions[k]);
    l.entry_points_shown = root.member("entry_points_shown").boolean();
    const Node area = root.member("area_window");
    l.area_background = read_background(area.member("background"));
    l.area_readout_decimals = read_decimals(area.member("readout_decimals"));
    l.mouse_readout_decimals =
        read_decimals(root.member("mouse_window").member("readout_decimals"));
    read_methods(root.member("methods"), l);
    read_windows(root.member("windows"), l);
    l.notes = root.member("notes").text();
}

// The format's name and version come first: a text without them is not a lesson, or one of a
// later program.
void read_head(const Node& root) {
    const std::string format_pair = std::string("\"format\": \"") + lesson_format_name + "\"";
    // Checked here and not left to member(), which would call the text damaged; JSON that is no
    // object is simply not a lesson.
    if (!root.json.is_object())
        refuse(LessonProblemKind::not_a_lesson, "at its top level",
               "it is JSON text, but no object");
    const auto format = root.json.find("format");
    // A "format" that is not a text compares as unequal, so it needs no type check of its own.
    if (format == root.json.end() || *format != lesson_format_name)
        refuse(LessonProblemKind::not_a_lesson, "at its top level",
               "it is JSON text without " + format_pair);
    const Node version = root.member("version");
    // The upper bound is deliberately not lesson_format_version: version 2 has to pass here to be
    // reported below as newer, while 0 or a fraction is damaged.
    const int v = version.integer(1, std::numeric_limits<int>::max());
    if (v > lesson_format_version)
        refuse(LessonProblemKind::newer_version, version.where,
               "its format version is " + std::to_string(v) + ", and this one reads version " +
                   std::to_string(lesson_format_version));
}

// Line and column (from 1) of the byte at offset.
std::string line_and_column(std::string_view bytes, std::size_t offset) {
    // The offset may lie at or past the end when the text breaks off; it then stands for the place
    // just after the last byte.
    offset = std::min(offset, bytes.size());
    const std::string_view before = bytes.substr(0, offset);
    const std::size_t line = std::size_t(std::count(before.begin(), before.end(), '\n')) + 1;
    const std::size_t start = before.rfind('\n');
    const std::size_t column = offset - (start == std::string_view::npos ? 0 : start + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// A text that names the lesson format near its start was meant to be a lesson: it is damaged.
bool looks_like_a_lesson(std::string_view bytes) {
    // write_lesson puts the format's name first, so a lesson broken further on still shows it
    // within these bytes.
    const std::string_view head = bytes.substr(0, 256);
    return head.find('{') != std::string_view::npos &&
           head.find(lesson_format_name) != std::string_view::npos;
}

// The parser that builds the document and keeps where it stopped, whatever stopped it: a text
// that is not JSON, or a number beyond the range of doubles (which the library reports apart,
// without the place).
struct LocatingParser : nlohmann::detail::json_sax_dom_parser<Json> {
    // The false turns off the base class's exceptions. sax_parse is a template on the handler's
    // type, so it calls the parse_error below and not the one of the base, which this one hides.
    explicit LocatingParser(Json& document) : json_sax_dom_parser(document, false) {}
    template <typename Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
        failed = true;
        // 406 is the library's id for a number that overflows, such as 1e999.
        number_too_large = e.id == 406;
        // Where it stopped: the byte it could not take, or the start of a number too large.
        const std::size_t back = number_too_large ? token.size() : 1;
        // position counts the bytes already taken. In [1e999] it is 6 when the number fails, and
        // going back its 5 characters gives offset 1, where the number starts. The comparison
        // keeps the subtraction from going below 0.
        at = position >= back ? position - back : 0;
        // Returning false makes the library stop parsing.
        return false;
    }
    bool failed = false;
    bool number_too_large = false;
    std::size_t at = 0;
};

LessonProblem parse_problem(std::string_view bytes, const LocatingParser& parser) {
    const std::size_t offset = parser.at;
    // A text that breaks off fails after its last byte, so its offset is the size of the text and
    // points at no byte.
    const bool at_end = offset >= bytes.size();
    // Decides between a foreign file and a lesson that was spoiled; only the second gets a reason
    // of its own below.
    if (!looks_like_a_lesson(bytes))
        return {LessonProblemKind::not_a_lesson, line_and_column(bytes, offset),
                "it is not JSON text"};
    const char* what = parser.number_too_large ? "a number beyond the range of numbers"
                       : at_end                ? "the text ends before the lesson does"
                                               : "the JSON text is broken";
    return {LessonProblemKind::damaged, line_and_column(bytes, offset), what};
}

} // namespace

// Writes the keys that read_head and read_body look for, so a change here needs the same change
// there. Numbers outside the name tables are written as their first names rather than failing.
std::string write_lesson(const Lesson& l) {
    Json windows = Json::array();
    for (const LessonWindow& w : l.windows)
        windows.push_back({{"window", w.caption}, {"place", place(w.place)}});
    // Format and version stay in front: looks_like_a_lesson searches only the start of the text,
    // and the ordered Json type keeps this order.
    const Json root = {
        {"format", lesson_format_name},
        {"version", lesson_format_version},
        {"current_function", name_of(slot_names, l.current_function)},
        {"functions", Json::array({function(l.functions[0], 0), function(l.functions[1], 1)})},
        {"entry_points_shown", l.entry_points_shown},
        {"area_window",
         {{"background", background_name(l.area_background)},
          {"readout_decimals", l.area_readout_decimals}}},
        {"mouse_window", {{"readout_decimals", l.mouse_readout_decimals}}},
        {"methods",
         {{"xo", number(l.xo)},
          {"xn", number(l.xn)},
          {"tolerance", number(l.tolerance)},
          {"approximation_kind", name_of(approximation_names, l.approx_kind)},
          {"last_runs", runs_json(l)}}},
        {"windows", windows},
        {"notes", l.notes},
    };
    // Texts that are not UTF-8 (a function text from an old quadvx.def) keep their place with
    // the replacement character; the reading then finds that it is not a formula.
    return join_short_groups(root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace)) +
           "\n";
}

// The byte count follows lesson_size_limit, but the words "1 MB" are fixed and have to be changed
// along with it.
LessonProblem too_large_lesson() {
    return {LessonProblemKind::too_large, "its size",
            "it holds more than the " + std::to_string(lesson_size_limit) +
                " bytes (1 MB) that a lesson may hold"};
}

// Goes from size to parsing, then the head, then the body, and ends at the first problem. The
// result holds either the filled lesson or a problem beside a default lesson.
LessonReading read_lesson(std::string_view bytes) {
    LessonReading reading;
    // Comes before parsing, so an oversized text costs no work or memory for a document. Exactly
    // 1048576 bytes still pass.
    if (bytes.size() > lesson_size_limit) {
        reading.problem = too_large_lesson();
        return reading;
    }
    Json root;
    LocatingParser parser(root);
    // The returned flag is not needed, since parser.failed says the same and at holds the place.
    Json::sax_parse(bytes.begin(), bytes.end(), &parser);
    if (parser.failed) {
        reading.problem = parse_problem(bytes, parser);
        return reading;
    }
    try {
        const Node top{root, ""};
        read_head(top);
        read_body(top, reading.lesson);
    } catch (const Refusal& r) {
        reading.problem = r.problem;
        // read_body writes straight into reading.lesson, so a refusal half way leaves part of it
        // filled; this keeps that part from being used.
        reading.lesson = Lesson{};
    }
    return reading;
}

// Begins with a verb, so the caller puts a subject such as the file's name in front: "is damaged
// at functions[0].graph.scale: a number above 0 is expected."
std::string lesson_problem_text(const LessonProblem& p) {
    switch (p.kind) {
    case LessonProblemKind::none: return "";
    case LessonProblemKind::not_a_lesson:
        return "is not a Quadrivex lesson: " + p.what + " (" + p.where + ").";
    case LessonProblemKind::damaged: return "is damaged at " + p.where + ": " + p.what + ".";
    case LessonProblemKind::too_large: return "is too large to be a lesson: " + p.what + ".";
    case LessonProblemKind::newer_version:
        return "comes from a newer Quadrivex: " + p.what + " (at " + p.where + ").";
    case LessonProblemKind::invalid_formula:
        return "holds a formula that is not valid at " + p.where + ": " + p.what + ".";
    }
    // Reached only by a kind that none of the cases names.
    return "";
}
