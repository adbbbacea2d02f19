/*
 * Builds one small widget at a time on a test canvas, attaches a look helper to it and checks the
 * layout, colour, mesh or visibility that results. Each test sets the helper's public fields or
 * hands it its services before the first loop step, since that step is what lets the component
 * start. Later input or setter calls are followed by another step, except where the test proves
 * that the change lands at once. Screen size and safe area are global state shared between tests,
 * so the fixture restores them on teardown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "systems/device/PlatformSystem.h"
#include "systems/env/EnvVariables.h"
#include "ui/pointer/Hoverable.h"
#include "ui/widgets/AutoMarginPanel.h"
#include "ui/widgets/BouncingUI.h"
#include "ui/widgets/ButtonAlphaHitTestTreshold.h"
#include "ui/widgets/ButtonInteractableChangeEnhancement.h"
#include "ui/widgets/ButtonOutlinedWidget.h"
#include "ui/widgets/ExternalTestObjectSetter.h"
#include "ui/widgets/Notchable.h"
#include "ui/widgets/ResponsiveYPosition.h"
#include "ui/widgets/SkewedImage.h"
#include "ui/widgets/VideoColorMultiply.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using namespace VMR::Core::Scenes::Common::UI;
using VMR::Core::Scenes::Common::VideoColorMultiply;
using VMR::Core::Systems::Device::PlatformSystem;
using VMR::Core::Systems::Env::EnvVariables;

namespace {

class LookHelpersTest : public UiFixture {
protected:
    // Screen is static, so a size or safe area set by one test would otherwise still apply when
    // the next one lays out its canvas.
    ~LookHelpersTest() override { Screen::Reset(); }
};

TEST_F(LookHelpersTest, AutoMarginPanelCentresWithAtLeastTheMinimumAndFollowsResizes) {
    PlatformSystem platform;
    RectTransform& parent = Box("Parent", {0, 0}, {1000, 500});
    RectTransform& panel = RectTransform::Create("Panel", parent);
    // Stretched anchors turn the panel's offsets into its margins: OffsetMin.x is the left margin,
    // and OffsetMax.x is the right margin with its sign reversed.
    panel.SetAnchors({0, 0}, {1, 1});
    auto& margins = panel.GetGameObject().AddComponent<AutoMarginPanel>();
    margins.Construct(platform);
    margins.PreferredWidth = 800;
    margins.MinPadding = 40;
    loop.Step();
    // The spare width is split evenly: (1000 - 800) / 2 = 100 on each side, which is above the
    // minimum of 40.
    EXPECT_FLOAT_EQ(panel.OffsetMin().x, 100.0f);
    EXPECT_FLOAT_EQ(panel.OffsetMax().x, -100.0f);

    parent.SetSizeDelta({850, 500});
    // No loop step follows, so the margins must be recomputed inside the notice itself. Half the
    // spare width is now (850 - 800) / 2 = 25, so the minimum of 40 wins and the panel ends up
    // narrower than preferred.
    platform.Refresh();
    EXPECT_FLOAT_EQ(panel.OffsetMin().x, 40.0f);
    EXPECT_FLOAT_EQ(panel.OffsetMax().x, -40.0f);

    engine.DestroyImmediate(panel.GetGameObject());
    platform.Refresh();  // a notice after the panel is gone reaches nothing
}

TEST_F(LookHelpersTest, NotchableWithoutANotchHidesAndGivesZeroHeight) {
    Screen::SetSize(1080, 2340);
    // The safe area covers the whole screen, so the unsafe band at the top is 0 pixels high. One
    // mode answers that by deactivating its object, the other by shrinking its rect to nothing.
    Screen::SetSafeArea(Rect(0, 0, 1080, 2340));
    RectTransform& hidden = Box("Hidden", {0, 0}, {100, 100});
    auto& activation = hidden.GetGameObject().AddComponent<Notchable>();
    activation.Rect = &hidden;
    activation.Modes = {Notchable::NotchMode::Activation};
    RectTransform& band = Box("Band", {0, 0}, {100, 100});
    auto& height = band.GetGameObject().AddComponent<Notchable>();
    height.Rect = &band;
    height.Modes = {Notchable::NotchMode::Height};
    loop.Step();
    EXPECT_FALSE(hidden.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(band.SizeDelta().y, 0.0f);
}

TEST_F(LookHelpersTest, NotchableMovesByTheBandInCanvasUnits) {
    // A 2340-high screen with 100 pixels unsafe at the top, drawn at a 1170-high reference: 50 units.
    Screen::SetSize(1080, 2340);
    // The safe area ends at 40 + 2200 = 2240, which leaves 100 pixels above it. The 40 unsafe
    // pixels at the bottom must not be counted in.
    Screen::SetSafeArea(Rect(0, 40, 1080, 2200));
    auto& scaler = canvasRect->GetGameObject().AddComponent<CanvasScaler>();
    // Both axes give the same factor, 1080 / 540 = 2340 / 1170 = 2, so the result does not depend
    // on whether the scaler matches width or height.
    scaler.SetReferenceResolution({540, 1170});
    RectTransform& element = Box("Header", {0, -20}, {100, 100});
    auto& notch = element.GetGameObject().AddComponent<Notchable>();
    notch.Rect = &element;
    notch.Modes = {Notchable::NotchMode::Position, Notchable::NotchMode::Activation};
    loop.Step();
    EXPECT_FLOAT_EQ(notch.NotchHeight(), 50.0f);
    // The band is subtracted from the position the element already had: -20 - 50 = -70. Activation
    // mode runs beside it and keeps the object active because there is a band.
    EXPECT_FLOAT_EQ(element.AnchoredPosition().y, -70.0f);
    EXPECT_TRUE(element.GetGameObject().ActiveSelf());
}

TEST_F(LookHelpersTest, ResponsiveYPositionFollowsTheScreenWidth) {
    Screen::SetSize(2160, 1080);
    RectTransform& element = Box("Element", {30, 0}, {100, 100});
    element.GetGameObject().AddComponent<ResponsiveYPosition>();
    loop.Step();
    EXPECT_FLOAT_EQ(element.AnchoredPosition().y, -250.0f);
    // Only y is taken over by the helper; the x given at creation has to survive.
    EXPECT_FLOAT_EQ(element.AnchoredPosition().x, 30.0f);
}

// Two objects with default settings are compared frame by frame. The second rests at y = 50, so
// that amount is taken off before comparing: the bounce has to be an offset from each object's own
// resting place, with no phase difference between them.
TEST_F(LookHelpersTest, BouncingElementsWithTheSameSettingsMoveInStep) {
    RectTransform& first = Box("First", {0, 0}, {10, 10});
    RectTransform& second = Box("Second", {200, 50}, {10, 10});
    first.GetGameObject().AddComponent<BouncingUI>();
    auto& horizontal = second.GetGameObject().AddComponent<BouncingUI>();
    loop.Step();
    float largest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        loop.Step();
        EXPECT_NEAR(first.AnchoredPosition().y, second.AnchoredPosition().y - 50.0f, 1e-4f) << frame;
        largest = std::max(largest, std::abs(first.AnchoredPosition().y));
    }
    // The lower bound proves that the elements really move, as two motionless ones would also
    // agree with each other. The upper bound limits the swing, and x has to stay untouched.
    EXPECT_GT(largest, 5.0f);
    EXPECT_LE(largest, 12.5f);
    EXPECT_FLOAT_EQ(first.AnchoredPosition().x, 0.0f);
    (void)horizontal;
}

TEST_F(LookHelpersTest, AlphaHitThresholdIsAppliedAtStartAndOnG) {
    RectTransform& rect = Box("Shape", {0, 0}, {10, 10});
    auto& threshold = rect.GetGameObject().AddComponent<ButtonAlphaHitTestTreshold>();
    loop.Step();
    auto* image = rect.GetComponent<Image>();
    EXPECT_FLOAT_EQ(image->AlphaHitTestMinimumThreshold(), 1.0f);
    threshold.AlphaMinTreshold = 0.5f;
    // Clearing the image's threshold first means that the 0.5 seen later can only come from the
    // key press, which copies the field's current value again.
    image->SetAlphaHitTestMinimumThreshold(0.0f);
    Input::PressKey(KeyCode::G);
    loop.Step();
    // The key is held across the step so that the frame sees it go down, then released so that it
    // does not stay pressed in the shared input state.
    Input::ReleaseKey(KeyCode::G);
    EXPECT_FLOAT_EQ(image->AlphaHitTestMinimumThreshold(), 0.5f);
}

TEST_F(LookHelpersTest, EnhancedButtonTintsEveryChildGraphicButItsTarget) {
    RectTransform& rect = Box("Button", {0, 0}, {200, 80});
    auto& label = RectTransform::Create("Label", rect).GetGameObject().AddComponent<Text>();
    RectTransform& hiddenIcon = Box("Icon", {0, 0}, {20, 20}, &rect);
    // The icon is inactive before the enhancement is added, so it is found only if the search for
    // child graphics includes inactive objects.
    hiddenIcon.GetGameObject().SetActive(false);
    auto& enhanced = rect.GetGameObject().AddComponent<ButtonInteractableChangeEnhancement>();
    enhanced.SetTargetGraphic(rect.GetComponent<Image>());
    loop.Step();
    ColorBlock colors = enhanced.Colors();
    colors.DisabledColor = Color(0.2f, 0.2f, 0.2f, 0.5f);
    colors.FadeDuration = 0.1f;
    enhanced.SetColors(colors);
    enhanced.SetInteractable(false);
    // 0.2 seconds is twice the fade duration, so the tint has settled on its final colour when it
    // is read.
    loop.StepSeconds(0.2);
    auto* icon = hiddenIcon.GetComponent<Image>();
    auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f && std::abs(a.a - b.a) < 1e-5f;
    };
    // The tint is read from the renderer colour, which is separate from the graphic's own colour.
    // The small tolerance absorbs rounding left over from the fade.
    EXPECT_TRUE(near(label.RendererColor(), colors.DisabledColor));
    EXPECT_TRUE(near(icon->RendererColor(), colors.DisabledColor)) << "inactive graphics are collected too";
    // Label and icon make two. The image on the button's own object is its target graphic, which
    // the button tints itself; collecting it as well would have two owners fading one graphic.
    EXPECT_EQ(enhanced.ChildGraphics().size(), 2u) << "the target graphic's object is left to the button";
}

TEST_F(LookHelpersTest, OutlinedWidgetFillsOnHoverOnlyWhenInteractable) {
    // Both passes share one canvas, so each builds its own widget and destroys it at the end; a
    // leftover would lie under the pointer in the next pass.
    for (bool interactable : {true, false}) {
        RectTransform& rect = Box("Outlined", {0, 0}, {200, 80});
        auto& button = rect.GetGameObject().AddComponent<Button>();
        button.SetInteractable(interactable);
        auto& hoverable = rect.GetGameObject().AddComponent<VMR::Core::UI::Hoverable>();
        RectTransform& empty = RectTransform::Create("Empty", rect);
        RectTransform& fill = RectTransform::Create("Fill", rect);
        auto& text = RectTransform::Create("Text", rect).GetGameObject().AddComponent<Text>();
        // With the text out of raycasts, the pointer hits the button's own object, which is the
        // one that carries the Hoverable.
        text.SetRaycastTarget(false);
        auto& widget = rect.GetGameObject().AddComponent<ButtonOutlinedWidget>();
        widget.Hoverable = &hoverable;
        widget.SetParts(&empty, &fill, &text, nullptr);
        loop.Step();
        EXPECT_TRUE(empty.GetGameObject().ActiveSelf());
        EXPECT_FALSE(fill.GetGameObject().ActiveSelf());

        TestInput::Hover(Centre(rect));
        loop.Step();
        // Hovering swaps the two parts and darkens the text only on an interactable button. On the
        // other one the empty part stays shown and the text stays white.
        EXPECT_EQ(fill.GetGameObject().ActiveSelf(), interactable);
        EXPECT_EQ(empty.GetGameObject().ActiveSelf(), !interactable);
        EXPECT_EQ(text.GetColor(), interactable ? Color::Black() : Color::White());
        // The pointer moves off the button, and the empty part must be showing again whichever
        // pass this is.
        TestInput::Hover({-900, 500});
        loop.Step();
        EXPECT_TRUE(empty.GetGameObject().ActiveSelf());
        engine.DestroyImmediate(rect.GetGameObject());
    }
}

TEST_F(LookHelpersTest, ExternalTestSetterShowsItsObjectWhenTheFlagMatches) {
    struct Case {
        const char* Flag;  // nullptr: no entry
        bool State;
        bool Shown;
    };
    // The object is shown when the parsed flag equals the wanted state. Upper and lower case are
    // both accepted, while a missing or unreadable entry counts as false. For example "True"
    // parses to true, which differs from a wanted false, so the object is hidden; "maybe" counts
    // as false and matches it.
    const Case cases[] = {{"True", false, false}, {nullptr, false, true}, {"maybe", false, true},
                          {"true", true, true},   {nullptr, true, false}};
    for (const Case& test : cases) {
        EnvVariables env;
        if (test.Flag) env.Set(EnvVariables::KEY_IS_EXTERNAL_TEST, test.Flag);
        GameObject& object = GameObject::Create("Tester");
        auto& setter = object.AddComponent<ExternalTestObjectSetter>();
        setter.Construct(env);
        setter.StateExternalTest = test.State;
        loop.Step();
        EXPECT_EQ(object.ActiveSelf(), test.Shown) << (test.Flag ? test.Flag : "(none)") << " " << test.State;
        // The object goes before the end of the pass because env, which its setter was constructed
        // with, is local to the loop body.
        engine.DestroyImmediate(object);
    }
}

TEST_F(LookHelpersTest, VideoColourReachesTheSurfaceMaterial) {
    RectTransform& rect = RectTransform::Create("Video", *canvasRect);
    auto& raw = rect.GetGameObject().AddComponent<RawImage>();
    raw.SetMaterial(std::make_shared<Material>("Video"));
    auto& multiply = rect.GetGameObject().AddComponent<VideoColorMultiply>();
    multiply.Color().SetValue(Color(0.5f, 0.5f, 0.5f, 1.0f));
    loop.Step();
    EXPECT_EQ(raw.GetMaterial()->GetColor("_Color"), Color(0.5f, 0.5f, 0.5f, 1.0f));
    // No step separates this from the check, so a new value has to reach the material as soon as
    // it is set, not on the next frame.
    multiply.Color().SetValue(Color::Red());
    EXPECT_EQ(raw.GetMaterial()->GetColor("_Color"), Color::Red());
}

TEST_F(LookHelpersTest, SkewedImageShiftsItsCornersAndZeroOffsetsDrawThePlainRectangle) {
    RectTransform& rect = RectTransform::Create("Skewed", *canvasRect);
    rect.SetSizeDelta({200, 100});
    auto& skewed = rect.GetGameObject().AddComponent<SkewedImage>();
    skewed.SetColor(Color::Green());
    const auto& plain = skewed.Mesh();
    ASSERT_EQ(plain.Vertices().size(), 4u);
    // A 200 x 100 rect around a central pivot spans -100 to 100 and -50 to 50. Corners run bottom
    // left, top left, top right, bottom right, and the index list joins them into two triangles
    // sharing the diagonal from 0 to 2.
    const Vector3 expected[] = {{-100, -50, 0}, {-100, 50, 0}, {100, 50, 0}, {100, -50, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(plain.Vertices()[static_cast<size_t>(i)].Position, expected[i]) << i;
        EXPECT_EQ(plain.Vertices()[static_cast<size_t>(i)].Tint, Color::Green());
    }
    EXPECT_EQ(plain.Indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));

    skewed.TopLeft = {20, 0};
    skewed.BottomRight = {-20, 5};
    // The corner offsets are plain fields, so writing them signals nothing; the mesh has to be
    // marked dirty by hand before it is read again.
    skewed.SetVerticesDirty();
    const auto& shifted = skewed.Mesh();
    // Each offset is added to its own corner: -100 + 20 = -80 at the top left, and 100 - 20 = 80
    // with -50 + 5 = -45 at the bottom right. The top right has no offset and keeps its texture
    // coordinate.
    EXPECT_EQ(shifted.Vertices()[1].Position, Vector3(-80, 50, 0));
    EXPECT_EQ(shifted.Vertices()[3].Position, Vector3(80, -45, 0));
    EXPECT_EQ(shifted.Vertices()[2].Uv0, Vector2(1, 1));
}

}  // namespace
