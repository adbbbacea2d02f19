#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "ui/Clickable.h"
#include "ui/widgets/SwitchUIComponent.h"
#include "ui/widgets/ToggleSwitch.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::Scenes::Common::ToggleSwitch;
using VMR::Core::Scenes::Common::UI::SwitchUIComponent;

namespace {

const Color GREY{0.3f, 0.3f, 0.3f, 1.0f};

class ToggleSwitchTest : public UiFixture {
protected:
    ToggleSwitch& Switch(bool startValue) {
        RectTransform& rect = Box("Switch", {0, 0}, {120, 60});
        auto& clickable = rect.GetGameObject().AddComponent<VMR::Core::UI::Clickable>();
        knob = &Box("Knob", {0, 0}, {40, 40}, &rect);
        first = Box("First", {-40, 0}, {20, 20}, &rect).GetGameObject().GetComponent<Image>();
        second = Box("Second", {40, 0}, {20, 20}, &rect).GetGameObject().GetComponent<Image>();
        knob->SetPivot({OFF, 0.5f});
        first->SetColor(Color::White());
        second->SetColor(GREY);
        auto& toggle = rect.GetGameObject().AddComponent<ToggleSwitch>();
        toggle.SetParts(&clickable, knob, first, second);
        toggle.SetColors(Color::White(), GREY);
        toggle.SetStartValue(startValue);
        loop.Step();
        return toggle;
    }
    static constexpr float ON = ToggleSwitch::ON_PIVOT_X;
    static constexpr float OFF = ToggleSwitch::OFF_PIVOT_X;

    RectTransform* knob = nullptr;
    Image* first = nullptr;
    Image* second = nullptr;
};

TEST_F(ToggleSwitchTest, ClickIsReportedButChangesNothingWithoutTheOwner) {
    ToggleSwitch& toggle = Switch(false);
    int clicks = 0;
    auto subscription = toggle.ClickEvent().Subscribe([&](const Unit&) { ++clicks; });
    TestInput::Tap(Centre(dynamic_cast<RectTransform&>(toggle.GetTransform())));
    loop.StepSeconds(0.5);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(toggle.GetIsOn());
    EXPECT_FLOAT_EQ(knob->Pivot().x, OFF);
    EXPECT_EQ(first->GetColor(), Color::White());
}

TEST_F(ToggleSwitchTest, StartOnShowsTheOnLookAtOnce) {
    ToggleSwitch& toggle = Switch(true);
    EXPECT_TRUE(toggle.GetIsOn());
    EXPECT_FLOAT_EQ(knob->Pivot().x, ON);
    EXPECT_FLOAT_EQ(knob->Pivot().y, 0.5f);
    EXPECT_EQ(first->GetColor(), GREY);
    EXPECT_EQ(second->GetColor(), Color::White());
    toggle.SetIsOn(true, true);
    EXPECT_FLOAT_EQ(knob->Pivot().x, ON);
}

TEST_F(ToggleSwitchTest, ToggleIsReadAtOnceAndTheAnimationEndsOnTheOnLook) {
    ToggleSwitch& toggle = Switch(false);
    toggle.Toggle();
    EXPECT_TRUE(toggle.GetIsOn());
    loop.StepSeconds(0.1);
    EXPECT_GT(knob->Pivot().x, ON);
    EXPECT_LT(knob->Pivot().x, OFF);
    EXPECT_EQ(second->GetColor(), GREY) << "the chosen icon waits 200 ms";
    loop.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(knob->Pivot().x, ON);
    EXPECT_EQ(first->GetColor(), GREY);
    EXPECT_EQ(second->GetColor(), Color::White());
}

TEST_F(ToggleSwitchTest, SecondToggleResumesFromThePartialValues) {
    ToggleSwitch& toggle = Switch(false);
    toggle.Toggle();
    loop.StepSeconds(0.05);
    const float partialKnob = knob->Pivot().x;
    const Color partialFirst = first->GetColor();
    ASSERT_LT(partialKnob, OFF);
    ASSERT_NE(partialFirst, Color::White());
    toggle.Toggle();
    EXPECT_FALSE(toggle.GetIsOn());
    loop.Step();
    EXPECT_NEAR(knob->Pivot().x, partialKnob, 0.05f) << "no jump back to either end";
    EXPECT_NEAR(first->GetColor().r, partialFirst.r, 0.05f) << "the first animation's fade stopped where it stood";
    loop.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(knob->Pivot().x, OFF);
    EXPECT_EQ(first->GetColor(), Color::White());
    EXPECT_EQ(second->GetColor(), GREY);
}

class SwitchUIComponentTest : public UiFixture {};

TEST_F(SwitchUIComponentTest, ClickFlipsAndEveryValueIsReportedUnchangedOnesToo) {
    RectTransform& rect = Box("Switch", {0, 0}, {120, 60});
    RectTransform& state = RectTransform::Create("State", rect);
    auto& on = RectTransform::Create("On", rect).GetGameObject().AddComponent<Text>();
    auto& off = RectTransform::Create("Off", rect).GetGameObject().AddComponent<Text>();
    auto& component = rect.GetGameObject().AddComponent<SwitchUIComponent>();
    component.SetParts(&on, &off, &state, Color::White(), GREY);
    component.IsEnabled = true;
    std::vector<bool> values;
    auto subscription = component.OnIsEnabledChangeEvent().Subscribe([&](const bool& value) { values.push_back(value); });
    loop.Step();
    EXPECT_EQ(values, std::vector<bool>{true}) << "the initial value is told at start";

    TestInput::Tap(Centre(rect));
    loop.Step();
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_FALSE(component.IsEnabled);
    EXPECT_EQ(on.GetColor(), GREY);
    EXPECT_EQ(off.GetColor(), Color::White());
    loop.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(state.LocalPosition().x, -30.0f);

    component.SetValue(false);
    EXPECT_EQ(values, (std::vector<bool>{true, false, false}));
    loop.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(state.LocalPosition().x, -30.0f);
}

}  // namespace
