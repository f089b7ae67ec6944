// Finding and starting programs: argument vectors that no shell reads, the search path, and
// the desktop's default program of a document.
#include "platform/programs.h"

#include "platform/testing.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// A folder of the test's own, removed with everything in it at the end.
class scratch_folder {
public:
    // mkdtemp writes the folder's final name over the X characters, so it needs a buffer of its
    // own that may be changed. If it fails, path_ stays empty.
    scratch_folder() {
        std::string name = (fs::temp_directory_path() / "quadrivex-programs-XXXXXX").string();
        if (mkdtemp(name.data())) path_ = name;
    }
    ~scratch_folder() {
        std::error_code ignored;
        // An empty path_ means that no folder was made, so there is nothing to remove. The
        // error_code form reports a failure without throwing, which a destructor must not do.
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, and the first removal would take it from
    // the object still using it.
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;
    std::string file_path(const char* name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// A file that cannot be opened reads as an empty string, so a program that wrote nothing shows up
// as a difference in the text compared.
std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An ofstream makes no folders, so the parents are created first. The ASSERT leaves only this
// helper; the calling test records the failure and goes on.
void write_file(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    ASSERT_TRUE(out.good());
    out << text;
}

// std::getenv answers null for a variable that is not set, and a std::string must not be built
// from null.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

TEST(Programs, AnArgumentWithBlanksAndShellCharactersArrivesWhole) {
    scratch_folder dir;
    const std::string out = dir.file_path("args.txt");
    const std::string marker = dir.file_path("touched");
    // A shell reading this text would run the touch after the semicolon and create the marker
    // file. The rest adds a pipe, substitutions and both kinds of quotes.
    const std::string tricky = "a b; touch " + marker + " | $(id) `id` && \"q\" 'r'";
    // The array only borrows the strings' characters, so out and tricky must outlive the call. The
    // first argument names the output file; the others are expected back in it, one to a line.
    const std::array<const char*, 3> args{out.c_str(), tricky.c_str(), "second"};
    ui_script script;
    // Without this the script would only record the start, and no program would write the file.
    script.carry_out_programs_and_help();
    ASSERT_TRUE(start_program(ARGUMENT_ECHO, args));
    // The program runs beside the test, so events are handled in up to 500 short turns until its
    // file appears. If it never does, the comparison below fails instead of the test hanging.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) run_events_for(10);
    EXPECT_EQ(read_all(out), tricky + "\nsecond\n");
    EXPECT_FALSE(fs::exists(marker)) << "a shell ran the text";
    EXPECT_FALSE(start_program("/no/such/program", {}));
}

TEST(Programs, ScriptRecordsStartsInsteadOfRunningThem) {
    ui_script script;
    const std::array<const char*, 1> args{"eqdif.txt"};
    // A recorded start answers true even for a program that does not exist, whereas a real start
    // of such a path answers false.
    EXPECT_TRUE(start_program("/no/such/editor", args));
    ASSERT_EQ(script.started_programs().size(), 1u);
    EXPECT_EQ(script.started_programs()[0].program, "/no/such/editor");
    EXPECT_EQ(script.started_programs()[0].arguments, std::vector<std::string>{"eqdif.txt"});
}

TEST(Programs, SearchPathFindsProgramsByName) {
    char path[260];
    EXPECT_EQ(find_program_on_path("sh", path, sizeof path), find_result::found);
    EXPECT_EQ(fs::path(path).filename(), "sh");
    EXPECT_EQ(find_program_on_path("no-such-program-anywhere", path, sizeof path),
              find_result::no_program);
    // path still held the answer for sh from the call above, so a failed search must empty the
    // buffer and not leave the old text.
    EXPECT_STREQ(path, "");
    // Three characters have room for the bare name and its terminator but not for a path with a
    // folder in front.
    char tiny[3];
    EXPECT_EQ(find_program_on_path("sh", tiny, sizeof tiny), find_result::no_program)
        << "a path that does not fit is not cut into another path";
}

// A desktop of the test's own: XDG folders with one default program for HTML pages.
class DesktopDefaults : public ::testing::Test {
protected:
    void SetUp() override {
        saved_config = environment("XDG_CONFIG_HOME");
        saved_data = environment("XDG_DATA_HOME");
        saved_dirs = environment("XDG_DATA_DIRS");
        saved_config_dirs = environment("XDG_CONFIG_DIRS");
        // setenv copies the text, so the temporary strings may go at the end of the statement. The
        // final 1 replaces a value that is already there, which is why all four were saved first.
        setenv("XDG_CONFIG_HOME", dir.file_path("config").c_str(), 1);
        setenv("XDG_DATA_HOME", dir.file_path("data").c_str(), 1);
        // The system's folders stay listed: they hold the MIME type database.
        setenv("XDG_DATA_DIRS", (dir.file_path("none") + ":/usr/local/share:/usr/share").c_str(),
               1);
        // The folder named none is never created, so defaults configured there for the machine
        // that runs the tests cannot answer.
        setenv("XDG_CONFIG_DIRS", dir.file_path("none").c_str(), 1);
        write_file(dir.file_path("page.htm"), "<html><body>x</body></html>");
        write_file(dir.file_path("data.qvx-unknown"), std::string("\x01\x02\x03\x04", 4));
    }
    // Runs before the fixture's members are destroyed, so the variables stop pointing into dir
    // before its folder is removed.
    void TearDown() override {
        setenv("XDG_CONFIG_HOME", saved_config.c_str(), 1);
        setenv("XDG_DATA_HOME", saved_data.c_str(), 1);
        setenv("XDG_DATA_DIRS", saved_dirs.c_str(), 1);
        setenv("XDG_CONFIG_DIRS", saved_config_dirs.c_str(), 1);
    }
    scratch_folder dir;
    std::string saved_config, saved_data, saved_dirs, saved_config_dirs;
};

TEST_F(DesktopDefaults, TheDefaultHandlerOfTheDocumentsTypeIsFound) {
    // missing.desktop has no entry file, so the search must pass over it and take the second name
    // in the list.
    write_file(dir.file_path("config/mimeapps.list"),
               "[Default Applications]\ntext/html=missing.desktop;browser.desktop;\n");
    write_file(dir.file_path("data/applications/browser.desktop"),
               "[Desktop Entry]\nType=Application\nName=Browser\nExec=sh -c true %u\n");
    char path[260];
    const std::string page = dir.file_path("page.htm");
    ASSERT_EQ(find_program_for_document(page.c_str(), path, sizeof path), find_result::found);
    // The entry says only sh, so an absolute path shows that the name was looked up on the search
    // path.
    EXPECT_EQ(fs::path(path).filename(), "sh");
    EXPECT_TRUE(fs::path(path).is_absolute());
}

TEST_F(DesktopDefaults, TheDefaultHandlerStartsAsItsEntrySaysWithTheArgumentInTheDocumentsPlace) {
    write_file(dir.file_path("config/mimeapps.list"),
               "[Default Applications]\ntext/html=wrapper.desktop;\n");
    write_file(dir.file_path("data/applications/wrapper.desktop"),
               "[Desktop Entry]\nType=Application\nName=Wrapper\n"
               "Exec=env \"A B=1\" sh -c \"exit 0\" --lead %u --after\n");
    const std::string page = dir.file_path("page.htm");
    char path[260];
    ASSERT_EQ(find_program_for_document(page.c_str(), path, sizeof path), find_result::found);
    EXPECT_EQ(fs::path(path).filename(), "env");
    ui_script script;
    // The document only decides which handler is used; the address is what that handler is given.
    // With the script in place the start is recorded and env does not run.
    ASSERT_TRUE(start_default_program(page.c_str(), "https://example.org/a b"));
    ASSERT_EQ(script.started_programs().size(), 1u);
    EXPECT_EQ(script.started_programs()[0].program, path);
    // The quoted parts of the Exec line arrive without their quotes as one argument each, A B=1
    // and exit 0. %u turns into the address, blank included, as a single argument between --lead
    // and --after.
    EXPECT_EQ(script.started_programs()[0].arguments,
              (std::vector<std::string>{"A B=1", "sh", "-c", "exit 0", "--lead",
                                        "https://example.org/a b", "--after"}));
    char tiny[4];
    EXPECT_EQ(find_program_for_document(page.c_str(), tiny, sizeof tiny), find_result::no_program)
        << "a path that does not fit is not cut into another path";
}

TEST_F(DesktopDefaults, MissingDocumentOrHandlerIsNotFound) {
    char path[260];
    const std::string missing = dir.file_path("brightf.htm");
    // The name ends in .htm, but no such file was written, and that is reported apart from a
    // document without a handler.
    EXPECT_EQ(find_program_for_document(missing.c_str(), path, sizeof path),
              find_result::no_document);
    const std::string unknown = dir.file_path("data.qvx-unknown");
    EXPECT_EQ(find_program_for_document(unknown.c_str(), path, sizeof path),
              find_result::no_program);
    EXPECT_STREQ(path, "");
    // An entry that would put the document into a shell's command text is no handler.
    write_file(dir.file_path("config/mimeapps.list"),
               "[Default Applications]\ntext/html=command.desktop;\n");
    write_file(dir.file_path("data/applications/command.desktop"),
               "[Desktop Entry]\nType=Application\nName=Command\nExec=sh -c \"open %u\"\n");
    const std::string page = dir.file_path("page.htm");
    EXPECT_EQ(find_program_for_document(page.c_str(), path, sizeof path), find_result::no_program);
    ui_script script;
    // A recorded start would answer true, so false here means that all three were refused before
    // anything was started.
    for (const std::string& document : {missing, unknown, page})
        EXPECT_FALSE(start_default_program(document.c_str(), "https://example.org/"))
            << document.c_str();
    EXPECT_TRUE(script.started_programs().empty());
}

} // namespace
