#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Screen.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/core/PlatformLog.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/Display.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Platform {
namespace {

using Pixel = RgbaImage::Pixel;
constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

// A 200 x 100 screen drawn off-screen, with an overlay canvas at scale 1 (canvas units are pixels;
// its centre is the screen's centre).
class DrawTest : public testing::Test {
protected:
    DrawTest() {
        Screen::Reset();
        Screen::SetSize(200, 100);
        display = Display::Open(engine);
        canvasRect = &RectTransform::Create("Canvas");
        canvas = &canvasRect->GetGameObject().AddComponent<Canvas>();
    }
    ~DrawTest() override {
        display.reset();
        Screen::Reset();
    }

    // Off-screen drawing needs no display server, only Mesa: it must work wherever the tests run.
    void SetUp() override { ASSERT_EQ(display->GetMode(), Display::Mode::Offscreen); }

    // An image of the colour at a rect given by its bottom-left screen pixel and size.
    Image& Box(const std::string& name, int x, int y, int width, int height, Color color,
               RectTransform* parent = nullptr) {
        RectTransform& rect = RectTransform::Create(name, parent ? parent : canvasRect);
        rect.SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
        rect.SetAnchoredPosition({static_cast<float>(x) + width * 0.5f - 100.0f, static_cast<float>(y) + height * 0.5f - 50.0f});
        Image& image = rect.GetGameObject().AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    // The frame after one more frame; y counts from the bottom, as screen points do.
    Pixel At(int x, int y) {
        if (frame.IsEmpty()) frame = Frame();
        return frame.GetPixel(x, frame.Height() - 1 - y);
    }
    RgbaImage Frame() {
        loop.Step();
        frame = display->ReadFrame();
        return frame;
    }
    int CountIn(int x0, int y0, int x1, int y1, Pixel pixel) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) count += At(x, y) == pixel ? 1 : 0;
        }
        return count;
    }

    static std::shared_ptr<Texture2D> Solid(int width, int height, Pixel pixel) {
        auto texture = Texture2D::Create("Solid", width, height);
        std::vector<uint8_t> rgba;
        for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {pixel.R, pixel.G, pixel.B, pixel.A});
        texture->SetPixels(std::move(rgba));
        return texture;
    }

    TestLoop loop;
    Engine engine{loop.Loop()};
    std::unique_ptr<Display> display;
    RectTransform* canvasRect = nullptr;
    Canvas* canvas = nullptr;
    RgbaImage frame;
};

testing::AssertionResult Near(Pixel actual, Pixel expected, int tolerance = 2) {
    const auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.R, expected.R) || off(actual.G, expected.G) || off(actual.B, expected.B)) {
        return testing::AssertionFailure() << "pixel (" << int(actual.R) << "," << int(actual.G) << "," << int(actual.B)
                                           << ") expected (" << int(expected.R) << "," << int(expected.G) << ","
                                           << int(expected.B) << ")";
    }
    return testing::AssertionSuccess();
}

TEST_F(DrawTest, ImageIsItsColourInsideItsRectAndTheClearColourOutside) {
    Box("Box", 60, 30, 40, 20, Color::Red());
    const RgbaImage drawn = Frame();
    EXPECT_EQ(drawn.Width(), 200);
    EXPECT_EQ(drawn.Height(), 100);
    EXPECT_EQ(At(80, 40), Red);
    EXPECT_EQ(At(60, 30), Red);
    EXPECT_EQ(At(99, 49), Red);
    EXPECT_EQ(At(59, 40), Black);
    EXPECT_EQ(At(100, 40), Black);
    EXPECT_EQ(At(80, 50), Black);
    EXPECT_EQ(CountIn(0, 0, 200, 100, Red), 40 * 20);
}

TEST_F(DrawTest, SpriteTextureTintedAndRedrawnWhenItsPixelsChange) {
    Image& image = Box("Box", 10, 10, 20, 20, Color::White());
    auto texture = Solid(4, 4, Green);
    image.SetSprite(Sprite::Create("Green", texture));
    EXPECT_EQ(At(20, 20), Green);
    image.SetColor(Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(Frame().GetPixel(20, 79), Black);
    image.SetColor(Color::White());
    texture->SetPixels(Solid(4, 4, Blue)->Pixels());
    EXPECT_EQ(Frame().GetPixel(20, 79), Blue);
}

TEST_F(DrawTest, TextureOverTheLimitIsRefusedWithAnErrorLine) {
    std::vector<std::string> errors;
    PlatformLog::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    Image& image = Box("Box", 10, 10, 20, 20, Color::White());
    image.SetSprite(Sprite::Create("Huge", Solid(70000, 1, Red)));
    EXPECT_EQ(At(20, 20), Black);
    Frame();
    PlatformLog::SetSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("70000x1"), std::string::npos) << errors[0];
}

