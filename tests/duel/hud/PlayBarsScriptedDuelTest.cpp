#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "account/ReconnectionService.h"
#include "account/TimeService.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelNetService.h"
#include "duel/hud/HudSceneWorld.h"
#include "duel/hud/ui/common/PlayAttackWidget.h"
#include "duel/hud/ui/common/PlayAvatarWidget.h"
#include "duel/hud/ui/common/PlayTurnShadowWidget.h"
#include "duel/hud/ui/timers/PlayVignetteController.h"
#include "duel/root/ScriptedDuelDoubles.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "matchmaking/DeckSelectionService.h"
#include "matchmaking/LobbyNetService.h"
#include "matchmaking/LobbyService.h"
#include "matchmaking/QueueService.h"
#include "overlays/layout/LayoutService.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "shell/pause/PauseService.h"

namespace VMR::Tests::DuelTesting {
namespace {

using Common = Core::Scenes::Main::Play::Branches::UI::Common::PlayAttackWidget;

// The stand-in's ranked duel on loopback, read from the game socket, under the real duel root and HUD.
class PlayBarsScriptedDuelTest : public HudSceneWorld {
protected:
    static constexpr const char* PLAYER = "standin-player";

    PlayBarsScriptedDuelTest() : HudSceneWorld(true) {
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a constructor.
        EXPECT_TRUE(_standin.Duels().Play("ranked"));
        auto& c = Container();
        // The two doubles are members of the fixture, so they are already built when this body
        // runs. They are bound under their service type and also under the narrower interfaces
        // used by the duel and reconnection code.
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
    ~PlayBarsScriptedDuelTest() override {
        // Lets a running reconnection or navigation come to rest before the fixture's members and
        // the world beneath them are destroyed. The result is ignored: at the limit the teardown
        // simply goes on.
        Loop().RunUntil([&] { return !Facade().IsReconnecting() && !Nav().IsBusy(); }, 2000);
    }

    // Signed in as the script's player, the queue joined, the duel root opened on the initialise step and
    // the mulligan validated, which starts the duel and gives the player the first turn.
    void Join() {
        Start();
        // The token goes to both the network service and the socket header, and has to be in place
        // before the sockets connect below.
        _network->SetAccessToken("standin-token");
        Sockets().SetHeader("standin-token");
        auto user = std::make_shared<Core::Models::UserModel>();
        user->Uuid = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
        // The same id as the script's player, so that the duel's messages are taken as this user's
        // own.
        user->ProfileId = PLAYER;
        Users().SetUser(user);
        auto texts = Container().Resolve<Core::Services::Localization::LocalizationService>().ChangeLanguageAsync(
            DTO::TcgCommon::LanguageCode::EN_EN, {});
        ASSERT_TRUE(Until([&] { return texts.IsCompleted(); }, 200));
        auto api = Sockets().ConnectToApiAwaitable();
        ASSERT_TRUE(Until([&] { return api.IsCompleted(); }, 500));
        auto game = Sockets().ConnectToGameAwaitable();
        ASSERT_TRUE(Until([&] { return game.IsCompleted(); }, 500));
        ASSERT_TRUE(game.Result());
        // The deck id is the one the ScriptDeck member was built with.
        auto join = Container().Resolve<Core::Services::Duel::DuelNetService>().EnterRankedQueueAsync("deck-ranked", {});
        ASSERT_TRUE(Until([&] { return join.IsCompleted(); }, 500));
        // The end of the join call is not enough: the root is only pushed once the duel's status
        // has been initialised.
        ASSERT_TRUE(Until([&] { return Status().IsDuelInitialized(); }, 500));
        ASSERT_TRUE(PushRoot());
        ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
        Loop().StepFrames(2);
        auto mulligan = Facade().MulliganAsync(std::nullopt, true, {});
        // Waits for both the call's own end and the duel's start value, because one does not imply
        // the other.
        ASSERT_TRUE(Until([&] { return mulligan.IsCompleted() && Status().Start().Value() != nullptr; }, 500));
        // Gives the bars time to fade in, so the tests start from settled values.
        Loop().StepSeconds(0.5);
    }

    float BarAlpha(const char* band) { return Hud(std::string("PlayUiCanvas/") + band)->GetComponent<Platform::CanvasGroup>()->Alpha(); }
    Common& Attack(const char* band) { return *Hud(std::string("PlayUiCanvas/") + band + "/Attack")->GetComponent<Common>(); }
    bool AttackInteractable() { return Hud("PlayUiCanvas/Footer/Attack")->GetComponent<Platform::Button>()->Interactable(); }
    float ShadowAlpha(const char* band) {
        return Hud(std::string("PlayUiCanvas/") + band + "/TurnShadow/Shadow")->GetComponent<Platform::Image>()->GetColor().a;
    }
    // Taps the button's position on the screen instead of calling the widget, so a locked button
    // has to refuse the input by itself.
    void TapAttack() {
        const auto at = Hud("PlayUiCanvas/Footer/Attack")->GetTransform().Position();
        Platform::TestInput::Tap({at.x, at.y});
        Loop().StepFrames(2);
    }
    // Counts the requests that reached the server, not the taps made.
    size_t EndTurns() { return _standin.Game().Count("DuelEndTurn"); }
    // A batch of the script pushed on the game socket, and read.
    bool Produce(const std::string& batch) {
        // The server's last message number is taken before and after the push. If it goes from 12
        // to 15, the wait ends when the client's numbering is 15. A refused batch, or one that
        // adds no message, returns false.
        const int32_t last = _standin.Duels().LastNumber();
        if (!_standin.Duels().Produce(batch)) return false;
        const int32_t expected = _standin.Duels().LastNumber();
        return last < expected && Until([&] { return Facade().Numbering() == expected; }, 500);
    }
    bool ChronoWarning() {
        // Only green and blue are compared with the warning colour, with a tolerance of 0.02; red
        // and alpha play no part.
        const auto color = Hud("PlayUiCanvas/Footer/Chrono/Anchor/Time")->GetComponent<Platform::Text>()->GetColor();
        return std::abs(color.g - Record->ChronoAfkColor.g) < 0.02f && std::abs(color.b - Record->ChronoAfkColor.b) < 0.02f;
    }
    bool VignettePulsing() {
        return Hud("PlayUiCanvas/Vignette")->GetComponent<Core::Scenes::Main::Play::Branches::UI::Timers::PlayVignetteController>()->IsPulsing();
    }
    Core::Scenes::Main::Play::Root::Gameplay::Services::PlaySwapTurnService& Swap() {
        return RootService<Core::Scenes::Main::Play::Root::Gameplay::Services::PlaySwapTurnService>();
    }

private:
    ScriptDeck _decks{"deck-ranked"};
    ScriptLobby _lobby;
};

TEST_F(PlayBarsScriptedDuelTest, BothBarsFadeInAtTheStartWithTheInitialiseStepsValues) {
    Join();
    EXPECT_FLOAT_EQ(BarAlpha("Footer"), 1.0f);
    EXPECT_FLOAT_EQ(BarAlpha("Header"), 1.0f);
    EXPECT_EQ(HudText("PlayUiCanvas/Footer/Avatar/Value"), "20");
    EXPECT_EQ(HudText("PlayUiCanvas/Header/Avatar/Value"), "20");
    EXPECT_EQ(HudText("PlayUiCanvas/Header/OpponentName"), "Standin Rival");
    EXPECT_EQ(HudText("PlayUiCanvas/Header/HandSize/Value"), "4");
    // The mulligan's answer gave the player 3 power of 10.
    EXPECT_EQ(HudText("PlayUiCanvas/Footer/BlastBar/Value"), "3");
    EXPECT_TRUE(AttackInteractable());
}

TEST_F(PlayBarsScriptedDuelTest, ATapSendsOneEndTurnTheSwapMovesTheChronoAndAttacksWithoutASwordShowAtOnce) {
    Join();
    TapAttack();
    // Locked at once: a second tap sends nothing more.
    EXPECT_FALSE(AttackInteractable());
    // Made while the first request is under way; the count below must still be 1.
    TapAttack();
    ASSERT_TRUE(Until([&] { return !Swap().IsPlayersTurn().Value(); }, 300));
    EXPECT_EQ(EndTurns(), 1u);
    // The swap's frame: still locked, and the chrono has gone to the header.
    EXPECT_FALSE(AttackInteractable());
    EXPECT_TRUE(Hud("PlayUiCanvas/Header/Chrono/Anchor")->ActiveSelf());
    // This world serves no remote content, so no sword loaded: the rival's loss, before the swap, shows at once.
    EXPECT_EQ(HudText("PlayUiCanvas/Header/Avatar/Value"), "15");
    // And the player's loss of 2, pushed after.
    ASSERT_TRUE(Until([&] { return HudText("PlayUiCanvas/Header/Avatar/Value") == "15"; }, 600));
    ASSERT_TRUE(Until([&] { return HudText("PlayUiCanvas/Footer/Avatar/Value") == "18"; }, 600));
    // The player's turn again: the button is free.
    ASSERT_TRUE(Until([&] { return Swap().IsPlayersTurn().Value(); }, 600));
    // The button is free with the swap, but the shade over the bar needs time to fade out.
    Loop().StepSeconds(0.5);
    EXPECT_TRUE(AttackInteractable());
    EXPECT_LT(ShadowAlpha("Footer"), 0.01f);
}

TEST_F(PlayBarsScriptedDuelTest, AnEndTurnAnsweredWithoutMessagesUnlocksTheButtonAtOnce) {
    Join();
    // An answer without messages brings no swap, so only the end of the request itself can release
    // the lock.
    _standin.Duels().AnswerEmptyOnce("DuelEndTurn");
    TapAttack();
    // The count is part of the condition so that the wait cannot end before the request has
    // arrived.
    ASSERT_TRUE(Until([&] { return EndTurns() == 1u && AttackInteractable(); }, 300));
    EXPECT_TRUE(Swap().IsPlayersTurn().Value());
}

TEST_F(PlayBarsScriptedDuelTest, ScriptedPreviewsDiscardLootAndHandSizesShowOnTheirBarsAndGoBack) {
    Join();
    // What the bars show after a batch, as drawn text: the discard gain carries its plus sign even
    // at zero.
    struct Shown {
        const char* Batch;
        const char* PlayerAttack;
        const char* RivalAttack;
        const char* DiscardGain;
        bool LootShown;
        const char* HandSize;
    };
    // The order matters, as both batches run in the same duel and the second undoes previews of
    // the first. The rival's attack stays at 7 through both.
    const Shown cases[] = {
        {"hud-updates", "4", "7", "+0", true, "2"},
        {"hud-updates-end", "0", "7", "+1", false, "0"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Produce(c.Batch)) << c.Batch;
        Loop().StepFrames(2);
        EXPECT_EQ(HudText("PlayUiCanvas/Footer/Attack/AttackValue"), c.PlayerAttack) << c.Batch;
        EXPECT_EQ(HudText("PlayUiCanvas/Header/Attack/AttackValue"), c.RivalAttack) << c.Batch;
        EXPECT_EQ(HudText("PlayUiCanvas/Footer/Discard/Value/Text"), c.DiscardGain) << c.Batch;
        EXPECT_EQ(Hud("PlayUiCanvas/Footer/BlastBar/LootCharges")->ActiveSelf(), c.LootShown) << c.Batch;
        EXPECT_EQ(HudText("PlayUiCanvas/Header/HandSize/Value"), c.HandSize) << c.Batch;
    }
    // The loot charge's own figure, before the slash and the maximum.
    ASSERT_TRUE(Produce("hud-updates"));
    const std::string loot = HudText("PlayUiCanvas/Footer/BlastBar/LootCharges/Value");
    // The figure stands between markup tags, so it is looked for with the brackets around it.
    EXPECT_NE(loot.find(">1<"), std::string::npos) << loot;
    EXPECT_TRUE(loot.ends_with("/3")) << loot;
}

TEST_F(PlayBarsScriptedDuelTest, ATurnEndingTwentyFiveServerSecondsOnCountsOnTheServersClockAndOneAlreadyPastShowsNoChrono) {
    // The server's clock runs half a minute ahead of this machine's.
    _standin.ApiSocket().SetServerDateShift(30.0);
    Join();
    auto& time = Container().Resolve<Core::Services::Time::TimeService>();
    // Waits until the client has learnt most of the 30 seconds; a deadline pushed earlier would be
    // counted on the device's clock.
    ASSERT_TRUE(Until([&] { return std::chrono::duration<double>(time.Shift()).count() > 20.0; }, 3000)) << "no ping answer";
    ASSERT_TRUE(Produce("hud-turn-ends"));
    Loop().StepSeconds(1.0);
    ASSERT_TRUE(Hud("PlayUiCanvas/Footer/Chrono/Anchor")->ActiveSelf());
    EXPECT_FALSE(Hud("PlayUiCanvas/Header/Chrono/Anchor")->ActiveSelf());
    // Read on the device's clock it would be some 54 seconds.
    const int shown = std::stoi(HudText("PlayUiCanvas/Footer/Chrono/Anchor/Time"));
    EXPECT_GE(shown, 15);
    // The turn ends 25 server seconds on and one second has been stepped, which leaves 24 at most.
    // Without the shift, 30 more would be added: 24 + 30 = 54.
    EXPECT_LE(shown, 24);
    EXPECT_FALSE(ChronoWarning());
    EXPECT_FALSE(VignettePulsing());
    ASSERT_TRUE(Until([&] { return ChronoWarning(); }, 60 * 25));
    EXPECT_TRUE(VignettePulsing());
    // A deadline already past: the chrono goes and the vignette stops.
    ASSERT_TRUE(Produce("hud-turn-past"));
    Loop().StepSeconds(0.5);
    EXPECT_FALSE(Hud("PlayUiCanvas/Footer/Chrono/Anchor")->ActiveSelf());
    EXPECT_FALSE(Hud("PlayUiCanvas/Header/Chrono/Anchor")->ActiveSelf());
    EXPECT_FALSE(VignettePulsing());
}

TEST_F(PlayBarsScriptedDuelTest, TheEndFadesBothBarsOut) {
    Join();
    TapAttack();
    ASSERT_TRUE(Until([&] { return Swap().IsPlayersTurn().Value() && EndTurns() == 1u; }, 900));
    Loop().StepSeconds(0.5);
    // The script answers the second end of turn with the end of the duel, which is what fades the
    // bars.
    TapAttack();
    ASSERT_TRUE(Until([&] { return Status().End().Value() != nullptr; }, 900));
    Loop().StepSeconds(0.5);
    EXPECT_FLOAT_EQ(BarAlpha("Footer"), 0.0f);
    EXPECT_FLOAT_EQ(BarAlpha("Header"), 0.0f);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting
