/*
 * Tests the small screen helpers: name keys, the height cap, the canvas scaler setting, the cursor
 * and the default canvas shader. Components are given their settings first and act on the first
 * loop step, after which the results are read back. Cursor and CanvasMaterial hold shared state,
 * so the fixture resets both after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "contracts/LogCapture.h"
#include "platform/app/Cursor.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasMaterial.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiFixture.h"
#include "systems/device/PlatformSystem.h"
#include "ui/pointer/CanvasScalerMonitor.h"
#include "ui/pointer/CustomCursor.h"
#include "ui/pointer/DefaultCanvasShader.h"
#include "ui/pointer/MaxResizeElement.h"
#include "ui/pointer/SpecialAttackUtils.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::Systems::Device::PlatformSystem;
using VMR::Core::UI::CanvasScalerMonitor;
using VMR::Core::UI::CustomCursor;
using VMR::Core::UI::DefaultCanvasShader;
using VMR::Core::UI::MaxResizeElement;
using VMR::Core::UI::SpecialAttackUtils;

namespace {

TEST(SpecialAttackUtilsTest, KeysAreTheSanitisedNameBetweenPrefixAndKind) {
    struct Case {
        std::string Key;
        std::string Name;
        std::string Description;
    };
    const Case cases[] = {
        {"SA_FIREBALL", "entity/sa/sa-fireball/name", "entity/sa/sa-fireball/description"},
        {"", "entity/sa//name", "entity/sa//description"},
    };
    for (const Case& c : cases) {
        // Lower case with underscores turned into hyphens: SA_FIREBALL becomes sa-fireball inside
        // both keys.
        EXPECT_EQ(SpecialAttackUtils::GetNameKey(c.Key), c.Name);
        EXPECT_EQ(SpecialAttackUtils::GetDescriptionKey(c.Key), c.Description);
    }
}

class ScreenHelpersTest : public UiFixture {
protected:
    ~ScreenHelpersTest() override {
        Cursor::Reset();
        CanvasMaterial::Reset();
    }
};

// Stretched with 20 px insets, the panel would be 900 - 40 = 860 high and is cut to 600. At a
// screen height of 500 the expected 500 is the full height, not the 460 the insets would leave, so
// the clamp does not keep them.
TEST_F(ScreenHelpersTest, MaxResizeElementCapsTheHeightAtEveryResize) {
    PlatformSystem platform;
    RectTransform& screen = RectTransform::Create("Screen", canvasRect);
    screen.SetSizeDelta({400, 900});
    RectTransform& panel = RectTransform::Create("Panel", screen);
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetOffsetMin({0, 20});
    panel.SetOffsetMax({0, -20});
    MaxResizeElement& element = panel.GetGameObject().AddComponent<MaxResizeElement>();
    element.Construct(platform);
    element.ClampHeight = true;
    element.MaxHeight = 600;
    loop.Step();
    EXPECT_FLOAT_EQ(panel.Size().y, 600.0f);
    EXPECT_FLOAT_EQ(panel.Size().x, 400.0f);

    screen.SetSizeDelta({400, 500});
    // The height is checked right after the event, without a loop step, so the resize is handled
    // within the call.
    platform.ResizeEvent.OnNext(Unit{});
    EXPECT_FLOAT_EQ(panel.Size().y, 500.0f);
    screen.SetSizeDelta({400, 900});
    platform.ResizeEvent.OnNext(Unit{});
    EXPECT_FLOAT_EQ(panel.Size().y, 600.0f);

    // Gone with its object: later resizes reach nothing.
    engine.Destroy(panel.GetGameObject());
    loop.Step();
    // Nothing is compared here: the event only has to pass without touching the destroyed element.
    platform.ResizeEvent.OnNext(Unit{});
}

TEST_F(ScreenHelpersTest, CanvasScalerMonitorMatchesHeightOrLogsItsAbsence) {
    VMR::Tests::LogCapture logs;
    RectTransform& bare = RectTransform::Create("Bare", canvasRect);
    bare.GetGameObject().AddComponent<CanvasScalerMonitor>();
    GameObject& scaled = GameObject::Create("Scaled");
    CanvasScaler& scaler = scaled.AddComponent<CanvasScaler>();
    // Starts away from 1 so that the monitor's change shows.
    scaler.SetMatchWidthOrHeight(0.25f);
    scaled.AddComponent<CanvasScalerMonitor>();
    loop.Step();
    EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
    // One line for two monitors means the one with a scaler stays silent.
    ASSERT_EQ(logs.Lines.size(), 1u);
    EXPECT_EQ(logs.Lines[0].first, LogLevel::Error);
    EXPECT_NE(logs.Lines[0].second.find("CanvasScalerMonitor"), std::string::npos);
    EXPECT_NE(logs.Lines[0].second.find("Canvas/Bare"), std::string::npos);
    EXPECT_NE(logs.Lines[0].second.find("holds no canvas scaler"), std::string::npos);
}

TEST_F(ScreenHelpersTest, CursorAndDefaultShaderAreSetAtStart) {
    auto texture = Texture2D::Create("cursor", 32, 32);
    GameObject& object = GameObject::Create("Look");
    object.AddComponent<CustomCursor>().cursorTex = texture;
    object.AddComponent<DefaultCanvasShader>().Default = "UI/Outlined";
    GameObject& none = GameObject::Create("NoShader");
    // Runs alongside the first component with Default left unset; the check for UI/Outlined shows
    // that it overwrote nothing.
    none.AddComponent<DefaultCanvasShader>();
    RectTransform& box = Box("Box", {0, 0}, {10, 10});
    loop.Step();
    EXPECT_EQ(Cursor::Texture(), texture);
    EXPECT_EQ(Cursor::Hotspot(), Vector2(0, 0));
    EXPECT_EQ(Cursor::Mode(), CursorMode::Auto);
    // A graphic without a material of its own is drawn with the default one; one without a shader
    // to give leaves it alone.
    EXPECT_EQ(CanvasMaterial::ForRendering(*box.GetGameObject().GetComponent<Image>()).ShaderName(), "UI/Outlined");
    auto own = Material::Create("Own");
    box.GetGameObject().GetComponent<Image>()->SetMaterial(own);
    // Compares addresses, so the graphic's own material itself must be used and not an equal one.
    EXPECT_EQ(&CanvasMaterial::ForRendering(*box.GetGameObject().GetComponent<Image>()), own.get());
}

}  // namespace
