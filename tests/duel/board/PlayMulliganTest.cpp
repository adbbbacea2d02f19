/*
 * Plays the opening card exchange of a duel from the server's steps to the requests sent back.
 * Each test sets the server's answer to DuelMulligan, opens the duel with OpenMulligan, lets
 * simulated time run until the banner and the card widgets are there, then taps cards and reads
 * the last request. Two clocks are involved: StepSeconds moves the loop's time, which drives
 * delays and fades, while the exchange window ends on the real system clock. Requests are counted
 * from the start of a test, so the expected counts grow with each change.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "duel/board/HandWorld.h"
#include "duel/board/world/mulligan/PlayMulliganController.h"
#include "duel/client/DuelRole.h"
#include "duel/hud/cardselection/PlayCardSelectionController.h"
#include "duel/hud/cardselection/PlayCardSelectionService.h"
#include "duel/hud/cardselection/PlayCardSelectionWidget.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "utils/DateTime.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

namespace CardSelection = Core::Scenes::Main::Play::Branches::Helpers::CardSelection;
using Banner = World::Mulligan::PlayMulliganController;

// Takes the midpoint of two opposite corners: (100, 200) and (300, 400) give (200, 300). The
// object must have a RectTransform, since the corners are read from it directly.
Platform::Vector2 MulliganCentre(const Platform::GameObject& object) {
    const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// A duel in its mulligan: a window on the server clock and three opening cards, the server's marks given.
class PlayMulliganTest : public HandWorld {
protected:
    // Queues the INIT step, opens the scenes, then sends the MULLIGAN step with the three cards.
    // The marks are read by card index, so a caller has to pass at least three. ASSERT_TRUE needs
    // a function returning void and leaves only this helper when it fails.
    void OpenMulligan(double endsIn = 60.0, std::vector<bool> marks = {false, false, false}, bool youStart = true) {
        Start();
        // The banner's texts are read at the initialise step: the language loads first.
        auto loading = Container().Resolve<Core::Services::Localization::LocalizationService>().ChangeLanguageAsync(
            DTO::TcgCommon::LanguageCode::EN_EN, {});
        ASSERT_TRUE(Loop().RunUntil([&] { return loading.IsCompleted(); }, 200));
        auto init = Step(1, StepTypes::INIT);
        init.Step->Initialize->YouStart = youStart;
        // The window opened one second ago and closes endsIn seconds from now, in real time: 1.5
        // becomes 1500 milliseconds. The default of 60 keeps it from closing while a test steps
        // through simulated seconds.
        const auto now = std::chrono::time_point_cast<Core::Utils::Ticks>(std::chrono::system_clock::now());
        init.Step->Initialize->TimeLine = DTO::TcgGame::FTimeLine{
            .VersusEndAt = now,
            .MulliganStartAt = now - std::chrono::seconds(1),
            .MulliganEndAt = now + std::chrono::milliseconds(static_cast<int64_t>(endsIn * 1000.0))};
        // Queued before the root scene is pushed, so the window and the starting player are
        // already waiting when the scenes load.
        Enqueue(std::move(init));
        ASSERT_TRUE(PushRoot());
        ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
        Loop().StepFrames(2);
        auto mulligan = Step(NextNumbering(), StepTypes::MULLIGAN);
        // PlayerHand is optional and has to be created before cards can be pushed into it.
        mulligan.Step->Mulligan->PlayerHand.emplace();
        for (size_t i = 0; i < UUIDS.size(); ++i)
            mulligan.Step->Mulligan->PlayerHand->push_back(DTO::TcgGame::FMulliganStepCard{.Card = CardRecord(UUIDS[i]), .Discarded = marks[i]});
        Enqueue(std::move(mulligan));
        Loop().StepFrames(1);
    }
    void StartDuel() {
        Enqueue(Step(NextNumbering(), StepTypes::START));
        Loop().StepFrames(2);
    }
    Banner& View() { return WorldService<Banner>(); }
    CardSelection::PlayCardSelectionService& Selection() {
        return SceneOf("PlayHelpersScene")->Container()->Resolve<CardSelection::PlayCardSelectionService>();
    }
    CardSelection::PlayCardSelectionController& Overlay() {
        return SceneOf("PlayHelpersScene")->Container()->Resolve<CardSelection::PlayCardSelectionController>();
    }
    // A banner that is still fading counts as not shown, because its alpha has to be above 0.99. A
    // missing group or an inactive parent also gives false.
    bool IsBannerShown() {
        auto* group = View().Group();
        return group && group->GetGameObject().ActiveInHierarchy() && group->Alpha() > 0.99f;
    }
    // The card's widget must exist already, so tests first run the loop until WidgetOf finds it.
    // The frames after the tap let the input be handled.
    void TapCard(const std::string& uuid) {
        auto* widget = Overlay().WidgetOf(uuid);
        ASSERT_NE(widget, nullptr) << uuid;
        Platform::TestInput::Tap(MulliganCentre(widget->GetParts().Card->GetGameObject()));
        Loop().StepFrames(3);
    }
    void TapValidate() {
        auto* root = SceneOf("PlayHelpersScene")->GetRootGameObjects().front();
        Platform::GameObject* button = nullptr;
        // The button can be under any root object of the scene, so each is searched until one has
        // the path. The first root serves only to name the scene's content in the failure message.
        for (auto* object : SceneOf("PlayHelpersScene")->GetRootGameObjects())
            if (!button) button = Platform::UiTreeQuery::FindByPath(*object, "CardSelection/ValidateButton");
        ASSERT_NE(button, nullptr) << root->Name();
        Platform::TestInput::Tap(MulliganCentre(*button));
        Loop().StepFrames(3);
    }
    // The discard marks of the last mulligan request, in hand order, and whether it validated.
    std::pair<std::vector<bool>, bool> LastMulligan() {
        const auto input = Input("DuelMulligan");
        std::vector<bool> marks;
        if (const auto* states = input.if_contains("mulliganState"))
            for (const auto& state : states->as_array()) marks.push_back(state.as_object().at("discard").as_bool());
        const auto* validate = input.if_contains("validate");
        return {marks, validate && validate->as_bool()};
    }
    // Counts every DuelMulligan request since the test began and is content with more than asked.
    // Tests that forbid extra requests compare the exact number afterwards.
    bool WaitForRequests(size_t count) { return Loop().RunUntil([&] { return Requests("DuelMulligan") >= count; }, 300); }

    // The order matters: the marks passed to OpenMulligan and those read by LastMulligan follow
    // it.
    const std::vector<std::string> UUIDS = {"open-a", "open-b", "open-c"};
};

TEST_F(PlayMulliganTest, TheBannerShowsAfterThreeSecondsEveryChangeIsSentAndAThirdMarkDropsTheOldest) {
    Answer("DuelMulligan", {});
    OpenMulligan();
    // The live delay is three seconds, so nothing shows at 2.8. At 4.3 the delay and the fade are
    // both over, which is why other tests step 4.5 seconds at once.
    Loop().StepSeconds(2.8);
    EXPECT_FALSE(IsBannerShown());
    Loop().StepSeconds(1.5);
    EXPECT_TRUE(IsBannerShown());
    ASSERT_TRUE(Loop().RunUntil([&] { return Overlay().WidgetOf("open-a") != nullptr; }, 200));
    Loop().StepSeconds(2.0);
    using Marks = std::vector<bool>;
    // At most two cards can be marked. With open-a and open-b marked, tapping open-c releases
    // open-a, the oldest mark, and leaves false, true, true.
    struct Step {
        const char* Tap;
        Marks Expected;
    } steps[] = {{"open-a", {true, false, false}}, {"open-b", {true, true, false}}, {"open-c", {false, true, true}}};
    size_t sent = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Tap);
        TapCard(step.Tap);
        ASSERT_TRUE(WaitForRequests(++sent));
        Loop().StepFrames(3);
        EXPECT_EQ(LastMulligan(), std::make_pair(step.Expected, false));
    }
    // Validation is a request of its own: it repeats the current marks and sets validate, and the
    // banner then goes.
    TapValidate();
    ASSERT_TRUE(WaitForRequests(++sent));
    EXPECT_EQ(LastMulligan(), std::make_pair(Marks{false, true, true}, true));
    Loop().StepSeconds(1.0);
    EXPECT_FALSE(IsBannerShown());
}

TEST_F(PlayMulliganTest, TheBannerNamesThePlayerWhoStartsAndHowManyCardsMayBeReplaced) {
    Answer("DuelMulligan", {});
    OpenMulligan();
    Loop().StepSeconds(4.5);
    ASSERT_TRUE(IsBannerShown());
    ASSERT_NE(View().FirstPlayerText(), nullptr);
    EXPECT_EQ(View().FirstPlayerText()->GetText(), "You play first");
    EXPECT_EQ(View().HintText()->GetText(), "Pick up to 2 cards to replace");
}

TEST_F(PlayMulliganTest, TheBannerNamesTheOpponentWhenTheOpponentStarts) {
    Answer("DuelMulligan", {});
    // The last argument sets YouStart to false, the only difference from the test above.
    OpenMulligan(60.0, {false, false, false}, false);
    Loop().StepSeconds(4.5);
    ASSERT_TRUE(IsBannerShown());
    EXPECT_EQ(View().FirstPlayerText()->GetText(), "Your opponent plays first");
}

TEST_F(PlayMulliganTest, WhenTheWindowEndsTheValidationKeepsEveryCard) {
    Answer("DuelMulligan", {});
    OpenMulligan(1.5);
    Loop().StepSeconds(4.5);
    ASSERT_TRUE(Loop().RunUntil([&] { return Overlay().WidgetOf("open-a") != nullptr; }, 200));
    // The window ends on the server's clock, which runs in real time.
    ASSERT_TRUE(Loop().RunUntil([&] {
        // The pause lets real time pass. Without it the limit of 800 could be used up before the
        // 1.5 seconds of the window are over.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Requests("DuelMulligan") >= 1;
    }, 800));
    // No card was tapped, so the automatic validation carries three false marks.
    EXPECT_EQ(LastMulligan(), std::make_pair(std::vector<bool>{false, false, false}, true));
    Loop().StepSeconds(1.0);
    EXPECT_FALSE(IsBannerShown());
}

TEST_F(PlayMulliganTest, ARefusingServerGetsOneRequestPerChangeAndNoRevertBehindIt) {
    // The last argument makes the server refuse the request.
    Answer("DuelMulligan", {}, false);
    OpenMulligan();
    Loop().StepSeconds(4.5);
    ASSERT_TRUE(Loop().RunUntil([&] { return Overlay().WidgetOf("open-a") != nullptr; }, 200));
    Loop().StepSeconds(2.0);
    TapCard("open-a");
    ASSERT_TRUE(WaitForRequests(1));
    // A refusal puts the selection back to the accepted marks, which is itself a change of
    // selection. This second leaves time for a request caused by it to appear; the count must stay
    // at 1.
    Loop().StepSeconds(1.0);
    EXPECT_EQ(Requests("DuelMulligan"), 1u) << "the revert is not sent";
    EXPECT_EQ(Selection().Selection().Value().value_or(std::vector<std::string>{}), std::vector<std::string>{}) << "back to the accepted marks";
    // A refusal doesn't block later changes: the next tap sends exactly one more request.
    TapCard("open-b");
    ASSERT_TRUE(WaitForRequests(2));
    Loop().StepSeconds(1.0);
    EXPECT_EQ(Requests("DuelMulligan"), 2u);
}

TEST_F(PlayMulliganTest, TheStartHidesTheSelectionWithTheAcceptedMarksAndNothingIsSentAfterIt) {
    Answer("DuelMulligan", {});
    OpenMulligan();
    Loop().StepSeconds(4.5);
    ASSERT_TRUE(Loop().RunUntil([&] { return Overlay().WidgetOf("open-a") != nullptr; }, 200));
    Loop().StepSeconds(2.0);
    TapCard("open-b");
    ASSERT_TRUE(WaitForRequests(1));
    // Gives the answer time to arrive, so that open-b is an accepted mark before the start.
    Loop().StepFrames(5);
    // Cleared so that the count below covers only sounds played from the start onwards.
    Sounds.Played.clear();
    StartDuel();
    EXPECT_EQ(Sounds.Count("sfx-play-mulligan-hide"), 1u);
    // Sets the selection through the service because the overlay is hidden by now. The change must
    // stay local.
    Selection().SetSelection(std::vector<std::string>{"open-a"});
    Loop().StepSeconds(1.0);
    EXPECT_EQ(Requests("DuelMulligan"), 1u) << "no change goes out after the start";
}

TEST_F(PlayMulliganTest, ADuelJoinedAfterItsStartOnlyPlaysTheHideSoundAndAMissingWindowShowsNothing) {
    Answer("DuelMulligan", {});
    // This duel opens with a hand and no exchange window, so there is nothing to show or send,
    // even after the usual three seconds.
    OpenWithHand({"hand-a"});
    EXPECT_EQ(Sounds.Count("sfx-play-mulligan-hide"), 1u);
    Loop().StepSeconds(4.0);
    EXPECT_FALSE(IsBannerShown());
    EXPECT_EQ(Requests("DuelMulligan"), 0u);
}

TEST_F(PlayMulliganTest, AResumedDuelShowsTheBannerAfterHalfASecondWithTheServersMarks) {
    Answer("DuelMulligan", {});
    // Has to be set before the duel opens, as it selects the short delay of half a second: nothing
    // at 0.3, fully shown at 1.5.
    Bootstrap.SetResumed(true);
    OpenMulligan(60.0, {false, true, false});
    Loop().StepSeconds(0.3);
    EXPECT_FALSE(IsBannerShown());
    // Shown and faded in well before the live delay of three seconds.
    Loop().StepSeconds(1.2);
    EXPECT_TRUE(IsBannerShown());
    ASSERT_TRUE(Loop().RunUntil([&] { return Overlay().WidgetOf("open-b") != nullptr; }, 200));
    // The server's marks false, true, false become a selection holding just the second card.
    EXPECT_EQ(Selection().Selection().Value().value_or(std::vector<std::string>{}), std::vector<std::string>{"open-b"});
    Loop().StepSeconds(2.0);
    // A change goes out on top of the server's marks.
    TapCard("open-c");
    ASSERT_TRUE(WaitForRequests(1));
    EXPECT_EQ(LastMulligan(), std::make_pair(std::vector<bool>{false, true, true}, false));
    Bootstrap.SetResumed(false);
}

TEST_F(PlayMulliganTest, ASpectatorsMarksGoOutWhateverTheRole) {
    Answer("DuelMulligan", {});
    OpenMulligan();
    // The role changes after the opening and before the tap, so the request is made as a
    // spectator. It must carry the marks as a player's would.
    Status().SetRole(Core::Services::Duel::DuelRole::Spectator);
    Loop().StepSeconds(4.5);
    ASSERT_TRUE(Loop().RunUntil([&] { return Overlay().WidgetOf("open-a") != nullptr; }, 200));
    Loop().StepSeconds(2.0);
    TapCard("open-c");
    ASSERT_TRUE(WaitForRequests(1));
    EXPECT_EQ(LastMulligan(), std::make_pair(std::vector<bool>{false, false, true}, false));
    Status().SetRole(Core::Services::Duel::DuelRole::Player);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
