// Faults around quadvx.def. Whatever the file holds (any length, any bytes), loading stays
// inside the slots, leaves them terminated, ignores what lies beyond 520 bytes, and both slots
// evaluate safely; something of that name that is not a file is neither read nor waited on.
// Whatever stops a save (a write cut short, a file that cannot be created or opened, a folder of
// that name, a current directory that is gone), the save says why and leaves the directory as it
// was; an earlier file survives byte for byte, and the next save works.
#include "base/replace_file.h"
#include "expr/evaluator.h"
#include "expr/function_store.h"
#include "expr/grammar.h"
#include "tests/unit/definitions_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using DefinitionsFaults = ScratchDirectory;
// The faults that only a POSIX system can make: pipes, child processes, limits on a process's
// files and sizes, other users' permissions, links.
using DefinitionsPosixFaults = ScratchDirectory;

// Slot k as the file defines it: its block up to the first NUL, cut at 259 characters; empty
// when that text holds a byte that is not printable text.
std::string expected_slot(const std::string& file, std::size_t k) {
    std::string block = file.size() > k * text_capacity ? file.substr(k * text_capacity, 260) : "";
    const std::string text = block.substr(0, std::min(block.find('\0'), text_capacity - 1));
    for (unsigned char c : text)
        if ((c < 0x20 || c >= 0x7F) && c != '\t' && c != '\n' && c != '\r') return "";
    return text;
}

// Evaluates slot k where a formula has its usual trouble spots. A text the check accepts leaves
// an arithmetic code; one it rejects leaves its own code or an arithmetic error met before the
// fault.
void expect_slot_evaluates_safely(std::int16_t k) {
    check_syntax(function_slots[k]);
    const std::int16_t check = EvalError;
    for (double x : {0.0, -1.0, 1e308, 5e-324}) {
        eval_x = x;
        eval_y = -x;
        evaluate_function(k);
        bool arithmetic = EvalError >= 0 && EvalError <= 6;
        if (check == 0) {
            EXPECT_TRUE(arithmetic) << "slot " << k << " code " << EvalError;
        } else {
            EXPECT_TRUE((arithmetic && EvalError != 0) || EvalError == invalid_formula_code ||
                        EvalError == invalid_character_code)
                << "slot " << k << " code " << EvalError;
        }
    }
}

// 600 bytes of one kind: formula text without a NUL, any bytes, or formula characters with a
// NUL now and then.
std::string pattern(int kind) {
    std::mt19937 random(8 + kind);
    const std::string formula = "sin(x)+2**x/(y-1)*ln x-";
    const std::string alphabet = "0123456789.+-*/() xyXYpisncotalgqr\t\n";
    std::string bytes;
    for (int i = 0; i < 600; ++i) {
        if (kind == 0) bytes += formula[i % formula.size()];
        if (kind == 1) bytes += static_cast<char>(random() & 0xFF);
        if (kind == 2) bytes += random() % 97 == 0 ? '\0' : alphabet[random() % alphabet.size()];
    }
    return bytes;
}

TEST_F(DefinitionsFaults, FilesOfEveryLengthUpTo600Bytes) {
    for (int kind = 0; kind < 3; ++kind) {
        const std::string bytes = pattern(kind);
        std::string at_520[2];
        for (std::size_t length = 0; length <= 600; ++length) {
            SCOPED_TRACE("pattern " + std::to_string(kind) + ", " + std::to_string(length) +
                         " bytes");
            const std::string file = bytes.substr(0, length);
            write_file(definitions_file_name, file);
            std::memset(function_slots, '#', sizeof function_slots);
            load_definitions();
            for (std::size_t k = 0; k < 2; ++k) {
                ASSERT_NE(std::memchr(function_slots[k], '\0', text_capacity), nullptr);
                ASSERT_EQ(std::string(function_slots[k]), expected_slot(file, k));
                if (length == 520) at_520[k] = function_slots[k];
                if (length > 520) {
                    ASSERT_EQ(function_slots[k], at_520[k]) << "bytes past 520";
                }
                expect_slot_evaluates_safely(static_cast<std::int16_t>(k));
            }
        }
    }
}