TEST_F(DrawTest, FillsCoverTheirFraction) {
    struct Case {
        Image::FillMethod Method;
        int Origin;
        bool Clockwise;
        float Amount;
        int Covered;  // of the quadrants bottom left, top left, top right, bottom right
    };
    const std::vector<Case> cases = {
        {Image::FillMethod::Radial360, 0, true, 0.25f, 0b0001},   // from the bottom, clockwise: bottom left
        {Image::FillMethod::Radial360, 0, false, 0.25f, 0b1000},  // counter-clockwise: bottom right
        {Image::FillMethod::Radial360, 2, true, 0.5f, 0b1100},    // from the top, half: the right half
        {Image::FillMethod::Horizontal, 0, true, 0.5f, 0b0011},   // the left half
        {Image::FillMethod::Vertical, 1, true, 0.5f, 0b0110},     // from the top: the upper half
    };
    for (const Case& fill : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(fill.Method)) + " origin " + std::to_string(fill.Origin));
        Image& image = Box("Fill", 50, 10, 80, 80, Color::Red());
        image.SetType(Image::Type::Filled);
        image.SetFillMethod(fill.Method);
        image.SetFillOrigin(fill.Origin);
        image.SetFillClockwise(fill.Clockwise);
        image.SetFillAmount(fill.Amount);
        frame = Frame();
        const int quadrants[4][2] = {{50, 10}, {50, 50}, {90, 50}, {90, 10}};
        int total = 0;
        for (int q = 0; q < 4; ++q) {
            const int covered = CountIn(quadrants[q][0], quadrants[q][1], quadrants[q][0] + 40, quadrants[q][1] + 40, Red);
            total += covered;
            if (fill.Covered & (1 << q)) {
                EXPECT_GE(covered, 40 * 40 - 80) << "quadrant " << q;
            } else {
                EXPECT_LE(covered, 80) << "quadrant " << q;
            }
        }
        EXPECT_NEAR(total, 80 * 80 * fill.Amount, 160);
        DestroyImmediate(image.GetGameObject());
    }
}

TEST_F(DrawTest, CanvasGroupAlphaHalvesAChildsContribution) {
    RectTransform& group = RectTransform::Create("Group", canvasRect);
    group.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Box("Child", 10, 10, 20, 20, Color::White(), &group);
    Box("Outside", 50, 10, 20, 20, Color::White());
    EXPECT_TRUE(Near(At(20, 20), Pixel{128, 128, 128, 255}));
    EXPECT_EQ(At(60, 20), (Pixel{255, 255, 255, 255}));
    // Groups multiply down the tree.
    RectTransform& inner = RectTransform::Create("Inner", &group);
    inner.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Box("Deep", 100, 10, 20, 20, Color::White(), &inner);
    EXPECT_TRUE(Near(Frame().GetPixel(110, 79), Pixel{64, 64, 64, 255}));
}

TEST_F(DrawTest, DrawOrderFollowsHierarchyAndSortingOrder) {
    Image& first = Box("First", 10, 10, 40, 40, Color::Red());
    Box("Second", 30, 10, 40, 40, Color::Green());
    EXPECT_EQ(At(40, 20), Green);
    first.GetTransform().SetAsLastSibling();
    EXPECT_EQ(Frame().GetPixel(40, 79), Red);

    // A canvas with a higher sorting order draws above one made later with a lower order.
    RectTransform& topRect = RectTransform::Create("Top");
    Canvas& top = topRect.GetGameObject().AddComponent<Canvas>();
    top.SetSortingOrder(5);
    Box("OnTop", 100, 10, 40, 40, Color(0, 0, 1, 1), &topRect);
    Box("Below", 110, 10, 40, 40, Color::Red());
    frame = Frame();
    EXPECT_EQ(At(120, 20), Blue);
    top.SetSortingOrder(-1);
    frame = Frame();
    EXPECT_EQ(At(120, 20), Red);
}

TEST_F(DrawTest, WorldAndCameraCanvasesLandWhereTheirCameraProjectsThem) {
    GameObject& cameraObject = GameObject::Create("Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.Orthographic = true;
    camera.OrthographicSize = 50.0f;  // one world unit per pixel on a 100 pixel high screen
    camera.BackgroundColor = Color(0, 0, 0, 1);
    cameraObject.GetTransform().SetPosition({0, 0, -10});

    RectTransform& worldRect = RectTransform::Create("World");
    Canvas& world = worldRect.GetGameObject().AddComponent<Canvas>();
    world.SetRenderMode(RenderMode::WorldSpace);
    world.SetWorldCamera(&camera);
    worldRect.SetSizeDelta({20, 20});
    worldRect.SetPosition({40, 20, 0});
    worldRect.GetGameObject().AddComponent<Image>().SetColor(Color::Green());
    // Screen centre (100, 50) plus the world offset.
    EXPECT_EQ(At(140, 70), Green);
    EXPECT_EQ(At(125, 70), Black);
    EXPECT_EQ(CountIn(0, 0, 200, 100, Green), 20 * 20);

    // A camera canvas fills the screen through its camera: a box left of centre stays left of centre.
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(&camera);
    canvas->SetPlaneDistance(5.0f);
    Box("OnCamera", 20, 40, 20, 20, Color::Red());
    frame = Frame();
    EXPECT_EQ(At(30, 50), Red);
    EXPECT_EQ(CountIn(0, 0, 200, 100, Red), 20 * 20);
    EXPECT_EQ(At(140, 70), Green);
}

TEST_F(DrawTest, ScreenCaptureReadsTheDrawnFrame) {
    Box("Box", 0, 0, 100, 100, Color::Red());
    loop.Step();
    const RgbaImage captured = ScreenCapture::CaptureScreenshotAsImage();
    ASSERT_EQ(captured.Width(), 200);
    EXPECT_EQ(captured.GetPixel(50, 50), Red);
    EXPECT_EQ(captured.GetPixel(150, 50), Black);
}

}  // namespace
}  // namespace VMR::Platform
