/*
 * Checks the scale animation a button plays on hover, press and release, driven by simulated
 * pointer input on a real canvas. Each step sends one pointer event, lets the animation settle and
 * reads the scale back as text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/UiFixture.h"
#include "ui/feedback/ButtonFeedback.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::UI::ButtonFeedback;

namespace {

class ButtonFeedbackTest : public UiFixture {
protected:
    RectTransform& Target(bool withButton, bool interactable = true) {
        RectTransform& rect = Box("Play", {0, 0}, {200, 80});
        if (withButton) rect.GetGameObject().AddComponent<Button>().SetInteractable(interactable);
        rect.GetGameObject().AddComponent<ButtonFeedback>();
        return rect;
    }
    // Two decimals hide the tiny remainder an animation may leave, so the results compare as plain
    // strings.
    static std::string Scale(const Transform& transform) {
        const Vector3 scale = transform.LocalScale();
        char text[48];
        std::snprintf(text, sizeof text, "%.2f,%.2f,%.2f", scale.x, scale.y, scale.z);
        return text;
    }
    void Settle() { loop.StepSeconds(0.15); }
};

TEST_F(ButtonFeedbackTest, HoverPressAndReleaseBounceToTheirScales) {
    struct Case {
        bool Button;
        bool Interactable;
        std::vector<std::string> Scales;  // after hover, press, release, leave
    };
    // The feedback works without a button too, but a button that is not interactable holds its
    // scale at 1. Release goes to 1.00 and not back to the hover scale of 1.10, although the
    // pointer is still over the target.
    const std::vector<Case> cases = {
        {true, true, {"1.10,1.10,1.10", "0.90,0.90,0.90", "1.00,1.00,1.00", "1.00,1.00,1.00"}},
        {false, true, {"1.10,1.10,1.10", "0.90,0.90,0.90", "1.00,1.00,1.00", "1.00,1.00,1.00"}},
        {true, false, {"1.00,1.00,1.00", "1.00,1.00,1.00", "1.00,1.00,1.00", "1.00,1.00,1.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Button ? "button" : "no button") + (c.Interactable ? "" : ", disabled"));
        RectTransform& rect = Target(c.Button, c.Interactable);
        const Vector2 at = Centre(rect);
        std::vector<std::string> scales;
        TestInput::Hover(at);
        Settle();
        scales.push_back(Scale(rect));
        TestInput::PointerDown(0, at);
        Settle();
        scales.push_back(Scale(rect));
        TestInput::PointerUp(0, at);
        Settle();
        scales.push_back(Scale(rect));
        TestInput::Leave();
        Settle();
        scales.push_back(Scale(rect));
        EXPECT_EQ(scales, c.Scales);
        // The targets share one place, so the old one is switched off before the next takes the
        // pointer.
        rect.GetGameObject().SetActive(false);
    }
}

TEST_F(ButtonFeedbackTest, ANewEventStartsFromTheScaleReachedAndMakesItUniform) {
    RectTransform& rect = Target(true);
    // Three different values make it visible which one the animation starts from.
    rect.SetLocalScale({2.0f, 0.5f, 3.0f});
    const Vector2 at = Centre(rect);
    TestInput::Hover(at);
    loop.Step();
    loop.Step();
    const Vector3 midway = rect.LocalScale();
    EXPECT_FLOAT_EQ(midway.x, midway.y);
    EXPECT_FLOAT_EQ(midway.x, midway.z);
    // All axes now share a value between 1.1 and 2.0, so the run started at x = 2.0; from y = 0.5
    // it would lie below 1.1.
    EXPECT_LT(midway.x, 2.0f);
    EXPECT_GT(midway.x, 1.1f);
    TestInput::PointerDown(0, at);
    loop.Step();
    // The press goes on from the scale reached, with no jump back up before it shrinks to 0.90.
    EXPECT_LE(rect.LocalScale().x, midway.x);
    Settle();
    EXPECT_EQ(Scale(rect), "0.90,0.90,0.90");
}

}  // namespace
