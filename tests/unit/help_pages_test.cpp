// Checks the help pages in resources/help: each page is well-formed enough for the help
// viewer, every link reaches a page and an anchor, every picture is a PNG file of its book, the
// README registers every page with the context number the page carries, each book's contents page
// reaches all its pages, and the program's own texts are quoted exactly.
#include "methods/interpolation.h"
#include "methods/least_squares.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folder comes from a macro that the build has to define; without it this source does not
// compile.
const fs::path help_dir = QUADRIVEX_HELP_DIR;

// What parse gathers from one page. Faults are collected as texts instead of failing at once, so a
// single run can report all of them under the page's name.
struct Page {
    std::vector<std::string> faults;
    std::vector<std::string> links;
    std::vector<std::string> pictures; // the src of each img
    std::set<std::string> anchors;
    // The context stays empty when the page has no context-number meta tag, and the title when it
    // has no closed title element; the tests take either as a failure.
    std::string title, context, text; // text: tags removed, entities decoded, blanks collapsed
};

// Binary mode passes the bytes on unchanged, so that parse can object to a carriage return on any
// platform. A file that can't be opened reads as empty text, which later fails for want of a
// title.
std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The HTML 4 entities the pages may use; a misspelt one would show literally.
const std::map<std::string, std::string> entities = {
    {"amp", "&"},   {"lt", "<"},     {"gt", ">"},    {"quot", "\""}, {"nbsp", " "},
    {"minus", "-"}, {"middot", "."}, {"rarr", "->"}, {"le", "<="},   {"ge", ">="},
    {"sup2", "2"},  {"sup3", "3"},   {"pi", "pi"},   {"radic", "V"}, {"hellip", "..."},
    {"xi", "xi"},   {"times", "x"},  {"mdash", "-"}, {"ndash", "-"},
};
// These have no closing tag, so parse must not put them on its stack of open tags, where they
// would be reported as never closed.
const std::set<std::string> void_tags = {"br", "hr", "meta", "img", "link", "input"};
// These tags may stand inside a word or a quoted text and leave no gap in it. Every other tag puts
// a blank into the text, so the last word of one paragraph and the first of the next don't run
// together.
const std::set<std::string> inline_tags = {"a", "b", "i", "code", "sub", "sup", "tt", "span"};

// The value of name="..." in a tag; the pages write attributes in lower case and double quotes.
std::string attribute(const std::string& tag, const std::string& name) {
    // The blank in front keeps name= from matching the tail of a longer attribute name. It has to
    // be a real space: an attribute that follows a line break directly is not found.
    std::size_t at = tag.find(" " + name + "=\"");
    // A missing attribute and an empty one give the same result, and the callers treat them alike.
    if (at == std::string::npos) return "";
    // Skips the blank, the name, the equals sign and the opening quote: for src that is 3 + 3 = 6
    // characters.
    at += name.size() + 3;
    return tag.substr(at, tag.find('"', at) - at);
}

