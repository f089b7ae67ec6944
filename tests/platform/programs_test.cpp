// Finding and starting programs: argument vectors that no shell reads, the search path, and
// the desktop's default program of a document.
#include "platform/programs.h"

#include "platform/testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <gtest/gtest.h>

#include <array>

namespace {

// Looks programs up by name or by a document's type and starts them, either for real, with the
// result read from a file, or only recorded by a ui_script. DesktopDefaults points the XDG
// variables at a temporary folder, in which mimeapps.list names a desktop entry for a MIME type
// and the entry's Exec line gives program and arguments. A test therefore writes these files
// before it asks for the handler. The variables are put back afterwards, as they belong to the
// whole process.
QString read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

void write_file(const QString& path, const QString& text) {
    // Opening a file does not create its folders, and data/applications does not exist yet in a
    // fresh temporary folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failed ASSERT_TRUE returns from this helper only, not from the test that called it. It is
    // also why the helper has to return void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toLocal8Bit());
}

TEST(Programs, AnArgumentWithBlanksAndShellCharactersArrivesWhole) {
    QTemporaryDir dir;
    const QByteArray out = dir.filePath("args.txt").toLocal8Bit();
    // This file can only appear if a shell takes the text after the semicolon for a command.
    const QByteArray marker = dir.filePath("touched").toLocal8Bit();
    const std::string tricky = "a b; touch " + marker.toStdString() + " | $(id) `id` && \"q\" 'r'";
    // The array holds bare pointers, so out and tricky must live until the program is started.
    const std::array<const char*, 3> args{out.constData(), tricky.c_str(), "second"};
    ui_script script;
    // Without this the start would only be recorded and the file would never be written.
    script.carry_out_programs_and_help();
    ASSERT_TRUE(start_program(ARGUMENT_ECHO, args));
    // The program runs as a process of its own, so the test waits for its file, at most 500 times
    // 10 ms, or 5 seconds.
    for (int i = 0; i < 500 && !QFile::exists(QString::fromLocal8Bit(out)); ++i) QTest::qWait(10);
    // The program writes one argument per line. If the file never came, read_all gives an empty
    // string and the comparison fails.
    EXPECT_EQ(read_all(QString::fromLocal8Bit(out)), QString::fromStdString(tricky) + "\nsecond\n");
    EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(marker))) << "a shell ran the text";
    EXPECT_FALSE(start_program("/no/such/program", {}));
}

TEST(Programs, ScriptRecordsStartsInsteadOfRunningThem) {
    ui_script script;
    const std::array<const char*, 1> args{"eqdif.txt"};
    // A recorded start answers true even for a program that does not exist, since nothing is run.
    EXPECT_TRUE(start_program("/no/such/editor", args));
    ASSERT_EQ(script.started_programs().size(), 1u);
    EXPECT_EQ(script.started_programs()[0].program, "/no/such/editor");
    EXPECT_EQ(script.started_programs()[0].arguments, std::vector<std::string>{"eqdif.txt"});
}

TEST(Programs, SearchPathFindsProgramsByName) {
    char path[260];
    EXPECT_EQ(find_program_on_path("sh", path, sizeof path), find_result::found);
    EXPECT_EQ(QFileInfo(path).fileName(), "sh");
    EXPECT_EQ(find_program_on_path("no-such-program-anywhere", path, sizeof path),
              find_result::no_program);
    // The buffer still held the path of sh from the first search, so a failed search must have
    // emptied it.
    EXPECT_STREQ(path, "");
    // Three bytes cannot even hold "/sh" with its closing zero.
    char tiny[3];
    EXPECT_EQ(find_program_on_path("sh", tiny, sizeof tiny), find_result::no_program)
        << "a path that does not fit is not cut into another path";
}

// A desktop of the test's own: XDG folders with one default program for HTML pages.
class DesktopDefaults : public ::testing::Test {
protected:
    void SetUp() override {
        saved_config = qgetenv("XDG_CONFIG_HOME");
        saved_data = qgetenv("XDG_DATA_HOME");
        saved_dirs = qgetenv("XDG_DATA_DIRS");
        saved_config_dirs = qgetenv("XDG_CONFIG_DIRS");
        // A fresh config and data folder hides the defaults of whoever runs the tests.
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", dir.filePath("data").toLocal8Bit());
        // The system's folders stay listed: they hold the MIME type database.
        qputenv("XDG_DATA_DIRS",
                dir.filePath("none").toLocal8Bit() + ":/usr/local/share:/usr/share");
        // The folder "none" is never created, so no system-wide mimeapps.list is found here.
        qputenv("XDG_CONFIG_DIRS", dir.filePath("none").toLocal8Bit());
        write_file(dir.filePath("page.htm"), "<html><body>x</body></html>");
        // This document exists but has no handler, which sets it apart from one that is missing.
        write_file(dir.filePath("data.qvx-unknown"), QString::fromLatin1("\x01\x02\x03\x04", 4));
    }
    void TearDown() override {
        // A variable that was not set comes back as an empty one, which the XDG rules treat alike.
        qputenv("XDG_CONFIG_HOME", saved_config);
        qputenv("XDG_DATA_HOME", saved_data);
        qputenv("XDG_DATA_DIRS", saved_dirs);
        qputenv("XDG_CONFIG_DIRS", saved_config_dirs);
    }
    // Google Test makes a new fixture object for each test, so each gets an empty folder that is
    // removed with the object.
    QTemporaryDir dir;
    QByteArray saved_config, saved_data, saved_dirs, saved_config_dirs;
};

