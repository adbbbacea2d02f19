/*
 * Drives two pointer controls through whole frames and checks what a user would see. The switch
 * tests tap the centre of a choice, step the loop, and read back handle position, icon colours,
 * indices and the published clicks. The panel tests invoke the button's click event directly and
 * follow the layout's preferred height and the arrow's angle over time. Both fixtures wire the
 * control by hand before the first step, and the timed steps are chosen to land either inside an
 * animation or after its end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/UiFixture.h"
#include "ui/Clickable.h"
#include "ui/pointer/InfoWidget.h"
#include "ui/pointer/MultiToggleSwitch.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::UI::Clickable;
using VMR::Core::UI::InfoWidget;
using VMR::Core::UI::MultiToggleSwitch;

namespace {

const Color SELECTED(1, 0, 0, 1);
const Color BASE(0, 0, 1, 1);
const Color SCENE(0.5f, 0.5f, 0.5f, 1);

// Three choices at x = -100, 0 and 100, a handle placed at x = 42 in the scene.
class MultiToggleSwitchTest : public UiFixture {
protected:
    // Builds the switch under an inactive root, so that the fields and the click subscription are
    // in place before it first becomes active. It appends to choices and icons, so a test that
    // calls it twice has to clear them first.
    MultiToggleSwitch& Switch(int startValue) {
        RectTransform& root = Box("Switch", {0, 0}, {300, 60});
        root.GetGameObject().SetActive(false);
        handle = &RectTransform::Create("Handle", root);
        handle->SetLocalPosition({42, 5, 0});
        MultiToggleSwitch& toggle = root.GetGameObject().AddComponent<MultiToggleSwitch>();
        for (int i = 0; i < 3; ++i) {
            // The centres come out as -100, 0 and 100 for i = 0, 1 and 2. At 80 wide, neighbours
            // leave a gap of 20, so a tap on one centre cannot land on another choice.
            RectTransform& choice = Box("Choice" + std::to_string(i), {-100.0f + 100.0f * i, 0}, {80, 60}, &root);
            choices.push_back(&choice);
            toggle.Clickables.emplace_back(&choice.GetGameObject().AddComponent<Clickable>());
            Image* icon = choice.GetGameObject().GetComponent<Image>();
            icon->SetColor(SCENE);
            icons.push_back(icon);
            toggle.Icons.emplace_back(icon);
        }
        toggle.HandleRect = handle;
        toggle.SelectedColor = SELECTED;
        toggle.BaseColor = BASE;
        toggle.StartValue = startValue;
        subscription = toggle.ClickEvent().Subscribe([this](int index) { clicked.push_back(index); });
        root.GetGameObject().SetActive(true);
        loop.Step();
        return toggle;
    }
    void Click(int choice) {
        TestInput::Tap(Centre(*choices[static_cast<size_t>(choice)]));
        loop.Step();
    }
    float HandleX() const { return handle->LocalPosition().x; }

    RectTransform* handle = nullptr;
    std::vector<RectTransform*> choices;
    std::vector<Image*> icons;
    std::vector<int> clicked;
    Disposable subscription;
};

TEST_F(MultiToggleSwitchTest, AValidStartValueIsShownAtOnce) {
    MultiToggleSwitch& toggle = Switch(2);
    EXPECT_FLOAT_EQ(HandleX(), 100.0f);
    EXPECT_FLOAT_EQ(handle->LocalPosition().y, 5.0f);
    EXPECT_EQ(icons[2]->GetColor(), SELECTED);
    EXPECT_EQ(icons[0]->GetColor(), BASE);
    EXPECT_EQ(toggle.GetCurrentIndex(), 2);
    EXPECT_EQ(toggle.GetPreviousIndex(), 2);
}

TEST_F(MultiToggleSwitchTest, AnInvalidStartValueLeavesTheSceneAsPlaced) {
    // Without the clearing below, choices[0] and icons[0] would still refer to the switch of the
    // previous round.
    for (int startValue : {-1, 3}) {
        SCOPED_TRACE(startValue);
        choices.clear();
        icons.clear();
        clicked.clear();
        MultiToggleSwitch& toggle = Switch(startValue);
        EXPECT_FLOAT_EQ(HandleX(), 42.0f);
        EXPECT_EQ(icons[0]->GetColor(), SCENE);
        // With no valid start the current index reads 0 although nothing has been painted, and
        // only the previous index of -1 tells this state from a chosen 0.
        EXPECT_EQ(toggle.GetCurrentIndex(), 0);
        EXPECT_EQ(toggle.GetPreviousIndex(), -1);
        // Choice 0 is already current: reported, nothing moves.
        Click(0);
        loop.StepSeconds(0.5);
        EXPECT_EQ(clicked, std::vector<int>{0});
        EXPECT_FLOAT_EQ(HandleX(), 42.0f);
        EXPECT_EQ(icons[0]->GetColor(), SCENE);
        Click(2);
        loop.StepSeconds(0.5);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ(clicked, (std::vector<int>{0, 2}));
        EXPECT_FLOAT_EQ(HandleX(), 100.0f);
        EXPECT_EQ(icons[2]->GetColor(), SELECTED);
        EXPECT_EQ(icons[1]->GetColor(), BASE);
        EXPECT_EQ(toggle.GetPreviousIndex(), 0);
        // Both rounds build their switch at the same place, so this one is switched off before the
        // next takes its taps.
        toggle.GetGameObject().SetActive(false);
    }
}

TEST_F(MultiToggleSwitchTest, ANewChoiceMidSlideRestartsFromWhereTheHandleStands) {
    MultiToggleSwitch& toggle = Switch(0);
    Click(2);
    // The slide from -100 to 100 has to be still running after 0.1 s, or the strict bounds below
    // fail.
    loop.StepSeconds(0.1);
    const float midway = HandleX();
    EXPECT_GT(midway, -100.0f);
    EXPECT_LT(midway, 100.0f);
    // Click also runs a frame, so the new slide may already have advanced. That is why the next
    // check allows 40 units, while a jump to either end would normally be larger.
    Click(1);
    // No jump back to either end.
    EXPECT_NEAR(HandleX(), midway, 40.0f);
    loop.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(HandleX(), 0.0f);
    EXPECT_EQ(clicked, (std::vector<int>{2, 1}));
    EXPECT_EQ(toggle.GetCurrentIndex(), 1);

    // Out-of-range requests are ignored.
    toggle.ForceFocus(7);
    toggle.InterpolateTo(-2);
    loop.StepSeconds(0.3);
    EXPECT_EQ(toggle.GetCurrentIndex(), 1);
    EXPECT_FLOAT_EQ(HandleX(), 0.0f);
}

class InfoWidgetTest : public UiFixture {
protected:
    void SetUp() override {
        RectTransform& panel = Box("Info", {0, 0}, {300, 72});
        layout = &panel.GetGameObject().AddComponent<LayoutElement>();
        // Starts at the closed height of 72. The content is 200 high, and the open height expected
        // in the tests is 215, which is 15 more.
        layout->SetPreferredHeight(72);
        RectTransform& toggleRect = Box("Toggle", {0, 0}, {40, 40}, &panel);
        button = &toggleRect.GetGameObject().AddComponent<Button>();
        content = &RectTransform::Create("Content", panel);
        content->SetSizeDelta({300, 200});
        arrow = &RectTransform::Create("Arrow", panel);
        arrow->SetLocalEulerAngles({0, 0, -90});
        widget = &panel.GetGameObject().AddComponent<InfoWidget>();
        widget->ToggleBtn = button;
        widget->Content = content;
        widget->Arrow = arrow;
        widget->Layout = layout;
        loop.Step();
    }
    void Press() {
        // Raises the event without a pointer, so these tests do not depend on hit testing.
        button->OnClick().Invoke();
        loop.Step();
    }

    LayoutElement* layout = nullptr;
    Button* button = nullptr;
    RectTransform* content = nullptr;
    RectTransform* arrow = nullptr;
    InfoWidget* widget = nullptr;
};

TEST_F(InfoWidgetTest, OpensToTheContentAndClosesTo72) {
    Press();
    EXPECT_TRUE(widget->IsOpen());
    // The arrow has already turned after the single frame in Press, while the height is still on
    // its way.
    EXPECT_NEAR(arrow->LocalEulerAngles().z, 90.0f, 1e-3f);
    loop.StepSeconds(0.2);
    EXPECT_LT(layout->PreferredHeight(), 215.0f);
    loop.StepSeconds(0.07);
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 215.0f);
    Press();
    EXPECT_FALSE(widget->IsOpen());
    loop.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 72.0f);
    // Angles that differ by a full turn count as equal: -90 gives 270, and 270 gives 630, which
    // wraps to 270 as well.
    EXPECT_NEAR(std::fmod(arrow->LocalEulerAngles().z + 360.0f, 360.0f), 270.0f, 1e-3f);
}

TEST_F(InfoWidgetTest, ADoubleToggleReversesFromWhereItStands) {
    Press();
    loop.StepSeconds(0.1);
    const float reached = layout->PreferredHeight();
    EXPECT_GT(reached, 72.0f);
    EXPECT_LT(reached, 215.0f);
    Press();
    // Equality is allowed because only one frame has passed since the reversal. A restart from the
    // full open height would exceed the reached value and fail.
    EXPECT_LE(layout->PreferredHeight(), reached);
    loop.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 72.0f);
}

}  // namespace
