#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/ReconnectionService.h"
#include "cards/CardModel.h"
#include "assets/RuneModel.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "duel/blasts/BlastsWorld.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateCardController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateHeptagramController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateHeptagramWidget.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateReorderController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateReorderWidget.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateUiController.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelNetService.h"
#include "duel/root/ScriptedDuelDoubles.h"
#include "duel/scene/models/PlayBlastTriggerModel.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/parameters/blasts/BlastDrawOfFateParameters.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/utils/PlayElementsUtils.h"
#include "matchmaking/DeckSelectionService.h"
#include "matchmaking/LobbyNetService.h"
#include "matchmaking/LobbyService.h"
#include "matchmaking/QueueService.h"
#include "overlays/layout/LayoutService.h"
#include "platform/loop/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "shell/pause/PauseService.h"
#include "standin/ScriptedDuels.h"
#include "ui/Clickable.h"

namespace VMR::Tests::DuelTesting::BoardTesting {
namespace {

// The draw of fate's scripts on loopback: the player's draws of each level and the rival's, checked by the
// stand-in against the draw each phase answers (its cards, its phase, a free cell) and the script's fields.
// The board's tiles and the blasts sub-scene over the stand-in's game socket, read as a joined duel.
class PlayDrawOfFateScriptedDuelTest : public BlastsWorld {
protected:
    static constexpr const char* USE_COMMAND = "DuelUseSpecialAttack";

    // Adds what joining a duel needs to the base world: queue, lobby, duel bootstrap and
    // reconnection. The deck picker and the lobby are script doubles owned by the fixture, bound
    // as instances under the interfaces the duel services ask for; the others are made by the
    // container as single instances.
    PlayDrawOfFateScriptedDuelTest() : BlastsWorld("{}", true) {
        auto& c = Container();
        c.Bind<Core::Services::Matchmaking::DeckSelectionService>().FromInstance(_decks).AlsoAs<Core::Services::Duel::IDuelDeckPicker>();
        c.Bind<Core::Services::Matchmaking::LobbyService>().FromInstance(_lobby).AlsoAs<Core::Services::Reconnection::ILobbyPresence>().AlsoAs<Core::Services::Duel::ILobbyHandOver>();
        c.BindInterfacesAndSelfTo<Core::Services::Pause::PauseService>().AsSingle();
        c.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>().AsSingle();
        c.Bind<Core::Services::Duel::DuelNetService>().AsSingle();
        c.Bind<Core::Scenes::Transition::Lobby::LobbyNetService>().AsSingle().AlsoAs<Core::Services::Duel::ILobbyServer>();
        c.Bind<Core::Services::Matchmaking::QueueService>().AsSingle().AlsoAs<Core::Services::Reconnection::IQueuePresence>().AlsoAs<Core::Services::Duel::IDuelQueue>();
        c.BindInterfacesAndSelfTo<Core::Services::Duel::DuelBootstrapService>().AsSingle().AlsoAs<Core::Services::Reconnection::IGameResumption>();
        c.BindInterfacesAndSelfTo<Core::Services::Reconnection::ReconnectionService>().AsSingle();
    }
    // Lets a running reconnection or navigation finish before teardown. This body runs while
    // _decks and _lobby still exist, as members are destroyed only after it. The wait is bounded,
    // so a stuck duel cannot hang the run.
    ~PlayDrawOfFateScriptedDuelTest() override {
        Loop().RunUntil([&] { return !Facade().IsReconnecting() && !Nav().IsBusy(); }, 2000);
    }