TEST_F(DesktopDefaults, TheDefaultHandlerOfTheDocumentsTypeIsFound) {
    // No file is written for missing.desktop, so the search has to go on to the second name in the
    // list.
    write_file(dir.filePath("config/mimeapps.list"),
               "[Default Applications]\ntext/html=missing.desktop;browser.desktop;\n");
    write_file(dir.filePath("data/applications/browser.desktop"),
               "[Desktop Entry]\nType=Application\nName=Browser\nExec=sh -c true %u\n");
    char path[260];
    const QByteArray page = dir.filePath("page.htm").toLocal8Bit();
    ASSERT_EQ(find_program_for_document(page.constData(), path, sizeof path), find_result::found);
    // The answer is the first word of the Exec line, found on the search path and given in full.
    EXPECT_EQ(QFileInfo(path).fileName(), "sh");
    EXPECT_TRUE(QFileInfo(path).isAbsolute());
}

TEST_F(DesktopDefaults, TheDefaultHandlerStartsAsItsEntrySaysWithTheArgumentInTheDocumentsPlace) {
    write_file(dir.filePath("config/mimeapps.list"),
               "[Default Applications]\ntext/html=wrapper.desktop;\n");
    // The quoted parts hold blanks and must each stay one argument. %u stands between two others,
    // so an argument merely added at the end would be noticed.
    write_file(dir.filePath("data/applications/wrapper.desktop"),
               "[Desktop Entry]\nType=Application\nName=Wrapper\n"
               "Exec=env \"A B=1\" sh -c \"exit 0\" --lead %u --after\n");
    const QByteArray page = dir.filePath("page.htm").toLocal8Bit();
    char path[260];
    ASSERT_EQ(find_program_for_document(page.constData(), path, sizeof path), find_result::found);
    EXPECT_EQ(QFileInfo(path).fileName(), "env");
    ui_script script;
    // The page only selects the handler. The second argument is what takes the place of %u, and
    // its blank does not split it.
    ASSERT_TRUE(start_default_program(page.constData(), "https://example.org/a b"));
    ASSERT_EQ(script.started_programs().size(), 1u);
    EXPECT_EQ(script.started_programs()[0].program, path);
    EXPECT_EQ(script.started_programs()[0].arguments,
              (std::vector<std::string>{"A B=1", "sh", "-c", "exit 0", "--lead",
                                        "https://example.org/a b", "--after"}));
    // Four bytes are one too few even for "/env" and its closing zero.
    char tiny[4];
    EXPECT_EQ(find_program_for_document(page.constData(), tiny, sizeof tiny),
              find_result::no_program)
        << "a path that does not fit is not cut into another path";
}

TEST_F(DesktopDefaults, MissingDocumentOrHandlerIsNotFound) {
    char path[260];
    // This file is never written, so the answer is no_document and not no_program.
    const QByteArray missing = dir.filePath("brightf.htm").toLocal8Bit();
    EXPECT_EQ(find_program_for_document(missing.constData(), path, sizeof path),
              find_result::no_document);
    const QByteArray unknown = dir.filePath("data.qvx-unknown").toLocal8Bit();
    EXPECT_EQ(find_program_for_document(unknown.constData(), path, sizeof path),
              find_result::no_program);
    EXPECT_STREQ(path, "");
    // An entry that would put the document into a shell's command text is no handler.
    write_file(dir.filePath("config/mimeapps.list"),
               "[Default Applications]\ntext/html=command.desktop;\n");
    write_file(dir.filePath("data/applications/command.desktop"),
               "[Desktop Entry]\nType=Application\nName=Command\nExec=sh -c \"open %u\"\n");
    const QByteArray page = dir.filePath("page.htm").toLocal8Bit();
    EXPECT_EQ(find_program_for_document(page.constData(), path, sizeof path),
              find_result::no_program);
    ui_script script;
    // The three documents fail for different reasons: no file, no handler and a handler that is
    // refused. In no case may a start be recorded.
    for (const QByteArray& document : {missing, unknown, page})
        EXPECT_FALSE(start_default_program(document.constData(), "https://example.org/"))
            << document.constData();
    EXPECT_TRUE(script.started_programs().empty());
}

} // namespace
