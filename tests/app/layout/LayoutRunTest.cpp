// The scripted routes walked once with the layout check on, as a child process against the stand-in:
// every screen they stop at must be readable and whole at 1280 x 720, and every element of the top screen
// reachable by a tap.
#include <gtest/gtest.h>


#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientPrograms.h"
#include "app/RouteRuns.h"
#include "scripted/LayoutCheck.h"
#include "scripted/ScriptedPlayer.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"

namespace VMR::Tests {
namespace {

using namespace ClientPrograms;
using Core::Services::Scripted::LayoutCheck;
using Core::Services::Scripted::ScriptedPlayer;

// A sanitized client on a loaded machine: start-up, sign-in and the routes, with room to spare.
constexpr auto RUN_LIMIT = std::chrono::minutes(15);

struct Walk {
    std::string Name;
    std::vector<std::string> Routes;
    std::vector<std::string> StandinArguments;
    // From an empty folder, so that the first start's screens are read too; the others start from the
    // prepared one.
    bool FirstStart = false;
    // The lobby's room waits for the stand-in's timed peers, who keep real time: its pauses do too.
    std::string ClockRate = CLOCK_RATE;
};

// Every route once, one a run (each its own CTest entry) in the order of "all", the lobby and the duel
// with their stand-in scripts. The rewards route names no step of its own (alone, its walk would read
// nothing): it goes with the inbox's, from an empty folder, as the first start.
const std::vector<Walk>& Walks() {
    static const std::vector<Walk> walks = {
        {"RewardsInbox", {"rewards", "inbox"}, {}, true},
        {"Missions", {"missions"}, {}},
        {"Collection", {"collection"}, {}},
        {"Decks", {"decks"}, {}},
        {"DeckEdition", {"deckedition"}, {}},
        {"AutoDeck", {"autodeck"}, {}},
        {"Sets", {"sets"}, {}},
        {"Details", {"details"}, {}},
        {"Shred", {"shred"}, {}},
        {"Craft", {"craft"}, {}},
        {"Merge", {"merge"}, {}},
        {"Filters", {"filters"}, {}},
        {"Shop", {"shop"}, {}},
        {"Profile", {"profile"}, {}},
        {"Claims", {"claims"}, {}},
        {"Leaderboard", {"leaderboard"}, {}},
        {"Arena", {"arena"}, {}},
        {"Event", {"event"}, {}},
        {"Inventory", {"inventory"}, {}},
        {"Chests", {"chests"}, {}},
        // The opening's two chests, walked apart: each half under a minute.
        {"OpeningDisplay", {"opening-display"}, {}},
        {"OpeningBooster", {"opening-booster"}, {}},
        {"Lobby", {"lobby"}, {"--lobby-peers", "2"}, false, "1"},
        {"Duel", {"duel"}, {"--duel", "ranked-by-input", "--match-after", "3"}},
    };
    return walks;
}

void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.Name; }

// The check's failure lines, without their level and date: "<route> at "<step>": <rule> <path>: <detail>".
std::vector<std::string> FailureLines(const std::string& output) {
    std::vector<std::string> failures;
    const std::string tag = std::string(LayoutCheck::LOG) + " | ";
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(tag);
        if (line.starts_with("[w] ") && at != std::string::npos) failures.push_back(line.substr(at + tag.size()));
    }
    return failures;
}

// The steps checked, by route.
std::map<std::string, int> CheckedSteps(const std::string& output) {
    std::map<std::string, int> steps;
    const std::string tag = std::string(LayoutCheck::LOG) + " | ";
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(tag);
        if (!line.starts_with("[i] ") || at == std::string::npos || !line.ends_with(" new failures")) continue;
        const std::string rest = line.substr(at + tag.size());
        ++steps[rest.substr(0, rest.find(" at \""))];
    }
    return steps;
}

using LayoutRunTest = RouteRunTest<Walk>;

// Every route walks to its end, the check reads the screens at its steps, and none of them breaks a rule.
TEST_P(LayoutRunTest, EveryStepOfTheRoutesKeepsTheLayoutRules) {
    const Walk& walk = GetParam();
    TempDirectory temp;
    const fs::path data = temp.Path() / "data";
    if (const auto prepared = PreparedData(); prepared && !walk.FirstStart)
        ASSERT_TRUE(CopyPreparedData(*prepared, data)) << "the preparing entry made no data folder at " << *prepared;
    const fs::path environmentFolder = EnvironmentFolderOf(data);
    StandinProgram standin;
    ASSERT_TRUE(standin.Start(environmentFolder, temp.Path() / "standin.out", {}, walk.StandinArguments)) << "the stand-in did not start";
    RouteRun run;
    ASSERT_TRUE(RunRoutes(data, walk.Routes, {std::string(LayoutCheck::SWITCH), "--clock-rate", walk.ClockRate}, temp.Path() / "client.out",
                          RUN_LIMIT, run))
        << "the client did not start";
    const std::string& output = run.Output;
    EXPECT_TRUE(run.Ended) << "the last route did not end\n" << Tail(output);
    EXPECT_EQ(run.Status, std::optional<int>(0)) << Tail(output);
    EXPECT_EQ(SanitizerReport(output), "") << "a sanitizer report in the client's output";
    for (const auto& name : walk.Routes) EXPECT_TRUE(RouteDone(output, name)) << "the route " << name << " did not walk to its end";
    const auto steps = CheckedSteps(output);
    EXPECT_FALSE(steps.empty()) << "no step was checked\n" << Tail(output);
    // The check's own errors (a screen of another size) come among the others.
    EXPECT_EQ(Joined(UnexpectedErrorLines(output)), "") << "error lines in the client's output";
    const auto failures = FailureLines(output);
    EXPECT_TRUE(failures.empty()) << failures.size() << " layout failures:\n" << Joined(failures);
    standin.Stop();
}

INSTANTIATE_TEST_SUITE_P(Routes, LayoutRunTest, ::testing::ValuesIn(Walks()),
                         [](const ::testing::TestParamInfo<Walk>& info) { return info.param.Name; });

}  // namespace
}  // namespace VMR::Tests
