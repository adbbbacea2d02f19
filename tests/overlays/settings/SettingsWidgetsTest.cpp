/*
 * Checks two settings widgets on their own, without the overlay or its services. Each test builds
 * the widget's parts by hand, passes them in through SetParts() and subscribes to the widget's
 * event. It then steps the loop so that taps and animations take effect before positions, colours
 * and reported events are compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "overlays/settings/widgets/AccountActionWidget.h"
#include "overlays/settings/widgets/SettingsToggleWidget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/UiFixture.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::Scenes::Transition::Settings::AccountActionWidget;
using VMR::Core::Scenes::Transition::Settings::SettingsToggleWidget;

namespace {

class SettingsWidgetsTest : public UiFixture {};

TEST_F(SettingsWidgetsTest, TheSettingsSwitchSlidesItsKnobAndReportsOnlyChanges) {
    RectTransform& track = Box("Switch", {0, 0}, {160, 60});
    Button& button = track.GetGameObject().AddComponent<Button>();
    RectTransform& dot = Box("Dot", {0, 0}, {50, 50}, &track);
    RectTransform& overlay = Box("Overlay", {0, 0}, {160, 60}, &track);
    Image& overlayImage = *overlay.GetGameObject().GetComponent<Image>();
    overlayImage.SetColor({1, 1, 1, 0});
    // The overlay covers the whole track, including the centre where the test taps, so it is taken
    // out of raycasts to let the tap reach the track's button.
    overlayImage.SetRaycastTarget(false);
    dot.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    auto& widget = track.GetGameObject().AddComponent<SettingsToggleWidget>();
    widget.SetParts(&dot, &overlayImage, &button);
    std::vector<bool> changes;
    auto sub = widget.ToggleEvent().Subscribe([&](const bool& value) { changes.push_back(value); });
    loop.StepSeconds(0.3);
    EXPECT_TRUE(changes.empty());
    // The knob was built at {0, 0}; the widget has moved it to the off end at -50 without
    // reporting a change.
    EXPECT_FLOAT_EQ(dot.AnchoredPosition().x, -50.0f);

    TestInput::Tap(Centre(track));
    loop.Step();
    EXPECT_TRUE(widget.IsActivated());
    // The knob travels 100 units, from -50 to 50. After 0.1 seconds it must be between the ends,
    // and after 0.25 more it must have arrived.
    loop.StepSeconds(0.1);
    EXPECT_GT(dot.AnchoredPosition().x, -50.0f) << "on its way";
    EXPECT_LT(dot.AnchoredPosition().x, 50.0f);
    loop.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(dot.AnchoredPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(overlayImage.GetColor().a, 1.0f);

    widget.Set(false);
    // The repeated call changes nothing, so the list below holds a single false after the true
    // from the tap.
    widget.Set(false);
    loop.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(dot.AnchoredPosition().x, -50.0f);
    EXPECT_FLOAT_EQ(overlayImage.GetColor().a, 0.0f);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    sub.Dispose();
}

TEST_F(SettingsWidgetsTest, ADisabledActionRowIsDimmedToHalfAndHidesItsRadioFill) {
    RectTransform& row = Box("Row", {0, 0}, {400, 80});
    Button& button = row.GetGameObject().AddComponent<Button>();
    std::vector<Image*> images;
    // The order matters: the images are handed to Parts by index, which makes images[1] the title
    // and images[4] the radio fill.
    for (const char* name : {"Stroke", "Title", "Subtitle", "RadioStroke", "RadioFill"}) {
        Image& image = *Box(name, {0, 0}, {20, 20}, &row).GetGameObject().GetComponent<Image>();
        // Three different channels and full alpha let the checks tell dimming, 1.0 to 0.5, from a
        // change of colour.
        image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
        images.push_back(&image);
    }
    Image& background = *row.GetGameObject().GetComponent<Image>();
    auto& widget = row.GetGameObject().AddComponent<AccountActionWidget>();
    AccountActionWidget::Parts parts{&background, images[0], images[1], images[2], images[3], images[4], &button};
    widget.SetParts(parts);
    int clicks = 0;
    auto sub = widget.ClickEvent().Subscribe([&](const Unit&) { ++clicks; });

    widget.SetEnable(false);
    for (const Image* image : images) {
        EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
        EXPECT_FLOAT_EQ(image->GetColor().b, 0.6f) << "the colour stays";
    }
    EXPECT_FLOAT_EQ(background.GetColor().a, 0.5f);
    EXPECT_FALSE(images[4]->GetGameObject().ActiveSelf());
    widget.SetEnable(true);
    // Enabling restores the full alpha of 1.0 instead of leaving the dimmed 0.5.
    EXPECT_FLOAT_EQ(images[1]->GetColor().a, 1.0f);
    EXPECT_TRUE(images[4]->GetGameObject().ActiveSelf());
    TestInput::Tap(Centre(row));
    loop.Step();
    EXPECT_EQ(clicks, 1);
    sub.Dispose();
}

}  // namespace
