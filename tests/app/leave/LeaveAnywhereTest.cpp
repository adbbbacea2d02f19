// The scripted routes with each of their screens left at every frame from its first request, as a child
// process against a stand-in that holds its answers: no screen's late answer may touch what was left.
#include <gtest/gtest.h>

#include <signal.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ClientPrograms.h"
#include "app/RouteRuns.h"
#include "scripted/ScreenLeaver.h"
#include "scripted/ScriptedPlayer.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"

namespace VMR::Tests {
namespace {

using namespace ClientPrograms;
using Core::Services::Scripted::ScreenLeaver;
using Core::Services::Scripted::ScriptedPlayer;

// A sanitized client on a loaded machine: start-up, sign-in and the routes, with room to spare.
constexpr auto RUN_LIMIT = std::chrono::minutes(10);
// Answers held long enough for a few frames of every request; each screen left at frames 1, 2 and 4 on.
constexpr const char* HOLD = "100:300:20261231";
constexpr int LEAVE_FRAMES = 4;

struct Walk {
    std::string Name;
    std::vector<std::string> Routes;
    std::vector<std::string> StandinArguments;
    // The route comes back to the dashboard.
    bool EndsHome = true;
};

// The routes of "all" in the same order, one a run (each its own CTest entry), the deck routes, whose
// list's copies get its new-deck bundle, and the lobby and the duel with their stand-in scripts. Not among
// them: the rewards, arena and event routes, whose screens start no request and get no socket message (the
// arena's search never finds an opponent), so are never left.
const std::vector<Walk>& Walks() {
    static const std::vector<Walk> walks = {
        {"Inbox", {"inbox"}, {}},
        {"Missions", {"missions"}, {}},
        {"Collection", {"collection"}, {}},
        {"Sets", {"sets"}, {}},
        {"Details", {"details"}, {}},
        {"Shred", {"shred"}, {}},
        {"Craft", {"craft"}, {}},
        {"Merge", {"merge"}, {}},
        {"Filters", {"filters"}, {}},
        {"Decks", {"decks"}, {}},
        {"DeckEdition", {"deckedition"}, {}},
        {"AutoDeck", {"autodeck"}, {}},
        {"Shop", {"shop"}, {}},
        {"Profile", {"profile"}, {}},
        {"Claims", {"claims"}, {}},
        {"Leaderboard", {"leaderboard"}, {}},
        {"Inventory", {"inventory"}, {}, false},
        {"Chests", {"chests"}, {}, false},
        // The opening's two chests, walked apart: each half under a minute, and each chest's screens left.
        {"OpeningDisplay", {"opening-display"}, {}, false},
        {"OpeningBooster", {"opening-booster"}, {}, false},
        {"Lobby", {"lobby"}, {"--lobby-peers", "2"}},
        // The match is found half a second into the search, so that the versus overlay gets its first
        // socket message within its request wait however fast frames come, and is left there.
        {"Duel", {"duel"}, {"--duel", "ranked-by-input", "--match-after", "0.5"}, false},
    };
    return walks;
}

void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.Name; }

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The lines of the leaver saying what it did with each screen, for a failure message.
std::string LeaverLines(const std::string& output) {
    std::string lines;
    const std::string tag = std::string(ScreenLeaver::LOG) + " | done with ";
    for (size_t at = output.find(tag); at != std::string::npos; at = output.find(tag, at + 1))
        lines += output.substr(at, output.find('\n', at) - at) + "\n";
    return lines;
}

// The preparing walk: to the dashboard, through its first-start popups and back, with no answer held.
constexpr const char* PREPARE_ROUTE = "event";

// Ctest's fixture for the walks: the client started once on an empty folder to the dashboard, then quit.
TEST(LeaveDataFolder, TheFirstStartReachesTheDashboardAndQuitsCleanly) {
    const auto prepared = PreparedData();
    if (!prepared) GTEST_SKIP() << "VMR_LEAVE_DATA names the folder to prepare (set by ctest)";
    if (ProgramPath("VMR_CLIENT_PROGRAM").empty() || ProgramPath("VMR_STANDIN_PROGRAM").empty())
        GTEST_FAIL() << "VMR_CLIENT_PROGRAM and VMR_STANDIN_PROGRAM name the programs (set by ctest)";
    std::error_code ignored;
    fs::remove_all(*prepared, ignored);
    TempDirectory temp;
    StandinProgram standin;
    ASSERT_TRUE(standin.Start(EnvironmentFolderOf(*prepared), temp.Path() / "standin.out")) << "the stand-in did not start";
    RouteRun run;
    ASSERT_TRUE(RunRoutes(*prepared, {PREPARE_ROUTE}, {"--clock-rate", CLOCK_RATE, "--headless-size", UNREAD_PICTURE_SIZE},
                          temp.Path() / "client.out", RUN_LIMIT, run))
        << "the client did not start";
    EXPECT_TRUE(RouteDone(run.Output, PREPARE_ROUTE)) << Tail(run.Output);
    EXPECT_EQ(run.Status, std::optional<int>(0)) << Tail(run.Output);
    EXPECT_EQ(SanitizerReport(run.Output), "") << "a sanitizer report in the client's output";
    EXPECT_EQ(standin.Stop(), std::optional<int>(0)) << Tail(standin.Output());
    // A half-made folder is no start for the walks: they fail on its absence instead.
    if (HasFailure()) fs::remove_all(*prepared, ignored);
}

using LeaveAnywhereTest = RouteRunTest<Walk>;

// Every route walks to its end with its screens left meanwhile, and the run quits cleanly on SIGTERM: no
// sanitizer report and no error line but those of a cancelled request.
TEST_P(LeaveAnywhereTest, RoutesWalkToTheirEndWithEveryScreenLeftAtEveryFrame) {
    const Walk& walk = GetParam();
    TempDirectory temp;
    const fs::path data = temp.Path() / "data";
    if (const auto prepared = PreparedData())
        ASSERT_TRUE(CopyPreparedData(*prepared, data)) << "the preparing entry made no data folder at " << *prepared;
    const fs::path environmentFolder = EnvironmentFolderOf(data);
    StandinProgram standin;
    // Screens are left only from the dashboard on: the start-up downloads need no hold.
    std::vector<std::string> standinArguments = {"--hold-answers", HOLD, "--hold-from-sign-in"};
    standinArguments.insert(standinArguments.end(), walk.StandinArguments.begin(), walk.StandinArguments.end());
    ASSERT_TRUE(standin.Start(environmentFolder, temp.Path() / "standin.out", {}, standinArguments))
        << "the stand-in did not start";
    RouteRun run;
    ASSERT_TRUE(RunRoutes(data, walk.Routes,
                          {std::string(ScreenLeaver::SWITCH), std::to_string(LEAVE_FRAMES), "--clock-rate", CLOCK_RATE,
                           "--headless-size", UNREAD_PICTURE_SIZE},
                          temp.Path() / "client.out", RUN_LIMIT, run))
        << "the client did not start";
    const std::string& output = run.Output;
    EXPECT_TRUE(run.Ended) << "the last route did not end\n" << Tail(output);
    EXPECT_EQ(run.Status, std::optional<int>(0)) << Tail(output);
    EXPECT_EQ(SanitizerReport(output), "") << "a sanitizer report in the client's output";
    for (const auto& name : walk.Routes) EXPECT_TRUE(RouteDone(output, name)) << "the route " << name << " did not walk to its end";
    if (walk.EndsHome) {
        EXPECT_GE(Count(output, "back on the dashboard"), 1u) << Tail(output);
    }
    EXPECT_GE(Count(output, std::string(ScreenLeaver::LOG) + " | leaving "), 1u) << "no screen was left\n" << LeaverLines(output);
    // The network layer's line for a request its left screen cancelled, and the user service's for a
    // cancelled refresh, come beside the sockets' ones.
    EXPECT_EQ(Joined(UnexpectedErrorLines(output, {"Cancellation on ", "UserService | Failed to fetch user!"})), "") << "error lines in the client's output\n" << LeaverLines(output);
    EXPECT_EQ(standin.Stop(), std::optional<int>(0)) << Tail(standin.Output());
}

INSTANTIATE_TEST_SUITE_P(Routes, LeaveAnywhereTest, ::testing::ValuesIn(Walks()),
                         [](const ::testing::TestParamInfo<Walk>& info) { return info.param.Name; });

}  // namespace
}  // namespace VMR::Tests
