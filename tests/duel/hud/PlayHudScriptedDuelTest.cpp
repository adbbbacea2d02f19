#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/ReconnectionService.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelNetService.h"
#include "duel/client/DuelRole.h"
#include "duel/client/DuelStatusService.h"
#include "duel/hud/HudLogsWorld.h"
#include "duel/hud/ui/emotes/sending/PlayEmoteSendingController.h"
#include "duel/hud/ui/emotes/sending/PlayEmoteSendingWidgets.h"
#include "duel/root/ScriptedDuelDoubles.h"
#include "duel/scene/ui/PlayUiService.h"
#include "matchmaking/DeckSelectionService.h"
#include "matchmaking/LobbyNetService.h"
#include "matchmaking/LobbyService.h"
#include "matchmaking/QueueService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/logic/PopupRequest.h"
#include "platform/app/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "shell/pause/PauseService.h"
#include "systems/persistance/AccountSettings.h"

namespace VMR::Tests::DuelTesting {
namespace {

using Core::Scenes::Main::Play::Branches::UI::Emotes::Sending::PlayEmoteSendingController;

// The stand-in's lobby duel on loopback (the rival starts, custom options without a host start), under the
// real duel root, bootstrap and HUD. No content is served, so every emote picture fails to load.
class PlayHudScriptedDuelTest : public HudLogsWorld {
protected:
    PlayHudScriptedDuelTest() : HudLogsWorld(true, true) {
        // A key an earlier test of this program pressed must not reach the duel's back handling.
        Platform::Input::Reset();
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
        _popupSub = Popups.ShowEvent().Subscribe([this](const Core::Scenes::Context::Popup::PopupService::Request& request) { _last = request; });
    }
    ~PlayHudScriptedDuelTest() override {
        Loop().RunUntil([&] { return !Facade().IsReconnecting() && !Nav().IsBusy(); }, 2000);
        _popupSub.Dispose();
    }

    // Signed in as the script's player, the queue joined and the duel root opened on the initialise step;
    // then the script's "start" batch, if it has one, starts the duel.
    void Join(const char* script, bool produceStart = true) {
        ASSERT_TRUE(_standin.Duels().Play(script));
        Start();
        _network->SetAccessToken("standin-token");
        Sockets().SetHeader("standin-token");
        auto user = std::make_shared<Core::Models::UserModel>();
        user->Uuid = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
        user->ProfileId = "standin-player";
        Users().SetUser(user);
        auto texts = Container().Resolve<Core::Services::Localization::LocalizationService>().ChangeLanguageAsync(
            DTO::TcgCommon::LanguageCode::EN_EN, {});
        ASSERT_TRUE(Until([&] { return texts.IsCompleted(); }, 200));
        auto game = Sockets().ConnectToGameAwaitable();
        ASSERT_TRUE(Until([&] { return game.IsCompleted(); }, 500));
        ASSERT_TRUE(game.Result());
        auto join = Container().Resolve<Core::Services::Duel::DuelNetService>().EnterRankedQueueAsync("deck-friendly", {});
        ASSERT_TRUE(Until([&] { return join.IsCompleted(); }, 500));
        ASSERT_TRUE(Until([&] { return Status().IsDuelInitialized(); }, 500));
        ASSERT_TRUE(PushRoot());
        ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
        Loop().StepFrames(2);
        if (produceStart) {
            ASSERT_TRUE(Produce("start"));
            ASSERT_TRUE(Until([&] { return Status().Start().Value() != nullptr; }, 500));
        }
        Loop().StepSeconds(0.5);
    }
    // A batch of the script pushed on the game socket, and read.
    bool Produce(const std::string& batch) {
        const int32_t last = _standin.Duels().LastNumber();
        if (!_standin.Duels().Produce(batch)) return false;
        const int32_t expected = _standin.Duels().LastNumber();
        return last == expected || Until([&] { return Facade().Numbering() == expected; }, 500);
    }

