/*
 * Runs the logger through its shared static state and checks the exact lines, files and file names
 * it produces. Each test makes a LoggedFolder first, then logs through static calls or Log
 * instances, and finally compares the captured console lines with the files left on disk. Tests
 * that need another clock or a new run take Log::Settings, change it if needed and pass it to
 * Log::Configure. The expected texts rest on one fixed time, so a change to the line layout or the
 * date format shows up in many tests at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "utils/UtilsTestSupport.h"
#include "utils/logging/LogJson.h"
#include "utils/logging/LogRepeats.h"

using VMR::Core::Utils::Logging::Log;
using VMR::Core::Utils::Logging::LogRepeats;
using VMR::Tests::LoggedFolder;
namespace Json = VMR::Core::Utils::Json;

namespace {

// An object passed as the source of a line puts its LOG text between the date and the message.
struct NetworkSystem {
    static constexpr std::string_view LOG = "NetworkSystem";
};
// With no LOG member, the prefix falls back to the name of the type, so lines from this source
// read "Unnamed".
struct Unnamed {};

// Count is written every time, while Note can be empty, which lets the JSON tests show that a
// member without a value is left out.
struct Sample {
    int Count = 0;
    std::optional<std::string> Note;
    // The table is a function-local static, built on the first call and shared by reference
    // afterwards.
    static const Json::RecordTable<Sample>& JsonTable() {
        static const Json::RecordTable<Sample> table{{
            Json::Field<&Sample::Count>("Count"),
            Json::Field<&Sample::Note>("Note"),
        }};
        return table;
    }
};

// The time that the folder's clock gives in these tests, with seven fraction digits. File names
// derive from the same moment without padding, as in 2-1-2026_15-4-5.log.
const std::string Date = "2026-01-02 15:04:05.1234567";

}  // namespace

// Nineteen old files stay and the new log makes twenty. With 25 files present the six in the
// pruned list go; with 20 only the readme does. The oldest survivor is 1-10-2025, one day after
// the newest pruned log, 30-9-2025.
TEST(Log, FirstLineOfARunPrunesTheOldestByTheirEncodedDatesAndWritesTaggedLines) {
    // Unpadded numbers across month-ends: as text, 9-... would sort ahead of 10-... and 31-....
    const std::vector<std::string> kept = {
        "2-1-2026_10-0-0.log",  "2-1-2026_9-59-59.log",  "2-1-2026_1-0-0.log",   "1-1-2026_23-0-0.log",
        "1-1-2026_10-0-0.log",  "1-1-2026_9-0-0.log",    "1-1-2026_0-0-0.log",   "31-12-2025_8-0-0.log",
        "10-12-2025_8-0-0.log", "9-12-2025_8-0-0.log",   "1-12-2025_8-0-0.log",  "30-11-2025_8-0-0.log",
        "10-11-2025_8-0-0.log", "9-11-2025_8-0-0.log",   "1-11-2025_8-0-0.log",  "31-10-2025_8-0-0.log",
        "10-10-2025_8-0-0.log", "9-10-2025_8-0-0.log",   "1-10-2025_8-0-0.log"};
    const std::vector<std::string> pruned = {"30-9-2025_8-0-0.log", "10-9-2025_8-0-0.log", "9-9-2025_8-0-0.log",
                                             "1-9-2025_8-0-0.log", "31-8-2025_8-0-0.log", "0-readme.txt"};
    struct Case {
        std::vector<std::string> Present;
        std::vector<std::string> Left;
    };
    std::vector<std::string> all = kept;
    all.insert(all.end(), pruned.begin(), pruned.end());
    // A non-log file goes before any log.
    std::vector<std::string> nineteenAndReadme = kept;
    nineteenAndReadme.push_back("0-readme.txt");
    for (const Case& test : {Case{all, kept}, Case{nineteenAndReadme, kept}}) {
        LoggedFolder folder;
        for (const auto& name : test.Present) LoggedFolder::WriteFile(folder.LogsFolder() + "/" + name, "old\n");
        // Pruning happens when the first line of a run is written, so the old files must already
        // be in place here.
        Log::Info("line", "Test");
        std::vector<std::string> expected = test.Left;
        expected.push_back("2-1-2026_15-4-5.log");
        // The lists are compared whole, so the expected names are put in plain text order, which
        // differs from their date order.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(LoggedFolder::Names(folder.LogsFolder()), expected) << test.Present.size() << " files";
    }

    LoggedFolder folder;
    // A subfolder among the logs must neither stop the run from starting nor be removed.
    std::filesystem::create_directories(folder.LogsFolder() + "/archive");
    Log::Info("info line", "Test");
    Log::Warning("warning line", "Test");
    Log::Error("error line", "Test");
    Log log("Instance");
    log.Info("multi\nline");

    EXPECT_EQ(LoggedFolder::Names(folder.LogsFolder()), (std::vector<std::string>{"2-1-2026_15-4-5.log", "archive"}));

    ASSERT_TRUE(Log::Filepath());
    EXPECT_EQ(*Log::Filepath(), folder.LogsFolder() + "/2-1-2026_15-4-5.log");
    EXPECT_EQ(LoggedFolder::ReadFile(*Log::Filepath()),
              "[i] " + Date + " | Test | info line\n"
              "[w] " + Date + " | Test | warning line\n"
              "[e] " + Date + " | Test | error line\n"
              "[i] " + Date + " | Instance | multi\nline\n");
    // Console entries carry no closing line break, unlike the file. A message with a break inside
    // stays one entry and gets its tag and date only once.
    EXPECT_EQ(folder.Console, (std::vector<std::string>{"[i] " + Date + " | Test | info line",
                                                        "[w] " + Date + " | Test | warning line",
                                                        "[e] " + Date + " | Test | error line",
                                                        "[i] " + Date + " | Instance | multi\nline"}));
}

// Nineteen logs, one temporary file and the new log give 21 names. If the .partial file were
// counted, there would be twenty old files and one would be pruned, as the readme is in the test
// above.
TEST(Log, NineteenFilesOrFewerAreKeptAndTemporaryFilesAreNotCounted) {
    LoggedFolder folder;
    for (int day = 1; day <= 19; ++day)
        LoggedFolder::WriteFile(folder.LogsFolder() + "/" + std::to_string(day) + "-1-2026_10-0-0.log", "old\n");
    LoggedFolder::WriteFile(folder.LogsFolder() + "/.settings.json.1-1.partial", "");
    Log::Info("line", "");
    EXPECT_EQ(LoggedFolder::Names(folder.LogsFolder()).size(), 21u);
}

// Covers how the source and the message become text. Report picks the level from its flag, true
// giving [i] and false giving [e], whatever the message holds.
TEST(Log, LineShapesForPrefixesAndObjects) {
    LoggedFolder folder;
    // A prefix of nothing but spaces is dropped together with its separator, so the line goes from
    // the date straight to the message.
    Log blank("   ");
    blank.Info("no prefix");
    // The cast gives the null pointer a type, yet the line has no prefix: the type's LOG is used
    // only when an object is there.
    Log fromAbsent(static_cast<const NetworkSystem*>(nullptr));
    fromAbsent.Warning("absent source");
    NetworkSystem system;
    Log fromObject(&system);
    const Unnamed unnamed;
    Log fromType(&unnamed);
    // An empty pointer still writes a line, with nothing after the last separator. Jsonify
    // differs: given an empty pointer it writes no line at all.
    fromObject.Info(std::unique_ptr<int>());
    fromObject.Error(42);
    fromType.Report("failed", false);
    Log::Info("from source", &system);
    Log::Report("done", true, "Word");
    // Static forms with an object as the message, under a word or a source object.
    Log::Warning(7, "Word");
    Log::Error(std::optional<int>(), &system);
    Log::Info(std::optional<std::string>("held"), &unnamed);
    Log::Report(2.5, false, "Word");
    Log::Report(std::make_unique<int>(9), true, &system);
    Log::Report("refused", false, &unnamed);
    // The first false is the message, printed as "False"; the true after it is the outcome, so the
    // line is [i].
    fromObject.Report(false, true);

    EXPECT_EQ(folder.Console, (std::vector<std::string>{
                                  "[i] " + Date + " | no prefix",
                                  "[w] " + Date + " | absent source",
                                  "[i] " + Date + " | NetworkSystem | ",
                                  "[e] " + Date + " | NetworkSystem | 42",
                                  "[e] " + Date + " | Unnamed | failed",
                                  "[i] " + Date + " | NetworkSystem | from source",
                                  "[i] " + Date + " | Word | done",
                                  "[w] " + Date + " | Word | 7",
                                  "[e] " + Date + " | NetworkSystem | ",
                                  "[i] " + Date + " | Unnamed | held",
                                  "[e] " + Date + " | Word | 2.5",
                                  "[i] " + Date + " | NetworkSystem | 9",
                                  "[e] " + Date + " | Unnamed | refused",
                                  "[i] " + Date + " | NetworkSystem | False",
                              }));
}

// Switching off belongs to the instance, not to its prefix: the static call with the same word
// "Quiet" still writes. The silent calls don't start a log file either, so Filepath stays empty
// until then.
TEST(Log, DisabledInstanceIsSilentWhileStaticFormsWrite) {
    LoggedFolder folder;
    Log log("Quiet", false);
    log.Info("a");
    log.Warning("b");
    log.Error("c");
    log.Report("d", true);
    log.Jsonify(Sample{});
    EXPECT_TRUE(folder.Console.empty());
    EXPECT_FALSE(Log::Filepath());
    Log::Info("static", "Quiet");
    EXPECT_EQ(folder.Console.size(), 1u);
}

TEST(Log, RunsStartingInTheSameSecondShareTheirFile) {
    LoggedFolder folder;
    Log::Info("first run", "A");
    const auto first = *Log::Filepath();
    auto settings = Log::Settings();
    // Configuring again starts a new run even with unchanged settings. The clock has not moved, so
    // the second run arrives at the same file name and must append, not overwrite.
    Log::Configure(settings);
    Log::Info("second run", "B");
    EXPECT_EQ(*Log::Filepath(), first);
    EXPECT_EQ(LoggedFolder::ReadFile(first), "[i] " + Date + " | A | first run\n[i] " + Date + " | B | second run\n");
}

// An editor run drops the day from each line and leaves the disk alone, down to not creating the
// dev1 folder.
TEST(Log, EditorRunUsesTimeOnlyAndWritesNoFile) {
    LoggedFolder folder(true);
    Log::Info("editor", "Ed");
    EXPECT_EQ(folder.Console, std::vector<std::string>{"[i] 15:04:05.1234567 | Ed | editor"});
    EXPECT_FALSE(Log::Filepath());
    EXPECT_FALSE(std::filesystem::exists(folder.Root + "/dev1"));
}

TEST(Log, LineDatesFollowTheClockWithinASecondAcrossSecondsAndBackwards) {
    LoggedFolder folder(true);
    std::string when;
    auto settings = Log::Settings();
    // The clock reads the captured string by reference, so assigning to it moves the time for the
    // next line.
    settings.Now = [&when] {
        VMR::Core::Utils::DateTime time{};
        VMR::Core::Utils::DateTimeFormat::TryParseIso8601(when, time);
        return std::chrono::time_point_cast<std::chrono::system_clock::duration>(time);
    };
    Log::Configure(settings);
    struct Case {
        std::string Clock;
        bool Editor;
        // The expected text for this case, distinct from the file-wide Date.
        std::string Date;
    };
    // The order matters, because each case follows from the state left by the one before: a
    // smaller fraction in the same second, a switch of date form with the time unchanged, a step
    // back over the year. The 1969 time lies 0.75 seconds before the epoch; rounding towards zero
    // would give second 0 of 1970, so it has to round down to second -1 with a fraction of .25.
    const std::vector<Case> cases = {
        {"2026-01-02T15:04:05.1234567Z", true, "15:04:05.1234567"},
        {"2026-01-02T15:04:05.0000001Z", true, "15:04:05.0000001"},
        {"2026-01-02T15:04:05Z", true, "15:04:05.0000000"},
        {"2026-01-02T15:04:05Z", false, "2026-01-02 15:04:05.0000000"},
        {"2026-01-02T15:04:06.9999999Z", false, "2026-01-02 15:04:06.9999999"},
        {"2025-12-31T23:59:59.5Z", false, "2025-12-31 23:59:59.5000000"},
        {"1969-12-31T23:59:59.25Z", false, "1969-12-31 23:59:59.2500000"},
        {"2026-01-02T15:04:06.9999999Z", true, "15:04:06.9999999"},
    };
    for (const Case& test : cases) {
        when = test.Clock;
        settings.IsEditorRun = test.Editor;
        Log::Configure(settings);
        EXPECT_EQ(Log::DateString(), test.Date) << test.Clock << (test.Editor ? " (editor)" : "");
    }
}

TEST(Log, JsonifyWritesIndentedJsonWithoutNullMembers) {
    LoggedFolder folder;
    Log log("Json");
    // The second argument turns the line into an error, hence [e]. Note is empty and leaves no
    // "Note": null behind.
    log.Jsonify(Sample{3, std::nullopt}, true);
    Log::Jsonify(Sample{4, "n"}, Log::DEFAULT_JSONIFY_PREFIX);
    Log::Jsonify(std::unique_ptr<Sample>(), "Nothing");
    EXPECT_EQ(folder.Console, (std::vector<std::string>{"[e] " + Date + " | Json | {\n  \"Count\": 3\n}",
                                                        "[i] " + Date + " | DEBUG | {\n  \"Count\": 4,\n  \"Note\": \"n\"\n}"}));
}

// The hour is on a twelve-hour clock, so 15:04:05 becomes 03-04-05, and day and month are padded
// here, unlike in log names.
TEST(Log, DumpWritesOnlyInEditorRunsUnderATwelveHourName) {
    {
        LoggedFolder folder(false);
        EXPECT_FALSE(Log::Dump(Sample{1, {}}, Log::DEFAULT_DUMP_PREFIX));
        EXPECT_TRUE(LoggedFolder::Names(folder.Root).empty());
    }
    LoggedFolder folder(true);
    const auto path = Log::Dump(Sample{1, {}}, Log::DEFAULT_DUMP_PREFIX);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, folder.Root + "/dump-02-01-2026_03-04-05.json");
    EXPECT_EQ(LoggedFolder::ReadFile(*path), "{\n  \"Count\": 1\n}");
    Log log("Scene");
    // Disabling an instance silences its lines but not its dumps; the file is still written, named
    // after the prefix.
    log.IsEnabled = false;
    log.Dump(Sample{});
    EXPECT_TRUE(std::filesystem::exists(folder.Root + "/Scene-02-01-2026_03-04-05.json"));
}

TEST(Log, UnwritableFolderReportsOnTheConsoleAndRetriesLater) {
    LoggedFolder folder;
    // A file where the environment folder should be: the preparation fails, lines still reach the console.
    LoggedFolder::WriteFile(folder.Root + "/dev1", "in the way");
    Log::Info("lost for the file", "T");
    EXPECT_FALSE(Log::Filepath());
    // The line itself comes first and the failure notice second. The ASSERT stops the test before
    // the indexing below if either is absent.
    ASSERT_EQ(folder.Console.size(), 2u);
    EXPECT_EQ(folder.Console[0], "[i] " + Date + " | T | lost for the file");
    EXPECT_EQ(folder.Console[1].rfind("[i] Failed to prepare the log file: ", 0), 0u);
    std::filesystem::remove(folder.Root + "/dev1");
    // The next line tries the preparation again. The earlier line is not replayed, so the file
    // holds only "kept".
    Log::Info("kept", "T");
    ASSERT_TRUE(Log::Filepath());
    EXPECT_EQ(LoggedFolder::ReadFile(*Log::Filepath()), "[i] " + Date + " | T | kept\n");
}

// Repeats are counted per prefix and text together: "missing a" under Assets and under Other are
// separate. Texts seen once get no closing line, and a disabled log adds nothing.
TEST(Log, AWarningSaidOnceIsCountedAndItsRepeatsSaidOnceAtTheEnd) {
    LoggedFolder folder(true);
    Log assets("Assets");
    Log other("Other");
    for (int i = 0; i < 93; ++i) LogRepeats::WarningOnce(assets, "missing a");
    LogRepeats::WarningOnce(assets, "missing b");
    LogRepeats::WarningOnce(other, "missing a");
    LogRepeats::WarningOnce(assets, "missing b");
    LogRepeats::WarningOnce(Log("Quiet", false), "missing a");
    const std::vector<std::string> during{"[w] 15:04:05.1234567 | Assets | missing a", "[w] 15:04:05.1234567 | Assets | missing b",
                                          "[w] 15:04:05.1234567 | Other | missing a"};
    EXPECT_EQ(folder.Console, during);

    LogRepeats::SayRepeats();
    auto atEnd = during;
    atEnd.push_back("[w] 15:04:05.1234567 | Assets | missing a (93 times)");
    atEnd.push_back("[w] 15:04:05.1234567 | Assets | missing b (2 times)");
    EXPECT_EQ(folder.Console, atEnd);

    // Said: a later run, or the same text after the count, starts again from the first.
    LogRepeats::SayRepeats();
    LogRepeats::WarningOnce(assets, "missing a");
    EXPECT_EQ(folder.Console.size(), atEnd.size() + 1);
    auto settings = Log::Settings();
    Log::Configure(settings);
    LogRepeats::WarningOnce(assets, "missing a");
    LogRepeats::SayRepeats();
    EXPECT_EQ(folder.Console.size(), atEnd.size() + 2);
}

// The texts come from served data: past the bound, a new text is written each time instead of kept.
TEST(Log, RepeatedWarningsPastTheBoundAreWrittenEachTimeAndNotKept) {
    LoggedFolder folder(true);
    Log assets("Assets");
    for (size_t i = 0; i < LogRepeats::MAX_TEXTS; ++i) LogRepeats::WarningOnce(assets, "missing " + std::to_string(i));
    LogRepeats::WarningOnce(assets, "missing 0");
    LogRepeats::WarningOnce(assets, "missing more");
    LogRepeats::WarningOnce(assets, "missing more");
    // The loop writes MAX_TEXTS lines, the second "missing 0" is only counted, and "missing more"
    // is written both times, which gives two more.
    ASSERT_EQ(folder.Console.size(), LogRepeats::MAX_TEXTS + 2);
    EXPECT_EQ(folder.Console.back(), "[w] 15:04:05.1234567 | Assets | missing more");

    // Only the kept texts are counted: "missing 0" twice, the one past the bound not at all.
    LogRepeats::SayRepeats();
    ASSERT_EQ(folder.Console.size(), LogRepeats::MAX_TEXTS + 3);
    EXPECT_EQ(folder.Console.back(), "[w] 15:04:05.1234567 | Assets | missing 0 (2 times)");
}
