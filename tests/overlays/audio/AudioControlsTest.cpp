/*
 * Checks which sounds the controls of a screen ask for, and when. SetUp registers a small scene,
 * starts the world, begins listening for audio reads and only then opens the scene, so that a
 * sound made by the opening itself would be caught. Tests then tap or move the controls and
 * compare Played, the list of sound keys in the order they were read. Only the reading of a sound
 * is observed, not its playback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioWorld.h"
#include "overlays/audio/scene/AudioClickComponent.h"
#include "overlays/common/OverlayElements.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/AutoInjecter.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTreeQuery.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Scenes::Context::OverlayElements;
using Core::Scenes::Context::Audio::AudioClickComponent;
using Core::Scenes::Context::Audio::AudioToggleComponent;
using Strings = std::vector<std::string>;

namespace {

// A settings-like screen: a switch, a slider, a button and a label that wrongly carries a click sound.
class AudioControlsTest : public Tests::Audio::AudioWorld {
protected:
    void SetUp() override {
        Screen::Reset();
        Input::Reset();
        EventSystem::ClearPendingInput();
        // The builder runs during Navigate and stores pointers to what it creates; until then
        // SwitchControl, SliderControl and CanvasRoot are null.
        Shell.World.Scenes().Register("Scenes/ControlsScene.scene", [this](SceneBuildContext& context) {
            context.CreateRoot("EventSystem").AddComponent<EventSystem>();
            RectTransform& canvas = OverlayElements::CanvasRoot(context, "Canvas", 0);
            RectTransform& toggle = OverlayElements::Box("Switch", canvas, {-300, 0}, {120, 80});
            OverlayElements::Paint(toggle, Color::White());
            SwitchControl = &toggle.GetGameObject().AddComponent<Toggle>();
            // Set without notification and before the sound component is added, so the starting
            // state cannot count as a switch being turned off.
            SwitchControl->SetIsOnWithoutNotify(false);
            toggle.GetGameObject().AddComponent<AudioToggleComponent>();
            RectTransform& slider = OverlayElements::Box("Volume", canvas, {0, 0}, {300, 40});
            SliderControl = &slider.GetGameObject().AddComponent<Slider>();
            slider.GetGameObject().AddComponent<AudioClickComponent>();
            RectTransform& button = OverlayElements::Box("Close", canvas, {300, 0}, {120, 80});
            OverlayElements::Paint(button, Color::White());
            button.GetGameObject().AddComponent<Button>();
            // Replaces the component's own sound. Where Sound is left alone, as on the slider, the
            // key read is "sfx-ui-click".
            button.GetGameObject().AddComponent<AudioClickComponent>().Sound =
                Core::Services::Audio::AudioUiSounds::sfx_ui_click_close_global;
            // This box gets no button, toggle or slider, so the component finds nothing to listen
            // to and has to report it in the log.
            OverlayElements::Box("Title", canvas, {0, 300}, {300, 80}).GetGameObject().AddComponent<AudioClickComponent>();
            CanvasRoot = &canvas;
        });
        Start();
        KeepSoundsLoaded();
        _keys = Audio().ReadEvent().Subscribe([this](const std::shared_ptr<Core::Services::Audio::AudioReader>& reader) {
            // rfind with position 0 tests whether the key begins with "sfx"; other audio is left
            // out of the list.
            if (reader->Key().rfind("sfx", 0) == 0) Played.push_back(reader->Key());
        });
        Navigate("ControlsScene");
        Loop.StepFrames(2);
    }
    void TearDown() override {
        // The last sounds' loads end before the content system goes.
        Loop.StepSeconds(1.0);
        // The listener writes to Played through this, so it ends before the fixture's members are
        // destroyed.
        _keys.Dispose();
        EventSystem::ClearPendingInput();
        Input::Reset();
    }
    void Tap(const Component& target) {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: 240 and 360 give
        // 300. The cast throws if the target has no RectTransform.
        const auto corners = dynamic_cast<const RectTransform&>(target.GetTransform()).GetWorldCorners();
        TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop.Step();
    }

    Toggle* SwitchControl = nullptr;
    Slider* SliderControl = nullptr;
    RectTransform* CanvasRoot = nullptr;
    Strings Played;

private:
    Disposable _keys;
};

TEST_F(AudioControlsTest, SwitchesPlayTheirOnAndOffSoundsAndNothingWhenTheScreenOpens) {
    // Opening the screen must be silent, although it creates a switch with a set state.
    EXPECT_TRUE(Played.empty());
    Tap(*SwitchControl);
    ASSERT_TRUE(SwitchControl->IsOn());
    Tap(*SwitchControl);
    Tap(*UiTreeQuery::FindByName(CanvasRoot->GetGameObject(), "Close")->GetComponent<Button>());
    // The order matters too: on, off, then the close button's own sound.
    EXPECT_EQ(Played, (Strings{"sfx-ui-toggle", "sfx-ui-untoggle", "sfx-ui-click-close-global"}));
    EXPECT_TRUE(Logged("AudioClickComponent | Didn't find appropriate component on Canvas/Title (ControlsScene)"));
}

TEST_F(AudioControlsTest, DraggingASliderPlaysOneSoundATenthOfASecondAfterItStops) {
    double lastMove = 0;
    for (int i = 1; i <= 10; ++i) {
        SliderControl->SetValue(0.1f * static_cast<float>(i));
        lastMove = Time::RealtimeSinceStartup();
        // Each pause is shorter than the tenth of a second the slider waits, so each move starts
        // the wait again and ten moves over half a second stay silent.
        Loop.StepSeconds(0.05);
    }
    // Only 0.05 s have passed since the last move, so the sound is still due.
    EXPECT_TRUE(Played.empty());
    ASSERT_TRUE(Loop.RunUntil([&] { return !Played.empty(); }, 60));
    // The small allowance covers rounding in the clock; the upper bound below leaves two frames,
    // as the sound can only start on a frame.
    EXPECT_GE(Time::RealtimeSinceStartup() - lastMove, 0.1 - 1e-6);
    EXPECT_LT(Time::RealtimeSinceStartup() - lastMove, 0.1 + 2 * TestLoop::DefaultFrame);
    // Time enough for a second, delayed sound to appear, were there one.
    Loop.StepSeconds(0.5);
    EXPECT_EQ(Played, Strings{"sfx-ui-click"});
}

TEST_F(AudioControlsTest, AControlMadeAtRunTimeGetsItsServiceThroughAutoInjection) {
    // Built after the scene has loaded, so this control is not among the objects present when the
    // scene was set up.
    RectTransform& late = OverlayElements::Box("Late", *CanvasRoot, {0, -300}, {120, 80});
    OverlayElements::Paint(late, Color::White());
    late.GetGameObject().AddComponent<Button>();
    late.GetGameObject().AddComponent<AudioClickComponent>();
    Loop.StepFrames(2);
    // The test did not add this component itself; it comes along with the sound component and
    // supplies the service. Without the service the tap below could not play a sound.
    EXPECT_NE(late.GetGameObject().GetComponent<AutoInjecter>(), nullptr);
    Tap(*late.GetGameObject().GetComponent<Button>());
    EXPECT_EQ(Played, Strings{"sfx-ui-click"});
}

}  // namespace