    Core::Scenes::Main::Play::Root::UI::PlayUiService& Ui() { return RootService<Core::Scenes::Main::Play::Root::UI::PlayUiService>(); }
    Platform::GameObject* Panel() { return Hud("PlayUiCanvas/LogsMenu/Logs"); }
    PlayEmoteSendingController& Row() { return *Hud("PlayUiCanvas/EmoteSending")->GetComponent<PlayEmoteSendingController>(); }
    bool PlayerBubbleShown() { return Hud("PlayUiCanvas/EmoteReception/Player")->ActiveSelf(); }
    // A tap on the element's centre, through the event system.
    void TapOn(Platform::GameObject* object) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->ActiveInHierarchy()) << object->Name();
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object->GetTransform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop().StepFrames(2);
    }
    void OpenMenu() {
        TapOn(Hud("PlayUiCanvas/Header/LogsButton"));
        Loop().StepSeconds(0.6);
    }
    // Yes on the last confirmation.
    void PressYes() {
        ASSERT_TRUE(_last);
        ASSERT_TRUE(_last->Buttons);
        ASSERT_EQ(_last->Buttons->size(), 2u);
        ASSERT_TRUE(_last->Buttons->at(1).ClickCallback);
        _last->Buttons->at(1).ClickCallback();
    }
    // The avatar opens the row; then the slot's tap.
    void SendEmote(int slot) {
        TapOn(Hud("PlayUiCanvas/Footer/Avatar"));
        Loop().StepSeconds(0.3);
        ASSERT_TRUE(Ui().AreEmotesVisible().Value());
        TapOn(&Row().Widgets().at(static_cast<size_t>(slot))->GetGameObject());
    }
    size_t Sent(const std::string& operation) { return _standin.Game().Count(operation); }
    std::string SentEmote() {
        const auto* request = _standin.Game().Last("DuelSendEmote");
        return request ? std::string(request->Variables.at("input").at("emoteId").as_string()) : std::string();
    }

    Core::Scenes::Context::Popup::PopupService::Request _last;

private:
    ScriptDeck _decks{"deck-friendly"};
    ScriptLobby _lobby;
    Platform::Disposable _popupSub;
};

TEST_F(PlayHudScriptedDuelTest, TheHeadersLogButtonOpensThePanelOverTheLobbysOptions) {
    Join("logs");
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Panel()->ActiveSelf());
    OpenMenu();
    EXPECT_TRUE(Ui().AreLogsVisibles().Value());
    EXPECT_TRUE(Panel()->ActiveSelf());
    // The rival starts and no host start is set; the turn time is in seconds.
    auto* options = Hud("PlayUiCanvas/LogsMenu/Logs/Content/Viewport/Container/CustomOptions");
    ASSERT_NE(options, nullptr);
    const std::string text = TextAt(*options, "Text");
    EXPECT_NE(text.find("Standin Rival (Random)"), std::string::npos) << text;
    EXPECT_NE(text.find("40s"), std::string::npos) << text;
}

TEST_F(PlayHudScriptedDuelTest, SurrenderYesSendsOneSurrenderWhoseEndClosesThePanel) {
    Join("logs");
    OpenMenu();
    TapOn(Hud("PlayUiCanvas/LogsMenu/Logs/Footer/Surrender"));
    ASSERT_FALSE(Popups.Shown.empty());
    EXPECT_EQ(Sent("DuelSurrender"), 0u);
    PressYes();
    ASSERT_TRUE(Until([&] { return Status().End().Value() != nullptr; }, 600));
    EXPECT_EQ(Sent("DuelSurrender"), 1u);
    ASSERT_TRUE(Until([&] { return !Panel()->ActiveSelf(); }, 600));
    EXPECT_EQ(Sent("DuelSurrender"), 1u);
}

TEST_F(PlayHudScriptedDuelTest, ASpectatorsQuitLeavesTheDuelSceneWithoutASurrender) {
    // The lobby scene makes a watcher a spectator as the relayed events come.
    auto role = Facade().LobbyEvent().Subscribe(
        [this](const Core::Services::Duel::DuelFacade::LobbyPtr&) { Status().SetRole(Core::Services::Duel::DuelRole::Spectator); });
    // Its join relays the host's initialise and start steps.
    Join("spectated", false);
    ASSERT_EQ(Status().Role(), Core::Services::Duel::DuelRole::Spectator);
    OpenMenu();
    EXPECT_EQ(TextAt(*Panel(), "Footer/Surrender/Label"), "QUIT");
    TapOn(Hud("PlayUiCanvas/LogsMenu/Logs/Footer/Surrender"));
    PressYes();
    ASSERT_TRUE(Until([&] { return SceneOf(ROOT) == nullptr && !Nav().IsBusy(); }, 600));
    EXPECT_EQ(Sent("DuelSurrender"), 0u);
    role.Dispose();
}

TEST_F(PlayHudScriptedDuelTest, TheSecondEmoteIsSentAndItsRelayShowsThePlayersBubbleWhileItsMissingPictureLeavesTheSlotEmpty) {
    Join("logs");
    // No content: each owned emote's picture fails once, with its line, and its slot shows none.
    for (const char* id : {"emote-01", "emote-02", "emote-03"})
        EXPECT_EQ(Errors(std::string("No sprite found for emote ") + id), 1u) << id;
    for (const auto& slot : Row().Widgets()) EXPECT_FALSE(slot->GetParts().Image->GetGameObject().ActiveSelf());
    SendEmote(1);
    ASSERT_TRUE(Until([&] { return Sent("DuelSendEmote") == 1u; }, 300));
    EXPECT_EQ(SentEmote(), "emote-02");
    ASSERT_TRUE(Until([&] { return PlayerBubbleShown(); }, 300));
    EXPECT_FALSE(Hud("PlayUiCanvas/EmoteReception/Opponent")->ActiveSelf());
    // The accepted send closes the row.
    EXPECT_FALSE(Ui().AreEmotesVisible().Value());
}

TEST_F(PlayHudScriptedDuelTest, WithOpponentsMutedTheRelayedEmoteShowsNoBubble) {
    Join("logs");
    Persistance().Set(Core::Systems::Persistance::AccountSettings::MuteOpponents, true, true);
    int relayed = 0;
    auto supplements = Facade().SupplementEvent().Subscribe([&](const Core::Services::Duel::DuelFacade::SupplementPtr&) { ++relayed; });
    SendEmote(0);
    ASSERT_TRUE(Until([&] { return relayed == 1 && !Ui().AreEmotesVisible().Value(); }, 300));
    EXPECT_EQ(SentEmote(), "emote-01");
    Loop().StepSeconds(0.5);
    EXPECT_FALSE(PlayerBubbleShown());
    supplements.Dispose();
}

// Each kind the log writes, as the stand-in sends it: one line per action in the order applied, and an
// entry for each but the hand's removal.
TEST_F(PlayHudScriptedDuelTest, TheScriptedKindsWriteTheirLinesInOrder) {
    Join("logs");
    const size_t before = GameLog().size();
    const size_t entriesBefore = Entries().size();
    ASSERT_TRUE(Produce("log-kinds"));
    Loop().StepSeconds(6.0);
    const auto all = GameLog();
    const std::vector<std::string> lines(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    // This world's catalogue is empty, so the cards have no names; the uuids, powers and cells are the script's
    // as the board and the bars hold them when each action applies.
    const std::vector<std::string> expected = {
        "Board card insert:  (3 / card-o1) at (1;0)",
        "Playable power update: from 1 to 2 / isPlayers: False",
        "Swap turn: turn number is 2 / isPlayersTurn: True / isPlayerAllowedToPlay: True / power gains: player=3 & opponent=3 / isPaused: False",
        "Hand card remove: card-l1 / isTransfer: True / isHack: False",
        "Board card insert:  (4 / card-l1) at (0;0)",
        "Attack success:  (4 / card-l1) at (0;0) attacked  (3 / card-o1) at (1;0) / powerDiff: 1 / initiatedByPlayer: True / newOwnerIsPlayer: True",
        "Affinity added: PLAYER between (0;0) ( / card-l1) and (1;0) ( / card-o1) / isPlayers: True",
        "Board card update at (0;0):  (6 / card-l1) / isControl: False / isPower: True / isAlterations: False",
        "Hand card update:  (card-l2) / isState: False / isPower: True / isAlterations: False",
        "Hand card insert:  (card-l4)",
        "Field update: FIRE / TurnLeft: 2 / isPlayers: True",
        "Health update: from 20 to 18 / isPlayers: False / isAttack: True",
        "Affinity removed: between (0;0) ( / card-l1) and (1;0) ( / card-o1) / isPlayers: True",
        "Board card move:  (card-o1) goes from (1;0) to (1;1)",
        "Board card remove:  (card-o1) from (1;1)",
        "Blast (at (3;3)): SA_FIREBALL / isPlayers: True / level: 1 / phase: 1/1",
    };
    EXPECT_EQ(lines, expected);
    // One entry per action but the hand's removal, on top of the opening turn's.
    EXPECT_EQ(Entries().size(), entriesBefore + expected.size() - 1);
    EXPECT_EQ(Errors("GameLog"), 0u);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting
