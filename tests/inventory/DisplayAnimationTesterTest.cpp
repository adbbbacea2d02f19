/*
 * Checks that the animation tester is present in the overlay only for editor runs, and that it
 * plays a look chosen by key. The editor flag is set before Boot, then Show opens an overlay and
 * the tester is looked up on the scene's roots. Sample cards come from a double that records each
 * count asked for, so a refused key can be told from an accepted one. Each test ends the overlay
 * with Skip and waits for the task from Show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DisplayOpeningWorld.h"
#include "cards/LoadingCardsService.h"
#include "inventory/opening/DisplayAnimationTester.h"
#include "platform/app/Application.h"
#include "platform/render/Animator.h"

namespace VMR::Tests::Inventory {
namespace DisplayAnimationTesterTesting {

using namespace Platform;
using Core::Scenes::Transition::DisplayAnimation::Asset::DisplayAnimationType;
using Core::Scenes::Transition::DisplayAnimation::Scene::DisplayAnimationTester;

// Sample cards numbered in order, as many as asked.
class SampleCards final : public Core::Services::Cards::LoadingCardsService {
public:
    Task<std::vector<std::shared_ptr<Core::Services::Cards::CardModel>>> GetRandomStaticCardAsync(int count, CancellationToken) override {
        Asked.push_back(count);
        co_return DisplayOpeningWorld::Cards(count);
    }
    std::vector<int> Asked;
};

class DisplayAnimationTesterTest : public DisplayOpeningWorld {
protected:
    // Bound before Boot. The tests read Samples.Asked afterwards, so the container has to hand out
    // this very object.
    void SetUp() override { World.Container.Bind<Core::Services::Cards::LoadingCardsService>().FromInstance(Samples); }
    // The editor flag is static, so it is reset here lest it carry over into later tests.
    void TearDown() override { Application::SetEditor(false); }
    // Null both when the overlay is not loaded and when no root carries the component. Children of
    // the roots are not searched.
    DisplayAnimationTester* Tester() {
        Scene* scene = Overlay();
        if (!scene) return nullptr;
        for (GameObject* root : scene->GetRootGameObjects())
            if (auto* tester = root->GetComponent<DisplayAnimationTester>()) return tester;
        return nullptr;
    }
    // An overlay on show, held open by a booster request without cards.
    Task<> Show() {
        Task<> play = Service().PlayOpeningAnimation("booster", {}, 1, {});
        EXPECT_TRUE(Loop.RunUntil([&] { return Manager() != nullptr; }, 60));
        return play;
    }
    SampleCards Samples;
};

TEST_F(DisplayAnimationTesterTest, OutsideEditorRunsTheOverlayHasNoTester) {
    Application::SetEditor(false);
    Boot();
    Task<> play = Show();
    // Shows that the overlay is up, so the null tester below means that it is absent and not that
    // the scene is.
    ASSERT_NE(Manager(), nullptr);
    EXPECT_FALSE(DisplayAnimationTester::IsAllowed());
    EXPECT_EQ(Tester(), nullptr);
    View()->GetParts().SkipButton->OnClick().Invoke();
    ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120));
}

TEST_F(DisplayAnimationTesterTest, InEditorRunsItPlaysALookByItsKeyWithFifteenSampleCards_AndRefusesAnUnknownKey) {
    Application::SetEditor(true);
    Boot();
    Task<> play = Show();
    DisplayAnimationTester* tester = Tester();
    ASSERT_NE(tester, nullptr);

    EXPECT_FALSE(tester->RunTestAnimation("no-such-look"));
    EXPECT_EQ(Logs.LinesAt(LogLevel::Error), std::vector<std::string>{"DisplayAnimationTester | No model found for key no-such-look"});
    // The key is checked before any cards are requested.
    EXPECT_TRUE(Samples.Asked.empty());

    // The key ends in the number of the animation type, here 2 for DISPLAY_96.
    ASSERT_TRUE(tester->RunTestAnimation("display-2"));
    EXPECT_EQ(Samples.Asked, std::vector<int>{15});
    const auto* box = View()->Display(DisplayAnimationType::DISPLAY_96);
    ASSERT_TRUE(Loop.RunUntil([&] { return box->RootObject->ActiveInHierarchy(); }, 30)) << "the third variant's box";
    EXPECT_FALSE(View()->Display(DisplayAnimationType::DISPLAY_24)->RootObject->ActiveInHierarchy());

    // Cancelled, the box stops where it is: the overlay shows no boosters.
    tester->CancelAnimation();
    Loop.StepSeconds(4.0);
    EXPECT_FALSE(BoostersShown());
    // Still the one line from the unknown key: neither playing nor cancelling logged an error.
    EXPECT_EQ(Logs.LinesAt(LogLevel::Error).size(), 1u);
    View()->GetParts().SkipButton->OnClick().Invoke();
    ASSERT_TRUE(Loop.RunUntil([&] { return play.IsCompleted(); }, 120));
}

}  // namespace DisplayAnimationTesterTesting
}  // namespace VMR::Tests::Inventory
