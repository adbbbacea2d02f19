#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/core/PlatformLog.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/Display.h"
#include "platform/gfx/TestPixels.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextSpriteSet.h"
#include "platform/ui/Utf8.h"
#include "support/FrameFile.h"
#include "support/TestPaths.h"

namespace VMR::Platform {
namespace {

using Pixel = RgbaImage::Pixel;
using namespace TestPixels;

// A 200 x 100 screen drawn off-screen, with an overlay canvas at scale 1 (canvas units are pixels;
// its centre is the screen's centre).
class DrawTest : public testing::Test {
protected:
    DrawTest() {
        Screen::Reset();
        Screen::SetSize(200, 100);
        // The shipped fonts record.
        Application::SetReadOnlyDataPath(::VMR::Tests::SourceDir() + "/data");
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
        RectTransform& rect = RectTransform::Create(name, canvasRect);
        rect.SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
        rect.SetAnchoredPosition({static_cast<float>(x) + width * 0.5f - 100.0f, static_cast<float>(y) + height * 0.5f - 50.0f});
        // Placed on the screen first, so a child's rect is given in screen pixels too.
        if (parent) rect.SetParent(parent, true);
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

    // A label in a rect given like Box's, white on the black clear colour.
    Text& Label(const std::string& name, int x, int y, int width, int height, const std::string& content,
                float size = 20.0f) {
        RectTransform& rect = RectTransform::Create(name, canvasRect);
        rect.SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
        rect.SetAnchoredPosition({static_cast<float>(x) + width * 0.5f - 100.0f, static_cast<float>(y) + height * 0.5f - 50.0f});
        Text& text = rect.GetGameObject().AddComponent<Text>();
        text.SetFontSize(size);
        text.SetColor(Color::White());
        text.SetText(content);
        return text;
    }
    // The bounding box of the pixels that are not the clear colour: {left, bottom, right, top}, right
    // and top exclusive; all -1 when there are none.
    std::array<int, 4> LitBounds(int x0 = 0, int y0 = 0, int x1 = 200, int y1 = 100) {
        std::array<int, 4> bounds{-1, -1, -1, -1};
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (At(x, y) == Black) continue;
                if (bounds[0] < 0) bounds = {x, y, x + 1, y + 1};
                bounds = {std::min(bounds[0], x), std::min(bounds[1], y), std::max(bounds[2], x + 1), std::max(bounds[3], y + 1)};
            }
        }
        return bounds;
    }
    // Rows from the top whose pixels are not all the clear colour, counted as runs (bands of ink).
    int LitBands() {
        int bands = 0;
        bool inBand = false;
        for (int y = 99; y >= 0; --y) {
            const bool rowLit = CountIn(0, y, 200, y + 1, Black) < 200;
            if (rowLit && !inBand) ++bands;
            inBand = rowLit;
        }
        return bands;
    }
    // For looking at a frame while working on text.
    void Save(const char* name) {
        if (const char* folder = std::getenv("VMR_TEST_FRAMES")) Tests::WritePng(frame, std::string(folder) + "/" + name + ".png");
    }
    bool HasCjkFallback() {
        std::vector<ShapedGlyph> shaped;
        display->Fonts()->Shape("Default", false, false, 20.0f, std::u32string(U"漢"), shaped);
        const FontFace* face = shaped.empty() ? nullptr : display->Fonts()->Face(shaped[0].Face);
        return face && face->Path().find("CJK") != std::string::npos;
    }
    float Advance(const std::string& text, float size = 20.0f, const std::string& font = "Default") {
        std::u32string codes;
        for (size_t i = 0; i < text.size();) codes.push_back(Utf8::Next(text, i));
        std::vector<ShapedGlyph> shaped;
        display->Fonts()->Shape(font, false, false, size, codes, shaped);
        float sum = 0.0f;
        for (const ShapedGlyph& glyph : shaped) sum += glyph.Advance;
        return sum;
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
    // Two changes between draws: the last buffer can come back at the address of the one drawn before.
    texture->SetPixels(Solid(4, 4, Green)->Pixels());
    texture->SetPixels(Solid(4, 4, Red)->Pixels());
    EXPECT_EQ(Frame().GetPixel(20, 79), Red);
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

// A material's "_Fill1" cuts the image at that fraction of its width, its picture cut with it rather than
// squeezed: four red texels then four green ones over 80 pixels, cut at 60.
TEST_F(DrawTest, MaterialFillCutsTheImageAndItsPicture) {
    Image& image = Box("Bar", 50, 10, 80, 80, Color::White());
    auto texture = Texture2D::Create("Halves", 8, 1);
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 8; ++i) rgba.insert(rgba.end(), {static_cast<uint8_t>(i < 4 ? 255 : 0), static_cast<uint8_t>(i < 4 ? 0 : 255), 0, 255});
    texture->SetPixels(std::move(rgba));
    image.SetSprite(Sprite::Create("Halves", texture));
    auto material = Material::Create("UI/Bar");
    image.SetMaterial(material);
    struct Case {
        float fill;
        Pixel at15, at33, at52, at70;
    };
    const Case cases[] = {
        {0.75f, Red, Red, Green, Black},
        {1.0f, Red, Red, Green, Green},
        {0.0f, Black, Black, Black, Black},
        {0.25f, Red, Black, Black, Black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        material->SetFloat("_Fill1", c.fill);
        image.SetMaterialDirty();
        frame = Frame();
        EXPECT_TRUE(Near(At(50 + 15, 50), c.at15, 40));
        EXPECT_TRUE(Near(At(50 + 33, 50), c.at33, 40));
        EXPECT_TRUE(Near(At(50 + 52, 50), c.at52, 40));
        EXPECT_TRUE(Near(At(50 + 70, 50), c.at70, 40));
    }
}

// The hack's two looks over an 80 x 80 white image at (50;10): what each reveal value uncovers, counted
// as pixels that are not the clear colour in parts of the image.
TEST_F(DrawTest, HackLooksUncoverWhatTheirRevealValuesSay) {
    Image& image = Box("Hack", 50, 10, 80, 80, Color::White());
    const auto lit = [&](int x0, int y0, int x1, int y1) { return (x1 - x0) * (y1 - y0) - CountIn(x0, y0, x1, y1, Black); };
    auto download = Material::Create("UI/HackDownload");
    image.SetMaterial(download);
    struct Case {
        float Rows, Columns, Bar;
        bool TopLeft, TopRight, BottomLeft, BottomRight, BarLeft, BarRight;
    };
    // Quarters above the bar (y 20 to 90), the bar's two halves (y 10 to 14).
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, false, false, false, false, false, false},
        {0.5f, 0.0f, 0.0f, true, true, false, false, false, false},
        {0.0f, 0.5f, 0.0f, true, false, true, false, true, false},
        {0.0f, 0.0f, 0.5f, false, false, false, false, true, false},
        {1.0f, 1.0f, 1.0f, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Rows << " " << c.Columns << " " << c.Bar);
        download->SetFloat("_Display_01", c.Rows);
        download->SetFloat("_Display_02", c.Columns);
        download->SetFloat("_Download_Bar", c.Bar);
        image.SetMaterialDirty();
        frame = Frame();
        EXPECT_EQ(lit(52, 56, 88, 88) > 0, c.TopLeft);
        EXPECT_EQ(lit(92, 56, 128, 88) > 0, c.TopRight);
        EXPECT_EQ(lit(52, 20, 88, 46) > 0, c.BottomLeft);
        EXPECT_EQ(lit(92, 20, 128, 46) > 0, c.BottomRight);
        EXPECT_EQ(lit(52, 10, 88, 14) > 0, c.BarLeft);
        EXPECT_EQ(lit(92, 10, 128, 14) > 0, c.BarRight);
    }
    EXPECT_EQ(lit(0, 0, 50, 100) + lit(130, 0, 200, 100), 0) << "nothing outside the image";