// Turns each run of white space into one blank and drops it at both ends, so a text broken over
// two lines of HTML can still be found as one phrase.
std::string collapse_blanks(const std::string& s) {
    std::string out;
    for (char c : s) {
        bool blank = std::isspace(static_cast<unsigned char>(c));
        if (!blank)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    // One pop is enough, since the loop never writes two blanks in a row.
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Reads text up to the next tag, checking and decoding its entities.
void add_text(Page& page, const std::string& html, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (html[i] != '&') {
            page.text += html[i];
            continue;
        }
        std::size_t semi = html.find(';', i);
        // The semicolon must come before the next tag. If it comes later, or there is none, the
        // name stays empty, which is not in the table and so counts as unknown.
        std::string name = semi < to ? html.substr(i + 1, semi - i - 1) : "";
        auto e = entities.find(name);
        if (e == entities.end()) {
            // Only the ampersand is dropped; the characters after it are then read as plain text.
            // Numeric entities end here too, as the table holds names only.
            page.faults.push_back("unknown entity near '" + html.substr(i, 12) + "'");
            continue;
        }
        page.text += e->second;
        // The loop's own increment then steps past the semicolon.
        i = semi;
    }
}

// Walks the page from tag to tag: the text before each tag goes to add_text, and the tag itself
// updates the stack of open tags and the lists of links, anchors and pictures. Most faults let the
// walk go on, but a tag without its closing bracket ends it.
Page parse(const std::string& html) {
    Page page;
    std::vector<std::string> open;
    std::size_t pos = 0, title_start = 0;
    // Tab and line feed are the only control characters allowed. A carriage return or a DEL is
    // reported as well, with one fault for each byte.
    for (unsigned char c : html)
        if (c > 126 || (c < 32 && c != '\n' && c != '\t')) page.faults.push_back("non-ASCII byte");
    while (pos < html.size()) {
        std::size_t lt = html.find('<', pos);
        add_text(page, html, pos, lt == std::string::npos ? html.size() : lt);
        if (lt == std::string::npos) break;
        std::size_t gt = html.find('>', lt);
        if (gt == std::string::npos) {
            page.faults.push_back("unclosed '<'");
            break;
        }
        // Set before the tag is examined, so each continue below resumes behind it. A tag ends at
        // the first '>', so neither an attribute nor a comment may contain one.
        pos = gt + 1;
        std::string tag = html.substr(lt + 1, gt - lt - 1);
        if (tag.starts_with("!")) continue; // DOCTYPE
        bool closing = tag.starts_with("/");
        // The name starts behind the slash of a closing tag and runs over letters and digits, so
        // "/h1" gives h1.
        std::size_t end = closing ? 1 : 0;
        while (end < tag.size() && std::isalnum(static_cast<unsigned char>(tag[end]))) ++end;
        std::string name = tag.substr(closing ? 1 : 0, end - (closing ? 1 : 0));
        // Catches a less-than sign written bare in a formula. In "x < 5" no name follows it, and
        // in "a<b, c" the name b is followed by a comma, which no tag has.
        if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0])) ||
            (end < tag.size() && !std::isspace(static_cast<unsigned char>(tag[end])) &&
             tag[end] != '/')) {
            page.faults.push_back("stray '<' before '" + tag.substr(0, 20) + "'");
            continue;
        }
        // Lets <P> be closed by </p>. Only the tag's name is folded, not its attributes.
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (!inline_tags.contains(name)) page.text += ' ';
        // A picture without a src is recorded as an empty name, which then fails the test for the
        // .png extension.
        if (name == "img") page.pictures.push_back(attribute(tag, "src"));
        if (name == "img" && attribute(tag, "alt").empty())
            page.faults.push_back("<img> without an alt text");
        if (name == "script" || name == "link")
            page.faults.push_back("<" + name + "> is not allowed");
        if (closing) {
            // A closing tag that doesn't match leaves the stack as it is, so one slip can give two
            // faults: in <b><i></b></i> the </b> is refused, </i> closes i, and b remains as never
            // closed.
            if (open.empty() || open.back() != name)
                page.faults.push_back("</" + name + "> does not close <" +
                                      (open.empty() ? "" : open.back()) + ">");
            else
                open.pop_back();
            // Takes what was added to the text since the opening tag. The title therefore also
            // stays part of the page's searchable text.
            if (name == "title") page.title = page.text.substr(title_start);
            continue;
        }
        if (!void_tags.contains(name) && !tag.ends_with("/")) open.push_back(name);
        if (name == "title") title_start = page.text.size();
        // One tag may be a link and an anchor at once, so href and name are looked up separately.
        if (name == "a" && !attribute(tag, "href").empty())
            page.links.push_back(attribute(tag, "href"));
        if (name == "a" && !attribute(tag, "name").empty())
            page.anchors.insert(attribute(tag, "name"));
        if (name == "meta" && attribute(tag, "name") == "context-number")
            page.context = attribute(tag, "content");
    }
    for (const auto& name : open) page.faults.push_back("<" + name + "> is never closed");
    // Blanks are collapsed only after the walk, because title_start is an index into the text as
    // it was before.
    page.title = collapse_blanks(page.title);
    page.text = collapse_blanks(page.text);
    return page;
}