    // Signed in as the script's player, the queue joined, the duel root opened on the initialise step,
    // then the start and the board pushed on the game socket.
    void Join(const std::string& script) {
        // The asserts in this helper return from Join alone: a failed step marks the test as
        // failed, yet the caller's next lines still run.
        ASSERT_TRUE(_standin.Duels().Play(script));
        Start();
        // The token is given to both the network and the socket header before either socket
        // connects.
        _network->SetAccessToken("standin-token");
        Sockets().SetHeader("standin-token");
        auto user = std::make_shared<Core::Models::UserModel>();
        user->Uuid = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
        user->ProfileId = "standin-player";
        Users().SetUser(user);
        auto api = Sockets().ConnectToApiAwaitable();
        ASSERT_TRUE(Until([&] { return api.IsCompleted(); }, 500));
        auto game = Sockets().ConnectToGameAwaitable();
        ASSERT_TRUE(Until([&] { return game.IsCompleted(); }, 500));
        ASSERT_TRUE(game.Result());
        auto join = Container().Resolve<Core::Services::Duel::DuelNetService>().EnterRankedQueueAsync("deck-ranked", {});
        ASSERT_TRUE(Until([&] { return join.IsCompleted(); }, 500));
        // The order from here matters: the duel must be initialised before the root is pushed, and
        // the sub-scenes loaded before the start is produced. The board batch waits until the
        // start has been read, so the two are never taken in together.
        ASSERT_TRUE(Until([&] { return Status().IsDuelInitialized(); }, 500));
        ASSERT_TRUE(PushRoot());
        ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
        Loop().StepFrames(2);
        ASSERT_TRUE(Produce("start"));
        ASSERT_TRUE(Until([&] { return Status().Start().Value() != nullptr; }, 500));
        ASSERT_TRUE(Produce("board"));
        SettleCamera();
    }
    // A batch of the script pushed on the game socket, and read.
    bool Produce(const std::string& batch) {
        // Success means that the client has read the whole batch, not just that it was sent. If
        // the last number was 4 and the batch pushes two messages, the wait is for the facade to
        // reach 6. A batch that pushes nothing leaves the number unchanged and gives false.
        const int32_t last = _standin.Duels().LastNumber();
        if (!_standin.Duels().Produce(batch)) return false;
        const int32_t expected = _standin.Duels().LastNumber();
        return last < expected && Until([&] { return Facade().Numbering() == expected; }, 500);
    }
    const Standin::ScriptedDuels::Command* LastUse() {
        const auto& commands = _standin.Duels().Commands();
        for (auto it = commands.rbegin(); it != commands.rend(); ++it)
            if (it->Operation == USE_COMMAND) return &*it;
        return nullptr;
    }

    using HeptagramController = Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View::PlayDrawOfFateHeptagramController;
    using DrawnCardController = Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View::PlayDrawOfFateCardController;
    using ReorderOverlay = Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View::PlayDrawOfFateReorderController;
    using ChoiceButtons = Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View::PlayDrawOfFateUiController;

