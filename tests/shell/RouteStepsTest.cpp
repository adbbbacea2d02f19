/*
 * Checks that a walk towards a footer button holds its tap back while another canvas covers that
 * button. The fixture builds two scenes in code, loads the layout one and appends a mark to one
 * shared string for each click. The test loads the overlay, starts the walk, steps the loop by
 * hand, unloads the overlay and compares the string at each stage. Nothing moves between steps,
 * because the test itself drives the loop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "overlays/layout/LayoutService.h"
#include "platform/app/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/TestLoop.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "shell/scripted/RouteSteps.h"

namespace VMR::Tests {
namespace {

using namespace Platform;
using Core::Scenes::Context::CanvasOrder;
using Core::Services::Scripted::RouteSteps;
using E = Core::Scenes::Context::OverlayElements;

// The layout bars with the tab footer's Collection tab and the quit footer's button, and a full-screen
// overlay drawn over the bars that takes every tap, as the reward overlay does.
class RouteStepsTest : public testing::Test {
protected:
    RouteStepsTest() {
        Screen::Reset();
        Screen::SetSize(1280, 720);
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        engine.Scenes().Register("Scenes/LayoutScene.scene", [this](SceneBuildContext& context) {
            RectTransform& canvas = E::CanvasRoot(context, "LayoutCanvas", CanvasOrder::LAYOUT_BARS);
            struct Part {
                const char* Footer;
                const char* Name;
                float X;
            };
            // Both buttons share the same size and lie 400 apart in x at a width of 200, so they
            // cannot overlap and a tap on one cannot count for the other.
            for (const Part& part : {Part{"TabFooter", "Collection", -200}, Part{"QuitFooter", "QuitButton", 200}}) {
                RectTransform& body = E::Stretch("Body", E::Stretch(part.Footer, canvas));
                RectTransform& button = E::Box(part.Name, body, {part.X, -300}, {200, 80});
                button.GetGameObject().AddComponent<Image>();
                // The name is copied into a string of the handler's own, since the handler lives
                // on after this loop. The subscription goes into taps so that the destructor can
                // end it.
                taps.Add(button.GetGameObject().AddComponent<Button>().OnClickAsObservable().Subscribe(
                    [this, name = std::string(part.Name)](const Unit&) { tapped += name + ";"; }));
            }
        });
        engine.Scenes().Register("Scenes/OverlayScene.scene", [this](SceneBuildContext& context) {
            RectTransform& canvas = E::CanvasRoot(context, "OverlayCanvas", CanvasOrder::OVERLAY_SCENES);
            RectTransform& next = E::Stretch("NextButton", canvas);
            next.GetGameObject().AddComponent<Image>();
            taps.Add(next.GetGameObject().AddComponent<Button>().OnClickAsObservable().Subscribe([this](const Unit&) { tapped += "overlay;"; }));
        });
        Load("LayoutScene");
    }
    ~RouteStepsTest() override {
        // Members are destroyed in reverse order, so tapped goes before engine and its scenes.
        // Ending the subscriptions here keeps a late click from writing to a string that is gone.
        taps.Dispose();
        EventSystem::ClearPendingInput();
        Screen::Reset();
    }
    void Load(const char* name) {
        auto loading = engine.Scenes().LoadSceneAsync(name);
        // The bound turns a scene that never finishes loading into a failure instead of a hang.
        ASSERT_TRUE(loop.RunUntil([&] { return loading.IsCompleted(); }, 100));
    }
    void Unload(const char* name) {
        auto unloading = engine.Scenes().UnloadSceneAsync(name);
        ASSERT_TRUE(loop.RunUntil([&] { return unloading.IsCompleted(); }, 100));
    }

    // The engine is built on this loop, so the loop must be declared first and is destroyed last.
    TestLoop loop;
    Engine engine{loop.Loop()};
    Core::Services::Layout::LayoutService layout;
    CompositeDisposable taps;
    std::string tapped;
    const RouteSteps steps{"TestRoute", 30.0, 0.2};
};

// Under an overlay the footer is not reachable, so the walk waits with it as a player would: a tap then
// would land on the overlay, and the route would wait for a screen that never comes.
TEST_F(RouteStepsTest, TheFootersButtonsUnderAnOverlayAreTappedOnlyOnceTheOverlayIsGone) {
    struct Case {
        const char* Path;
        const char* Tapped;
        bool Quit;
    };
    for (const Case& c : {Case{RouteSteps::COLLECTION_TAB, "Collection;", false}, Case{RouteSteps::QUIT_BUTTON, "QuitButton;", true}}) {
        SCOPED_TRACE(c.Path);
        tapped.clear();
        ASSERT_NE(RouteSteps::Tappable("LayoutScene", c.Path), nullptr);
        Load("OverlayScene");
        // Still shown but no longer tappable: what follows tests a covered button, not a missing
        // one.
        ASSERT_NE(RouteSteps::Shown("LayoutScene", c.Path), nullptr);
        EXPECT_EQ(RouteSteps::Tappable("LayoutScene", c.Path), nullptr);
        std::function<bool()> done = [this] { return !tapped.empty(); };
        Task<bool> walk = c.Quit ? steps.QuitUntilAsync(done, "the tap") : steps.TapFooterTabAsync(layout, c.Path, "tab");
        loop.StepSeconds(3.0);
        EXPECT_EQ(tapped, "") << "tapped through the overlay";
        Unload("OverlayScene");
        ASSERT_TRUE(loop.RunUntil([&] { return walk.IsCompleted(); }, 1200));
        EXPECT_TRUE(walk.Result());
        // The extra frames give a repeated tap time to land; two taps would leave
        // "Collection;Collection;" and fail the exact comparison.
        loop.StepFrames(3);
        EXPECT_EQ(tapped, c.Tapped);
    }
}

}  // namespace
}  // namespace VMR::Tests
