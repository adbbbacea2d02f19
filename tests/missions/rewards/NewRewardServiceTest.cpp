/*
 * Drives the reward overlay service frame by frame and checks what a player would have seen. A
 * test requests a display, steps the loop until the journal's last line matches, taps, and then
 * waits for two separate things: the request's task completing and the overlay scene going away. A
 * placeholder scene logic subscribed to the service's values writes the journal, so its lines and
 * load count reveal a display that was dropped, replaced or loaded twice. The later fixtures reach
 * the same service through granted rewards and socket messages, once the converter, or the texts
 * and the socket, are ready.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "missions/rewards/NewRewardServiceWorld.h"

namespace VMR::Tests::NewRewardServiceTesting {
namespace {

using DTO::TcgCommon::RewardType;
using Core::Services::Cards::NewRewardModel;
using Core::Scenes::Transition::NewReward::Logic::ExpInfoModel;
using Core::Scenes::Transition::NewReward::Logic::RankInfoModel;
using Platform::CancellationTokenSource;
using Platform::Task;

struct Entry {
    RewardType Type;
    const char* Name;
};

// Builds a new reward object per entry, in the order given. The journal prints names and not
// types, so the names in a test are what make the display order visible.
NewRewardService::Models RewardList(const std::vector<Entry>& entries) {
    NewRewardService::Models rewards;
    for (const Entry& entry : entries) {
        auto reward = std::make_shared<NewRewardModel>();
        reward->Type = entry.Type;
        reward->Name = entry.Name;
        reward->Amount = 1;
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

NewRewardService::ExpPtr Exp(int gained) {
    auto exp = std::make_shared<ExpInfoModel>();
    exp->ExpGained = gained;
    return exp;
}

NewRewardService::RankPtr Rank(int points) {
    auto rank = std::make_shared<RankInfoModel>();
    rank->Points = points;
    return rank;
}

class NewRewardServiceTest : public NewRewardServiceWorld {
protected:
    // Shows the list, checks the overlay opened on it, then taps it away and waits until it has gone.
    void ShowAndTapThrough(const NewRewardService::Models& rewards, const std::string& expected) {
        // The last argument decides what the tap does to the overlay: true closes it, false keeps
        // it open for a following display.
        Task<> shown = Service().DisplayRewardsAsync(rewards, {}, true);
        // A fatal assertion in this helper leaves the helper and not the test that called it, so a
        // caller still runs its next lines after a failure here. The message prints the last line
        // shown, and tests for an empty journal first because back() needs an element.
        ASSERT_TRUE(Loop.RunUntil([&] { return ShowsLine(expected); }, 60)) << (Shown.Lines.empty() ? "" : Shown.Lines.back());
        EXPECT_TRUE(shown.IsPending());
        Tap();
        ASSERT_TRUE(Finish(shown, 10));
        EXPECT_TRUE(shown.IsSucceeded());
        // The task completes on the tap, while the scene is unloaded in later frames. Without this
        // wait the next list could be requested while the old overlay is still leaving.
        ASSERT_TRUE(Loop.RunUntil([&] { return Closed(); }, 60));
    }
};

TEST_F(NewRewardServiceTest, ListsShowTypesOutsideTheOrderFirstThenTheOrderAndKeepTheCallersOrderOfEqualTypes) {
    struct Case {
        std::vector<Entry> Given;
        std::string Shown;
    };
    // The third case shows the whole rule. RANDOM_CARDS and MINT_PASSES are outside the order, so
    // they lead as given: random, pass. The other six follow by type as blast, chest, card, look,
    // coins, slot, although slot was given first. In the second case the two chests tie, so chestA
    // stays ahead of chestB.
    const std::vector<Case> cases = {
        {{{RewardType::CURRENCIES, "coins"}, {RewardType::CHESTS, "chest"}, {RewardType::BLASTS, "blast"},
          {RewardType::SPECIFIC_CARDS, "card"}},
         "list blast chest card coins"},
        {{{RewardType::COSMETICS, "look"}, {RewardType::CHESTS, "chestA"}, {RewardType::CHESTS, "chestB"}},
         "list chestA chestB look"},
        {{{RewardType::ATOMICS, "slot"}, {RewardType::RANDOM_CARDS, "random"}, {RewardType::CURRENCIES, "coins"},
          {RewardType::MINT_PASSES, "pass"}, {RewardType::COSMETICS, "look"}, {RewardType::SPECIFIC_CARDS, "card"},
          {RewardType::BLASTS, "blast"}, {RewardType::CHESTS, "chest"}},
         "list random pass blast chest card look coins slot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shown);
        const NewRewardService::Models given = RewardList(c.Given);
        // This copies the pointers and not the rewards, so the comparison below notices a caller's
        // list that was reordered, shortened or given other objects, but not a changed field
        // inside a reward.
        const NewRewardService::Models before = given;
        ShowAndTapThrough(given, c.Shown);
        EXPECT_EQ(given, before) << "the caller's list is left as it was";
    }
    // Each list loaded the overlay anew, and nothing is left on it.
    EXPECT_EQ(Shown.Loads, 3);
    EXPECT_FALSE(Service().IsOpen());
    EXPECT_EQ(Service().RewardsRx().Value(), nullptr);
}

TEST_F(NewRewardServiceTest, NothingToShowCompletesAtOnceAndAddsNoScene) {
    struct Case {
        const char* Name;
        std::function<Task<>(NewRewardService&)> Request;
    };
    // The empty lists are spelled with their element types because DisplayRewardsAsync is
    // overloaded for models, granted rewards and potential rewards. A bare pair of braces would
    // not say which overload is meant.
    const std::vector<Case> cases = {
        {"an empty list", [](NewRewardService& service) { return service.DisplayRewardsAsync(NewRewardService::Models{}, {}, true); }},
        {"a list of empty entries",
         [](NewRewardService& service) { return service.DisplayRewardsAsync(NewRewardService::Models{nullptr, nullptr}, {}, true); }},
        {"no granted rewards",
         [](NewRewardService& service) { return service.DisplayRewardsAsync(std::vector<DTO::TcgApi::FGrantedReward>{}, {}, true); }},
        {"no potential rewards",
         [](NewRewardService& service) { return service.DisplayRewardsAsync(std::vector<DTO::TcgApi::FPotentialReward>{}, {}, true); }},
        {"no experience record", [](NewRewardService& service) { return service.DisplayExpAsync(nullptr, {}, false); }},
        {"no rank record", [](NewRewardService& service) { return service.DisplayRankAsync(nullptr, {}, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Task<> request = c.Request(Service());
        // Tested before the loop takes a step, so the request has to be complete when the call
        // returns.
        EXPECT_TRUE(request.IsSucceeded());
        EXPECT_FALSE(Service().IsOpen());
        // An overlay added by mistake would need some frames to appear, so the scene is looked at
        // again after a few.
        Loop.StepFrames(5);
        EXPECT_TRUE(Closed());
    }
    EXPECT_EQ(Shown.Loads, 0);
    // Empty entries are a caller's fault worth a line; an empty list is not.
    EXPECT_EQ(Rewards.Errors().size(), 1u);
}

TEST_F(NewRewardServiceTest, ASecondListWhileOneShowsCompletesAtOnceAndIsNeverShown) {
    Task<> first = Service().DisplayRewardsAsync(RewardList({{RewardType::CHESTS, "first"}}), {}, true);
    ASSERT_TRUE(Loop.RunUntil([&] { return ShowsLine("list first"); }, 60));
    Task<> second = Service().DisplayRewardsAsync(RewardList({{RewardType::CHESTS, "second"}}), {}, true);
    // A dropped request ends as succeeded, not as cancelled, so its caller carries on and cannot
    // tell from the task that nothing was shown.
    EXPECT_TRUE(second.IsSucceeded());
    Loop.StepFrames(5);
    EXPECT_TRUE(ShowsLine("list first"));
    Tap();
    ASSERT_TRUE(Finish(first, 10));
    ASSERT_TRUE(Loop.RunUntil([&] { return Closed(); }, 60));
    // Not kept for later either.
    Loop.StepFrames(10);
    EXPECT_TRUE(Closed());
    // Compares the whole journal, because ShowsLine looks at the last line alone and would miss a
    // second list that appeared between two checks.
    EXPECT_EQ(Shown.Lines, (std::vector<std::string>{"list first"}));
}

TEST_F(NewRewardServiceTest, ATapBeforeTheWaitStartsIsLost) {
    // Nothing is open or waiting yet. If the service remembered this tap, the request below would
    // complete without the player having seen the list.
    Tap();
    Task<> shown = Service().DisplayRewardsAsync(RewardList({{RewardType::CHESTS, "chest"}}), {}, true);
    ASSERT_TRUE(Loop.RunUntil([&] { return ShowsLine("list chest"); }, 60));
    // Gives a remembered tap ten frames to take effect before the request is checked to be still
    // pending.
    Loop.StepFrames(10);
    EXPECT_TRUE(shown.IsPending());
    EXPECT_TRUE(SceneLoaded());
    Tap();
    ASSERT_TRUE(Finish(shown, 10));
    EXPECT_TRUE(Loop.RunUntil([&] { return Closed(); }, 60));
}

TEST_F(NewRewardServiceTest, TheEndOfADuelHoldsExperienceAndRankThenEndsWithItsRewardsOrAClose) {
    for (const bool withRewards : {true, false}) {
        SCOPED_TRACE(withRewards ? "with rewards" : "without rewards");
        // The scene logic writes to this journal through a reference, so it is emptied in place.
        // Each pass then counts its loads from zero and can expect exactly one.
        Shown = {};
        // Passing false is what makes the overlay outlive the tap, so that the rank can follow on
        // the same scene.
        Task<> exp = Service().DisplayExpAsync(Exp(120), {}, false);
        ASSERT_TRUE(Loop.RunUntil([&] { return ShowsLine("exp 120"); }, 60));
        Tap();
        ASSERT_TRUE(Finish(exp, 10));
        // Held: the overlay stays on the experience with nobody waiting, and another one is dropped.
        Loop.StepFrames(5);
        EXPECT_TRUE(SceneLoaded());
        EXPECT_TRUE(Service().IsOpen());
        // If this display were not dropped, the journal would gain "exp 5" and the comparison at
        // the end of the pass would fail.
        EXPECT_TRUE(Service().DisplayExpAsync(Exp(5), {}, false).IsSucceeded());

        Task<> rank = Service().DisplayRankAsync(Rank(1500), {}, false);
        EXPECT_TRUE(rank.IsPending());
        // Holds without a step of the loop: asking for the rank clears the experience within the
        // call. The journal skips null values, so the clearing leaves no line.
        EXPECT_EQ(Service().ExpRx().Value(), nullptr);
        // Two frames are enough here because the scene is already loaded and its subscriptions
        // receive the new value directly. A first display has to wait for the load as well.
        Loop.StepFrames(2);
        EXPECT_TRUE(ShowsLine("rank 1500"));
        Tap();
        ASSERT_TRUE(Finish(rank, 10));
        Loop.StepFrames(5);
        EXPECT_TRUE(SceneLoaded());

        if (withRewards) {
            Task<> rewards = Service().DisplayRewardsAsync(RewardList({{RewardType::CURRENCIES, "coins"}, {RewardType::CHESTS, "chest"}}), {}, true);
            EXPECT_EQ(Service().RankRx().Value(), nullptr);
            Loop.StepFrames(2);
            EXPECT_TRUE(ShowsLine("list chest coins"));
            Tap();
            ASSERT_TRUE(Finish(rewards, 10));
        } else {
            // Both displays asked to be kept open, so with no rewards to follow, the overlay would
            // stay until somebody closes it explicitly.
            Service().Close();
        }
        ASSERT_TRUE(Loop.RunUntil([&] { return Closed(); }, 60));
        // One overlay for the whole sequence.
        EXPECT_EQ(Shown.Loads, 1);
        // The order matters as much as the content: experience, then rank, then the rewards if
        // this pass had them, with nothing from the dropped display in between.
        std::vector<std::string> expected = {"exp 120", "rank 1500"};
        if (withRewards) expected.push_back("list chest coins");
        EXPECT_EQ(Shown.Lines, expected);
        EXPECT_FALSE(Service().IsOpen());
    }
}

TEST_F(NewRewardServiceTest, ACancelledRequestEndsAtOnceAndItsListStaysUntilTheTapThatClosesIt) {
    CancellationTokenSource caller;
    Task<> cancelled = Service().DisplayRewardsAsync(RewardList({{RewardType::CHESTS, "left"}}), caller.Token(), true);
    ASSERT_TRUE(Loop.RunUntil([&] { return ShowsLine("list left"); }, 60));
    caller.Cancel();
    // Noticed at the wait's next test, without the player.
    Loop.Step();
    // Cancelling ends the caller's wait and nothing else. The list is not withdrawn, which is why
    // the line is still showing some frames later.
    EXPECT_TRUE(cancelled.IsCanceled());
    Loop.StepFrames(5);
    EXPECT_TRUE(ShowsLine("list left"));
    // Still on screen, so a list asked for now is dropped like any other.
    EXPECT_TRUE(Service().DisplayRewardsAsync(RewardList({{RewardType::CHESTS, "dropped"}}), {}, true).IsSucceeded());

    // No task is waiting any more, yet this tap still has to close the overlay, or the list would
    // block later ones for good.
    Tap();
    ASSERT_TRUE(Loop.RunUntil([&] { return Closed(); }, 60));
    EXPECT_FALSE(Service().IsOpen());
    ShowAndTapThrough(RewardList({{RewardType::CHESTS, "next"}}), "list next");
    // The name "dropped" must not appear, which shows that the list refused during the cancelled
    // display was not queued behind it.
    EXPECT_EQ(Shown.Lines, (std::vector<std::string>{"list left", "list next"}));
}

TEST_F(NewRewardServiceTest, ACancelledRequestThatANewerOneReplacedLeavesTheOverlayToIt) {
    CancellationTokenSource caller;
    // This list asks to be closed after its tap, while the experience below asks to be kept. The
    // difference shows later whose rule the overlay follows.
    Task<> list = Service().DisplayRewardsAsync(RewardList({{RewardType::CHESTS, "list"}}), caller.Token(), true);
    ASSERT_TRUE(Loop.RunUntil([&] { return ShowsLine("list list"); }, 60));
    // An experience display replaces a list; the list's caller then gives up.
    Task<> exp = Service().DisplayExpAsync(Exp(40), {}, false);
    caller.Cancel();
    // Finish waits for completion of any kind, so a cancelled task ends the wait too and the next
    // line has to say which kind it was.
    ASSERT_TRUE(Finish(list, 5));
    EXPECT_TRUE(list.IsCanceled());
    // The cancelled request runs its ending while the experience is on screen. It must not clear
    // or close a display that is no longer its own.
    EXPECT_TRUE(ShowsLine("exp 40"));
    Tap();
    ASSERT_TRUE(Finish(exp, 10));
    // The experience's own close rule holds: kept open.
    Loop.StepFrames(10);
    // Had the list's own wish to close been applied to this tap, the scene would have gone during
    // these ten frames.
    EXPECT_TRUE(SceneLoaded());
    EXPECT_TRUE(Service().IsOpen());
    Service().Close();
    EXPECT_TRUE(Loop.RunUntil([&] { return Closed(); }, 60));
}

TEST_F(NewRewardServiceTest, AListRequestedInTheFrameOfACloseIsShown) {
    std::vector<std::string> ended;
    // The second request starts in the same pass as the first one's close, as a caller that shows two lists in a row.
    auto twoInARow = [](NewRewardService& service, std::vector<std::string>& ended) -> Task<> {
        Task<> first = service.DisplayRewardsAsync(RewardList({{RewardType::CHESTS, "first"}}), {}, true);
        co_await first;
        ended.push_back("first");
        Task<> second = service.DisplayRewardsAsync(RewardList({{RewardType::CHESTS, "second"}}), {}, true);
        co_await second;
        ended.push_back("second");
    };
    // The coroutine keeps references to the service and to the vector rather than copies, so both
    // have to outlive the flow. That is why the vector is declared before it.
    Task<> flow = twoInARow(Service(), ended);
    ASSERT_TRUE(Loop.RunUntil([&] { return ShowsLine("list first"); }, 60));
    Tap();
    // The flow does not suspend between recording "first" and making the second request, so once
    // the vector has an entry, that request has been made.
    ASSERT_TRUE(Loop.RunUntil([&] { return !ended.empty(); }, 10));
    // The service already counts as open for the second list, although the first overlay is still
    // being removed.
    EXPECT_TRUE(Service().IsOpen());
    // The overlay goes, then comes back for the second list.
    ASSERT_TRUE(Loop.RunUntil([&] { return Shown.Loads == 2 && ShowsLine("list second"); }, 60))
        << "the second list never reached an overlay of its own";
    Tap();
    ASSERT_TRUE(Finish(flow, 10));
    EXPECT_TRUE(Loop.RunUntil([&] { return Closed(); }, 60));
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second"}));
    // The streamed message is evaluated when the expectation fails, so front() is not called on an
    // empty error list.
    EXPECT_TRUE(Rewards.Errors().empty()) << Rewards.Errors().front();
}

TEST_F(NewRewardServiceTest, OpenAndCloseInOneFrameLeaveNoOverlay) {
    Task<> shown = Service().DisplayRewardsAsync(RewardList({{RewardType::CHESTS, "first"}}), {}, true);
    ASSERT_TRUE(Loop.RunUntil([&] { return ShowsLine("list first"); }, 60));
    Tap();
    ASSERT_TRUE(Finish(shown, 10));
    // Within the frame of that close: an add that has to wait for the removal, then a close again.
    Service().Open();
    Service().Close();
    // Steps a fixed number of frames instead of waiting for Closed(). Such a wait would stop at
    // the first moment without an overlay and miss one that was added again afterwards.
    Loop.StepFrames(20);
    EXPECT_TRUE(Closed());
    // The single load belongs to the first list. The open that was closed again in the same frame
    // must not have produced another.
    EXPECT_EQ(Shown.Loads, 1);
}

TEST_F(NewRewardServiceTest, TheDisposalEndsWhatIsPendingAndNothingRunsAfterIt) {
    Task<> list = Service().DisplayRewardsAsync(RewardList({{RewardType::CHESTS, "list"}}), {}, true);
    ASSERT_TRUE(Loop.RunUntil([&] { return ShowsLine("list list"); }, 60));
    Tap();
    ASSERT_TRUE(Finish(list, 10));
    // In the frame of that close: a request whose add waits for the removal, and one whose caller gives up.
    CancellationTokenSource caller;
    Task<> exp = Service().DisplayExpAsync(Exp(1), caller.Token(), false);
    caller.Cancel();
    // One step is enough for the wait to notice the cancellation, although the overlay it asked
    // for has not been added yet.
    Loop.Step();
    ASSERT_TRUE(exp.IsCanceled());
    Task<> rank = Service().DisplayRankAsync(Rank(2), {}, false);
    // The rank request is still pending at this point, so the disposal itself has to end it.
    // Service() must not be used from here on. The fixture's destructor asks whether the container
    // is still started and so does not dispose it twice.
    DisposeServices();
    // Leaves time for the postponed add to run if the disposal failed to stop it, which would show
    // as a loaded scene or a second load.
    Loop.StepFrames(30);
    EXPECT_TRUE(rank.IsCanceled());
    // Closed() asks the scenes and the navigation, which belong to the reward world's container,
    // and so still works after the service has gone.
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Shown.Loads, 1);
}

// The converter's avatar loads aside, a cancellation does not stop a conversion: the service looks at the
// token once the models are there.
class NewRewardServiceGrantedTest : public NewRewardServiceWorld {
protected:
    // A fatal failure in SetUp skips the test body, so no test here runs with a converter that is
    // not ready.
    void SetUp() override { ASSERT_TRUE(Rewards.Ready()); }

    static std::vector<DTO::TcgApi::FGrantedReward> MintPasses() {
        std::vector<DTO::TcgApi::FGrantedReward> granted;
        for (const auto type : {DTO::TcgCommon::MintPassType::MINT_PASS_RED, DTO::TcgCommon::MintPassType::MINT_PASS_BLUE}) {
            DTO::TcgApi::FGrantedReward reward;
            reward.Type = RewardType::MINT_PASSES;
            // The payload is optional: emplace() creates it and returns it, so this line has to
            // come before the one that sets the count through the arrow.
            reward.MintPassPayload.emplace().Type = type;
            reward.MintPassPayload->Count = 1;
            granted.push_back(std::move(reward));
        }
        return granted;
    }
};

TEST_F(NewRewardServiceGrantedTest, GrantedRewardsShowOnceConvertedAndNeverWhenTheTokenIsCancelledDuringTheConversion) {
    {
        CancellationTokenSource caller;
        Task<> request = Service().DisplayRewardsAsync(MintPasses(), caller.Token(), true);
        ASSERT_TRUE(request.IsPending()) << "the conversion loads the pass icons";
        caller.Cancel();
        ASSERT_TRUE(Finish(request, 600));
        // Both success and cancellation are accepted as the end of this request. What counts is
        // that it did not fail and that nothing reached the overlay.
        EXPECT_FALSE(request.IsFaulted());
        Loop.StepFrames(10);
        EXPECT_TRUE(Closed());
        EXPECT_FALSE(Service().IsOpen());
        EXPECT_EQ(Service().RewardsRx().Value(), nullptr);
        EXPECT_EQ(Shown.Loads, 0);
    }
    Task<> request = Service().DisplayRewardsAsync(MintPasses(), {}, true);
    // Both rewards have the same type, so red stays before blue as they were granted. The long
    // limit covers the loading of the icons.
    ASSERT_TRUE(Loop.RunUntil([&] { return ShowsLine("list Red pass Blue pass"); }, 600));
    // Holding the shared pointer keeps the list alive for the checks below, whatever the service
    // does with its own value.
    const auto shown = Service().RewardsRx().Value();
    ASSERT_NE(shown, nullptr);
    for (const auto& reward : *shown) {
        EXPECT_TRUE(reward->IsGrantedReward);
        ASSERT_TRUE(reward->MintPassRewardData.has_value());
        EXPECT_NE(reward->MintPassRewardData->front().Icon, nullptr);
    }
    Tap();
    ASSERT_TRUE(Finish(request, 10));
    EXPECT_TRUE(Loop.RunUntil([&] { return Closed(); }, 60));
}

// Blast unlocks pushed by the stand-in's API socket, named with the texts its media server serves.
class NewRewardServiceBlastTest : public NewRewardServiceWorld {
protected:
    // The texts come first because the rewards of a push are named with them, and the test waits
    // for exactly those names.
    void SetUp() override {
        ASSERT_TRUE(TextsReady());
        ASSERT_TRUE(ApiSocketOpen());
    }
};

TEST_F(NewRewardServiceBlastTest, APushWithTwoEntriesShowsTwoBlastRewardsAndOneWithoutEntriesOrPayloadShowsNothing) {
    using DTO::TcgCommon::SpecialAttack;
    // Returns once the client has read the message. The list may take further frames to appear,
    // hence the separate wait.
    ASSERT_TRUE(PushApiMessage("blasts-unlocked"));
    ASSERT_TRUE(Loop.RunUntil([&] { return ShowsLine("list DRAW OF FATE FIREBALL"); }, 60));
    const auto shown = Service().RewardsRx().Value();
    ASSERT_NE(shown, nullptr);
    // Has to be fatal, since the loop below uses the list's size to index an array of two expected
    // entries.
    ASSERT_EQ(shown->size(), 2u);
    struct Expected {
        SpecialAttack Blast;
        int Level;
    };
    const Expected expected[] = {{SpecialAttack::SA_DRAW_OF_FATE, 3}, {SpecialAttack::SA_FIREBALL, 1}};
    for (size_t index = 0; index < shown->size(); ++index) {
        const auto& reward = *(*shown)[index];
        SCOPED_TRACE(reward.Name.value_or(""));
        EXPECT_EQ(reward.Type, RewardType::BLASTS);
        EXPECT_EQ(reward.Amount, 1);
        ASSERT_TRUE(reward.BlastRewardData && reward.BlastRewardData->size() == 1u);
        const auto& blast = reward.BlastRewardData->front();
        EXPECT_EQ(blast.SpecialAttack, expected[index].Blast);
        EXPECT_EQ(blast.Level, expected[index].Level);
        // The icon is looked up with the blast and its level together, so a reward carrying the
        // right blast with the icon of another level is noticed.
        EXPECT_EQ(NameOf(blast.Icon), NameOf(Rewards.BlastIcons.GetIcon(expected[index].Blast, expected[index].Level)));
    }
    // A push while the list shows is dropped with it.
    ASSERT_TRUE(PushApiMessage("blasts-unlocked"));
    Tap();
    ASSERT_TRUE(Loop.RunUntil([&] { return Closed(); }, 60));

    // PushApiMessage succeeding proves that the client read the message, so an overlay that stays
    // closed means the service ignored it and not that it never arrived.
    for (const char* name : {"blasts-unlocked-empty", "blasts-unlocked-no-payload"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(PushApiMessage(name));
        Loop.StepFrames(10);
        EXPECT_TRUE(Closed());
        EXPECT_FALSE(Service().IsOpen());
    }
    // Four messages were read and one line was written: the repeated push and the two without
    // entries left no trace.
    EXPECT_EQ(Shown.Lines, (std::vector<std::string>{"list DRAW OF FATE FIREBALL"}));
    // An unknown name is reported as a failure, so a misspelled message name cannot pass for a
    // message that shows nothing.
    EXPECT_FALSE(Server().PushApiMessage("no-such-message"));
}

}  // namespace
}  // namespace VMR::Tests::NewRewardServiceTesting
