/*
 * Draws a two-coloured icon through the real display path and compares single pixels with the
 * expected colours. The fixture builds a canvas, an image and a material; each test changes the
 * material's values, then lets At step the loop and read a frame back. Cached looks at further
 * points of that same frame, so it must follow an At made after the last change.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/Display.h"
#include "platform/gfx/TestPixels.h"
#include "platform/loop/TestLoop.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector4.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameFile.h"
#include "support/TestPaths.h"

namespace VMR::Platform {
namespace {

using Pixel = RgbaImage::Pixel;
using namespace TestPixels;

// A 200 x 100 screen drawn off-screen; one 80 x 80 icon at its centre whose picture is red on its left
// half and blue on its right half, drawn with the element icon's material.
class ElementIconDrawTest : public testing::Test {
protected:
    ElementIconDrawTest() {
        Screen::Reset();
        Screen::SetSize(200, 100);
        Application::SetReadOnlyDataPath(::VMR::Tests::SourceDir() + "/data");
        display = Display::Open(engine);
        RectTransform& canvasRect = RectTransform::Create("Canvas");
        canvasRect.GetGameObject().AddComponent<Canvas>();
        RectTransform& rect = RectTransform::Create("Icon", &canvasRect);
        rect.SetSizeDelta({80.0f, 80.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        icon = &rect.GetGameObject().AddComponent<Image>();
        // Four red columns, then four blue, the same in each row: a vertical slide therefore shows
        // only as a gap at an end. The tests sample x 80 and 120, the middles of the halves, away
        // from the seam at x 100.
        auto texture = Texture2D::Create("Halves", 8, 8);
        std::vector<uint8_t> rgba;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) rgba.insert(rgba.end(), {static_cast<uint8_t>(x < 4 ? 255 : 0), 0, static_cast<uint8_t>(x < 4 ? 0 : 255), 255});
        texture->SetPixels(std::move(rgba));
        icon->SetSprite(Sprite::Create("Halves", texture));
        material = Material::Create("UI/DrawOfFateElement");
        Set(1.0f, 1.0f, 0.0f);
    }
    ~ElementIconDrawTest() override {
        display.reset();
        Screen::Reset();
    }
    // The check sits here because a fatal assertion cannot be used in a constructor; when it
    // fails, the test body does not run.
    void SetUp() override { ASSERT_EQ(display->GetMode(), Display::Mode::Offscreen); }

    // The two halves get opposite shifts, as fractions of the icon's height: 0.25 moves the left
    // half up by 20 of its 80 pixels and the right half down by as much.
    void Set(float light, float element, float shift) {
        material->SetFloat("_Display_Light", light);
        material->SetFloat("_Display_Element", element);
        material->SetVector("_LeftPart", Vector4(0.0f, shift, 0.0f, 0.0f));
        material->SetVector("_RightPart", Vector4(0.0f, -shift, 0.0f, 0.0f));
        icon->SetMaterial(material);
        // The material is the same object from call to call and only its values differ, so the
        // icon is marked dirty explicitly.
        icon->SetMaterialDirty();
    }
    // y from the bottom, as screen points.
    Pixel At(int x, int y) {
        loop.Step();
        frame = display->ReadFrame();
        // Frame rows count from the top: in a frame 100 high, y 20 reads row 79.
        return frame.GetPixel(x, frame.Height() - 1 - y);
    }
    Pixel Cached(int x, int y) const { return frame.GetPixel(x, frame.Height() - 1 - y); }
    // Writes the frame last read by At, and only when the environment variable names a folder.
    void Save(const char* name) {
        if (const char* folder = std::getenv("VMR_TEST_FRAMES")) ::VMR::Tests::WritePng(frame, std::string(folder) + "/" + name + ".png");
    }

    TestLoop loop;
    // Built from the loop, so it must stay declared after it.
    Engine engine{loop.Loop()};
    std::unique_ptr<Display> display;
    Image* icon = nullptr;
    std::shared_ptr<Material> material;
    RgbaImage frame;
};

// A difference equal to the tolerance still passes, and alpha is not compared.
testing::AssertionResult IconNear(Pixel actual, Pixel expected, int tolerance = 6) {
    const auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.R, expected.R) || off(actual.G, expected.G) || off(actual.B, expected.B))
        return testing::AssertionFailure() << "pixel (" << int(actual.R) << "," << int(actual.G) << "," << int(actual.B) << ") expected ("
                                           << int(expected.R) << "," << int(expected.G) << "," << int(expected.B) << ")";
    return testing::AssertionSuccess();
}

// The icon spans x 60 to 140 and y 10 to 90.
TEST_F(ElementIconDrawTest, TheAlphasShowFadeAndPaleTheIcon) {
    struct Case {
        const char* Name;
        float Light;
        float Element;
        Pixel Left;
        Pixel Right;
    };
    // Red's silhouette grey is 0.75 + 0.25 x 0.299; blue's 0.75 + 0.25 x 0.114.
    const Pixel paleRed{210, 210, 210, 255};
    // Scaled to bytes, 0.82475 x 255 gives about 210 for red and 0.7785 x 255 about 199 for blue.
    const Pixel paleBlue{199, 199, 199, 255};
    const Case cases[] = {
        {"whole", 1.0f, 1.0f, Red, Blue},
        {"hidden", 0.0f, 1.0f, Black, Black},
        {"half shown", 0.5f, 1.0f, {128, 0, 0, 255}, {0, 0, 128, 255}},
        {"element gone", 1.0f, 0.0f, paleRed, paleBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Set(c.Light, c.Element, 0.0f);
        EXPECT_TRUE(IconNear(At(80, 50), c.Left));
        EXPECT_TRUE(IconNear(Cached(120, 50), c.Right));
    }
}

TEST_F(ElementIconDrawTest, TheSplitSlidesTheLeftHalfUpAndTheRightHalfDownWithinTheIcon) {
    Set(1.0f, 1.0f, 0.25f);
    // The left half's picture starts a quarter up; the right half's ends a quarter down.
    EXPECT_TRUE(IconNear(At(80, 20), Black));
    // Red now covers y 30 to 90 and blue y 10 to 70, so both halves stay cut off at the icon's own
    // edges.
    EXPECT_TRUE(IconNear(Cached(80, 40), Red));
    EXPECT_TRUE(IconNear(Cached(80, 85), Red));
    EXPECT_TRUE(IconNear(Cached(120, 20), Blue));
    EXPECT_TRUE(IconNear(Cached(120, 80), Black));
    Save("element-icon-split");
    // Tilted, the split follows the picture rather than the screen: a half turn swaps where the gaps are.
    icon->GetTransform().SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 180.0f));
    // A half turn about the centre takes (x, y) to (200 - x, 100 - y): the gap seen at (80, 20) is
    // now at (120, 80).
    EXPECT_TRUE(IconNear(At(120, 80), Black));
    EXPECT_TRUE(IconNear(Cached(120, 20), Red));
    EXPECT_TRUE(IconNear(Cached(80, 20), Black));
    EXPECT_TRUE(IconNear(Cached(80, 80), Blue));
}

TEST_F(ElementIconDrawTest, AnotherShaderNameDrawsThePictureAsItIs) {
    // With the element material these values would hide the icon and open gaps at both points
    // sampled below; the plain material must show neither effect.
    Set(0.0f, 0.0f, 0.25f);
    auto plain = Material::Create("UI/Default");
    plain->SetFloat("_Display_Light", 0.0f);
    icon->SetMaterial(plain);
    EXPECT_TRUE(IconNear(At(80, 20), Red));
    EXPECT_TRUE(IconNear(Cached(120, 80), Blue));
}

}  // namespace
}  // namespace VMR::Platform