// Every page, by its path relative to the help folder ("quadvx/hints.html").
const std::map<std::string, Page>& pages() {
    // The folder is read and parsed once, at the first call, and all tests share the result. Keys
    // use forward slashes on every platform, which book_of and the link test rely on. A missing
    // folder makes the directory iterator throw.
    static const std::map<std::string, Page> all = [] {
        std::map<std::string, Page> found;
        for (const auto& entry : fs::recursive_directory_iterator(help_dir))
            if (entry.path().extension() == ".html")
                found[entry.path().lexically_relative(help_dir).generic_string()] =
                    parse(read_all(entry.path()));
        return found;
    }();
    return all;
}

// The book is the first folder of the path: "quadvx/hints.html" belongs to quadvx.
std::string book_of(const std::string& page) {
    return page.substr(0, page.find('/'));
}

TEST(HelpPages, EveryPageIsWellFormed) {
    // Tests that merely loop over the pages would pass with nothing to check, so an empty folder
    // has to fail here.
    ASSERT_FALSE(pages().empty()) << "no pages in " << help_dir;
    for (const auto& [name, page] : pages()) {
        for (const auto& fault : page.faults) ADD_FAILURE() << name << ": " << fault;
        EXPECT_FALSE(page.title.empty()) << name << " has no title";
        EXPECT_TRUE(std::regex_match(page.context, std::regex("[0-9]+")))
            << name << " has no context-number";
    }
}

TEST(HelpPages, EveryLinkReachesAPageAndItsAnchor) {
    for (const auto& [name, page] : pages()) {
        for (const auto& link : page.links) {
            // "hints.html#keys" splits into the page hints.html and the anchor keys. A link such
            // as "#keys" has no file part and stays on its own page.
            std::string file = link.substr(0, link.find('#'));
            std::string anchor =
                link.find('#') == std::string::npos ? "" : link.substr(link.find('#') + 1);
            // A colon would start a web address and a slash would lead into another folder; links
            // may do neither.
            EXPECT_EQ(file.find_first_of(":/"), std::string::npos)
                << name << ": " << link << " leaves the book";
            std::string target = file.empty() ? name : book_of(name) + "/" + file;
            auto it = pages().find(target);
            if (it == pages().end()) {
                ADD_FAILURE() << name << ": " << link << " names no page";
                continue;
            }
            if (!anchor.empty()) {
                EXPECT_TRUE(it->second.anchors.contains(anchor))
                    << name << ": " << link << " names no anchor";
            }
        }
    }
}

// The viewer shows only the pictures compiled into the program with their book: PNG files of
// the book's own folder.
TEST(HelpPages, EveryPictureIsAPngOfItsBook) {
    for (const auto& [name, page] : pages()) {
        for (const auto& picture : page.pictures) {
            EXPECT_EQ(picture.find_first_of(":/"), std::string::npos)
                << name << ": " << picture << " leaves the book";
            // The comparison is exact, so an extension in capitals fails.
            EXPECT_EQ(fs::path(picture).extension(), ".png") << name << ": " << picture;
            EXPECT_TRUE(fs::is_regular_file(help_dir / book_of(name) / picture))
                << name << ": " << picture << " is not in the book's folder";
        }
    }
}