    auto display = Material::Create("UI/HackDisplay");
    image.SetMaterial(display);
    struct Open {
        float Display;
        bool Centre, Corner;
        int Brightness;  // the centre's red, its alpha being the reveal
    };
    for (const Open& c : {Open{0.0f, false, false, 0}, Open{0.4f, true, false, 102}, Open{1.0f, true, true, 255}}) {
        SCOPED_TRACE(c.Display);
        display->SetFloat("_Display", c.Display);
        image.SetMaterialDirty();
        frame = Frame();
        EXPECT_EQ(At(90, 50) != Black, c.Centre);
        EXPECT_EQ(At(52, 12) != Black, c.Corner);
        EXPECT_NEAR(At(90, 50).R, c.Brightness, 3);
    }
}

TEST_F(DrawTest, SlicedSpriteKeepsItsCornersAtEverySize) {
    // A 32 x 32 texture with an 8 pixel border: red corners, green edges, a blue centre.
    auto texture = Texture2D::Create("Frame", 32, 32);
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool edgeX = x < 8 || x >= 24;
            const bool edgeY = y < 8 || y >= 24;
            const Pixel pixel = edgeX && edgeY ? Red : (edgeX || edgeY ? Green : Blue);
            rgba.insert(rgba.end(), {pixel.R, pixel.G, pixel.B, pixel.A});
        }
    }
    texture->SetPixels(std::move(rgba));
    auto sprite = Sprite::Create("Frame", texture);
    sprite->SetBorder({8, 8, 8, 8});
    for (const auto& [width, height] : {std::pair{40, 40}, std::pair{120, 60}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Image& image = Box("Sliced", 10, 10, width, height, Color::White());
        image.SetSprite(sprite);
        image.SetType(Image::Type::Sliced);
        frame = Frame();
        const int right = 10 + width;
        const int top = 10 + height;
        for (const auto& [x, y] : {std::pair{13, 13}, std::pair{right - 4, 13}, std::pair{13, top - 4},
                                  std::pair{right - 4, top - 4}}) {
            EXPECT_EQ(At(x, y), Red) << x << "," << y;
        }
        // Just past a corner the edge begins: the corner did not stretch with the rect.
        EXPECT_EQ(At(21, 13), Green);
        EXPECT_EQ(At(13, 21), Green);
        EXPECT_EQ(At(10 + width / 2, top - 4), Green);
        EXPECT_EQ(At(10 + width / 2, 10 + height / 2), Blue);
        EXPECT_EQ(CountIn(10, 10, 18, 18, Red), 8 * 8);
        EXPECT_EQ(CountIn(18, 10, 26, 18, Red), 0);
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

// A layer over the whole screen whose colour is clear (a tap area, a fade at its end) shows nothing, so it
// is not blended over everything below it: the boxes around it share one draw call as if it were not
// there. A faint one still draws, and a clear mask graphic still clips what it holds.
TEST_F(DrawTest, ClearLayersAreNotDrawnButStillMask) {
    Box("Under", 10, 10, 40, 40, Color::Red());
    Image& layer = Box("Layer", 0, 0, 200, 100, Color(1, 1, 1, 0));
    // Its own picture: drawn, it would split the boxes into three draw calls.
    layer.SetSprite(Sprite::Create("Layer", Solid(2, 2, Blue)));
    Box("Over", 60, 10, 40, 40, Color::Green());
    struct Case {
        const char* Name;
        float Alpha;
        int DrawCalls;
        Pixel Under;
    };
    const Case cases[] = {
        {"clear", 0.0f, 1, Red},
        {"faint", 2.0f / 255.0f, 3, Pixel{253, 0, 2, 255}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        layer.SetColor(Color(1, 1, 1, each.Alpha));
        frame = Frame();
        EXPECT_EQ(display->DrawCallCount(), each.DrawCalls);
        EXPECT_TRUE(Near(At(30, 30), each.Under, 1));
        EXPECT_EQ(At(80, 30), Green);
    }

    DestroyImmediate(layer.GetGameObject());
    Image& shape = Box("Mask", 110, 10, 40, 40, Color(1, 1, 1, 0));
    shape.GetGameObject().AddComponent<Mask>();
    Box("Masked", 110, 10, 80, 80, Color::Green(), shape.GetRectTransform());
    frame = Frame();
    EXPECT_EQ(CountIn(100, 0, 200, 100, Green), 40 * 40);
    EXPECT_EQ(At(130, 30), Green);
    EXPECT_EQ(At(170, 70), Black);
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

TEST_F(DrawTest, HelloCoversTheFontsAdvancesAndWrapsAtTheAreasWidth) {
    ASSERT_NE(display->Fonts(), nullptr);
    const float hello = Advance("Hello");
    ASSERT_GT(hello, 30.0f);
    Text& text = Label("Hello", 10, 10, 180, 80, "Hello");
    frame = Frame();
    const auto lit = LitBounds();
    ASSERT_GE(lit[0], 0) << "nothing drawn";
    // From the H's stem to the o's right side: the advances less the side bearings.
    EXPECT_NEAR(lit[0], 10, 3);
    EXPECT_NEAR(lit[2] - lit[0], hello, 4);
    EXPECT_LE(lit[2], 10 + static_cast<int>(std::ceil(hello)));
    // One line, at the top of the area.
    EXPECT_LE(lit[3], 90);
    EXPECT_GT(lit[3], 90 - 8);
    EXPECT_LT(lit[3] - lit[1], 24);

    // Three words in an area a little wider than two: two lines, none past the area's right edge.
    const float two = Advance("Hello Hello");
    text.GetRectTransform()->SetSizeDelta({two + 2.0f, 80.0f});
    text.GetRectTransform()->SetAnchoredPosition({10.0f + (two + 2.0f) * 0.5f - 100.0f, 0.0f});
    text.SetText("Hello Hello Hello");
    frame = Frame();
    const auto wrapped = LitBounds();
    EXPECT_LE(wrapped[2], 10 + static_cast<int>(std::ceil(two)) + 1);
    EXPECT_NEAR(wrapped[2] - wrapped[0], two, 4);
    EXPECT_EQ(LitBands(), 2);
}

TEST_F(DrawTest, ColourTagColoursOnlyItsSpan) {
    ASSERT_NE(display->Fonts(), nullptr);
    Text& text = Label("Tagged", 10, 10, 180, 80, "HH<color=#FF0000>HH</color>HH");
    frame = Frame();
    const TextLayout layout = text.Layout();
    ASSERT_EQ(layout.Glyphs().size(), 6u);
    // Screen x of the span's edges (the label's rect starts at x 10).
    const float local = text.GetRectTransform()->GetRect().XMin();
    const int spanLeft = 10 + static_cast<int>(layout.Glyphs()[2].X - local);
    const int spanRight = 10 + static_cast<int>(layout.Glyphs()[4].X - local);
    int redInside = 0;
    int redOutside = 0;
    int whiteInside = 0;
    int whiteOutside = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Pixel pixel = At(x, y);
            const bool red = pixel.R > 100 && pixel.G < 20 && pixel.B < 20;
            const bool white = pixel.R > 100 && pixel.G > 100 && pixel.B > 100;
            const bool inside = x >= spanLeft && x < spanRight;
            (inside ? redInside : redOutside) += red ? 1 : 0;
            (inside ? whiteInside : whiteOutside) += white ? 1 : 0;
        }
    }
    EXPECT_GT(redInside, 20);
    EXPECT_EQ(redOutside, 0);
    EXPECT_EQ(whiteInside, 0);
    EXPECT_GT(whiteOutside, 40);
}

TEST_F(DrawTest, CharactersTheFontLacksDrawThroughTheFallbackOrAsTheMissingBox) {
    FontLibrary* fonts = display->Fonts();
    ASSERT_NE(fonts, nullptr);
    const std::u32string cjk = U"漢字";
    std::vector<ShapedGlyph> shaped;
    fonts->Shape("Default", false, false, 20.0f, cjk, shaped);
    ASSERT_EQ(shaped.size(), 2u);
    const FontFace* face = fonts->Face(shaped[0].Face);
    if (!face || face->Path().find("CJK") == std::string::npos) {
        GTEST_SKIP() << "no CJK fallback font installed (Debian fonts-noto-cjk)";
    }
    EXPECT_NE(shaped[0].GlyphId, 0u);
    EXPECT_NEAR(shaped[0].Advance, 20.0f, 0.5f) << "a CJK character is one em wide";

    Label("Cjk", 10, 50, 180, 40, "漢字");
    // A character no installed font has: the default font's missing-glyph box, never a crash.
    Label("Missing", 10, 10, 180, 40, "\xF4\x8F\xBF\xBD");
    frame = Frame();
    const auto cjkLit = LitBounds(0, 50, 200, 90);
    EXPECT_NEAR(cjkLit[2] - cjkLit[0], 40, 4);
    EXPECT_GT(200 * 40 - CountIn(0, 50, 200, 90, Black), 80);
    EXPECT_GT(200 * 40 - CountIn(0, 10, 200, 50, Black), 20);
}

TEST_F(DrawTest, WrappedJapaneseKeepsPunctuationOffLineStartsAndStaysInItsBox) {
    if (!HasCjkFallback()) GTEST_SKIP() << "no CJK fallback font installed (Debian fonts-noto-cjk)";
    // Eight ideographs of 16 px to a line: a line cut after eight characters would start with "。" and "、".
    const int left = 20, bottom = 10, width = 136, height = 80;
    Text& label = Label("Japanese", left, bottom, width, height, "これはテストです。次の「引用」は、ここで終わります。", 16.0f);
    frame = Frame();
    Save("wrapped-japanese");
    const TextLayout layout = label.Layout();
    ASSERT_EQ(layout.Lines().size(), 4u);
    const std::u32string closing = U"。、」）";
    for (const TextLayout::Line& line : layout.Lines()) {
        const char32_t head = layout.Glyphs()[static_cast<size_t>(line.FirstGlyph)].Code;
        const char32_t tail = layout.Glyphs()[static_cast<size_t>(line.FirstGlyph + line.GlyphCount - 1)].Code;
        EXPECT_EQ(closing.find(head), std::u32string::npos) << "a line starts with closing punctuation";
        EXPECT_NE(tail, U'「') << "a line ends with an opening bracket";
        EXPECT_LE(line.Width, static_cast<float>(width));
    }
    // Every stroke inside the box, and the lines' ink in rows apart from each other.
    const auto lit = LitBounds();
    ASSERT_GE(lit[0], 0) << "nothing drawn";
    EXPECT_GE(lit[0], left);
    EXPECT_GE(lit[1], bottom);
    EXPECT_LE(lit[2], left + width);
    EXPECT_LE(lit[3], bottom + height);
    EXPECT_EQ(LitBands(), 4);
}

TEST_F(DrawTest, LabelNamingAContentFontDrawsItsGlyphsAndOthersKeepTheSystemFont) {
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", std::ios::binary);
    auto bytes = std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes->empty());
    FontAsset font("Drawn Mono SDF");
    font.SetFile("mono.ttf", bytes);
    display->Fonts()->AddFont(font);
    const float narrow = Advance("i");
    const float mono = Advance("i", 20.0f, "Drawn Mono SDF");
    ASSERT_GT(mono, 1.5f * narrow);

    Label("System", 10, 55, 180, 40, "iiii");
    Label("Content", 10, 10, 180, 40, "iiii").SetFontName("Drawn Mono SDF");
    frame = Frame();
    const auto system = LitBounds(0, 50, 200, 100);
    const auto content = LitBounds(0, 0, 200, 50);
    ASSERT_GE(system[0], 0);
    ASSERT_GE(content[0], 0);
    // From the first stem to the last: three advances and one stem.
    EXPECT_GE(content[2] - content[0], static_cast<int>(3.0f * mono));
    EXPECT_LT(content[2] - content[0], static_cast<int>(4.0f * mono));
    EXPECT_LT(system[2] - system[0], static_cast<int>(4.0f * narrow) + 1);
}

TEST_F(DrawTest, MasksClipTheirSubtreeAndNestedMasksIntersect) {
    // A rect mask over the left half of a box: the child shows only inside the mask.
    Image& holder = Box("RectMask", 10, 10, 40, 80, Color::White());
    holder.SetEnabled(false);
    holder.GetGameObject().AddComponent<RectMask2D>();
    Box("Clipped", 10, 10, 80, 80, Color::Red(), holder.GetRectTransform());
    frame = Frame();
    EXPECT_EQ(CountIn(0, 0, 200, 100, Red), 40 * 80);
    EXPECT_EQ(At(30, 50), Red);
    EXPECT_EQ(At(60, 50), Black);

    // A stencil mask with a hidden graphic filled to one quarter: only that quarter of the child shows.
    Image& shape = Box("Mask", 110, 10, 80, 80, Color::White());
    shape.SetType(Image::Type::Filled);
    shape.SetFillMethod(Image::FillMethod::Radial360);
    shape.SetFillAmount(0.25f);
    shape.GetGameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    Box("Masked", 110, 10, 80, 80, Color::Green(), shape.GetRectTransform());
    // Inside it, a rect mask over the bottom half: the two intersect.
    frame = Frame();
    EXPECT_NEAR(CountIn(110, 10, 190, 90, Green), 40 * 40, 80);
    EXPECT_EQ(At(130, 30), Green);  // bottom left quadrant
    EXPECT_EQ(At(170, 70), Black);
    EXPECT_EQ(CountIn(110, 10, 190, 90, Pixel{255, 255, 255, 255}), 0) << "the hidden mask graphic is drawn";

    RectTransform& inner = RectTransform::Create("Inner", shape.GetRectTransform());
    inner.SetSizeDelta({80, 20});
    inner.SetAnchoredPosition({0, -30});  // the bottom 20 rows
    inner.GetGameObject().AddComponent<Mask>();
    inner.GetGameObject().AddComponent<Image>().SetColor(Color(0, 0, 1, 1));
    frame = Frame();
    // The inner mask's own graphic shows only where the outer mask passes: the bottom left.
    EXPECT_NEAR(CountIn(110, 10, 190, 90, Blue), 40 * 20, 60);
    EXPECT_EQ(At(130, 20), Blue);
    EXPECT_EQ(At(170, 20), Black);
}

TEST_F(DrawTest, ScreenCaptureReadsTheDrawnFrame) {
    Box("Box", 0, 0, 100, 100, Color::Red());
    loop.Step();
    const RgbaImage captured = ScreenCapture::CaptureScreenshotAsImage();
    ASSERT_EQ(captured.Width(), 200);
    EXPECT_EQ(captured.GetPixel(50, 50), Red);
    EXPECT_EQ(captured.GetPixel(150, 50), Black);
}

TEST_F(DrawTest, InlineSpritesStandInTheLineWithTheirOwnColoursAndUnknownNamesShowNothing) {
    ASSERT_NE(display->Fonts(), nullptr);
    auto set = std::make_shared<TextSpriteSet>();
    set->Add(Sprite::Create("dot", Solid(8, 8, Green)));
    set->Add(Sprite::Create("wide", Solid(16, 8, Blue)));
    struct Case {
        const char* Name;
        const char* Content;
        size_t Glyphs;
        float FirstWidth;  // of the first glyph when it is a picture, else 0
        bool GreenShown;
        bool BlueShown;
    };
    const Case cases[] = {
        {"sprite-before-letter", "<sprite name=\"dot\">H", 2, 20.0f, true, false},
        {"sprite-wide", "<sprite name=\"wide\">", 1, 40.0f, false, true},
        {"sprite-short-form", "<sprite=\"dot\">", 1, 20.0f, true, false},
        {"sprite-unknown", "<sprite name=\"missing\">H", 1, 0.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Text& text = Label("Sprited", 10, 10, 180, 80, c.Content);
        // The label's red must not reach the pictures.
        text.SetColor(Color(1, 0, 0, 1));
        text.SetSpriteSet(set);
        frame = Frame();
        const TextLayout layout = text.Layout();
        Save(c.Name);
        ASSERT_EQ(layout.Glyphs().size(), c.Glyphs);
        const bool picture = layout.Glyphs()[0].InlineSprite != nullptr;
        EXPECT_EQ(picture, c.FirstWidth > 0.0f);
        if (picture) {
            EXPECT_FLOAT_EQ(layout.Glyphs()[0].Width, c.FirstWidth);
        }
        EXPECT_EQ(text.PlainText().find("\xEF\xBF\xBC"), std::string::npos);
        EXPECT_EQ(CountIn(0, 0, 200, 100, Green) > 20, c.GreenShown);
        EXPECT_EQ(CountIn(0, 0, 200, 100, Blue) > 20, c.BlueShown);
        if (c.GreenShown && c.Glyphs == 2) {
            // The picture comes before the letter: no red left of the first green column.
            const auto lit = LitBounds();
            EXPECT_EQ(At(lit[0], (lit[1] + lit[3]) / 2), Green);
        }
        DestroyImmediate(text.GetGameObject());
        frame = RgbaImage();
    }
}

TEST_F(DrawTest, VertexGradientColoursGlyphsByTheirCornerOfTheRect) {
    ASSERT_NE(display->Fonts(), nullptr);
    const Color red(1, 0, 0, 1);
    const Color green(0, 1, 0, 1);
    const Color blue(0, 0, 1, 1);
    struct Case {
        const char* Name;
        bool On;
        VertexGradient Gradient;
        // The dominant channel (0 r, 1 g, 2 b, -1 grey) of the lit pixels at the left, right, top and bottom.
        int Left, Right, Top, Bottom;
    };
    const Case cases[] = {
        {"across", true, {red, green, red, green}, 0, 1, -2, -2},
        {"up", true, {blue, blue, red, red}, -2, -2, 2, 0},
        {"off", false, {blue, blue, red, red}, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Text& text = Label("Graded", 10, 10, 180, 80, "HHHH", 40.0f);
        text.SetAlignment(TextAnchor::MiddleCenter);
        text.SetColorGradient(c.Gradient);
        text.SetEnableVertexGradient(c.On);
        frame = Frame();
        Save(c.Name);
        const auto lit = LitBounds();
        ASSERT_GE(lit[0], 0);
        // The channel that leads in the ink of a strip, summed over its pixels.
        const auto dominant = [&](int x0, int y0, int x1, int y1) {
            long sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const Pixel p = At(x, y);
                    sum[0] += p.R;
                    sum[1] += p.G;
                    sum[2] += p.B;
                }
            }
            const long top = std::max({sum[0], sum[1], sum[2]});
            const long low = std::min({sum[0], sum[1], sum[2]});
            if (top - low < top / 10) return -1;
            return static_cast<int>(std::max_element(std::begin(sum), std::end(sum)) - std::begin(sum));
        };
        const int w = (lit[2] - lit[0]) / 6;
        const int h = (lit[3] - lit[1]) / 5;
        if (c.Left != -2) {
            EXPECT_EQ(dominant(lit[0], lit[1], lit[0] + w, lit[3]), c.Left);
        }
        if (c.Right != -2) {
            EXPECT_EQ(dominant(lit[2] - w, lit[1], lit[2], lit[3]), c.Right);
        }
        if (c.Top != -2) {
            EXPECT_EQ(dominant(lit[0], lit[3] - h, lit[2], lit[3]), c.Top);
        }
        if (c.Bottom != -2) {
            EXPECT_EQ(dominant(lit[0], lit[1], lit[2], lit[1] + h), c.Bottom);
        }
        DestroyImmediate(text.GetGameObject());
        frame = RgbaImage();
    }
}

}  // namespace
}  // namespace VMR::Platform