    // These four come from the blasts sub-scene's container and the parameters from the root, so
    // they can be called only once Join has loaded the scenes.
    HeptagramController& Wheel() { return BlastsScene().Container()->Resolve<HeptagramController>(); }
    DrawnCardController& DrawnCard() { return BlastsScene().Container()->Resolve<DrawnCardController>(); }
    ReorderOverlay& Reorder() { return BlastsScene().Container()->Resolve<ReorderOverlay>(); }
    ChoiceButtons& Buttons() { return BlastsScene().Container()->Resolve<ChoiceButtons>(); }
    const Core::Scenes::Main::Play::Root::Parameters::Blasts::BlastDrawOfFateParameters& Params() {
        return RootService<Core::Scenes::Main::Play::Root::Parameters::Blasts::BlastDrawOfFateParameters>();
    }
    // Corners 0 and 2 lie on a diagonal, so their mean is the centre: (10, 20) and (50, 40) give
    // (30, 30). The result is used directly as a tap position.
    static Platform::Vector2 CentreOf(const Platform::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // Counts the wheel as open only if its parents are active too, whereas CardShown below reads
    // the card's own flag alone. Both give false when the object does not exist.
    bool WheelOpen() {
        auto* container = Wheel().GetParts().Container.Get();
        return container && container->GetGameObject().ActiveInHierarchy();
    }
    bool CardShown() {
        auto* card = DrawnCard().GetCard();
        return card && card->GetGameObject().ActiveSelf();
    }
    // The blast started as the bar's click starts it.
    void TapBlast(int32_t level) {
        Blast().Click(std::make_shared<StateServices::PlayBlastInput>(SpecialAttack::SA_DRAW_OF_FATE, level));
        Loop().StepFrames(2);
    }
    // An injected tap on the wheel's icon of the element, once the icons have grown.
    void TapElement(DTO::TcgCommon::CardElement element) {
        // The icons grow for HeptagramDuration; the extra 0.1 seconds puts the tap after the end
        // of that growth.
        Loop().StepSeconds(Params().HeptagramDuration + 0.1);
        const auto& elements = Core::Scenes::Main::Play::Utils::PlayElementsUtils::Elements();
        // Widgets and elements are paired by index, so the sizes must agree before the loop uses
        // one index for both.
        ASSERT_EQ(Wheel().Widgets().size(), elements.size());
        for (size_t i = 0; i < elements.size(); ++i) {
            if (elements[i] != element) continue;
            auto* hit = Wheel().Widgets()[i]->GetParts().Clickable.Get();
            ASSERT_NE(hit, nullptr);
            Platform::TestInput::Tap(CentreOf(*hit->GetGameObject().GetComponent<Platform::RectTransform>()));
        }
        Loop().StepFrames(2);
    }
    void TapButton(const Platform::Handle<Platform::Button>& button) {
        // An injected tap goes to a screen position, not to a button, so a hidden button would
        // show up only later as a command that never came. This check reports it here.
        ASSERT_TRUE(button && button->GetGameObject().ActiveInHierarchy());
        Platform::TestInput::Tap(CentreOf(*button->GetGameObject().GetComponent<Platform::RectTransform>()));
        Loop().StepFrames(2);
    }
    void TapCell(int32_t x, int32_t y) {
        Platform::TestInput::Tap(ScreenOf(x, y));
        Loop().StepSeconds(0.3);
    }
    // The draw-of-fate part of the last blast command the stand-in took.
    boost::json::object LastDrawOfFate() {
        // Without a blast command, or without a draw-of-fate object in it, the result is an empty
        // object. Reading a field with at() then throws, which gtest reports as a failure of the
        // test.
        const auto* use = LastUse();
        if (!use) return {};
        const auto* part = use->Variables.as_object().at("input").as_object().if_contains("drawOfFate");
        return part && part->is_object() ? part->as_object() : boost::json::object{};
    }
    // The count covers the whole duel and must match exactly: if it went from 1 to 3 between two
    // checks, a wait for 2 would run out and give false.
    bool UntilUses(size_t count) { return Loop().RunUntil([&] { return _standin.Duels().Count(USE_COMMAND) == count; }, 600); }
    // Skips empty entries, and a card without a uuid matches nothing, because an empty optional
    // never equals a filled one.
    bool HandHolds(const std::string& uuid) {
        for (const auto& card : RootService<StateServices::PlayHandService>().Cards())
            if (card && card->Uuid() == std::optional<std::string>(uuid)) return true;
        return false;
    }

private:
    // The same deck id that Join passes when it enters the ranked queue.
    ScriptDeck _decks{"deck-ranked"};
    ScriptLobby _lobby;
};

// At level 1 the tap alone sends the command, with no choice in between. The ongoing input must be
// empty again once the draw has sounded, which shows that the blast has ended.
TEST_F(PlayDrawOfFateScriptedDuelTest, LevelOneSendsPhaseOneAloneAndTheDrawPlaysItsSound) {
    Join("draw-of-fate-1");
    TapBlast(1);
    ASSERT_TRUE(UntilUses(1));
    EXPECT_FALSE(WheelOpen()) << "level 1 names no element";
    ASSERT_TRUE(Loop().RunUntil([&] { return Sounds.Count("sfx-play-blast-drawoffate-draw") == 1; }, 300));
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    EXPECT_EQ(_standin.Duels().MalformedCount(), 0u);
}

TEST_F(PlayDrawOfFateScriptedDuelTest, LevelThreeWheelMatchFreePlayOnAFreeCellWithAMageTargetThenAValidatedPhase) {
    Join("draw-of-fate-3");
    // The converter gives no card facts: the drawn battle card gets a mage rune, the next one is a field card.
    auto facts = Blast().BlastEvent().Subscribe([](const StateServices::PlayBlastService::BlastValue& trigger) {
        // The subscription is made before the blast is tapped so that it sees the first draw. The
        // event may carry no trigger or no cards, hence the chain of checks before front(). The
        // model is changed in place, and the phase number decides which facts it gets: a rune in
        // phase 1, the field type afterwards.
        if (!trigger || !trigger->DrawOfFate || !trigger->DrawOfFate->Cards || trigger->DrawOfFate->Cards->empty()) return;
        auto model = trigger->DrawOfFate->Cards->front()->Model();
        if (trigger->CurrentPhase == 1)
            model->Runes = std::make_shared<std::vector<Core::Services::Cards::RuneModel>>(
                std::vector<Core::Services::Cards::RuneModel>{{DTO::TcgCommon::ECardRune::MAGE, 1}});
        else
            model->Type = DTO::TcgCommon::CardType::FIELD;
    });
    TapBlast(3);
    // At level 3 the wheel opens first and the command waits for the element.
    EXPECT_TRUE(WheelOpen());
    EXPECT_EQ(Sounds.Count("sfx-play-blast-drawoffate-show-elements"), 1u);
    TapElement(DTO::TcgCommon::CardElement::WATER);
    ASSERT_TRUE(UntilUses(1));
    EXPECT_EQ(LastDrawOfFate().at("element"), "WATER");
    EXPECT_EQ(Sounds.Count("sfx-play-blast-drawoffate-element-water"), 1u);

    // The match and, in the same message, a card for the hand, held back while the draw plays.
    ASSERT_TRUE(Loop().RunUntil([&] { return CardShown(); }, 300));
    // The clock starts once the card is seen, so the two seconds checked below are a lower bound
    // on how long card "card-dh" is kept out of the hand.
    const double shownAt = Platform::Time::TimeSinceStart();
    ASSERT_TRUE(Loop().RunUntil([&] { return Buttons().GetParts().Level3Rect->GetGameObject().ActiveSelf(); }, 600));
    EXPECT_EQ(Sounds.Count("sfx-play-blast-drawoffate-pick-success"), 1u);
    EXPECT_FALSE(WheelOpen()) << "the icon joined the card and the wheel folded";
    Loop().RunUntil([&] { return HandHolds("card-dh"); }, 600);
    EXPECT_TRUE(HandHolds("card-dh"));
    EXPECT_GE(Platform::Time::TimeSinceStart() - shownAt, 2.0) << "the hand insert waits out the draw";
    Loop().StepSeconds(0.3);

    TapButton(Buttons().GetParts().FreePlayButton);
    Loop().StepSeconds(0.4);
    // A taken cell and a release off the board are not a cell: it asks again.
    TapCell(0, 0);
    // This point lies off the board. Neither this tap nor the one on the taken cell may use up the
    // choice, or the tap on (2, 2) would be read as the rune's target.
    Platform::TestInput::Tap({20.0f, 20.0f});
    Loop().StepSeconds(0.3);
    TapCell(2, 2);
    EXPECT_EQ(_standin.Duels().Count(USE_COMMAND), 1u) << "the mage target comes first";
    // The cell that was refused as a place to play is now accepted, since the rune's target is a
    // different question. Only this second answer completes the input and sends phase 2.
    TapCell(0, 0);
    ASSERT_TRUE(UntilUses(2));
    EXPECT_EQ(_standin.Duels().MalformedCount(), 0u) << _standin.Duels().Commands().back().Reason;
    const auto phase2 = LastDrawOfFate();
    EXPECT_EQ(LastUse()->Variables.as_object().at("input").as_object().at("phase"), 2);
    // The two cells must not be swapped: (2, 2) is where the card goes and (0, 0) is what its rune
    // aims at.
    EXPECT_EQ(phase2.at("position"), boost::json::parse(R"({"x":2,"y":2})"));
    EXPECT_EQ(phase2.at("runeInput").as_object().at("mageRune"), boost::json::parse(R"({"targetPosition":{"x":0,"y":0}})"));

    // The script's next phase: the card emphasised at once, validate only.
    ASSERT_TRUE(Loop().RunUntil([&] { return Buttons().GetParts().Level2Rect->GetGameObject().ActiveSelf(); }, 600));
    EXPECT_FALSE(Buttons().GetParts().Level3Rect->GetGameObject().ActiveSelf());
    // Sound counts run over the whole duel, so an unchanged 1 means that the second draw added
    // none.
    EXPECT_EQ(Sounds.Count("sfx-play-blast-drawoffate-pick-success"), 1u) << "no wheel in a later phase";
    Loop().StepSeconds(0.3);
    TapButton(Buttons().GetParts().ValidateButton);
    ASSERT_TRUE(UntilUses(3));
    EXPECT_EQ(_standin.Duels().MalformedCount(), 0u) << _standin.Duels().Commands().back().Reason;
    EXPECT_EQ(LastUse()->Variables.as_object().at("input").as_object().at("phase"), 3);
    EXPECT_EQ(LastDrawOfFate().at("discard"), false);
    // The success line is expected once less than the commands sent: twice after three commands
    // here, once after two in the level 2 test.
    ASSERT_TRUE(Loop().RunUntil([&] { return Logged("Blast lvl 3 result : success") == 2; }, 300));
    EXPECT_EQ(Blast().OngoingInput().Value(), nullptr);
    facts.Dispose();
    HoverOffBoard();
}

TEST_F(PlayDrawOfFateScriptedDuelTest, ALevelTwoReorderRoundTripPassesTheStandInsCardCheck) {
    Join("draw-of-fate-2");
    TapBlast(2);
    ASSERT_TRUE(UntilUses(1));
    // The overlay fills only when the draw has come back, so the widget count serves as the signal
    // that the three cards are there.
    ASSERT_TRUE(Loop().RunUntil([&] { return Reorder().Widgets().size() == 3; }, 300));
    EXPECT_EQ(Sounds.Count("sfx-play-blast-drawoffate-show-cards"), 1u);
    Loop().StepSeconds(0.5);
    // A tap on the third card puts it first.
    auto* third = Reorder().Widgets()[2]->Rectangle();
    ASSERT_NE(third, nullptr);
    Platform::TestInput::Tap(CentreOf(*third));
    Loop().StepSeconds(0.5);
    TapButton(Reorder().GetParts().ValidateButton);
    ASSERT_TRUE(UntilUses(2));
    EXPECT_EQ(_standin.Duels().MalformedCount(), 0u) << _standin.Duels().Commands().back().Reason;
    // The tapped card moves to the front and the others keep their order: r1, r2, r3 becomes r3,
    // r1, r2. Swapping the first and third would have given r3, r2, r1.
    EXPECT_EQ(LastDrawOfFate().at("cardUuids"), boost::json::parse(R"(["card-r3","card-r1","card-r2"])"));
    ASSERT_TRUE(Loop().RunUntil([&] { return Logged("Blast lvl 2 result : success") == 1; }, 300));
    EXPECT_FALSE(Reorder().GetParts().Container->GetGameObject().ActiveSelf());
}

// What the stand-in refuses of a later phase, whatever the script holds: each one against the draw it answers.
TEST_F(PlayDrawOfFateScriptedDuelTest, TheStandInRefusesPhasesThatDoNotAnswerItsDraw) {
    using Cards = std::vector<std::shared_ptr<Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel>>;
    Join("draw-of-fate-3");
    // A card with nothing but a uuid is enough here, as the reorder is refused for its level.
    const auto card = [](const char* uuid) {
        auto model = std::make_shared<Core::Services::Cards::CardModel>();
        model->Uuid = uuid;
        return std::make_shared<Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel>(model);
    };
    // Before any draw, no second phase.
    EXPECT_FALSE(Await(Facade().BlastDrawOfFatePhaseNAsync(3, 2, std::nullopt, true, nullptr, {})));
    // Refused commands are recorded too, so the last entry is the one just sent and holds its
    // reason.
    EXPECT_NE(_standin.Duels().Commands().back().Reason.find("answers no draw of fate"), std::string::npos);
    EXPECT_FALSE(Await(Facade().BlastDrawOfFatePhase1Async(3, std::nullopt, {})));
    EXPECT_NE(_standin.Duels().Commands().back().Reason.find("element is missing"), std::string::npos);
    // The earlier refusals do not block this valid first phase. Its draw is what the cases below
    // answer, so they are sent only after the card has appeared.
    ASSERT_TRUE(Await(Facade().BlastDrawOfFatePhase1Async(3, DTO::TcgCommon::CardElement::WATER, {})));
    ASSERT_TRUE(Loop().RunUntil([&] { return CardShown(); }, 300));
    // Send is a function so that each command goes out on its own turn in the loop. Building the
    // table sends nothing, and the last recorded command is then the one of the current case.
    struct Case {
        const char* Name;
        std::function<Platform::Task<bool>()> Send;
        const char* Reason;
    };
    Cards two{card("card-dw"), card("card-dv")};
    const std::vector<Case> cases = {
        {"a phase skipped", [&] { return Facade().BlastDrawOfFatePhaseNAsync(3, 3, std::nullopt, true, nullptr, {}); }, "is not 2"},
        {"a taken cell", [&] { return Facade().BlastDrawOfFatePhaseNAsync(3, 2, Coordinates(1, 0), std::nullopt, nullptr, {}); }, "1,0 is not a free cell"},
        {"a battle card without a cell", [&] { return Facade().BlastDrawOfFatePhaseNAsync(3, 2, std::nullopt, std::nullopt, nullptr, {}); },
         "position is missing"},
        {"a burn with a cell", [&] { return Facade().BlastDrawOfFatePhaseNAsync(3, 2, Coordinates(3, 3), true, nullptr, {}); }, "takes no cell"},
        {"a reorder of another level", [&] { return Facade().BlastDrawOfFateReorderAsync(2, &two, {}); }, "no draw of fate of level 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(Await(c.Send()));
        EXPECT_TRUE(_standin.Duels().Commands().back().Malformed);
        // Checking the reason as well as the refusal proves that the intended rule fired and not
        // another one.
        EXPECT_NE(_standin.Duels().Commands().back().Reason.find(c.Reason), std::string::npos) << _standin.Duels().Commands().back().Reason;
    }
}

TEST_F(PlayDrawOfFateScriptedDuelTest, TheRivalsDrawsPlayOnThisClientAndSendNothing) {
    Join("draw-of-fate-rival");
    ASSERT_TRUE(Produce("rival-turn"));
    Loop().StepFrames(2);
    ASSERT_TRUE(Produce("rival-level-1"));
    // No extra frames are needed, because Produce returns only after the client has read the
    // batch.
    EXPECT_EQ(Sounds.Count("sfx-play-blast-drawoffate-draw"), 1u);
    ASSERT_TRUE(Produce("rival-level-2"));
    Loop().StepFrames(2);
    // The rival's reorder reaches this client without cards to show, so the log line stands in for
    // the overlay, which must stay empty.
    EXPECT_EQ(Logged("Payload is null or empty!"), 1u);
    EXPECT_TRUE(Reorder().Widgets().empty());
    ASSERT_TRUE(Produce("rival-level-3-miss"));
    ASSERT_TRUE(Loop().RunUntil([&] { return CardShown(); }, 300));
    EXPECT_FALSE(WheelOpen()) << "this client named no element";
    // The wait covers the hide delay and the fold, plus 1.5 seconds for the card to leave.
    Loop().StepSeconds(Params().HeptagramHideDelay + Params().HeptagramDuration + 1.5);
    EXPECT_FALSE(CardShown()) << "no match: the card leaves";
    EXPECT_EQ(Sounds.Count("sfx-play-blast-drawoffate-pick-failure"), 1u);
    // Checked last, so that it covers all three of the rival's draws.
    EXPECT_EQ(_standin.Duels().Count(USE_COMMAND), 0u);
}


}  // namespace
}  // namespace VMR::Tests::DuelTesting::BoardTesting