TEST(HelpPages, ReadmeRegistersEveryPageWithItsContextNumberAndTitle) {
    std::string readme = read_all(help_dir / "README.md");
    // The columns are help file, page path, title and context number. The path may hold only
    // lower-case letters and slashes: a row with a digit or hyphen there is passed over, and its
    // page is then reported as not registered.
    std::regex row("\\| (QUADVX|WINHELP)\\.HLP \\| ([a-z/]+\\.html) \\| ([^|]+) \\| ([0-9]+) \\|");
    // Context numbers must be unique within one help file, while two help files may use the same
    // number.
    std::map<std::string, std::set<std::string>> numbers_of_book;
    std::set<std::string> registered;
    for (std::sregex_iterator it(readme.begin(), readme.end(), row), end; it != end; ++it) {
        std::string file = (*it)[2], title = (*it)[3], number = (*it)[4];
        registered.insert(file);
        EXPECT_TRUE(numbers_of_book[(*it)[1]].insert(number).second) << number << " is used twice";
        auto page = pages().find(file);
        if (page == pages().end()) {
            ADD_FAILURE() << "README lists missing page " << file;
            continue;
        }
        EXPECT_EQ(page->second.context, number) << file;
        // The page's title has its blanks collapsed and its entities decoded, so the README must
        // give it in that plain form.
        EXPECT_EQ(page->second.title, title) << file;
    }
    for (const auto& [name, page] : pages())
        EXPECT_TRUE(registered.contains(name)) << name << " is not in README";
    ASSERT_TRUE(pages().contains("quadvx/hints.html"));
    // Pins the number itself, as the comparison above would still pass if the page and the README
    // were changed together.
    EXPECT_EQ(pages().at("quadvx/hints.html").context, "552");
    EXPECT_TRUE(pages().contains("winhelp/index.html"));
}

TEST(HelpPages, ContentsPageOfEachBookLinksToEveryPageOfIt) {
    for (const auto& [name, page] : pages()) {
        std::string index = book_of(name) + "/index.html";
        if (name == index) continue;
        ASSERT_TRUE(pages().contains(index)) << index;
        const auto& links = pages().at(index).links;
        std::string file = name.substr(name.find('/') + 1);
        bool linked = false;
        // A link to an anchor within the page counts too, so what follows the '#' is cut off
        // before comparing.
        for (const auto& link : links) linked = linked || link.substr(0, link.find('#')) == file;
        EXPECT_TRUE(linked) << index << " does not link to " << file;
    }
}

