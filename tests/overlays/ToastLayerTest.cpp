/*
 * Follows toasts through time by stepping the loop and reading each widget's position, opacity,
 * label and active state. A toast slides from y -300 to 100 in about a second, stays about three
 * and slides back in another. A further toast sends the one on screen away early and waits for it
 * to leave before it slides in itself. Widgets are kept and reused, so an index names a widget and
 * not a toast, and its label tells which toast it now carries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OverlayWorld.h"
#include "overlays/toast/ToastUIController.h"
#include "overlays/toast/ToastWidget.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Scenes::Context::Toast::ToastModel;
using Core::Scenes::Context::Toast::ToastService;
using Core::Scenes::Context::Toast::ToastUIController;
using Core::Scenes::Context::Toast::ToastWidget;

namespace {

class ToastLayerTest : public Tests::Overlays::OverlayWorld {
protected:
    void SetUp() override { Start({"Scenes/Context/ToastScene.scene"}); }

    const ToastUIController& Layer() { return *Get("ToastScene", "ToastCanvas").GetComponent<ToastUIController>(); }
    void Post(const std::string& text, int order = 0) { Resolve<ToastService>().ShowToast(ToastModel(text, order)); }
    // An index past the end throws, which GoogleTest reports as a failure of the test.
    ToastWidget& Widget(size_t index) { return *Layer().Widgets().at(index).Widget; }
    float Y(size_t index) { return Widget(index).Rect().AnchoredPosition().y; }
    float Alpha(size_t index) { return Widget(index).Group()->Alpha(); }
    bool Shown(size_t index) { return Widget(index).GetGameObject().ActiveSelf(); }
    std::string Label(size_t index) { return Widget(index).GetGameObject().GetComponentInChildren<Text>(true)->GetText(); }
};

TEST_F(ToastLayerTest, OneToastSlidesInStaysAndSlidesOut) {
    Post("Deck saved", 3);
    Loop.StepSeconds(0.5);
    ASSERT_EQ(Layer().Widgets().size(), 1u);
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(Label(0), "Deck saved");
    // The order given to the toast becomes the sorting order of its widget's canvas.
    EXPECT_EQ(Widget(0).GetGameObject().GetComponent<Canvas>()->SortingOrder(), 3);
    // Half a second in, the slide is under way, so the height lies strictly between its two ends.
    EXPECT_GT(Y(0), -300.0f);
    EXPECT_LT(Y(0), 100.0f);
    // Now at 1.1 s, just past the end of the slide.
    Loop.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Y(0), 100.0f);
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
    Loop.StepSeconds(2.8);  // 3.9 s: still on screen
    EXPECT_FLOAT_EQ(Y(0), 100.0f);
    EXPECT_TRUE(Layer().Widgets()[0].Active);
    Loop.StepSeconds(0.6);  // 4.5 s: leaving
    EXPECT_LT(Y(0), 100.0f);
    EXPECT_TRUE(Shown(0));
    Loop.StepSeconds(0.6);  // 5.1 s: gone
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Layer().Widgets()[0].Active);
    EXPECT_FLOAT_EQ(Y(0), -300.0f);
}

TEST_F(ToastLayerTest, TheHideButtonSendsTheToastAwayFromWhereItIs) {
    Post("Card locked");
    // Well inside the toast's stay, which would otherwise last until about 4 s.
    Loop.StepSeconds(1.5);
    Tap(*UiTreeQuery::FindByName(Widget(0).GetGameObject(), "HideButton"));
    const float from = Y(0);
    EXPECT_FLOAT_EQ(from, 100.0f);
    Loop.StepSeconds(0.5);
    EXPECT_LT(Y(0), from);
    // Now 1.1 s after the tap, so the slide out has ended.
    Loop.StepSeconds(0.6);
    EXPECT_FALSE(Shown(0));
    // The tap on the hide button must not also reach the main scene.
    EXPECT_EQ(BelowClicks, 0);
}

TEST_F(ToastLayerTest, OfThreeQuickToastsOnlyTheLastStaysItsFullTime) {
    Post("A");
    Loop.StepSeconds(0.1);
    Post("B");
    Loop.StepSeconds(0.1);
    Post("C");
    // The third took over the second's widget before it ever slid in.
    ASSERT_EQ(Layer().Widgets().size(), 2u);
    EXPECT_EQ(Label(1), "C");
    bool bSeen = false;
    // 200 frames at 60 a second are about 3.3 s, on top of the 0.2 s above. B is looked for after
    // each one, as a single frame of it would already be wrong.
    for (int i = 0; i < 200; ++i) {
        Loop.Step();
        bSeen = bSeen || (Shown(1) && Label(1) == "B");
    }
    EXPECT_FALSE(bSeen);
    // About 3.5 s: A left from where it got to, C has been on screen since about 2.2 s.
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FLOAT_EQ(Y(1), 100.0f);
    // Now at about 5.0 s, just before C is due to leave at about 5.2 s.
    Loop.StepSeconds(1.5);  // C stays its full 3 s
    EXPECT_FLOAT_EQ(Y(1), 100.0f);
    // Now at about 6.4 s, past the end of C's slide out at about 6.2 s.
    Loop.StepSeconds(1.4);
    EXPECT_FALSE(Shown(1));
}

TEST_F(ToastLayerTest, AWidgetIsAddedOnlyWhenEveryOneIsBusy) {
    Post("A");
    Loop.StepSeconds(2.0);
    Post("B");  // A is on screen: a second widget
    ASSERT_EQ(Layer().Widgets().size(), 2u);
    // Now at 2.5 s: A, which alone would stay until about 4 s, is already sliding out, and B is
    // still waiting.
    Loop.StepSeconds(0.5);
    EXPECT_LT(Y(0), 100.0f);  // A leaves first
    EXPECT_FALSE(Shown(1));
    // Now at 4.2 s: A was gone at about 3 s and B arrived at about 4 s.
    Loop.StepSeconds(1.7);  // A gone, B slid in
    EXPECT_FALSE(Shown(0));
    EXPECT_FLOAT_EQ(Y(1), 100.0f);
    Post("C");  // reuses A's widget
    EXPECT_EQ(Layer().Widgets().size(), 2u);
    // Now at 6.4 s: B needed a second to leave and C a second to arrive, both over at about 6.2 s.
    Loop.StepSeconds(2.2);
    EXPECT_EQ(Label(0), "C");
    EXPECT_FLOAT_EQ(Y(0), 100.0f);
    EXPECT_FALSE(Shown(1));
}

}  // namespace