// Loads in a child process that an alarm ends should the load wait; true when it returned.
bool load_returns_without_waiting() {
    pid_t child = fork();
    if (child == 0) {
        alarm(10);
        load_definitions();
        _exit(function_slots[0][0] == '\0' ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(DefinitionsPosixFaults, APipeOrFolderNamedQuadvxDefIsNeitherReadNorWaitedOn) {
    ASSERT_EQ(mkfifo(definitions_file_name, 0600), 0);
    EXPECT_TRUE(load_returns_without_waiting()) << "the start-up waited for a writer to the pipe";
    // With a writer and the texts in the pipe, the load must still not take them.
    int writer = open(definitions_file_name, O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    const std::string texts = definitions("x", "y");
    ASSERT_EQ(write(writer, texts.data(), texts.size()), ssize_t(texts.size()));
    load_definitions();
    close(writer);
    EXPECT_STREQ(function_slots[0], "");
    EXPECT_STREQ(function_slots[1], "");
    fs::remove(definitions_file_name);
    fs::create_directory(definitions_file_name);
    load_definitions();
    EXPECT_STREQ(function_slots[0], "");
}

// A save that fails, made to fail by arrange and put right by undo.
struct SaveFault {
    std::string what;
    int error; // the errno that the reason must name
    std::function<void()> arrange, undo;
    std::function<SaveResult()> save = save_definitions;
};

void expect_failed_save_keeps_the_file(const SaveFault& fault) {
    SCOPED_TRACE(fault.what);
    const std::string earlier = definitions("2*x", "x**2");
    write_file(definitions_file_name, earlier);
    copy_text(function_slots[0], "new f1");
    const auto before = directory_listing();
    fault.arrange();
    SaveResult result = fault.save();
    fault.undo();
    EXPECT_EQ(result.outcome, SaveOutcome::failed);
    EXPECT_NE(std::strstr(result.reason, "quadvx.def"), nullptr) << result.reason;
    EXPECT_NE(std::strstr(result.reason, std::strerror(fault.error)), nullptr) << result.reason;
    EXPECT_EQ(directory_listing(), before) << "nothing left behind";
    EXPECT_EQ(file_bytes(definitions_file_name), earlier);
    ASSERT_EQ(save_definitions().outcome, SaveOutcome::saved) << "the next save works";
    EXPECT_EQ(file_bytes(definitions_file_name), definitions("new f1", ""));
}

TEST_F(DefinitionsPosixFaults, SavesCutShortKeepTheEarlierFile) {
    rlimit saved_limit{};
    void (*saved_handler)(int) = SIG_DFL;
    // Cut before anything, inside f1, at the end of f1, one byte into f2, one byte short.
    for (rlim_t cut : {0, 1, 100, 259, 260, 261, 519}) {
        expect_failed_save_keeps_the_file({
            "write cut at " + std::to_string(cut) + " bytes",
            EFBIG,
            [&] {
                saved_handler = std::signal(SIGXFSZ, SIG_IGN);
                saved_limit = lowered(RLIMIT_FSIZE, cut);
            },
            [&] {
                setrlimit(RLIMIT_FSIZE, &saved_limit);
                std::signal(SIGXFSZ, saved_handler);
            },
        });
    }
}

// Saves in a child process that has given up root, whose permissions root would override.
SaveResult save_without_root() {
    if (geteuid() != 0) return save_definitions();
    int channel[2];
    if (pipe(channel) != 0) return {SaveOutcome::saved, "no pipe"};
    pid_t child = fork();
    if (child == 0) {
        SaveResult result{SaveOutcome::saved, "cannot give up root"};
        if (setgid(65534) == 0 && setuid(65534) == 0) result = save_definitions();
        ssize_t written = write(channel[1], &result, sizeof result);
        _exit(written == sizeof result ? 0 : 1);
    }
    SaveResult result{SaveOutcome::saved, "no answer from the child"};
    if (read(channel[0], &result, sizeof result) != sizeof result)
        result.outcome = SaveOutcome::saved;
    close(channel[0]);
    close(channel[1]);
    waitpid(child, nullptr, 0);
    return result;
}

TEST_F(DefinitionsPosixFaults, AFileTheUserMayNotWriteIsLeftAsItIs) {
    const std::string earlier = definitions("2*x", "x**2");
    write_file(definitions_file_name, earlier);
    // Another user's file in a folder where everyone may write: the file could be replaced, but
    // its owner has not let anyone else write it.
    chmod(definitions_file_name, 0644);
    chmod(".", 0777);
    copy_text(function_slots[0], "new f1");
    const auto before = directory_listing();
    SaveResult result = save_without_root();
    chmod(".", 0700);
    EXPECT_EQ(result.outcome, SaveOutcome::failed);
    EXPECT_STREQ(result.reason, "quadvx.def is read-only: the functions were not saved.");
    EXPECT_EQ(directory_listing(), before);
    EXPECT_EQ(file_bytes(definitions_file_name), earlier);
}

TEST_F(DefinitionsPosixFaults, SavesThatCannotCreateTheFileKeepTheEarlierFile) {
    char temporary_name[32];
    temporary_file_name(temporary_name, sizeof temporary_name);
    const std::string temporary = temporary_name;
    const fs::path elsewhere = directory_ / "elsewhere";
    rlimit saved_limit{};
    expect_failed_save_keeps_the_file({
        "no file can be opened",
        EMFILE,
        [&] {
            const int lowest_free = dup(0);
            close(lowest_free);
            saved_limit = lowered(RLIMIT_NOFILE, static_cast<rlim_t>(lowest_free));
        },
        [&] { setrlimit(RLIMIT_NOFILE, &saved_limit); },
    });
    expect_failed_save_keeps_the_file({
        "a folder without write permission",
        EACCES,
        [&] {
            chmod(definitions_file_name, 0666); // the file itself may be replaced
            chmod(".", 0555);
        },
        [&] { chmod(".", 0700); },
        save_without_root,
    });
    expect_failed_save_keeps_the_file({
        "a folder in the way of the temporary file",
        EISDIR,
        [&] { fs::create_directory(temporary); },
        [&] { fs::remove(temporary); },
    });
    // A planted link must not lead the save to write somewhere else.
    expect_failed_save_keeps_the_file({
        "a link in the way of the temporary file",
        ELOOP,
        [&] { fs::create_symlink(elsewhere, temporary); },
        [&] {
            EXPECT_FALSE(fs::exists(elsewhere)) << "written through the link";
            fs::remove(temporary);
        },
    });
}

// Nothing can replace a folder: the save says so, and the folder and what it holds stay.
TEST_F(DefinitionsFaults, ASaveOverAFolderNamedQuadvxDefFails) {
    fs::create_directory(definitions_file_name);
    write_file("quadvx.def/inside", "kept");
    copy_text(function_slots[0], "new f1");
    const auto before = directory_listing();
    SaveResult result = save_definitions();
    EXPECT_EQ(result.outcome, SaveOutcome::failed);
    EXPECT_NE(std::strstr(result.reason, std::strerror(EISDIR)), nullptr) << result.reason;
    EXPECT_NE(std::strstr(result.reason, "quadvx.def"), nullptr) << result.reason;
    EXPECT_EQ(directory_listing(), before) << "the temporary file is gone";
    EXPECT_EQ(file_bytes("quadvx.def/inside"), "kept");
}

TEST_F(DefinitionsFaults, ASaveIntoARemovedDirectoryFails) {
    copy_text(function_slots[0], "x");
    ASSERT_EQ(rmdir(directory_.c_str()), 0); // the current directory is gone
    SaveResult result = save_definitions();
    EXPECT_EQ(result.outcome, SaveOutcome::failed);
    EXPECT_NE(std::strstr(result.reason, std::strerror(ENOENT)), nullptr) << result.reason;
}

} // namespace
