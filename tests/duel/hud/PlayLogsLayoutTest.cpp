/*
 * Opens and closes the logs menu through the UI service, the back key and taps on its buttons, and
 * checks the panel's animation and what the buttons set off. Popup requests are recorded by the
 * fixture, so a test answers a confirmation by calling the stored callback, even after the HUD
 * that asked has been unloaded. Surrenders are counted on the game server side, which shows both
 * that one was sent and that none was. The spectator suite runs the same button with another role,
 * set before the HUD opens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "duel/client/DuelRole.h"
#include "duel/client/DuelStatusService.h"
#include "duel/hud/HudLogsWorld.h"
#include "duel/scene/ui/PlayUiService.h"
#include "overlays/popup/logic/PopupRequest.h"
#include "platform/app/Input.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Tests::DuelTesting {
namespace {

class PlayLogsLayoutTest : public HudLogsWorld {
protected:
    PlayLogsLayoutTest() {
        // Keeps the latest request so that PressYes can answer it later. The callback captures
        // this fixture, hence the Dispose in the destructor, while the base members still exist.
        _popupSub = Popups.ShowEvent().Subscribe([this](const Core::Scenes::Context::Popup::PopupService::Request& request) { Last = request; });
        // Lets Settings ask whether the logs are still visible at the moment it is opened; the
        // check of OpenedOverMenu depends on it.
        Settings.IsMenuOpen = [this] { return Ui().AreLogsVisibles().Value(); };
    }
    ~PlayLogsLayoutTest() override { _popupSub.Dispose(); }

    Core::Scenes::Main::Play::Root::UI::PlayUiService& Ui() { return RootService<Core::Scenes::Main::Play::Root::UI::PlayUiService>(); }
    // The result is dereferenced directly, as in the three getters below, so the HUD has to be
    // open first.
    Platform::GameObject& Panel() { return *Hud("PlayUiCanvas/LogsMenu/Logs"); }
    float HeaderPivot() { return Hud("PlayUiCanvas/LogsMenu/Logs/Header")->GetComponent<Platform::RectTransform>()->Pivot().y; }
    float FooterPivot() { return Hud("PlayUiCanvas/LogsMenu/Logs/Footer")->GetComponent<Platform::RectTransform>()->Pivot().y; }
    float ContentAlpha() { return Hud("PlayUiCanvas/LogsMenu/Logs/Content")->GetComponent<Platform::CanvasGroup>()->Alpha(); }
    // A tap on the element's centre, through the event system.
    void Click(const std::string& path) {
        auto* object = Hud(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->ActiveInHierarchy()) << path;
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object->GetTransform());
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: 100 and 300
        // give 200. They are read at the moment of the tap, which keeps it on target if the layout
        // has moved.
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop().StepFrames(2);
    }
    void PressBack() {
        Platform::Input::PressKey(Platform::KeyCode::Escape);
        Loop().StepFrames(2);
        // The key has to go up again, with frames in between, for the next PressBack to count as a
        // new press.
        Platform::Input::ReleaseKey(Platform::KeyCode::Escape);
        Loop().StepFrames(2);
    }
    // The yes button of the last confirmation.
    void PressYes() {
        ASSERT_TRUE(Last);
        ASSERT_TRUE(Last->Buttons);
        ASSERT_EQ(Last->Buttons->size(), 2u);
        ASSERT_TRUE(Last->Buttons->at(1).ClickCallback);
        Last->Buttons->at(1).ClickCallback();
    }

    Core::Scenes::Context::Popup::PopupService::Request Last;

private:
    Platform::Disposable _popupSub;
};

// Closed means header pivot 0, footer pivot 1 and content alpha 0; open means the reverse. On the
// way the three move together, so with the header at 0.5 the footer is at 0.5 and the alpha is
// 0.5.
TEST_F(PlayLogsLayoutTest, AQuickOpenAndCloseTakesOverFromHalfWayAndHidesOnlyAtItsEnd) {
    OpenHud();
    EXPECT_FALSE(Panel().ActiveSelf());
    EXPECT_EQ(HeaderPivot(), 0.0f);
    EXPECT_EQ(FooterPivot(), 1.0f);
    Ui().SetLogsVisibles(true);
    Loop().StepSeconds(0.25);
    EXPECT_TRUE(Panel().ActiveSelf());
    const float header = HeaderPivot();
    EXPECT_GT(header, 0.2f);
    EXPECT_LT(header, 0.8f);
    EXPECT_NEAR(FooterPivot(), 1.0f - header, 1e-4);
    EXPECT_NEAR(ContentAlpha(), header, 1e-4);
    Ui().SetLogsVisibles(false);
    // One step after the reversal the header must still be near the value it had reached. A jump
    // to fully open or fully closed would break one of the two bounds.
    Loop().Step();
    EXPECT_LE(HeaderPivot(), header);
    EXPECT_GT(HeaderPivot(), 0.1f);
    Loop().StepSeconds(0.3);
    // Closing from about half way still takes more than 0.3 seconds, and the panel has to stay
    // active until then or the animation would not be seen.
    EXPECT_TRUE(Panel().ActiveSelf());
    Loop().StepSeconds(0.3);
    EXPECT_FALSE(Panel().ActiveSelf());
    EXPECT_EQ(HeaderPivot(), 0.0f);
    EXPECT_EQ(ContentAlpha(), 0.0f);
}

TEST_F(PlayLogsLayoutTest, TheBackKeyClosesTheMenuOnceAndTheCloseControlAndSettingsCloseIt) {
    OpenHud();
    Ui().SetLogsVisibles(true);
    Loop().StepSeconds(0.6);
    EXPECT_EQ(HeaderPivot(), 1.0f);
    EXPECT_EQ(FooterPivot(), 0.0f);
    PressBack();
    EXPECT_FALSE(Ui().AreLogsVisibles().Value());
    Loop().StepSeconds(0.6);
    EXPECT_FALSE(Panel().ActiveSelf());
    // Released: a second back key does not reopen or reach the menu.
    PressBack();
    EXPECT_FALSE(Ui().AreLogsVisibles().Value());

    Ui().SetLogsVisibles(true);
    Loop().StepSeconds(0.6);
    Click("PlayUiCanvas/LogsMenu/Logs/Header/Quit");
    EXPECT_FALSE(Ui().AreLogsVisibles().Value());

    Ui().SetLogsVisibles(true);
    Loop().StepSeconds(0.6);
    Click("PlayUiCanvas/LogsMenu/Logs/Footer/Settings");
    EXPECT_EQ(Settings.Opens, 1);
    // Zero shows that the menu was already marked as closed when the settings opened, so the order
    // of the two steps matters.
    EXPECT_EQ(Settings.OpenedOverMenu, 0);
    EXPECT_FALSE(Ui().AreLogsVisibles().Value());
}

TEST_F(PlayLogsLayoutTest, SurrenderAsksAndYesSendsOneSurrenderWhoseEndClosesTheMenu) {
    OpenHud();
    EXPECT_EQ(TextAt(Panel(), "Footer/Surrender/Label"), "SURRENDER");
    Ui().SetLogsVisibles(true);
    Loop().StepSeconds(0.6);
    Click("PlayUiCanvas/LogsMenu/Logs/Footer/Surrender");
    ASSERT_FALSE(Popups.Shown.empty());
    EXPECT_EQ(Popups.Shown.back(), "Surrender|Do you really want to give up this duel?|No");
    EXPECT_EQ(Last->Buttons->at(1).Name, "Yes");
    // Asking alone must send nothing; the request belongs to the yes callback.
    EXPECT_EQ(_standin.Game().Count("DuelSurrender"), 0u);
    PressYes();
    ASSERT_TRUE(Until([&] { return _standin.Game().Count("DuelSurrender") == 1u; }, 300));
    // The END step arrives through the ordered stream and closes the menu; the flag stays.
    Enqueue(Step(NextNumbering(), BoardTesting::StepTypes::END));
    ASSERT_TRUE(Until([&] { return !Panel().ActiveSelf(); }, 600));
    // Checked again after the close, so that ending the duel does not send a second surrender.
    EXPECT_EQ(_standin.Game().Count("DuelSurrender"), 1u);
}

TEST_F(PlayLogsLayoutTest, AConfirmationAnsweredOnceTheHudHasGoneSendsNothing) {
    OpenHud();
    Ui().SetLogsVisibles(true);
    Loop().StepSeconds(0.6);
    Click("PlayUiCanvas/LogsMenu/Logs/Footer/Surrender");
    ASSERT_TRUE(Last);
    // The popup stays up while the HUD goes, as when the duel ends under it.
    auto unloading = World.Scenes().UnloadSceneAsync(Core::Scenes::Main::Play::Branches::UI::PlayUiScene::NAME);
    ASSERT_TRUE(Until([&] { return unloading.IsCompleted(); }, 200));
    ASSERT_EQ(HudScene(), nullptr);
    PressYes();
    // Gives a late send time to show up before the count is read.
    Loop().StepFrames(30);
    EXPECT_EQ(_standin.Game().Count("DuelSurrender"), 0u);
}

class PlayLogsSpectatorTest : public PlayLogsLayoutTest {};

TEST_F(PlayLogsSpectatorTest, ASpectatorQuitsThroughTheBootstrapWithoutASurrender) {
    // Set before OpenHud, as the label is read right after opening and must already say QUIT.
    Container().Resolve<Core::Services::Duel::DuelStatusService>().SetRole(Core::Services::Duel::DuelRole::Spectator);
    OpenHud();
    EXPECT_EQ(TextAt(Panel(), "Footer/Surrender/Label"), "QUIT");
    Ui().SetLogsVisibles(true);
    Loop().StepSeconds(0.6);
    Click("PlayUiCanvas/LogsMenu/Logs/Footer/Surrender");
    ASSERT_FALSE(Popups.Shown.empty());
    EXPECT_EQ(Popups.Shown.back(), "Quit|Do you want to stop watching this duel?|No");
    PressYes();
    Loop().StepFrames(5);
    EXPECT_EQ(Bootstrap.Quits, 1);
    EXPECT_EQ(_standin.Game().Count("DuelSurrender"), 0u);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting
