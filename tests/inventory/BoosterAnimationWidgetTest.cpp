/*
 * Opens a booster wrapper in a small engine world and checks where its parts end up. The fixture
 * builds one widget from plain objects, and the tests drive it with Reset and OpenAnimation, move
 * time on through the loop, and then read material floats and positions. The task from
 * OpenAnimation completes before the wrapper has finished sliding, so checks on the final position
 * step on for a while after completion. Reset comes before an opening whenever a test needs a
 * known starting state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "inventory/opening/BoosterAnimationWidget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/loop/Time.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/task/CancellationToken.h"

namespace VMR::Tests::Inventory {
namespace BoosterAnimationWidgetTesting {

using Core::Scenes::Transition::DisplayAnimation::Widget::BoosterAnimationWidget;
using namespace Platform;

// A wrapper as the display scene authors it: two halves sharing one material, the card with its own, two
// effects.
class BoosterAnimationWidgetTest : public ::testing::Test {
protected:
    // One frame passes after the build, so a test starts with a widget that has already lived
    // through a step.
    BoosterAnimationWidgetTest() {
        Widget = Build();
        Loop.Step();
    }
    // Static and free of fixture state, so a test can ask for a fresh wrapper as well. Both halves
    // receive the very same shared material, which lets the tests notice if writing to one widget
    // reaches another. The effects are bare objects because only their active flag is read.
    static BoosterAnimationWidget* Build() {
        GameObject& root = GameObject::Create("Booster");
        auto shared = Material::Create("Booster/Tear");
        BoosterAnimationWidget::Parts parts;
        auto& top = GameObject::Create("Top", root.GetTransform()).AddComponent<MeshRenderer>();
        auto& bottom = GameObject::Create("Bottom", root.GetTransform()).AddComponent<MeshRenderer>();
        top.SetSharedMaterial(shared);
        bottom.SetSharedMaterial(shared);
        GameObject& card = GameObject::Create("Card", root.GetTransform());
        auto& cardRenderer = card.AddComponent<MeshRenderer>();
        cardRenderer.SetSharedMaterial(Material::Create("Card/Back"));
        parts.CardTransform = &card.GetTransform();
        parts.BoosterTopRenderer = &top;
        parts.BoosterBottomRenderer = &bottom;
        parts.CardRenderer = &cardRenderer;
        parts.OpenVfx = &GameObject::Create("OpenVfx", root.GetTransform());
        parts.IdleVfx = &GameObject::Create("IdleVfx", root.GetTransform());
        auto& widget = root.AddComponent<BoosterAnimationWidget>();
        widget.SetParts(parts);
        return &widget;
    }

    float Top(const char* property) { return Widget->GetParts().BoosterTopRenderer->GetMaterial()->GetFloat(property); }
    float Bottom(const char* property) { return Widget->GetParts().BoosterBottomRenderer->GetMaterial()->GetFloat(property); }
    // Local to the wrapper, so the card's flight is measured apart from the slide that At() sees
    // in world space.
    Vector3 CardAt() { return Widget->GetParts().CardTransform->LocalPosition(); }
    Vector3 At() { return Widget->GetGameObject().GetTransform().Position(); }
    double Now() { return Platform::Time::TimeSinceStart(); }

    // World is constructed from Loop, so Loop has to be declared first; it is then also destroyed
    // last.
    TestLoop Loop;
    Engine World{Loop.Loop()};
    BoosterAnimationWidget* Widget = nullptr;
};

TEST_F(BoosterAnimationWidgetTest, ResetLeavesItUntouched_AtItsRestingPlace_EvenWhenThatIsTheOrigin) {
    struct Case {
        const char* name;
        Vector3 rest;
    };
    // The origin gets its own case because a zero vector could otherwise be confused with a
    // resting place that was not stored yet.
    const Case cases[] = {{"away from the origin", {2, 1, -3}}, {"at the origin", {0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Widget = Build();
        Widget->GetGameObject().GetTransform().SetPosition(c.rest);
        Loop.Step();
        Widget->Reset();
        // The second round shows that the end of the first slide was not taken for the resting
        // place. From (2, 1, -3) the slide ends at (-10.5, -2, -9), and Reset has to give (2, 1,
        // -3) again.
        for (int opening = 0; opening < 2; ++opening) {
            // Moves the slider and the idle effect off their reset values, so the checks after
            // Reset have something to prove.
            Widget->SetSliderValue(0.4f);
            Widget->SetIdleVfxActive(true);
            auto open = Widget->OpenAnimation(true, 0, {});
            ASSERT_TRUE(Loop.RunUntil([&] { return open.IsCompleted(); }, 600));
            // The slide outlasts the task, so this wait lets it end before Reset is called.
            Loop.StepSeconds(1.5);
            Widget->Reset();
            EXPECT_EQ(Top("_Slider"), -1.0f);
            EXPECT_EQ(Bottom("_Slider"), -1.0f);
            EXPECT_EQ(Top("_LogoDissolve"), 0.0f);
            EXPECT_EQ(Top("_Dissolve"), 0.0f);
            EXPECT_EQ(Bottom("_Dissolve"), 0.0f);
            EXPECT_FALSE(Widget->GetParts().OpenVfx->ActiveSelf());
            EXPECT_FALSE(Widget->GetParts().IdleVfx->ActiveSelf());
            EXPECT_EQ(CardAt(), (Vector3{0, 0, 0}));
            EXPECT_EQ(At(), c.rest) << "opening " << opening << ": back where it rested, never where the slide left it";
        }
    }
}

TEST_F(BoosterAnimationWidgetTest, OpeningFliesTheCardToThirty_EndsAboutOnePointOneSecondsAfterItsDelay_WhileTheSlideRunsToTwo) {
    struct Case {
        const char* name;
        int delayMs;
        bool first;
    };
    const Case cases[] = {{"the first booster at once", 0, true}, {"a clone after 400 ms", 400, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Widget->GetGameObject().GetTransform().SetPosition({1, 2, 3});
        // Both cases use the same widget, so Reset clears the dissolve values and the card height
        // left by the case before.
        Widget->Reset();
        const Vector3 from = At();
        const double start = Now();
        auto open = Widget->OpenAnimation(c.first, c.delayMs, {});
        EXPECT_EQ(Widget->GetParts().OpenVfx->ActiveSelf(), c.delayMs == 0) << "no delay: the opening starts in the call";
        float highest = 0.0f;
        // A negative value means the card has not left yet; the condition below stores the time of
        // the first frame that finds it above zero.
        double flownAt = -1.0;
        ASSERT_TRUE(Loop.RunUntil(
            [&] {
                highest = std::max(highest, CardAt().y);
                if (flownAt < 0 && CardAt().y > 0.0f) flownAt = Now() - start;
                return open.IsCompleted();
            },
            600));
        const double ended = Now() - start;
        // With a delay of 400 ms the task should end near 1.5 s and the card should leave near 0.5
        // s; without delay the times are 1.1 s and 0.1 s.
        EXPECT_NEAR(ended, c.delayMs / 1000.0 + 1.1, 0.1);
        EXPECT_NEAR(flownAt, c.delayMs / 1000.0 + 0.1, 0.05) << "the card flies 100 ms after the start";
        EXPECT_FLOAT_EQ(CardAt().y, 30.0f);
        EXPECT_EQ(Top("_Dissolve"), 1.0f);
        EXPECT_EQ(Bottom("_Dissolve"), 1.0f);
        EXPECT_EQ(Top("_LogoDissolve"), c.first ? 1.0f : 0.0f) << "only the first booster loses its logo";
        const Vector3 midway = At();
        EXPECT_GT((midway - from).SqrMagnitude(), 0.0f);
        // Compares squared lengths: the full slide gives 156.25 + 9 + 36 = 201.25, and at
        // completion the wrapper must have covered more than nothing but less than that.
        EXPECT_LT((midway - from).SqrMagnitude(), (Vector3{-12.5f, -3, -6}).SqrMagnitude()) << "the slide goes on";
        // Brings the time since the start to about 2.1 s, just past the two seconds of the slide.
        Loop.StepSeconds(1.0);
        const Vector3 moved = At() - from;
        EXPECT_NEAR(moved.x, -12.5f, 1e-3);
        EXPECT_NEAR(moved.y, -3.0f, 1e-3);
        EXPECT_NEAR(moved.z, -6.0f, 1e-3);
    }
}

TEST_F(BoosterAnimationWidgetTest, ASecondOpeningWithoutResetSlidesOnFromWhereTheFirstEnded_AndClonesKeepTheirOwnHalves) {
    Widget->GetGameObject().GetTransform().SetPosition({1, 2, 3});
    Widget->Reset();
    for (int opening = 1; opening <= 2; ++opening) {
        auto open = Widget->OpenAnimation(true, 0, {});
        ASSERT_TRUE(Loop.RunUntil([&] { return open.IsCompleted(); }, 600));
        Loop.StepSeconds(1.5);
        const Vector3 moved = At() - Vector3{1, 2, 3};
        // Offsets add up when no Reset lies between: x goes from 1 to -11.5 after the first
        // opening and to -24 after the second.
        EXPECT_NEAR(moved.x, -12.5f * opening, 1e-3) << "opening " << opening;
    }

    // The clone is taken from a reset widget, so the original must still read -1 and 0 after the
    // clone's own values change.
    Widget->Reset();
    auto& clone = Instantiate(*Widget);
    Loop.Step();
    clone.SetSliderValue(0.5f);
    clone.SetLogoDissolve(1.0f);
    EXPECT_EQ(Top("_Slider"), -1.0f) << "the clone's halves are its own";
    EXPECT_EQ(Top("_LogoDissolve"), 0.0f);
    EXPECT_NE(clone.GetParts().BoosterTopRenderer.Get(), Widget->GetParts().BoosterTopRenderer.Get());
    EXPECT_EQ(clone.GetParts().BoosterTopRenderer->GetMaterial()->GetFloat("_Slider"), 0.5f);
}

TEST_F(BoosterAnimationWidgetTest, TexturesGoToBothHalvesAndTheCardBack_ACancelledOpeningStopsWhereItWas) {
    auto booster = Texture2D::Create("booster", 8, 8);
    auto back = Texture2D::Create("back", 8, 8);
    Widget->SetBoosterTexture(booster);
    Widget->SetCardBackTexture(back);
    EXPECT_EQ(Widget->GetParts().BoosterTopRenderer->GetMaterial()->GetTexture("_MainTex"), booster);
    EXPECT_EQ(Widget->GetParts().BoosterBottomRenderer->GetMaterial()->GetTexture("_MainTex"), booster);
    EXPECT_EQ(Widget->GetParts().CardRenderer->GetMaterial()->GetTexture("_MainTex"), back);

    Widget->Reset();
    CancellationTokenSource source;
    auto open = Widget->OpenAnimation(true, 0, source.Token());
    // At 0.3 s the card is already flying but the opening, which needs about 1.1 s, is not done,
    // so the cancel hits it midway.
    Loop.StepSeconds(0.3);
    source.Cancel();
    Loop.StepFrames(3);
    // A cancelled opening also counts as completed, so a caller waiting on it is released.
    EXPECT_TRUE(open.IsCompleted());
    // Sampled after the cancel has taken effect; the following second must change neither the card
    // nor the wrapper.
    const float card = CardAt().y;
    const Vector3 at = At();
    Loop.StepSeconds(1.0);
    EXPECT_EQ(CardAt().y, card) << "the values stay where they were";
    EXPECT_EQ(At(), at);
    EXPECT_LT(Bottom("_Dissolve"), 1.0f);
}

}  // namespace BoosterAnimationWidgetTesting
}  // namespace VMR::Tests::Inventory
