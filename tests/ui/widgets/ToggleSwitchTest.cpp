/*
 * Checks two on/off switches that differ in who owns the state. ToggleSwitch reports a click and
 * leaves the decision to its owner, who calls Toggle or SetIsOn; its state then changes at once
 * while the knob's pivot and the icon colours follow over time. SwitchUIComponent flips itself on
 * a click and publishes its value. The tests step the loop by chosen times to look at a switch at
 * rest, in mid-animation and after the end, and they pin down how a start value and an owner's
 * choice combine.
 */
#include <gtest/gtest.h>

#include <optional>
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
    // The parts are given the off look by hand, so a switch that starts on has to change all of
    // them itself. The start value must be set before the step, because the switch takes it up
    // when it starts.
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
    // The on position has the smaller pivot x, so a knob on its way lies above ON and below OFF.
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
    // Longer than the 0.45 s in which a toggle is seen to finish, so a change set off by the click
    // would show here.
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
    // Brings the total to 0.45 s, which covers both the 200 ms wait and the fade of the chosen
    // icon.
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
    // These two assertions make sure that the first animation is really under way; otherwise the
    // checks for a jump below would prove nothing.
    ASSERT_LT(partialKnob, OFF);
    ASSERT_NE(partialFirst, Color::White());
    toggle.Toggle();
    EXPECT_FALSE(toggle.GetIsOn());
    // A single step after the reversal: values restarted from either end would be far from the
    // partial ones, while resumed ones have hardly moved.
    loop.Step();
    EXPECT_NEAR(knob->Pivot().x, partialKnob, 0.05f) << "no jump back to either end";
    EXPECT_NEAR(first->GetColor().r, partialFirst.r, 0.05f) << "the first animation's fade stopped where it stood";
    loop.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(knob->Pivot().x, OFF);
    EXPECT_EQ(first->GetColor(), Color::White());
    EXPECT_EQ(second->GetColor(), GREY);
}

// A screen that decides the switch's state in its own Start, as the owners of these switches do.
class SwitchOwner : public Behaviour {
public:
    Handle<ToggleSwitch> Switch;
    bool Wanted = false;
    // Stays empty until Start has run, so a Start that never ran is told apart from one that read
    // false.
    std::optional<bool> SeenAtStart;

protected:
    void Start() override {
        // Read before the write on the next line, which would replace the start value.
        SeenAtStart = Switch->GetIsOn();
        Switch->SetIsOn(Wanted, true);
    }
};

TEST_F(ToggleSwitchTest, AnOwnerThatSetsTheStateInItsStartKeepsIt) {
    struct Case {
        const char* Name;
        bool BuiltInactive;  // set up before it woke, as a scene is loaded
        bool OwnerFirst;     // the owner's Start runs before the switch's
    };
    const std::vector<Case> cases = {
        {"inactive, owner first", true, true},
        {"inactive, switch first", true, false},
        {"active, owner first", false, true},
        {"active, switch first", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RectTransform& rect = Box(c.Name, {0, 0}, {120, 60});
        // Done before any component is added, so that the components are not woken until the
        // object is activated below, with its parts already set.
        if (c.BuiltInactive) rect.GetGameObject().SetActive(false);
        auto& clickable = rect.GetGameObject().AddComponent<VMR::Core::UI::Clickable>();
        RectTransform& handle = Box("Knob", {0, 0}, {40, 40}, &rect);
        Image* left = Box("First", {-40, 0}, {20, 20}, &rect).GetGameObject().GetComponent<Image>();
        Image* right = Box("Second", {40, 0}, {20, 20}, &rect).GetGameObject().GetComponent<Image>();
        handle.SetPivot({OFF, 0.5f});
        left->SetColor(Color::White());
        right->SetColor(GREY);
        // The order in which the two components are added decides whose Start runs first, so the
        // owner is created either here or just after the switch.
        SwitchOwner* owner = c.OwnerFirst ? &rect.GetGameObject().AddComponent<SwitchOwner>() : nullptr;
        auto& toggle = rect.GetGameObject().AddComponent<ToggleSwitch>();
        if (!owner) owner = &rect.GetGameObject().AddComponent<SwitchOwner>();
        toggle.SetParts(&clickable, &handle, left, right);
        toggle.SetColors(Color::White(), GREY);
        // The start value is the opposite of what the owner wants. If the switch applied it again
        // after the owner's Start, it would end up on and the checks below would fail.
        toggle.SetStartValue(true);
        owner->Switch = &toggle;
        owner->Wanted = false;
        if (c.BuiltInactive) rect.GetGameObject().SetActive(true);
        loop.StepFrames(3);
        EXPECT_EQ(owner->SeenAtStart, std::optional<bool>(true)) << "the owner reads the start value";
        EXPECT_FALSE(toggle.GetIsOn());
        EXPECT_FLOAT_EQ(handle.Pivot().x, OFF);
        EXPECT_EQ(left->GetColor(), Color::White());
        EXPECT_EQ(right->GetColor(), GREY);
        // The cases share one canvas and one position, so a finished switch is put away before the
        // next is built.
        rect.GetGameObject().SetActive(false);
    }
}

class SwitchUIComponentTest : public UiFixture {};

TEST_F(SwitchUIComponentTest, ClickFlipsAndEveryValueIsReportedUnchangedOnesToo) {
    RectTransform& rect = Box("Switch", {0, 0}, {120, 60});
    RectTransform& state = RectTransform::Create("State", rect);
    auto& on = RectTransform::Create("On", rect).GetGameObject().AddComponent<Text>();
    auto& off = RectTransform::Create("Off", rect).GetGameObject().AddComponent<Text>();
    auto& component = rect.GetGameObject().AddComponent<SwitchUIComponent>();
    component.SetParts(&on, &off, &state, Color::White(), GREY);
    // Set before the first step, so that the value told at start is this one.
    component.IsEnabled = true;
    std::vector<bool> values;
    auto subscription = component.OnIsEnabledChangeEvent().Subscribe([&](const bool& value) { values.push_back(value); });
    loop.Step();
    EXPECT_EQ(values, std::vector<bool>{true}) << "the initial value is told at start";

    // The object has no Clickable and nobody calls SetValue here: the component takes the tap and
    // flips by itself.
    TestInput::Tap(Centre(rect));
    loop.Step();
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_FALSE(component.IsEnabled);
    EXPECT_EQ(on.GetColor(), GREY);
    EXPECT_EQ(off.GetColor(), Color::White());
    loop.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(state.LocalPosition().x, -30.0f);

    // The value is already false, yet it is published again; the state object stays at -30.
    component.SetValue(false);
    EXPECT_EQ(values, (std::vector<bool>{true, false, false}));
    loop.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(state.LocalPosition().x, -30.0f);
}

}  // namespace