// The program's messages and menu texts, as the pages must quote them (misspellings included).
TEST(HelpPages, ProgramTextsAreQuotedExactly) {
    // The texts are searched in the decoded page, so they stand here as a reader sees them: "<="
    // matches both &le; and &lt;= in the HTML. The search heeds upper and lower case. These are
    // copies, so a text changed in the program must be changed here by hand.
    const std::map<std::string, std::vector<std::string>> quoted = {
        {"quadvx/formulas.html",
         {"Sytax error!", "Lexicon Error!", "Division by zero!", "Power function domain error!",
          "Log function domain error!!", "Ln function domain error!!",
          "Sqr function domain error!!", "Overflow!", "Error while defining the function",
          "Error while evaluating f(x,y)", "Invalid x and y values", "-x**2", "2**3**2", "log10",
          "1e3"}},
        {"quadvx/commands.html",
         {"Define Function",
          "Evaluate f(x,y)",
          "Function Graph",
          "Function Select",
          "Save Functions",
          "Hints!",
          "Exit",
          "Using the entry function",
          "Using the keyboard",
          "Using the mouse",
          "What function the points most look like",
          "Straight line",
          "Rational",
          "Parabola",
          "Exponential",
          "Power",
          "Integration",
          "Differential Equation",
          "Index",
          "Using help",
          "About...",
          "Function not defined.",
          "Ctrl+T",
          "Ctrl+K",
          "Ctrl+M",
          "Ctrl+G",
          "Ctrl+F",
          "F1",
          "not defined",
          "(current)",
          "Fit comparison",
          "Residuals",
          "Linearised view",
          "Divided differences",
          "Integration details",
          "Solution graph",
          "Save lesson...",
          "Open lesson...",
          "Lesson notes",
          "Paste points...",
          "Save as CSV..."}},
        {"quadvx/interpolation.html",
         {"The n value must be between 1 and 10", "The number of points must be between 2 and 11",
          "Invalid number of points value", "Ivalid xo value", "Polynomial Interpolation Degree:",
          "Newton Interpolation", "Use the last entry points - f2(x)", "+x**2 +1", "Into f2",
          "Into f1", "Divided differences", "Nothing to show yet: run an interpolation first.",
          "largest miss", "Degree chart"}},
        {"quadvx/approximation.html",
         {"It's necessary at least 3 points and at most 260", "Approximated to",
          "Division by zero! (Approximation to a rational))",
          "Ln function domain error! (Approximation to a power)", "2*x +1", "3*2**x", "2*x**(+3)",
          "Into f2", "Into f1", "Fit comparison",
          "Nothing to show yet: run an approximation first.", "largest miss", "Residuals",
          "Linearised view", "least squares of this line here; SSE in this plane =",
          "chosen by the best fit", "not in this plane, not drawn"}},
        {"quadvx/integration.html",
         {"| E | <=", "Invalid error value", "The error value can't be 0",
          "Ivalid xo and xn values", "Initial x = final x", "Integration (Simpson)", "0.2000008333",
          "Area calculated", "Integration details",
          "Nothing to show yet: run an integration first."}},
        {"quadvx/differential.html",
         {"Differential Equation (RK-4)", "Ivalid y(xo) value", "eqdif.txt", "2.718282",
          "Solution graph", "Nothing to show yet: run the differential equation first."}},
        {"quadvx/graphs.html",
         {"1 unit =", "pixel(s)", "1 pixel =", "loop(s)", "View entry data points",
          "Gray background", "White background", "Copy to clipboard", "No decimal point",
          "One decimal place", "Two decimals places", "Scale/Quality",
          "Invalid scale and quality values", "Entering points with mouse clicks",
          "Close the window", "Axis numbers and grid", "Show the other function too",
          "Save picture...", "Save picture", "Newton terms", "degree 2 of 4: P_2(x)"}},
        {"quadvx/files.html", {"quadvx.def", "520 bytes", "eqdif.txt"}},
        {"quadvx/lessons.html",
         {"Save lesson...",
          "Open lesson...",
          "Save lesson",
          "Open lesson",
          "Lesson notes",
          ".qvxlesson",
          "Paste points...",
          "Paste points",
          "Interpolation",
          "Best fit",
          "Save as CSV...",
          "Save as CSV",
          "Ctrl+S",
          "Nothing was changed.",
          "is not a Quadrivex lesson: it is not JSON text (line 1, column 1).",
          "that a lesson may hold.",
          "Can't open the lesson",
          "The lesson is not saved, since it could not be opened again:",
          "Can't save the lesson as",
          "Can't save the table as",
          "The number of points must be between 2 and 11",
          "It's necessary at least 3 points and at most 260",
          "It's necessary at least 2 points and at most 260",
          "The clipboard holds no text to read points from."}},
    };
    for (const auto& [name, texts] : quoted) {
        // Stops the test when a page is missing, since at() would throw on it below.
        ASSERT_TRUE(pages().contains(name)) << name;
        for (const auto& text : texts)
            EXPECT_NE(pages().at(name).text.find(text), std::string::npos)
                << name << " lacks \"" << text << "\"";
    }
}

// The refusals of a result that misses its points, as the methods give them.
TEST(HelpPages, TheRefusalsOfFarPointsAreQuotedFromTheMethods) {
    // These texts come from the methods themselves, so rewording a message fails the test until
    // the page quotes the new wording.
    const struct {
        const char* page;
        const char* text;
    } quoted[] = {
        {"quadvx/interpolation.html",
         interpolation_message(InterpolationMessage::far_from_zero).text},
        {"quadvx/interpolation.html", interpolation_message(InterpolationMessage::imprecise).text},
        {"quadvx/interpolation.html", interpolation_message(InterpolationMessage::no_room).text},
        {"quadvx/approximation.html", fit_message(FitMessage::far_from_zero).text},
        {"quadvx/approximation.html", fit_message(FitMessage::imprecise).text},
    };
    for (const auto& q : quoted)
        EXPECT_NE(pages().at(q.page).text.find(q.text), std::string::npos)
            << q.page << " lacks \"" << q.text << "\"";
}

} // namespace
