/*
 * Checks an add-on for buttons that blends graphics towards a hover colour, fades a background in
 * and shrinks the button while it is pressed. The fixture wires up a complete button while it is
 * inactive and then activates it; the tests move a simulated pointer and step the loop in small
 * amounts to look at the animation midway and at its end. Colour, background alpha and scale are
 * followed separately, since disabling or an early press affects them differently.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "contracts/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiFixture.h"
#include "ui/pointer/ButtonStatesEnhancement.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::UI::ButtonStatesEnhancement;

namespace {

// Straight-line distance over all four channels. Blue to red is the square root of 2, about 1.41,
// so a falling value means that the blend gets closer.
float Distance(Color a, Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) +
                     (a.a - b.a) * (a.a - b.a));
}

const Color Red(1.0f, 0.0f, 0.0f, 1.0f);
const Color Blue(0.0f, 0.0f, 1.0f, 1.0f);

// A button built inactive and set up as a scene would, then shown.
class ButtonStatesEnhancementTest : public UiFixture {
protected:
    void SetUp() override {
        root = &RectTransform::Create("Play", canvasRect);
        // The component must not wake before its graphics, background and colour are set; the
        // activation below wakes it with all of them in place.
        root->GetGameObject().SetActive(false);
        root->SetSizeDelta({200, 100});
        face = &root->GetGameObject().AddComponent<Image>();
        face->SetColor(Blue);
        button = &root->GetGameObject().AddComponent<Button>();
        // Turns off the button's own colour change, so any change of the face comes from the
        // component under test.
        button->SetTransition(Selectable::Transition::None);
        RectTransform& background = RectTransform::Create("Glow", root);
        group = &background.GetGameObject().AddComponent<CanvasGroup>();
        enhancement = &root->GetGameObject().AddComponent<ButtonStatesEnhancement>();
        enhancement->SetGraphicsToColor({face});
        enhancement->SetBackground(&background.GetGameObject(), group);
        enhancement->SetHoverColor(Red);
        root->GetGameObject().SetActive(true);
        loop.Step();
    }

    RectTransform* root = nullptr;
    Image* face = nullptr;
    Button* button = nullptr;
    CanvasGroup* group = nullptr;
    ButtonStatesEnhancement* enhancement = nullptr;
};

TEST_F(ButtonStatesEnhancementTest, HoverBlendsFrameByFrameTowardsTheHoverColourAndBack) {
    // The background starts out switched off and is activated by the first hover.
    EXPECT_FALSE(group->GetGameObject().ActiveSelf());
    TestInput::Hover(Centre(*root));
    loop.Step(0.02);
    const float first = Distance(face->GetColor(), Red);
    EXPECT_GT(first, 0.5f);  // eased, not snapped
    EXPECT_TRUE(group->GetGameObject().ActiveSelf());
    loop.Step(0.02);
    EXPECT_LT(Distance(face->GetColor(), Red), first);
    loop.StepSeconds(1.0, 0.02);
    EXPECT_LE(Distance(face->GetColor(), Red), 0.01f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    // The button is 200 wide, so a point 500 to the right of its centre is well outside and ends
    // the hover.
    TestInput::Hover(Centre(*root) + Vector2(500, 0));
    loop.StepSeconds(1.0, 0.02);
    EXPECT_LE(Distance(face->GetColor(), Blue), 0.01f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_TRUE(group->GetGameObject().ActiveSelf());  // hidden by alpha, left active
}

TEST_F(ButtonStatesEnhancementTest, PressShrinksAndAnEarlyPressFreezesTheBackground) {
    TestInput::Hover(Centre(*root));
    loop.Step(0.05);
    TestInput::PointerDown(0, Centre(*root));
    loop.Step(0.05);  // within the 0.15 s fade
    const float reached = group->Alpha();
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 1.0f);
    loop.StepSeconds(1.0, 0.02);
    // A full second later the alpha is still at the value it had during the press: the fade
    // stopped there and did not run on to 1.
    EXPECT_FLOAT_EQ(group->Alpha(), reached);
    EXPECT_NEAR(root->LocalScale().x, 0.95f, 0.001f);
    EXPECT_NEAR(root->LocalScale().y, 0.95f, 0.001f);
    TestInput::PointerUp(0, Centre(*root));
    loop.StepSeconds(1.0, 0.02);
    EXPECT_NEAR(root->LocalScale().x, 1.0f, 0.001f);
}

TEST_F(ButtonStatesEnhancementTest, DisablingMidHoverRestoresColoursAtOnceButKeepsTheScale) {
    TestInput::PointerDown(0, Centre(*root));
    loop.StepSeconds(0.1, 0.02);
    const Vector3 pressed = root->LocalScale();
    ASSERT_LT(pressed.x, 1.0f);
    enhancement->SetEnabled(false);
    // No frame has been stepped since the component was disabled, so the colour and the alpha are
    // reset within the call itself.
    EXPECT_EQ(face->GetColor(), Blue);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    loop.StepSeconds(0.5, 0.02);
    // Exact equality shows that the press animation stopped too: the scale neither returns to 1
    // nor shrinks further.
    EXPECT_EQ(root->LocalScale(), pressed);
}

TEST_F(ButtonStatesEnhancementTest, NonInteractableButtonsAndMissingPartsChangeNothing) {
    button->SetInteractable(false);
    TestInput::PointerDown(0, Centre(*root));
    loop.StepSeconds(0.5, 0.02);
    EXPECT_EQ(face->GetColor(), Blue);
    EXPECT_EQ(root->LocalScale(), Vector3::One());
    // Lets go of the first button, so that the pointer is free for the ones built below.
    TestInput::PointerUp(0, Centre(*root));
    loop.Step();

    // The capture starts here, so the single line expected below can only come from the bare
    // button.
    VMR::Tests::LogCapture logs;
    RectTransform& bare = Box("Bare", {0, -200}, {100, 100});
    bare.GetGameObject().SetActive(false);
    bare.GetGameObject().AddComponent<Button>();
    bare.GetGameObject().AddComponent<ButtonStatesEnhancement>();
    // The missing background is reported as the component wakes, once and with the object's path.
    bare.GetGameObject().SetActive(true);
    ASSERT_EQ(logs.Lines.size(), 1u);
    EXPECT_EQ(logs.Lines[0].second,
              "ButtonStatesEnhancement | A background object and its canvas group are needed: Canvas/Bare");
    TestInput::Hover(Centre(bare));
    loop.StepSeconds(0.5, 0.02);
    // The component stays harmless without its parts: hovering leaves the scale alone.
    EXPECT_EQ(bare.LocalScale(), Vector3::One());

    // Without a selectable it switches itself off.
    RectTransform& plain = Box("Plain", {0, 200}, {100, 100});
    // The object is already active, so the component wakes inside AddComponent and is disabled by
    // the time the call returns.
    auto& lonely = plain.GetGameObject().AddComponent<ButtonStatesEnhancement>();
    EXPECT_FALSE(lonely.Enabled());
}

}  // namespace
