// A desktop entry's Exec line as an argument vector: the file's escapes, the quoting, and the
// field codes, with a document whose blanks and percent signs must arrive as they are.
#include "platform/core/desktop_exec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using platform_core::exec_arguments;

namespace {

using args = std::vector<std::string>;

// Blanks, a field code's look-alike and shell text: none of it may split or expand again.
const std::string document = "my table %u; $(x).txt";
// A control character that no Exec value here contains, so it cannot be mistaken for expected
// text. It must not occur in the document either, as with_document relies on that.
const std::string D = "\x01"; // in an expected vector: the document

struct exec_case {
    const char* what;
    const char* exec;         // the value as the .desktop file holds it
    // An empty optional means that the whole line must be refused, which differs from an empty
    // argument within a vector.
    std::optional<args> argv; // D marks where the document is expected
};

args with_document(args argv) {
    for (std::string& argument : argv) {
        // The search resumes at the start of the text just put in, so it ends only because the
        // document does not contain D itself. This also handles a marker inside a longer argument,
        // such as "--open=" + D.
        for (std::size_t at = argument.find(D); at != std::string::npos; at = argument.find(D, at))
            argument.replace(at, D.size(), document);
    }
    return argv;
}

void expect_cases(std::initializer_list<exec_case> cases) {
    for (const exec_case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<args> argv = exec_arguments(c.exec, document);
        // Guards the dereference below. A failed ASSERT returns from this function, so the
        // remaining cases of the list are not run; the trace names the case that stopped it.
        ASSERT_EQ(argv.has_value(), c.argv.has_value()) << c.exec;
        if (argv) {
            EXPECT_EQ(*argv, with_document(*c.argv)) << c.exec;
        }
    }
}

TEST(DesktopExec, ArgumentsAreSplitAtUnquotedBlanksAndUnquotedAsTheFileWritesThem) {
    expect_cases({
        {"plain", "viewer %u", args{"viewer", D}},
        {"runs of blanks and tabs", "  viewer \t --a\t%u  ", args{"viewer", "--a", D}},
        {"quoted program and argument, with the four escapes",
         R"("/opt/my apps/view\\"er" "a \\$HOME \\`id\\` \\\\ b" %f)",
         args{R"(/opt/my apps/view"er)", R"(a $HOME `id` \ b)", D}},
        {"another backslash within quotes stays", R"(viewer "a\\xb" %u)",
         args{"viewer", R"(a\xb)", D}},
        {"a quoted part within an argument", R"(viewer --title="two  words"x %u)",
         args{"viewer", "--title=two  wordsx", D}},
        {"an empty quoted argument stays", R"(viewer "" %u)", args{"viewer", "", D}},
        {"the file's escapes come first: \\s splits, within quotes it does not",
         R"(viewer\s--a "b\sc" --d\te\\f %u)", args{"viewer", "--a", "b c", "--d", R"(e\f)", D}},
        {"shell characters outside quotes are plain text",
         "viewer ; touch x | y $(z) 'q r' && `w` %u",
         args{"viewer", ";", "touch", "x", "|", "y", "$(z)", "'q", "r'", "&&", "`w`", D}},
        {"nothing but blanks", "   ", std::nullopt},
        {"an empty program", R"("" %u)", std::nullopt},
        {"quotes left open", R"(viewer "--a %u)", std::nullopt},
    });
}

// The first document code takes the document and later ones vanish: in "viewer %F -a %u %U x%fy"
// the lone %u and %U leave no argument, and x%fy shrinks to xy. An argument that keeps some text
// stays, as --name=%c does. %%u gives the text %u, which is not expanded again. A code within
// quotes or in the program's name refuses the line.
TEST(DesktopExec, FieldCodesPlaceTheDocumentOnceAndOtherCodesVanish) {
    expect_cases({
        {"in the middle, flags after it", "viewer --new -x %u --after -y",
         args{"viewer", "--new", "-x", D, "--after", "-y"}},
        {"no document code: the document comes last", "viewer --new", args{"viewer", "--new", D}},
        {"%U with one document", "viewer %U", args{"viewer", D}},
        {"%F with one document", "viewer -a %F -b", args{"viewer", "-a", D, "-b"}},
        {"only the first document code is used", "viewer %F -a %u %U x%fy",
         args{"viewer", D, "-a", "xy"}},
        {"within an argument", "viewer --open=%u", args{"viewer", "--open=" + D}},
        {"%% is a percent sign, quoted or not", R"(viewer 100%% %%u "50%%" %u)",
         args{"viewer", "100%", "%u", "50%", D}},
        {"a lone or unknown percent sign stays", "viewer 5% %x %u %",
         args{"viewer", "5%", "%x", D, "%"}},
        {"removed codes; an argument of them alone is dropped",
         R"(viewer %i --name=%c %k x%dy %D %n%N "%v" %m %u)", args{"viewer", "--name=", "xy", D}},
        {"a document code within quotes", R"(viewer "--open=%u")", std::nullopt},
        {"a document code in the program's name", "%u --a", std::nullopt},
        {"a program of removed codes alone", "%c %i", std::nullopt},
    });
}

// For the shell case, \\"\\$1\\" in the file becomes \"\$1\" and then "$1". The word sh after the
// command is the shell's $0 and the document its $1, so the shell never parses the document as
// command text. Writing %u inside the quoted command would make it do so, hence the refusal.
TEST(DesktopExec, WrappersKeepTheirOwnArgumentsAndGetTheDocumentWhereTheyAskForIt) {
    expect_cases({
        {"flatpak: the @@ markers are plain arguments",
         "/usr/bin/flatpak run --branch=stable --arch=x86_64 --command=viewer org.example.Viewer "
         "@@u %u @@",
         args{"/usr/bin/flatpak", "run", "--branch=stable", "--arch=x86_64", "--command=viewer",
              "org.example.Viewer", "@@u", D, "@@"}},
        {"env with settings", "env VIEWER_OPTION=1 \"WITH BLANK=a b\" viewer %u",
         args{"env", "VIEWER_OPTION=1", "WITH BLANK=a b", "viewer", D}},
        {"a shell's command stays one argument; the document is only its own argument",
         R"(sh -c "exec viewer \\"\\$1\\"" sh %u)",
         args{"sh", "-c", R"(exec viewer "$1")", "sh", D}},
        {"a shell's command with the document in it is refused", R"(sh -c "viewer %u")",
         std::nullopt},
    });
}

} // namespace
