/*
 * Drives the element wheel of the duel HUD through its real view and checks the arrow sprites,
 * affinity colours, rotations and scales it shows. Most steps go through the same path: the wheel
 * is created and opened through the UI service, a widget's button is clicked, the loop is stepped,
 * and the parts of the view are read back. The selection lives in the wheel between taps, so the
 * order of taps within a test matters. Every show, hide and toggle is given loop time to finish
 * before its end state is read.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "contracts/helpers/ColorUtils.h"
#include "duel/hud/HudLogsWorld.h"
#include "duel/hud/heptagram/PlayHeptagramController.h"
#include "duel/hud/heptagram/PlayHeptagramManager.h"
#include "duel/hud/heptagram/PlayHeptagramRunesToggleController.h"
#include "duel/hud/heptagram/PlayHeptagramWidget.h"
#include "duel/scene/root/InterfacesOnly.h"
#include "duel/scene/ui/PlayUiService.h"
#include "platform/app/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Tests::DuelTesting {
namespace {

using Core::Scenes::Main::Play::Branches::UI::Heptagram::Logic::PlayHeptagramManager;
using Core::Scenes::Main::Play::Branches::UI::Heptagram::View::PlayHeptagramController;
using Core::Scenes::Main::Play::Branches::UI::Heptagram::View::PlayHeptagramRunesToggleController;
using Core::Utils::ColorUtils;
using DTO::TcgCommon::CardElement;

// Sprite names the arrows are compared with. The first is the neutral look, which a cleared wheel
// must show again; the other two mark the winning and the losing link of the tapped element.
constexpr const char* DEFAULT_ARROW = "duel-blast-dot";
constexpr const char* ADVANTAGE = "duel-band-player";
constexpr const char* DISADVANTAGE = "duel-band-opponent";

class PlayHeptagramTest : public HudLogsWorld {
protected:
    // The wheel built as the start-up does once the card extras are ready (never here), and opened.
    void OpenWheel() {
        // The HUD scene must be open first, because the manager is resolved from that scene's own
        // container. Create() then comes before the visibility change, so the wheel exists when it
        // is asked to show.
        OpenHud();
        HudScene()->Container()->Resolve<Core::Scenes::Main::Play::Root::InterfacesOnly<PlayHeptagramManager>>().Create();
        Ui().SetHeptagramVisible(true);
        // Long enough for the opening to finish: the first test expects an alpha of exactly 1
        // straight after this.
        Loop().StepSeconds(0.6);
    }
    Core::Scenes::Main::Play::Root::UI::PlayUiService& Ui() { return RootService<Core::Scenes::Main::Play::Root::UI::PlayUiService>(); }
    PlayHeptagramController& View() { return HudScene()->Container()->Resolve<PlayHeptagramController>(); }
    // Invokes the button's click event directly, so neither hit-testing nor the pointer takes
    // part. The one loop step lets the view react before the caller reads it.
    void Tap(CardElement element) {
        View().Widget(element)->GetParts().Button->OnClick().Invoke();
        Loop().Step();
    }
    std::string Arrow(CardElement element) { return View().Widget(element)->GetParts().Arrow->SpriteName(); }
    Platform::Color Mark(CardElement element) { return View().Widget(element)->GetParts().Affinity->GetColor(); }
    // Read from the view's own parts, so the expectations follow the configured colour and need no
    // copy of it here.
    Platform::Color Default() { return View().GetParts().AffinityDefaultColor; }
    // Checks all seven elements, so a mark left on a widget that the last tap did not concern is
    // caught too. The number printed on a failure is the element's enum value.
    void ExpectCleared() {
        for (const CardElement element : {CardElement::FIRE, CardElement::LIFE, CardElement::EARTH, CardElement::LIGHT, CardElement::DARK,
                                          CardElement::AIR, CardElement::WATER}) {
            EXPECT_EQ(Arrow(element), DEFAULT_ARROW) << static_cast<int>(element);
            EXPECT_EQ(Mark(element), Default()) << static_cast<int>(element);
        }
        EXPECT_EQ(View().GetParts().StrongerArrow->SpriteName(), DEFAULT_ARROW);
    }
};

TEST_F(PlayHeptagramTest, FireShowsWhatItBeatsWhatBeatsItAndItsPartnerAndASecondTapClears) {
    OpenWheel();
    EXPECT_TRUE(Hud("PlayUiCanvas/Heptagram")->ActiveSelf());
    EXPECT_EQ(Hud("PlayUiCanvas/Heptagram")->GetComponent<Platform::CanvasGroup>()->Alpha(), 1.0f);
    // FIRE first, at the top: its rect turns by 90 - 0, LIFE's by 90 - 360 / 7; the icons stay upright.
    EXPECT_NEAR(View().Widget(CardElement::FIRE)->GetParts().Rect->LocalEulerAngles().z, 90.0f, 1e-3);
    // The seven widgets stand 360 / 7 = 51.43 degrees apart, so LIFE is at 90 - 51.43 = 38.57. Its
    // inner part turns back by the same angle, read as 360 - 38.57 = 321.43 because the Euler
    // angle is reported as a positive value.
    EXPECT_NEAR(View().Widget(CardElement::LIFE)->GetParts().Rect->LocalEulerAngles().z, 90.0f - 360.0f / 7.0f, 1e-3);
    EXPECT_NEAR(View().Widget(CardElement::LIFE)->GetParts().Compensated->LocalEulerAngles().z, 360.0f - (90.0f - 360.0f / 7.0f), 1e-3);
    Tap(CardElement::FIRE);
    // An arrow belongs to the stronger element of a pair. FIRE's own arrow therefore shows what
    // FIRE beats, while the link on which FIRE loses is drawn by WATER's arrow.
    EXPECT_EQ(Arrow(CardElement::FIRE), ADVANTAGE);
    EXPECT_EQ(Mark(CardElement::FIRE), ColorUtils::GetColorFromElement(CardElement::FIRE));
    EXPECT_EQ(Arrow(CardElement::WATER), DISADVANTAGE);
    // The partner takes the tapped element's colour, not its own: AIR is marked in FIRE's colour.
    EXPECT_EQ(Mark(CardElement::AIR), ColorUtils::GetColorFromElement(CardElement::FIRE));
    EXPECT_EQ(Mark(CardElement::EARTH), Default());
    for (const CardElement other : {CardElement::LIFE, CardElement::EARTH, CardElement::LIGHT, CardElement::DARK, CardElement::AIR})
        EXPECT_EQ(Arrow(other), DEFAULT_ARROW) << static_cast<int>(other);
    EXPECT_EQ(View().GetParts().StrongerArrow->SpriteName(), ADVANTAGE);
    EXPECT_EQ(View().GetParts().WeakerArrow->SpriteName(), DISADVANTAGE);
    EXPECT_EQ(View().GetParts().AffinityLine->GetColor(), ColorUtils::GetColorFromElement(CardElement::FIRE));
    // Tapping the selected element again deselects it, where tapping another one moves the
    // selection, as the next test does.
    Tap(CardElement::FIRE);
    ExpectCleared();
}

TEST_F(PlayHeptagramTest, LifeAfterFireKeepsOnlyLifesMarksAndReopeningClears) {
    OpenWheel();
    Tap(CardElement::FIRE);
    Tap(CardElement::LIFE);
    EXPECT_EQ(Arrow(CardElement::LIFE), ADVANTAGE);
    // FIRE's arrow passes straight from advantage to disadvantage: it is the link between FIRE and
    // LIFE, now seen from LIFE's side. WATER's arrow has to fall back to neutral, since that link
    // does not touch LIFE.
    EXPECT_EQ(Arrow(CardElement::FIRE), DISADVANTAGE);
    EXPECT_EQ(Mark(CardElement::WATER), ColorUtils::GetColorFromElement(CardElement::LIFE));
    EXPECT_EQ(Mark(CardElement::FIRE), Default());
    EXPECT_EQ(Mark(CardElement::AIR), Default());
    EXPECT_EQ(Arrow(CardElement::WATER), DEFAULT_ARROW);
    // LIFE is still selected when the wheel closes, so the cleared state after reopening can only
    // come from the close or the open, not from a tap.
    Ui().SetHeptagramVisible(false);
    Loop().StepSeconds(0.4);
    EXPECT_FALSE(Hud("PlayUiCanvas/Heptagram")->ActiveSelf());
    Ui().SetHeptagramVisible(true);
    Loop().StepSeconds(0.6);
    ExpectCleared();
}

TEST_F(PlayHeptagramTest, TheBackKeyClosesTheWheel) {
    OpenWheel();
    // The key is held over two frames and then released, so the press is seen by the loop and does
    // not stay down. The check reads the service's visibility value, which changes without waiting
    // for the closing to end.
    Platform::Input::PressKey(Platform::KeyCode::Escape);
    Loop().StepFrames(2);
    Platform::Input::ReleaseKey(Platform::KeyCode::Escape);
    Loop().StepFrames(2);
    EXPECT_FALSE(Ui().IsHeptagramVisible().Value());
}

TEST_F(PlayHeptagramTest, TheWheelScalesWithTheScreenAndTwoQuickTogglesEndOnIt) {
    // The three results fit 1 + 0.3 * t with t held between 0 and 1: 0.5 gives 1.15, 2.0 counts as
    // 1 and gives 1.3, and -1.0 counts as 0 and gives 1.0.
    EXPECT_FLOAT_EQ(PlayHeptagramManager::ScaleFor(0.5f), 1.15f);
    EXPECT_FLOAT_EQ(PlayHeptagramManager::ScaleFor(2.0f), 1.3f);
    EXPECT_FLOAT_EQ(PlayHeptagramManager::ScaleFor(-1.0f), 1.0f);
    OpenWheel();
    // The test world's screen sits at the wide end of the range, so the container gets the full
    // 1.3.
    EXPECT_FLOAT_EQ(View().GetParts().Container->LocalScale().x, 1.3f);
    auto* toggle = Hud("PlayUiCanvas/Heptagram/Container/RunesToggle")->GetComponent<PlayHeptagramRunesToggleController>();
    auto* button = Hud("PlayUiCanvas/Heptagram/Container/RunesToggle")->GetComponent<Platform::Button>();
    button->OnClick().Invoke();
    // Only 0.05 s passes before the second click, while the longer wait used for a settled toggle
    // is 0.5 s. The second change has to take over from the first and still land on exact end
    // values.
    Loop().StepSeconds(0.05);
    button->OnClick().Invoke();
    Loop().StepSeconds(0.5);
    // Two clicks cancel out: the dot is back at -40 with the wheel at full scale and the runes at
    // zero. A first animation left running would pull one of these towards the other state.
    EXPECT_FALSE(toggle->IsToggled());
    EXPECT_FLOAT_EQ(Hud("PlayUiCanvas/Heptagram/Container/RunesToggle/Dot")->GetComponent<Platform::RectTransform>()->AnchoredPosition().x, -40.0f);
    EXPECT_FLOAT_EQ(Hud("PlayUiCanvas/Heptagram/Container/Wheel")->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Hud("PlayUiCanvas/Heptagram/Container/Runes")->GetTransform().LocalScale().x, 0.0f);
    // One more: the runes legend.
    button->OnClick().Invoke();
    Loop().StepSeconds(0.5);
    EXPECT_TRUE(toggle->IsToggled());
    EXPECT_FLOAT_EQ(Hud("PlayUiCanvas/Heptagram/Container/RunesToggle/Dot")->GetComponent<Platform::RectTransform>()->AnchoredPosition().x, 40.0f);
    EXPECT_FLOAT_EQ(Hud("PlayUiCanvas/Heptagram/Container/Runes")->GetTransform().LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting
