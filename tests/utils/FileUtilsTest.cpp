/*
 * Checks deleting, writing, reading and parsing files in a folder of the test's own, along with
 * what reaches the log. No loop is created here, so a task has already ended when its call
 * returns, and the helpers Value and Complete can inspect it at once. Settings is the record used
 * for the JSON tests; its default values show when nothing was parsed. The tests separate three
 * kinds of outcome: a quiet empty result, a logged failure whose task still succeeds, and a task
 * that itself faults or is cancelled.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <unistd.h>

#include "platform/task/Tasks.h"
#include "utils/FileUtils.h"
#include "utils/UtilsTestSupport.h"

using VMR::Core::Utils::FileUtils;
using VMR::Platform::CancellationToken;
using VMR::Platform::CancellationTokenSource;
using VMR::Tests::LoggedFolder;
namespace Json = VMR::Core::Utils::Json;

namespace {

// A small record with one plain and one optional field. Volume starts at 0, which the parse tests
// look for when reading has failed.
struct Settings {
    int Volume = 0;
    std::optional<std::string> Name;
    // The table is built on the first call and shared afterwards; its fields are listed in the
    // order in which they appear in the written JSON.
    static const Json::RecordTable<Settings>& JsonTable() {
        static const Json::RecordTable<Settings> table{{
            Json::Field<&Settings::Volume>("Volume"),
            Json::Field<&Settings::Name>("Name"),
        }};
        return table;
    }
};

// File work completes synchronously on the loop's thread.
template <class T>
T Value(VMR::Platform::Task<T> task) {
    // ASSERT_TRUE would need a function returning void, so a failed check is recorded here and the
    // result is still fetched.
    EXPECT_TRUE(task.IsSucceeded());
    return task.Result();
}
void Complete(VMR::Platform::Task<> task) { EXPECT_TRUE(task.IsSucceeded()); }

}  // namespace

TEST(FileUtils, DeleteReportsWhetherSomethingWasDeleted) {
    LoggedFolder folder;
    const auto file = folder.Root + "/a.txt";
    // A missing file and an empty path both answer false, and the check of Console at the end
    // shows that neither is logged.
    EXPECT_FALSE(FileUtils::TryDeleteFile(file));
    EXPECT_FALSE(FileUtils::TryDeleteFile(""));
    LoggedFolder::WriteFile(file, "x");
    EXPECT_TRUE(FileUtils::TryDeleteFile(file));
    EXPECT_FALSE(std::filesystem::exists(file));

    LoggedFolder::WriteFile(folder.Root + "/tree/a/b/c.txt", "x");
    EXPECT_FALSE(FileUtils::TryDeleteFile(folder.Root + "/tree"));  // a folder is not a file
    EXPECT_TRUE(FileUtils::TryDeleteDirectory(folder.Root + "/tree"));
    EXPECT_FALSE(std::filesystem::exists(folder.Root + "/tree"));
    // The second attempt finds nothing left to delete and answers false.
    EXPECT_FALSE(FileUtils::TryDeleteDirectory(folder.Root + "/tree"));
    EXPECT_TRUE(folder.Console.empty());
}

TEST(FileUtils, WriteCreatesMissingFoldersAndReplacesTheWholeFile) {
    LoggedFolder folder;
    const auto path = folder.Root + "/one/two/file.json";
    Complete(FileUtils::TryWriteAsync(path, std::string("first, longer text"), CancellationToken::None()));
    // The second text is shorter on purpose: overwriting in place without cutting the file would
    // leave "second longer text".
    Complete(FileUtils::TryWriteAsync(path, std::string("second"), CancellationToken::None()));
    EXPECT_EQ(LoggedFolder::ReadFile(path), "second");
    // Nothing but the target is left in the folder.
    EXPECT_EQ(LoggedFolder::Names(folder.Root + "/one/two"), std::vector<std::string>{"file.json"});
    // An empty text is a real value and leaves an empty file. The absent value further down writes
    // nothing and does not even create the folders.
    Complete(FileUtils::TryWriteAsync(path, std::string(), CancellationToken::None()));
    EXPECT_EQ(LoggedFolder::ReadFile(path), "");

    Complete(FileUtils::TryWriteAsync(folder.Root + "/three/four/x", std::nullopt, CancellationToken::None()));
    EXPECT_FALSE(std::filesystem::exists(folder.Root + "/three"));
    EXPECT_TRUE(folder.Console.empty());
}

// A file is written again only when the text differs from what it holds: the unchanged one keeps its date.
TEST(FileUtils, WriteOfTheTextAlreadyThereLeavesTheFileInPlace) {
    LoggedFolder folder;
    const auto path = folder.Root + "/record.json";
    // A full day back, so that a rewrite is plainly newer whatever the precision of the file
    // system's dates.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    Complete(FileUtils::TryWriteAsync(path, std::string("{\"a\":1}"), CancellationToken::None()));
    std::filesystem::last_write_time(path, old);
    // The checked form answers true although nothing was rewritten: what counts is that the file
    // holds the text.
    EXPECT_TRUE(Value(FileUtils::TryWriteCheckedAsync(path, std::string("{\"a\":1}"), CancellationToken::None())));
    EXPECT_EQ(std::filesystem::last_write_time(path), old);
    // Same length, other bytes; then a prefix of them.
    for (const std::string text : {"{\"a\":2}", "{\"a\":"}) {
        // The date is set back on each pass because the write before it has renewed it.
        std::filesystem::last_write_time(path, old);
        Complete(FileUtils::TryWriteAsync(path, text, CancellationToken::None()));
        EXPECT_EQ(LoggedFolder::ReadFile(path), text);
        EXPECT_GT(std::filesystem::last_write_time(path), old);
    }
    EXPECT_EQ(LoggedFolder::Names(folder.Root), std::vector<std::string>{"record.json"});
    EXPECT_TRUE(folder.Console.empty());
}

TEST(FileUtils, FailedWriteLogsAndKeepsTheTarget) {
    LoggedFolder folder;
    const auto path = folder.Root + "/target";
    // A folder with something in it stands where the file should go, so the write cannot replace
    // it.
    std::filesystem::create_directories(path + "/inside");
    // The failure is only logged; the task itself still succeeds, which Complete checks.
    Complete(FileUtils::TryWriteAsync(path, std::string("text"), CancellationToken::None()));
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
    ASSERT_EQ(folder.Errors().size(), 1u);
    EXPECT_EQ(folder.Errors()[0], "[e] " + VMR::Tests::LoggedDate + " | FileUtils | Failed to write file, exception is: Is a directory: '" + path + "'");
    // No temporary file stays behind after the failure. The dev1 entry shows up here, while the
    // test above that logs nothing lists only its own file.
    EXPECT_EQ(LoggedFolder::Names(folder.Root), (std::vector<std::string>{"dev1", "target"}));
}

TEST(FileUtils, FolderThatCannotBeCreatedFailsTheTask) {
    LoggedFolder folder;
    LoggedFolder::WriteFile(folder.Root + "/file", "x");
    // A regular file sits where a parent folder is needed. Unlike a failed write to the target,
    // this reaches the caller as a faulted task.
    auto task = FileUtils::TryWriteAsync(folder.Root + "/file/sub/x.txt", std::string("x"), CancellationToken::None());
    EXPECT_TRUE(task.IsFaulted());
    (void)task.Exception();
}

TEST(FileUtils, ReadGivesTheTextWithoutByteOrderMark) {
    LoggedFolder folder;
    // The first three bytes are the UTF-8 byte order mark, which must not appear in the text that
    // is read.
    LoggedFolder::WriteFile(folder.Root + "/bom.txt", "\xEF\xBB\xBFhé");
    EXPECT_EQ(Value(FileUtils::TryReadAsync(folder.Root + "/bom.txt", CancellationToken::None())), "hé");
    // A missing file, a folder and a blank path all read as absent, without a log line.
    EXPECT_EQ(Value(FileUtils::TryReadAsync(folder.Root + "/missing.txt", CancellationToken::None())), std::nullopt);
    EXPECT_EQ(Value(FileUtils::TryReadAsync(folder.Root, CancellationToken::None())), std::nullopt);
    EXPECT_EQ(Value(FileUtils::TryReadAsync("  ", CancellationToken::None())), std::nullopt);
    EXPECT_EQ(Value(FileUtils::TryReadWithLocalWebRequestAsync("file://" + folder.Root + "/bom.txt", CancellationToken::None())), "hé");
    EXPECT_TRUE(folder.Console.empty());

    // The request form is stricter: a missing file faults its task instead of giving an absent
    // text.
    auto missing = FileUtils::TryReadWithLocalWebRequestAsync("file://" + folder.Root + "/missing.txt", CancellationToken::None());
    EXPECT_TRUE(missing.IsFaulted());
    (void)missing.Exception();
}

TEST(FileUtils, CancelledReadReachesTheCaller) {
    LoggedFolder folder;
    LoggedFolder::WriteFile(folder.Root + "/a.txt", "x");
    CancellationTokenSource source;
    // The token is cancelled before the calls, so both must end as cancelled and not as an absent
    // text or a default record.
    source.Cancel();
    auto task = FileUtils::TryReadAsync(folder.Root + "/a.txt", source.Token());
    EXPECT_TRUE(task.IsCanceled());
    auto parse = FileUtils::ReadAndParseAsync<Settings>(folder.Root + "/a.txt", source.Token());
    EXPECT_TRUE(parse.IsCanceled());
}

TEST(FileUtils, SerializeAndReadBackARecord) {
    LoggedFolder folder;
    const auto path = folder.Root + "/settings/settings.json";
    Complete(FileUtils::SerializeAndWriteAsync(path, Settings{7, "me"}, CancellationToken::None()));
    // The exact text fixes the indentation of two spaces, the field order and the lack of a final
    // line break.
    EXPECT_EQ(LoggedFolder::ReadFile(path), "{\n  \"Volume\": 7,\n  \"Name\": \"me\"\n}");
    const auto back = Value(FileUtils::ReadAndParseAsync<Settings>(path, CancellationToken::None()));
    EXPECT_EQ(back.Volume, 7);
    EXPECT_EQ(back.Name, "me");
    const auto viaRequest = Value(FileUtils::ReadAndParseAsync<Settings>("file://" + path, true, CancellationToken::None()));
    EXPECT_EQ(viaRequest.Volume, 7);
    // A null record writes no file, yet its task succeeds.
    Complete(FileUtils::SerializeAndWriteAsync(folder.Root + "/none.json", std::unique_ptr<Settings>(), CancellationToken::None()));
    EXPECT_FALSE(std::filesystem::exists(folder.Root + "/none.json"));
}

TEST(FileUtils, ParseFailuresLogTheirLines) {
    LoggedFolder folder;
    struct Case {
        const char* Content;
        std::vector<std::string> Lines;
    };
    const auto path = folder.Root + "/file.json";
    const std::string parseLine = "[e] " + VMR::Tests::LoggedDate + " | FileUtils | Failed to parse file at " + path + ".";
    // Blank content is passed over quietly. A "null" is readable JSON but holds no record, so only
    // the parse line appears. For broken JSON or a wrong type the JSON line comes first, then the
    // parse line.
    for (const auto& c : std::vector<Case>{{" \n\t", {}},
                                           {"null", {parseLine}},
                                           {"{", {"[e] " + VMR::Tests::LoggedDate + " | JSON | incomplete JSON", parseLine}},
                                           {"{\"Volume\":\"loud\"}",
                                            {"[e] " + VMR::Tests::LoggedDate + " | JSON | Could not convert string to integer: loud. Path 'Volume'.",
                                             parseLine}}}) {
        // Console keeps growing, so it is emptied to let each case compare only its own lines.
        folder.Console.clear();
        LoggedFolder::WriteFile(path, c.Content);
        const auto result = Value(FileUtils::ReadAndParseAsync<Settings>(path, CancellationToken::None()));
        // In each case the task succeeds and hands back a record with the default volume.
        EXPECT_EQ(result.Volume, 0);
        EXPECT_EQ(folder.Console, c.Lines) << c.Content;
    }
}

TEST(FileUtils, UnreadableFileLogsTheReadFailure) {
    LoggedFolder folder;
    // Reading a process's memory from address 0 fails with an input/output error, even for root.
    const std::string path = "/proc/self/mem";
    // A read that fails is logged and gives an absent text, while a merely missing file stays
    // silent.
    const auto text = Value(FileUtils::TryReadAsync(path, CancellationToken::None()));
    EXPECT_EQ(text, std::nullopt);
    EXPECT_EQ(folder.Console,
              std::vector<std::string>{"[e] " + VMR::Tests::LoggedDate + " | FileUtils | Failed to read file, exception is: Input/output error: '/proc/self/mem'"});
    folder.Console.clear();
    const auto parsed = Value(FileUtils::ReadAndParseAsync<Settings>(path, CancellationToken::None()));
    EXPECT_EQ(parsed.Volume, 0);
    EXPECT_EQ(folder.Console.size(), 1u);  // the read line only: no text, nothing to parse
}

TEST(FileUtils, TemporaryNamesAreRecognised) {
    EXPECT_TRUE(FileUtils::IsTemporaryFile(".settings.json.12-3.partial"));
    EXPECT_FALSE(FileUtils::IsTemporaryFile("settings.json"));
    // The ending alone is not enough to make a name temporary.
    EXPECT_FALSE(FileUtils::IsTemporaryFile("a.partial"));
}

TEST(FileUtils, StaleTemporariesOfAPathGoOnItsNextWriteOrRead) {
    LoggedFolder folder;
    const auto path = folder.Root + "/settings.json";
    // A writer that no longer runs, this process's own leftover, and files that only look alike.
    const std::string dead = folder.Root + "/.settings.json.999999999-4.partial";
    // The first number in the name is the writer's process id; using this process's own makes a
    // leftover whose writer is still running.
    const std::string own = folder.Root + "/.settings.json." + std::to_string(::getpid()) + "-77.partial";
    const std::string otherFile = folder.Root + "/.settings.json.bak.999999999-1.partial";
    const std::string notOurs = folder.Root + "/.settings.json.notes.partial";
    for (const auto& file : {dead, own, otherFile, notOurs}) LoggedFolder::WriteFile(file, "half");
    Complete(FileUtils::TryWriteAsync(path, std::string("{}"), CancellationToken::None()));
    EXPECT_EQ(LoggedFolder::ReadFile(path), "{}");
    // Both leftovers of settings.json are gone after the write, whether or not their process still
    // runs.
    for (const auto& file : {dead, own}) EXPECT_FALSE(std::filesystem::exists(file)) << file;
    // One of these belongs to settings.json.bak and the other lacks the two numbers, so a match on
    // the beginning and ending alone would delete too much.
    for (const auto& file : {otherFile, notOurs}) EXPECT_TRUE(std::filesystem::exists(file)) << file;

    // The leftover is put back to show that a read clears it too, without a write.
    LoggedFolder::WriteFile(dead, "half");
    EXPECT_EQ(Value(FileUtils::TryReadAsync(path, CancellationToken::None())), std::optional<std::string>("{}"));
    EXPECT_FALSE(std::filesystem::exists(dead));
    EXPECT_TRUE(folder.Console.empty());
}
