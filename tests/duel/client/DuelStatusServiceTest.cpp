/*
 * Feeds duel steps to the status service and checks when each one becomes visible through its
 * observable values. Most steps are published at once, but an end whose win type is not exempt is
 * held back for EndDelay seconds, which lets a later result overtake it. The fixture sets the
 * parameters and initialises the service; the tests then move a manual loop, so the waits pass
 * without real time. The last test covers the parameter record itself, which is loaded from JSON
 * and refused as a whole when one value is wrong.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "duel/client/DuelStatusService.h"
#include "platform/loop/TestLoop.h"
#include "support/TempDirectory.h"

#include <fstream>
#include "support/TestPaths.h"

using namespace VMR;
using namespace VMR::Core::Services::Duel;
using namespace VMR::Core::Services::Duel::Models::Protocol;
using DTO::TcgCommon::DuelWinType;

namespace {

// Makes a new step on each call, so two ends can be told apart by pointer even with the same win
// type.
std::shared_ptr<const DuelStep> End(DuelWinType winType) {
    DTO::TcgGame::FEndStep record;
    record.WinType = winType;
    return std::make_shared<const DuelStep>(std::make_shared<const Steps::EndStep>(record, MessageSource::WebSocket));
}

std::shared_ptr<const DuelStep> Init(std::string duelUuid) {
    DTO::TcgGame::FInitializeStep record;
    record.DuelUuid = std::move(duelUuid);
    // A type other than Unknown, so the tests can tell that Type() was read from this step.
    record.DuelType = DTO::TcgCommon::DuelType::RANKED;
    return std::make_shared<const DuelStep>(
        std::make_shared<const Steps::InitializeStep>(record, MessageSource::WebSocket));
}

// The record stays at its defaults, since the tests ask whether a result arrived and not what it
// says.
std::shared_ptr<const DuelStep> Result() {
    return std::make_shared<const DuelStep>(
        std::make_shared<const Steps::ResultStep>(DTO::TcgGame::FResultPveStep{}, MessageSource::WebSocket));
}

// Loop, Logs and Parameters are declared before Status and so outlive it. Dispose runs in the
// destructor body, while all of them still exist.
class DuelStatusServiceTest : public ::testing::Test {
protected:
    DuelStatusServiceTest() {
        // Two seconds is the wait the time steps below are measured against. A surrender or a
        // disconnect skips it.
        Parameters.EndDelay = 2;
        Parameters.NotDelayeds = {DuelWinType::SURRENDER, DuelWinType::DISCONNECT};
        Status.Initialize();
    }
    ~DuelStatusServiceTest() override { Status.Dispose(); }

    Platform::TestLoop Loop;
    Tests::LogCapture Logs;
    DuelParameters Parameters;
    DuelStatusService Status{Parameters};
    Platform::CancellationTokenSource Reading;
};

}  // namespace

TEST_F(DuelStatusServiceTest, UndelayedEndIsPublishedWithinTheCall) {
    std::vector<std::string> seen;
    Platform::CompositeDisposable subscriptions;
    // Subscribing delivers the current value at once, which puts "none" first in the list. The
    // result subscription filters its empty value out, so it adds nothing until a result comes.
    subscriptions.Add(Status.End().Subscribe([&](const auto& end) { seen.push_back(end ? "end" : "none"); }));
    subscriptions.Add(Status.Result().Subscribe([&](const auto& result) { if (result) seen.push_back("result"); }));
    auto end = Status.SetStepAsync(End(DuelWinType::SURRENDER), Reading.Token());
    // The loop has not been stepped, so the end must have been published inside SetStepAsync
    // itself.
    EXPECT_TRUE(end.IsSucceeded());
    Status.SetStepAsync(Result(), Reading.Token()).Forget();
    EXPECT_EQ(seen, (std::vector<std::string>{"none", "end", "result"}));
}

TEST_F(DuelStatusServiceTest, DelayedEndKeepsTheDuelOngoingAndLetsTheResultArriveFirst) {
    EXPECT_FALSE(Status.IsDuelOngoing());
    Status.SetStepAsync(Init("duel-1"), Reading.Token()).Forget();
    EXPECT_TRUE(Status.IsDuelOngoing());
    EXPECT_EQ(Status.Type(), DTO::TcgCommon::DuelType::RANKED);

    // This win type is not exempt, so the task stays pending for two seconds. The result set right
    // after it is published first, and the duel counts as ongoing until the end is published, not
    // until it arrives.
    auto end = Status.SetStepAsync(End(DuelWinType::HIGHEST_HEALTH), Reading.Token());
    Status.SetStepAsync(Result(), Reading.Token()).Forget();
    EXPECT_TRUE(end.IsPending());
    EXPECT_NE(Status.Result().Value(), nullptr);
    EXPECT_EQ(Status.End().Value(), nullptr);
    // At 1.5 of the 2 seconds the end must still be held back.
    Loop.StepSeconds(1.5);
    EXPECT_TRUE(Status.IsDuelOngoing());
    ASSERT_TRUE(Loop.RunUntil([&] { return end.IsCompleted(); }, 200));
    EXPECT_TRUE(Status.IsDuelEnded());
    EXPECT_FALSE(Status.IsDuelOngoing());
    bool logged = false;
    // The number in the line comes from EndDelay, so changing the fixture's value changes the
    // expected text.
    for (const auto& [level, line] : Logs.Lines) logged |= line == "DuelStatusService | End will be delayed for 2 seconds!";
    EXPECT_TRUE(logged);
}

TEST_F(DuelStatusServiceTest, OfTwoDelayedEndsTheLastPublishedIsHeld) {
    // With no exempt types left, the surrender below has to wait like the timeout.
    Parameters.NotDelayeds.clear();
    auto first = End(DuelWinType::SURRENDER);
    auto second = End(DuelWinType::TIMEOUT);
    auto firstTask = Status.SetStepAsync(first, Reading.Token());
    // The first end is due at 2 seconds and the second, set one second later, at 3. Each wait runs
    // on its own: the second neither cancels nor restarts the first, so both are published in
    // turn.
    Loop.StepSeconds(1);
    auto secondTask = Status.SetStepAsync(second, Reading.Token());
    ASSERT_TRUE(Loop.RunUntil([&] { return firstTask.IsCompleted(); }, 200));
    EXPECT_EQ(Status.End().Value(), first->End());
    ASSERT_TRUE(Loop.RunUntil([&] { return secondTask.IsCompleted(); }, 200));
    EXPECT_EQ(Status.End().Value(), second->End());
}

TEST_F(DuelStatusServiceTest, CancelledDelayPublishesNothing) {
    int published = 0;
    // The empty value delivered on subscribing adds 0, so the count covers real ends.
    auto subscription = Status.End().Subscribe([&](const auto& end) { published += end ? 1 : 0; });
    auto end = Status.SetStepAsync(End(DuelWinType::AFK), Reading.Token());
    Loop.StepSeconds(0.5);
    Reading.Cancel();
    // Goes to 3.5 seconds in total, past the 2 at which the end was due, so a wait that survived
    // the cancellation would have published by now.
    Loop.StepSeconds(3);
    EXPECT_TRUE(end.IsCanceled());
    EXPECT_EQ(published, 0);
    EXPECT_EQ(Status.End().Value(), nullptr);
    subscription.Dispose();
}

TEST_F(DuelStatusServiceTest, ClearPublishesNoneOnlyToValuesThatHeldAStep) {
    Status.SetRole(DuelRole::Spectator);
    Status.SetStepAsync(Init("duel-1"), Reading.Token()).Forget();
    Status.SetStepAsync(Result(), Reading.Token()).Forget();
    std::vector<std::string> nones;
    Platform::CompositeDisposable subscriptions;
    // Each subscription first delivers its current value, and mulligan, start and end hold none at
    // that point. Without this flag those three would be recorded as if Clear had published them.
    bool replayed = false;
    auto track = [&](const char* name) {
        // The name is copied because track's parameter is gone by the time the value calls back.
        return [&, name](const auto& value) {
            if (replayed && !value) nones.push_back(name);
        };
    };
    subscriptions.Add(Status.Init().Subscribe(track("init")));
    subscriptions.Add(Status.Mulligan().Subscribe(track("mulligan")));
    subscriptions.Add(Status.Start().Subscribe(track("start")));
    subscriptions.Add(Status.End().Subscribe(track("end")));
    subscriptions.Add(Status.Result().Subscribe(track("result")));
    replayed = true;
    Status.Clear();
    // Values that were already empty stay silent, so subscribers are not told twice. The list also
    // fixes the order: init is cleared before result.
    EXPECT_EQ(nones, (std::vector<std::string>{"init", "result"}));
    EXPECT_EQ(Status.Role(), DuelRole::Player);
    EXPECT_FALSE(Status.IsDuelInitialized());
}

TEST_F(DuelStatusServiceTest, TypeWithoutAnInitialiseStepIsUnknownWithAnErrorLine) {
    EXPECT_EQ(Status.Type(), DTO::TcgCommon::DuelType::Unknown);
    // Guards the back() calls below, which are undefined on an empty list.
    ASSERT_FALSE(Logs.Lines.empty());
    EXPECT_EQ(Logs.Lines.back().first, Platform::LogLevel::Error);
    // A null step is logged and dropped; the call does not throw.
    Status.SetStepAsync(nullptr, Reading.Token()).Forget();
    EXPECT_EQ(Logs.Lines.back().second, "DuelStatusService | Cannot set a null step!");
}

TEST(DuelParametersTest, ShippedRecordLoadsAndAnUnknownWinTypeOrANegativeWaitMakesARecordInvalid) {
    Tests::LogCapture logs;
    const auto shipped = DuelParameters::Load(::VMR::Tests::SourceDir() + "/data/DuelParameters.json");
    ASSERT_TRUE(shipped);
    EXPECT_GT(shipped->EndDelay, 0);
    EXPECT_GT(shipped->MaxExecuteDelay, 0);
    EXPECT_EQ(shipped->NotDelayeds, (std::vector<DuelWinType>{DuelWinType::SURRENDER, DuelWinType::DISCONNECT}));

    TempDirectory folder;
    const auto path = (folder.Path() / "DuelParameters.json").string();
    // The first record mixes a valid name with a misspelled one: the bad entry is not skipped, it
    // spoils the whole record. The second has a valid list but a negative wait.
    for (const char* record : {R"({"EndDelay": 2, "NotDelayeds": ["SURRENDER", "SURENDER"]})",
                               R"({"EndDelay": 2, "MaxExecuteDelay": -1, "NotDelayeds": []})"}) {
        SCOPED_TRACE(record);
        logs.Lines.clear();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Load opens it. Truncating removes the previous record.
        std::ofstream(path, std::ios::trunc) << record;
        EXPECT_FALSE(DuelParameters::Load(path));
        bool named = false;
        // The error has to name the file. The log was cleared for this record, so an earlier line
        // cannot satisfy the check.
        for (const auto& [level, line] : logs.Lines) named |= level == Platform::LogLevel::Error && line.find(path) != std::string::npos;
        EXPECT_TRUE(named);
    }
}
