/*
 * Holds a JSON parse done on a worker thread to the behaviour of the loop's own read and parse.
 * For each sample content the loop's parse runs first and supplies the expected value and console
 * lines, then the worker's parse or a prefetched one is awaited and compared. ThreadedConsole also
 * notes the writing thread, because log lines have to come out on the loop even when the parsing
 * happened elsewhere.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/loop/TestLoop.h"
#include "platform/task/Tasks.h"
#include "utils/FileUtils.h"
#include "utils/WorkerParse.h"
#include "utils/UtilsTestSupport.h"

using VMR::Core::Utils::FileUtils;
using VMR::Core::Utils::WorkerParse;
using VMR::Platform::CancellationToken;
using VMR::Platform::CancellationTokenSource;
using VMR::Platform::Task;
using VMR::Platform::TestLoop;
using VMR::Tests::LoggedFolder;
namespace Json = VMR::Core::Utils::Json;

namespace {

enum class EMood { Calm, Loud, Unknown };
// Found through the enum argument, whose value is unused. Names outside the table, such as SLEEPY
// in the samples, read as Unknown.
constexpr auto JsonEnumTable(EMood) {
    using enum EMood;
    return Json::MakeEnumTable<EMood>({{Calm, "CALM"}, {Loud, "LOUD"}}).WithUnknown(Unknown);
}

struct Entry {
    int Volume = 0;
    std::optional<EMood> Mood;
    // The table is built at first use. C++ guards the first run of a local static, which matters
    // because a worker may reach it as well as the loop.
    static const Json::RecordTable<Entry>& JsonTable() {
        static const Json::RecordTable<Entry> table{{
            Json::Field<&Entry::Volume>("Volume"),
            Json::Field<&Entry::Mood>("Mood"),
        }};
        return table;
    }
};

using Entries = std::optional<std::vector<Entry>>;

// Console lines, each with whether it was written on the loop's thread.
struct ThreadedConsole {
    std::vector<std::string> Lines;
    std::vector<bool> OnLoop;
    // Taken when the console is constructed, so it has to be created on the thread that steps the
    // loop.
    std::thread::id Loop = std::this_thread::get_id();
    ThreadedConsole() {
        VMR::Platform::PlatformLog::SetSink([this](VMR::Platform::LogLevel level, std::string_view line) {
            const char* tag = level == VMR::Platform::LogLevel::Error ? "[e] " : level == VMR::Platform::LogLevel::Warning ? "[w] " : "[i] ";
            Lines.push_back(tag + std::string(line));
            // Kept in step with Lines: entry i tells whether line i was written on the loop's
            // thread.
            OnLoop.push_back(std::this_thread::get_id() == Loop);
        });
    }
    ~ThreadedConsole() { VMR::Platform::PlatformLog::SetSink({}); }
    // Not copyable, because the sink keeps the address of this one object.
    ThreadedConsole(const ThreadedConsole&) = delete;
    ThreadedConsole& operator=(const ThreadedConsole&) = delete;
    void Clear() {
        Lines.clear();
        OnLoop.clear();
    }
};

// Files the loop's own parse takes, warns about or refuses.
constexpr const char* CONTENTS[] = {R"([{"Volume":3,"Mood":"LOUD"},{"Volume":4}])",
                                    R"([{"Volume":1,"Mood":"SLEEPY"},{"Volume":2,"Mood":"GRUMPY"}])",
                                    " \n\t",
                                    "null",
                                    "[{\"Volume\":1},",
                                    R"([{"Volume":"loud"}])",
                                    R"({"Volume":5})"};

void ExpectSameEntries(const Entries& parsed, const Entries& expected, const char* content) {
    // The ASSERTs leave this function early, before an absent value is read or an index runs past
    // the shorter list.
    ASSERT_EQ(parsed.has_value(), expected.has_value()) << content;
    // Both are absent here, since the assertion above passed, and that counts as equal.
    if (!parsed) return;
    ASSERT_EQ(parsed->size(), expected->size()) << content;
    for (size_t i = 0; i < parsed->size(); ++i) {
        EXPECT_EQ((*parsed)[i].Volume, (*expected)[i].Volume) << content;
        EXPECT_EQ((*parsed)[i].Mood, (*expected)[i].Mood) << content;
    }
}

// Steps the loop until the task completes and hands back its result. It uses EXPECT because
// googletest's ASSERT macros need a function returning void.
template <class T>
T Await(TestLoop& loop, Task<T>& task) {
    EXPECT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsSucceeded());
    return task.Result();
}

// The loop's own read and parse of the file, with the lines it wrote: what a worker's parse must give.
struct LoopParse {
    Entries Value;
    std::vector<std::string> Lines;
};

LoopParse ParseOnLoop(TestLoop& loop, ThreadedConsole& console, const std::string& path) {
    // Cleared first so that the captured lines belong to this parse alone, and again at the end so
    // the worker's run starts with an empty console.
    console.Clear();
    auto onLoop = FileUtils::ReadAndParseAsync<Entries>(path, CancellationToken::None());
    LoopParse expected;
    expected.Value = Await(loop, onLoop);
    expected.Lines = console.Lines;
    console.Clear();
    return expected;
}

void ExpectSameAsLoop(const Entries& parsed, const LoopParse& expected, const ThreadedConsole& console, const char* content) {
    ExpectSameEntries(parsed, expected.Value, content);
    EXPECT_EQ(console.Lines, expected.Lines) << content;
    // One true for each line: a single line written from a worker thread makes the vectors differ.
    EXPECT_EQ(console.OnLoop, std::vector<bool>(console.Lines.size(), true)) << content;
}

}  // namespace

// The worker's parse gives what the loop's own gives, value and lines alike, and writes its lines on the loop.
TEST(WorkerParse, GivesTheLoopParsesValueAndLinesWrittenOnTheLoop) {
    LoggedFolder folder;
    // Declared after the folder on purpose: its sink replaces the folder's, so lines land here. It
    // is also destroyed first, before the folder resets the logger.
    ThreadedConsole console;
    TestLoop loop;
    const auto path = folder.Root + "/catalog.json";
    for (const char* content : CONTENTS) {
        LoggedFolder::WriteFile(path, content);
        const LoopParse expected = ParseOnLoop(loop, console, path);
        auto onWorker = WorkerParse::ReadAndParseAsync<Entries>(path, CancellationToken::None());
        // Looked at before the loop is stepped, so a parse done inside the call itself would show
        // up here.
        EXPECT_FALSE(onWorker.IsCompleted()) << "the parse ran inside the frame: " << content;
        ExpectSameAsLoop(Await(loop, onWorker), expected, console, content);
    }
}

TEST(WorkerParse, MissingUnreadableAndCancelledFilesEndAsTheLoopsReadDoes) {
    LoggedFolder folder;
    ThreadedConsole console;
    TestLoop loop;

    // A missing file is an ordinary absent value: the task succeeds with nullopt and nothing is
    // logged.
    auto missing = WorkerParse::ReadAndParseAsync<Entries>(folder.Root + "/none.json", CancellationToken::None());
    EXPECT_EQ(Await(loop, missing), std::nullopt);
    EXPECT_TRUE(console.Lines.empty());

    // Reading a process's memory from address 0 fails with an input/output error, even for root.
    auto unreadable = WorkerParse::ReadAndParseAsync<Entries>("/proc/self/mem", CancellationToken::None());
    EXPECT_EQ(Await(loop, unreadable), std::nullopt);
    // The failed read also ends as nullopt, but with one error line under the FileUtils name, as
    // the loop's own reader would log it.
    EXPECT_EQ(console.Lines, std::vector<std::string>{"[e] " + VMR::Tests::LoggedDate +
                                                      " | FileUtils | Failed to read file, exception is: Input/output error: '/proc/self/mem'"});
    EXPECT_EQ(console.OnLoop, std::vector<bool>{true});

    LoggedFolder::WriteFile(folder.Root + "/a.json", "[]");
    CancellationTokenSource source;
    source.Cancel();
    auto cancelled = WorkerParse::ReadAndParseAsync<Entries>(folder.Root + "/a.json", source.Token());
    // Canceled before the call, so the task has ended without any step of the loop.
    EXPECT_TRUE(cancelled.IsCanceled());
}

// A parse started before its reader exists gives what the reader's own would, and its lines are written
// when it is taken, on the loop, never while it waits to be taken.
TEST(WorkerParse, APrefetchedParseGivesTheSameValueAndItsLinesWhenTaken) {
    LoggedFolder folder;
    ThreadedConsole console;
    TestLoop loop;
    const auto path = folder.Root + "/catalog.json";
    for (const char* content : CONTENTS) {
        LoggedFolder::WriteFile(path, content);
        const LoopParse expected = ParseOnLoop(loop, console, path);
        auto pending = WorkerParse::Prefetch<Entries>(path);
        EXPECT_EQ(pending.Path(), path);
        // Gives the prefetch frames in which it could wrongly write its lines before anybody takes
        // it.
        loop.StepFrames(2);
        EXPECT_TRUE(console.Lines.empty()) << "a line came before the take: " << content;
        // The pending parse is moved in: a take uses it up, so each content needs a new prefetch.
        auto taken = WorkerParse::TakeAsync(std::move(pending), CancellationToken::None());
        ExpectSameAsLoop(Await(loop, taken), expected, console, content);
    }
}

TEST(WorkerParse, APrefetchOfMissingOrBlankPathsOrACancelledTakeEndsAsTheReadDoes) {
    LoggedFolder folder;
    ThreadedConsole console;
    TestLoop loop;
    for (const std::string& path : {folder.Root + "/none.json", std::string(" ")}) {
        // A missing file and a blank path look the same to the taker: a succeeded task holding
        // nullopt, with no line.
        auto taken = WorkerParse::TakeAsync(WorkerParse::Prefetch<Entries>(path), CancellationToken::None());
        EXPECT_EQ(Await(loop, taken), std::nullopt) << path;
    }
    EXPECT_TRUE(console.Lines.empty());

    LoggedFolder::WriteFile(folder.Root + "/a.json", "[]");
    CancellationTokenSource source;
    auto pending = WorkerParse::Prefetch<Entries>(folder.Root + "/a.json");
    // Prefetch was given no token, so this cancellation concerns the take alone.
    source.Cancel();
    auto cancelled = WorkerParse::TakeAsync(std::move(pending), source.Token());
    EXPECT_TRUE(cancelled.IsCanceled());
    // More frames pass, so that a late line from the abandoned parse would be caught.
    loop.StepFrames(2);
    EXPECT_TRUE(console.Lines.empty());
}
