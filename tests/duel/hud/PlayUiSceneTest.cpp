#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "duel/hud/HudSceneWorld.h"
#include "duel/hud/ui/pause/PlayPauseManager.h"
#include "duel/hud/ui/swapturn/PlaySwapTurnManager.h"
#include "duel/hud/ui/toasts/PlayToastManager.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/services/HandError.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Tests::DuelTesting {
namespace {

namespace State = Core::Scenes::Main::Play::Root::Gameplay::Services;
using State::HandError;

class PlayUiSceneTest : public HudSceneWorld {
protected:
    State::PlayHandService& Hand() { return RootService<State::PlayHandService>(); }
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
    std::vector<Banner> BannersFor(double seconds) {
        std::vector<Banner> shown;
        bool wasShown = false;
        std::string last;
        for (int i = 0; i <= static_cast<int>(seconds * 60.0); ++i) {
            const bool now = BannerAlpha() > 0.0f;
            const std::string turn = HudText("PlayUiCanvas/SwapTurn/Container/TurnBand/Turn");
            if (now && (!wasShown || turn != last)) {
                float angle = Hud("PlayUiCanvas/SwapTurn/Container")->GetTransform().LocalEulerAngles().z;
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
    int _cards = 0;
};

TEST_F(PlayUiSceneTest, TheHudIsTheThirdSubSceneAndHoldsItsViewsAtTheirPlaces) {
    OpenHud();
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
    EXPECT_NE(container->TryResolve<Core::Scenes::Main::Play::Branches::UI::Toasts::PlayToastManager>(), nullptr);
    EXPECT_NE(container->TryResolve<Core::Scenes::Main::Play::Branches::UI::SwapTurn::PlaySwapTurnManager>(), nullptr);
    EXPECT_NE(container->TryResolve<Core::Scenes::Main::Play::Branches::UI::Pause::PlayPauseManager>(), nullptr);
}

TEST_F(PlayUiSceneTest, EachScriptedTurnSwapGivesOneBannerInOrderInTheColoursAndTiltOfItsSide) {
    OpenHud();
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
    Send({TurnSwap(2, true)});
    Loop().StepSeconds(1.0);
    EXPECT_EQ(Reconnection.Count, 0);
    Send({TurnSwap(2, true, true)});
    EXPECT_TRUE(Hud("PlayUiPauseCanvas/Pause/Overlay")->ActiveSelf());
    Loop().StepSeconds(1.0);
    EXPECT_EQ(Reconnection.Count, 0);
    Send({TurnSwap(2, true, false)});
    EXPECT_FALSE(Hud("PlayUiPauseCanvas/Pause/Overlay")->ActiveSelf());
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
    HudScene()->Container()->Resolve<Core::Scenes::Main::Play::Branches::UI::Pause::PlayPauseManager>().Dispose();
    Loop().StepSeconds(1.0);
    EXPECT_EQ(Reconnection.Count, 0);
}

TEST_F(PlayUiSceneTest, DeckSizesToastFromFiveDownAndOneWithAnEmptyDeckErrorPlaysAfterTheOther) {
    OpenHud();
    for (int32_t size : {6, 5, 2, 1, 0}) Hand().SetDeckSize(size);
    const auto toasts = ToastsFor(Record->ToastDuration * 4 + 0.5);
    EXPECT_EQ(toasts, (std::vector<std::string>{"5 cards left", "2 cards left", "1 card left", "0 card left"}));
    EXPECT_FALSE(ToastShown());
}

TEST_F(PlayUiSceneTest, TheHandLimitToastsFromTheLimitOnAndSlotErrorsOnlyEveryThird) {
    OpenHud(10);
    AddCards(9);
    EXPECT_FALSE(ToastShown());
    AddCards(2);
    for (int i = 0; i < 3; ++i) Hand().Error(HandError::SlotOccupied);
    Hand().Error(HandError::NotEnoughPower);
    const auto toasts = ToastsFor(Record->ToastDuration * 4 + 0.5);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Hand full: 10 cards", "Hand full: 11 cards", "This cell is taken", "Not enough power"}));
}

TEST_F(PlayUiSceneTest, WithoutAHandLimitNoHandToastAndABlankToastShowsNothing) {
    OpenHud(0);
    AddCards(12);
    RootService<Core::Scenes::Main::Play::Root::UI::PlayUiService>().Toast("   ");
    Loop().StepFrames(2);
    EXPECT_FALSE(ToastShown());
    RootService<Core::Scenes::Main::Play::Root::UI::PlayUiService>().Toast("From a blast");
    EXPECT_EQ(ToastsFor(Record->ToastDuration + 0.2), (std::vector<std::string>{"From a blast"}));
}

TEST_F(PlayUiSceneTest, CardPlaysRefusedByTheStandInShowTheirToastsInOrderAndAnUnknownCodeOnlyWarns) {
    OpenHud();
    for (const char* code : {"DUEL_NOT_ENOUGH_PLAYABLE_POWER", "DECK_IS_EMPTY", "SOMETHING_NEW"}) {
        _standin.Game().AnswerErrors("DuelPlayCard", {code});
        auto play = Facade().PlayCardAsync("hand-1", BoardTesting::Coordinates(1, 1), nullptr, {});
        ASSERT_TRUE(Until([&] { return play.IsCompleted(); }, 400)) << code;
    }
    Hand().SetDeckSize(0);
    const auto toasts = ToastsFor(Record->ToastDuration * 3 + 0.5);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Not enough power", "Your deck is empty", "0 card left"}));
    EXPECT_EQ(Lines("PlayToastManager | Unknown mutation error: SOMETHING_NEW"), 1u);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting
