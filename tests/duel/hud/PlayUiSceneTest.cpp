/*
 * Checks what the duel HUD shows when turn swaps, pauses, hand and deck changes or refused card
 * plays reach it. The first fixture drives it from inside, with messages given to Send or calls on
 * the hand service, then steps the loop and samples banners, toasts and the pause overlay. The
 * second builds on it and joins a scripted duel over sockets, so its tests call Join first and
 * then push named batches with Produce. The sampling windows for banners and toasts are worked out
 * from the durations in Record, with some slack added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/ReconnectionService.h"
#include "cards/CardModel.h"
#include "duel/scene/root/InterfacesOnly.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelNetService.h"
#include "duel/hud/HudSceneWorld.h"
#include "duel/hud/ui/pause/PlayPauseManager.h"
#include "duel/hud/ui/swapturn/PlaySwapTurnManager.h"
#include "duel/hud/ui/toasts/PlayToastManager.h"
#include "duel/root/ScriptedDuelDoubles.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/services/HandError.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "matchmaking/DeckSelectionService.h"
#include "matchmaking/LobbyNetService.h"
#include "matchmaking/LobbyService.h"
#include "matchmaking/QueueService.h"
#include "overlays/layout/LayoutService.h"
#include "shell/pause/PauseService.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Tests::DuelTesting {
namespace {

namespace State = Core::Scenes::Main::Play::Root::Gameplay::Services;
using State::HandError;

class PlayUiSceneTest : public HudSceneWorld {
protected:
    explicit PlayUiSceneTest(bool realRecovery = false) : HudSceneWorld(realRecovery) {}
    State::PlayHandService& Hand() { return RootService<State::PlayHandService>(); }
    // Appends by using the current count as the index. Ids run on between calls: AddCards(9) then
    // AddCards(2) gives hand-0 to hand-8, then hand-9 and hand-10. The assertion returns from this
    // helper alone, so the calling test carries on after a refused insert.
    void AddCards(int count) {
        for (int i = 0; i < count; ++i) {
            auto model = std::make_shared<Core::Services::Cards::CardModel>();
            model->Uuid = "hand-" + std::to_string(_cards++);
            ASSERT_TRUE(Hand().Insert(std::make_shared<Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel>(model),
                                      static_cast<int32_t>(Hand().Cards().Count())));
        }
    }
    // Each banner as it starts: its title, its turn line and the container's tilt.
    struct Banner {
        std::string Title;
        std::string Turn;
        float Angle;
        float TitleOffset;
    };
    // Samples the HUD before each step and records a banner in the first frame it is seen. A
    // banner already visible at the call counts, because wasShown starts false. One still visible
    // at the end is in the list too, so callers check BannerAlpha when they need to know it has
    // gone.
    std::vector<Banner> BannersFor(double seconds) {
        std::vector<Banner> shown;
        bool wasShown = false;
        std::string last;
        // Counts 60 steps to a second, with one extra sample from the inclusive bound: 2.5 seconds
        // gives 151 samples, i = 0 to 150.
        for (int i = 0; i <= static_cast<int>(seconds * 60.0); ++i) {
            const bool now = BannerAlpha() > 0.0f;
            const std::string turn = HudText("PlayUiCanvas/SwapTurn/Container/TurnBand/Turn");
            // A banner that follows another without a hidden frame between them is told apart by
            // its turn line. Two with the same turn line and no gap would count as one, so
            // back-to-back banners need different turn numbers.
            if (now && (!wasShown || turn != last)) {
                float angle = Hud("PlayUiCanvas/SwapTurn/Container")->GetTransform().LocalEulerAngles().z;
                // An angle above 180 is a tilt the other way: 355 becomes -5, which lets a test
                // compare it with a negative BannerAngle.
                if (angle > 180.0f) angle -= 360.0f;
                const auto* title = Hud("PlayUiCanvas/SwapTurn/Container/TitleBand/Title")->GetComponent<Platform::RectTransform>();
                shown.push_back({HudText("PlayUiCanvas/SwapTurn/Container/TitleBand/Title"), turn, angle, title->OffsetMin().y});
            }
            wasShown = now;
            last = turn;
            Loop().Step();
        }
        return shown;
    }

private:
    // GoogleTest builds a new fixture for each test, so the ids start again at hand-0.
    int _cards = 0;
};

TEST_F(PlayUiSceneTest, TheHudIsTheThirdSubSceneAndHoldsItsViewsAtTheirPlaces) {
    OpenHud();
    // rfind from position 0 matches only at the start, so this keeps the names that begin with
    // Play, in the order Loaded holds them, without the root scene.
    std::vector<std::string> subScenes;
    for (const auto& name : Loaded)
        if (name != "PlayRootScene" && name.rfind("Play", 0) == 0) subScenes.push_back(name);
    ASSERT_GE(subScenes.size(), 3u);
    EXPECT_EQ(subScenes[2], "PlayUiScene");
    for (const char* path : {"PlayUiCanvas/Footer/Avatar/MainFill", "PlayUiCanvas/Footer/BlastBar/Fills/MainFill", "PlayUiCanvas/Footer/BlastButton",
                             "PlayUiCanvas/Footer/Attack/AttackValue", "PlayUiCanvas/Footer/Chrono/Anchor/Time", "PlayUiCanvas/Header/Avatar",
                             "PlayUiCanvas/Header/BlastBar/Dots/Third/Lock", "PlayUiCanvas/SwapTurn/Container/TitleBand/Title",
                             "PlayUiCanvas/Toasts/Toast/Text", "PlayUiPauseCanvas/Pause/Overlay"})
        EXPECT_NE(Hud(path), nullptr) << path;
    auto* footer = Hud("PlayUiCanvas/Footer")->GetComponent<Platform::RectTransform>();
    auto* header = Hud("PlayUiCanvas/Header")->GetComponent<Platform::RectTransform>();
    EXPECT_EQ(footer->AnchorMin().y, 0.0f);
    EXPECT_EQ(header->AnchorMin().y, 1.0f);
    EXPECT_FALSE(Hud("PlayUiPauseCanvas/Pause/Overlay")->ActiveSelf());
    EXPECT_FALSE(ToastShown());
    EXPECT_EQ(BannerAlpha(), 0.0f);
    // The managers belong to the HUD's own container.
    auto* container = HudScene()->Container();
    ASSERT_NE(container, nullptr);
    EXPECT_NE(container->TryResolve<Core::Scenes::Main::Play::Root::InterfacesOnly<Core::Scenes::Main::Play::Branches::UI::Toasts::PlayToastManager>>(), nullptr);
    EXPECT_NE(container->TryResolve<Core::Scenes::Main::Play::Root::InterfacesOnly<Core::Scenes::Main::Play::Branches::UI::SwapTurn::PlaySwapTurnManager>>(), nullptr);
    EXPECT_NE(container->TryResolve<Core::Scenes::Main::Play::Root::InterfacesOnly<Core::Scenes::Main::Play::Branches::UI::Pause::PlayPauseManager>>(), nullptr);
}

TEST_F(PlayUiSceneTest, EachScriptedTurnSwapGivesOneBannerInOrderInTheColoursAndTiltOfItsSide) {
    OpenHud();
    // Both swaps go out in one Send, so the second banner has to wait for the first. If it took
    // over at once, the first would not get its full time.
    Send({TurnSwap(12, true), TurnSwap(13, false)});
    const auto banners = BannersFor(Record->BannerDuration * 2 + 0.5);
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0].Title, "YOUR TURN");
    EXPECT_EQ(banners[0].Turn, "Turn <color=#FFEB04FF>12</color>");
    EXPECT_NEAR(banners[0].Angle, Record->BannerAngle, 1e-3);
    EXPECT_EQ(banners[0].TitleOffset, 60.0f);
    EXPECT_EQ(banners[1].Title, "OPPONENT'S TURN");
    EXPECT_EQ(banners[1].Turn, "Turn <color=#FFEB04FF>13</color>");
    EXPECT_NEAR(banners[1].Angle, -Record->BannerAngle, 1e-3);
    EXPECT_EQ(banners[1].TitleOffset, 40.0f);
    EXPECT_EQ(Sounds.Count("sfx-play-swap-turn"), 2u) << ::testing::PrintToString(Sounds.Played);
    EXPECT_EQ(BannerAlpha(), 0.0f);
}

TEST_F(PlayUiSceneTest, APauseCoversTheScreenAndHalfASecondAfterTheResumeTheRecoveryStartsOnce) {
    OpenHud();
    // The third argument of TurnSwap is the pause: true covers the screen, false lifts the cover
    // and starts the delay. A swap without it starts no recovery, as the first second shows.
    Send({TurnSwap(2, true)});
    Loop().StepSeconds(1.0);
    EXPECT_EQ(Reconnection.Count, 0);
    Send({TurnSwap(2, true, true)});
    EXPECT_TRUE(Hud("PlayUiPauseCanvas/Pause/Overlay")->ActiveSelf());
    Loop().StepSeconds(1.0);
    EXPECT_EQ(Reconnection.Count, 0);
    Send({TurnSwap(2, true, false)});
    EXPECT_FALSE(Hud("PlayUiPauseCanvas/Pause/Overlay")->ActiveSelf());
    // The steps of 0.4 and 0.2 seconds bracket the half second: no recovery at 0.4, one by 0.6.
    Loop().StepSeconds(0.4);
    EXPECT_EQ(Reconnection.Count, 0);
    Loop().StepSeconds(0.2);
    EXPECT_EQ(Reconnection.Count, 1);
    Loop().StepSeconds(2.0);
    EXPECT_EQ(Reconnection.Count, 1);
    // The pause and the resume gave a banner each, after the first turn's.
    EXPECT_EQ(Sounds.Count("sfx-play-swap-turn"), 3u);
}

TEST_F(PlayUiSceneTest, LeavingWithinHalfASecondOfAResumeStartsNoRecovery) {
    OpenHud();
    Send({TurnSwap(2, true, true)});
    Send({TurnSwap(2, true, false)});
    Loop().StepSeconds(0.2);
    // The manager is disposed 0.2 seconds into the half-second delay. The second that follows runs
    // past the point where the recovery would start, so a delay that outlived its manager would
    // show as a count of 1.
    HudScene()->Container()->Resolve<Core::Scenes::Main::Play::Root::InterfacesOnly<Core::Scenes::Main::Play::Branches::UI::Pause::PlayPauseManager>>().Dispose();
    Loop().StepSeconds(1.0);
    EXPECT_EQ(Reconnection.Count, 0);
}

TEST_F(PlayUiSceneTest, DeckSizesToastFromFiveDownAndOneWithAnEmptyDeckErrorPlaysAfterTheOther) {
    OpenHud();
    // Size 6 is above the threshold and gives no toast; 5, 2, 1 and 0 give one each. No frame is
    // stepped between the sizes, so the toasts have to queue.
    for (int32_t size : {6, 5, 2, 1, 0}) Hand().SetDeckSize(size);
    const auto toasts = ToastsFor(Record->ToastDuration * 4 + 0.5);
    EXPECT_EQ(toasts, (std::vector<std::string>{"5 cards left in your deck", "2 cards left in your deck", "1 card left in your deck", "0 card left in your deck"}));
    EXPECT_FALSE(ToastShown());
}

TEST_F(PlayUiSceneTest, TheHandLimitToastsFromTheLimitOnAndSlotErrorsOnlyEveryThird) {
    OpenHud(10);
    // With a limit of 10, nine cards stay silent. The two added next bring the hand to 10 and 11
    // and both toast, as reaching the limit already counts as full.
    AddCards(9);
    EXPECT_FALSE(ToastShown());
    AddCards(2);
    for (int i = 0; i < 3; ++i) Hand().Error(HandError::SlotOccupied);
    Hand().Error(HandError::NotEnoughPower);
    const auto toasts = ToastsFor(Record->ToastDuration * 4 + 0.5);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Your hand is full: 10 cards", "Your hand is full: 11 cards", "This cell is already taken", "Not enough power to play this"}));
}

TEST_F(PlayUiSceneTest, WithoutAHandLimitNoHandToastAndABlankToastShowsNothing) {
    OpenHud(0);
    AddCards(12);
    RootService<Core::Scenes::Main::Play::Root::UI::PlayUiService>().Toast("   ");
    Loop().StepFrames(2);
    EXPECT_FALSE(ToastShown());
    RootService<Core::Scenes::Main::Play::Root::UI::PlayUiService>().Toast("From a blast");
    // Only the real text comes back, so the blank one did not take a place in the queue.
    EXPECT_EQ(ToastsFor(Record->ToastDuration + 0.2), (std::vector<std::string>{"From a blast"}));
}

TEST_F(PlayUiSceneTest, CardPlaysRefusedByTheStandInShowTheirToastsInOrderAndAnUnknownCodeOnlyWarns) {
    OpenHud();
    for (const char* code : {"DUEL_NOT_ENOUGH_PLAYABLE_POWER", "DECK_IS_EMPTY", "SOMETHING_NEW"}) {
        _standin.Game().AnswerErrors("DuelPlayCard", {code});
        auto play = Facade().PlayCardAsync("hand-1", BoardTesting::Coordinates(1, 1), nullptr, {});
        ASSERT_TRUE(Until([&] { return play.IsCompleted(); }, 400)) << code;
    }
    // An empty deck has two texts: the refused play says the deck is empty, the size update says 0
    // card left. Both are expected here, one from each path.
    Hand().SetDeckSize(0);
    const auto toasts = ToastsFor(Record->ToastDuration * 3 + 0.5);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Not enough power to play this", "Your deck is empty", "0 card left in your deck"}));
    EXPECT_EQ(Lines("PlayToastManager | Unknown mutation error: SOMETHING_NEW"), 1u);
}

// The stand-in's "hud" duel, joined on loopback and read from the game socket, under the real duel root,
// with the real recovery the pause overlay starts.
class PlayUiScriptedDuelTest : public PlayUiSceneTest {
protected:
    static constexpr const char* PLAYER = "standin-player";

    // EXPECT is used because a fatal GoogleTest assertion returns from its function, which a
    // constructor does not allow. The bindings are made here so that Join can resolve them.
    PlayUiScriptedDuelTest() : PlayUiSceneTest(true) {
        EXPECT_TRUE(_standin.Duels().Play("hud"));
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

    // A resume the recovery started reopens the duel root: it ends while the HUD's records still stand.
    ~PlayUiScriptedDuelTest() override {
        // The wait sits in the destructor body because the members and the base, with the loop and
        // facade used here, are destroyed only after the body ends.
        Loop().RunUntil([&] { return !Facade().IsReconnecting() && !Nav().IsBusy(); }, 2000);
    }

    // Signed in as the script's player, the queue joined and the duel root opened on its initialise step;
    // the start step follows once the sub-scenes stand.
    void Join() {
        // The order matters: account, texts, both sockets, the queue, then the root. Each wait
        // ends before the step that relies on it.
        Start();
        _network->SetAccessToken("standin-token");
        Sockets().SetHeader("standin-token");
        auto user = std::make_shared<Core::Models::UserModel>();
        user->Uuid = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
        user->ProfileId = PLAYER;
        Users().SetUser(user);
        // The tests compare English titles and toasts, so the language is loaded before the root
        // opens.
        auto texts = Container().Resolve<Core::Services::Localization::LocalizationService>().ChangeLanguageAsync(
            DTO::TcgCommon::LanguageCode::EN_EN, {});
        ASSERT_TRUE(Until([&] { return texts.IsCompleted(); }, 200));
        // The recovery waits for the account socket, as after a drop.
        auto api = Sockets().ConnectToApiAwaitable();
        ASSERT_TRUE(Until([&] { return api.IsCompleted(); }, 500));
        ASSERT_TRUE(api.Result());
        auto game = Sockets().ConnectToGameAwaitable();
        ASSERT_TRUE(Until([&] { return game.IsCompleted(); }, 500));
        ASSERT_TRUE(game.Result());
        auto join = Container().Resolve<Core::Services::Duel::DuelNetService>().EnterRankedQueueAsync("deck-ranked", {});
        ASSERT_TRUE(Until([&] { return join.IsCompleted(); }, 500));
        ASSERT_TRUE(Until([&] { return Status().IsDuelInitialized(); }, 500));
        ASSERT_TRUE(PushRoot());
        ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
        Loop().StepFrames(2);
        ASSERT_TRUE(Produce("start"));
        ASSERT_TRUE(Until([&] { return Status().Start().Value() != nullptr; }, 500));
    }
    // A batch of the script pushed on the game socket, and read.
    bool Produce(const std::string& batch) {
        // Success means that the client has read the whole batch, not just that it was sent. If
        // the last number was 3 and the batch adds two messages, expected is 5 and the wait ends
        // when the facade's numbering is 5. A batch that adds nothing fails at once, since last <
        // expected is then false.
        const int32_t last = _standin.Duels().LastNumber();
        if (!_standin.Duels().Produce(batch)) return false;
        const int32_t expected = _standin.Duels().LastNumber();
        return last < expected && Until([&] { return Facade().Numbering() == expected; }, 500);
    }
    size_t StateRequests() { return _standin.Game().Count("DuelGetCurrentState"); }

private:
    ScriptDeck _decks{"deck-ranked"};
    ScriptLobby _lobby;
};

TEST_F(PlayUiScriptedDuelTest, TheHudIsLoadedThirdAndEachScriptedTurnSwapGivesOneBannerInOrder) {
    Join();
    std::vector<std::string> subScenes;
    for (const auto& name : Loaded)
        if (name != "PlayRootScene" && name.rfind("Play", 0) == 0) subScenes.push_back(name);
    ASSERT_GE(subScenes.size(), 3u);
    EXPECT_EQ(subScenes[2], "PlayUiScene");
    ASSERT_TRUE(Produce("turns"));
    const auto banners = BannersFor(Record->BannerDuration * 2 + 0.5);
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0].Title, "YOUR TURN");
    EXPECT_EQ(banners[0].Turn, "Turn <color=#FFEB04FF>2</color>");
    EXPECT_EQ(banners[1].Title, "OPPONENT'S TURN");
    EXPECT_EQ(banners[1].Turn, "Turn <color=#FFEB04FF>3</color>");
    EXPECT_EQ(BannerAlpha(), 0.0f);
}

TEST_F(PlayUiScriptedDuelTest, ScriptedDeckSizesHandInsertsAndRefusedPlaysShowTheirToastsInOrder) {
    Join();
    ASSERT_TRUE(Produce("deck-sizes"));
    EXPECT_EQ(ToastsFor(Record->ToastDuration * 4 + 0.5), (std::vector<std::string>{"5 cards left in your deck", "2 cards left in your deck", "1 card left in your deck", "0 card left in your deck"}));
    ASSERT_TRUE(Produce("hand"));
    EXPECT_EQ(ToastsFor(Record->ToastDuration * 2 + 0.5), (std::vector<std::string>{"Your hand is full: 3 cards", "Your hand was full: a card was lost"}));
    for (int i = 0; i < 3; ++i) {
        auto play = Facade().PlayCardAsync("card-h1", BoardTesting::Coordinates(1, 1), nullptr, {});
        ASSERT_TRUE(Until([&] { return play.IsCompleted(); }, 400)) << i;
    }
    EXPECT_EQ(_standin.Duels().Count("DuelPlayCard"), 3u);
    // The window has room for a third toast, so a text shown for the unknown refusal would appear
    // in the list and fail the check.
    EXPECT_EQ(ToastsFor(Record->ToastDuration * 3 + 0.5), (std::vector<std::string>{"Not enough power to play this", "Your deck is empty"}));
    EXPECT_EQ(Lines("PlayToastManager | Unknown mutation error: DUEL_UNHEARD_OF_REFUSAL"), 1u);
}

TEST_F(PlayUiScriptedDuelTest, HalfASecondAfterTheScriptedResumeTheRealRecoveryAsksTheStandInForTheDuelOnce) {
    Join();
    ASSERT_TRUE(Produce("turns"));
    Loop().StepSeconds(1.0);
    EXPECT_EQ(StateRequests(), 0u);
    ASSERT_TRUE(Produce("pause"));
    EXPECT_TRUE(Hud("PlayUiPauseCanvas/Pause/Overlay")->ActiveSelf());
    Loop().StepSeconds(1.0);
    ASSERT_TRUE(Produce("resume"));
    EXPECT_FALSE(Hud("PlayUiPauseCanvas/Pause/Overlay")->ActiveSelf());
    Loop().StepSeconds(0.4);
    EXPECT_EQ(StateRequests(), 0u);
    EXPECT_TRUE(Until([&] { return StateRequests() > 0; }, 30));
    // The resume it leads to replays the history without asking again.
    EXPECT_TRUE(Until([&] { return !Facade().IsReconnecting() && !Nav().IsBusy(); }, 2000));
    // Counted again once the resume has finished; a second request made during the replay would be
    // missed by an earlier check.
    EXPECT_EQ(StateRequests(), 1u);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting
