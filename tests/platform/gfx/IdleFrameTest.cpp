#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/core/FreedMemory.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/Display.h"
#include "platform/gfx/GlTextureCache.h"
#include "platform/gfx/TestPixels.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/PresentPages.h"
#include "support/TestPaths.h"

namespace VMR::Platform {
namespace {

using Pixel = RgbaImage::Pixel;

// A 200 x 100 screen drawn off-screen with one overlay canvas: a red box on the left half, a label and
// a raw image beside it. Frames are counted as the display draws them at the ends of frames.
// Public: the table of changes below reaches into it from lambdas.
class IdleFrameTest : public testing::Test {
public:
    IdleFrameTest() {
        Screen::Reset();
        Screen::SetSize(200, 100);
        Application::SetReadOnlyDataPath(::VMR::Tests::SourceDir() + "/data");
        display = Display::Open(engine);
        RectTransform& canvasRect = RectTransform::Create("Canvas");
        canvasRect.GetGameObject().AddComponent<Canvas>();
        group = &canvasRect.GetGameObject().AddComponent<CanvasGroup>();
        RectTransform& boxRect = RectTransform::Create("Box", canvasRect);
        boxRect.SetSizeDelta({100, 100});
        boxRect.SetAnchoredPosition({-50, 0});
        box = &boxRect.GetGameObject().AddComponent<Image>();
        box->SetColor(Color(1, 0, 0, 1));
        RectTransform& labelRect = RectTransform::Create("Label", canvasRect);
        labelRect.SetSizeDelta({100, 40});
        labelRect.SetAnchoredPosition({50, 20});
        label = &labelRect.GetGameObject().AddComponent<Text>();
        label->SetText("Idle");
        RectTransform& rawRect = RectTransform::Create("Raw", canvasRect);
        rawRect.SetSizeDelta({20, 20});
        rawRect.SetAnchoredPosition({50, -30});
        raw = &rawRect.GetGameObject().AddComponent<RawImage>();
        picture = Texture2D::Create("Picture", 1, 1);
        picture->SetPixels({0, 0, 255, 255});
        raw->SetTexture(picture);
    }
    ~IdleFrameTest() override {
        display.reset();
        Screen::Reset();
    }
    void SetUp() override {
        ASSERT_EQ(display->GetMode(), Display::Mode::Offscreen);
        loop.Step();
        ASSERT_EQ(display->DrawnFrameCount(), 1);
    }

    // Frames drawn over the next `frames` frames.
    int64_t DrawnOver(int frames) {
        const int64_t before = display->DrawnFrameCount();
        loop.StepFrames(frames);
        return display->DrawnFrameCount() - before;
    }
    Pixel At(int x, int y) {
        const RgbaImage frame = display->ReadFrame();
        return frame.GetPixel(x, frame.Height() - 1 - y);
    }

    TestLoop loop;
    Engine engine{loop.Loop()};
    std::unique_ptr<Display> display;
    CanvasGroup* group = nullptr;
    Image* box = nullptr;
    Text* label = nullptr;
    RawImage* raw = nullptr;
    std::shared_ptr<Texture2D> picture;
};

TEST_F(IdleFrameTest, NothingChanging_DrawsNoFrameAndKeepsThePicture) {
    EXPECT_EQ(DrawnOver(300), 0);
    EXPECT_EQ(At(50, 50), (Pixel{255, 0, 0, 255}));
}

// Each change of something shown draws the next frame, once; the frame after it is idle again.
TEST_F(IdleFrameTest, EachChangeOfWhatShows_DrawsOneFrame) {
    struct Case {
        const char* what;
        std::function<void(IdleFrameTest&)> change;
    };
    const std::vector<Case> cases = {
        {"a colour", [](IdleFrameTest& t) { t.box->SetColor(Color(0, 1, 0, 1)); }},
        {"a label's text", [](IdleFrameTest& t) { t.label->SetText("Busy"); }},
        {"a position", [](IdleFrameTest& t) { t.box->GetRectTransform()->SetAnchoredPosition({-40, 0}); }},
        {"a size", [](IdleFrameTest& t) { t.box->GetRectTransform()->SetSizeDelta({90, 90}); }},
        {"a scale", [](IdleFrameTest& t) { t.box->GetTransform().SetLocalScale({0.5f, 0.5f, 1}); }},
        {"an object hidden", [](IdleFrameTest& t) { t.label->GetGameObject().SetActive(false); }},
        {"an object shown", [](IdleFrameTest& t) { t.label->GetGameObject().SetActive(true); }},
        {"a graphic disabled", [](IdleFrameTest& t) { t.box->SetEnabled(false); }},
        {"a graphic enabled", [](IdleFrameTest& t) { t.box->SetEnabled(true); }},
        {"a group's alpha", [](IdleFrameTest& t) { t.group->SetAlpha(0.5f); }},
        {"a texture's pixels", [](IdleFrameTest& t) { t.picture->SetPixels({0, 255, 0, 255}); }},
        {"a material's value", [](IdleFrameTest& t) {
             auto material = Material::Create("UI/Default");
             t.box->SetMaterial(material);
             t.loop.Step();
             material->SetFloat("_Fill1", 0.5f);
         }},
        {"a sibling order", [](IdleFrameTest& t) { t.box->GetTransform().SetAsLastSibling(); }},
        {"a new object", [](IdleFrameTest& t) { RectTransform::Create("Extra", t.box->GetTransform()); }},
        {"an object destroyed", [](IdleFrameTest& t) { t.engine.Destroy(t.raw->GetGameObject()); }},
        {"a camera's background", [](IdleFrameTest& t) {
             auto& camera = t.engine.CreateGameObject("Camera").AddComponent<Camera>();
             camera.ClearFlags = CameraClearFlags::SolidColor;
             t.loop.Step();
             camera.BackgroundColor = Color(0, 0, 1, 1);
         }},
        {"the screen's size", [](IdleFrameTest&) { Screen::SetSize(160, 100); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*this);
        EXPECT_GE(DrawnOver(1), 1);
        EXPECT_EQ(DrawnOver(30), 0);
    }
}

TEST_F(IdleFrameTest, ValuesSetAgain_DrawNoFrame) {
    auto material = Material::Create("UI/Default");
    material->SetFloat("_Fill1", 0.25f);
    box->SetMaterial(material);
    loop.Step();
    for (int i = 0; i < 30; ++i) {
        box->SetColor(Color(1, 0, 0, 1));
        label->SetText("Idle");
        box->GetRectTransform()->SetAnchoredPosition({-50, 0});
        box->GetGameObject().SetActive(true);
        group->SetAlpha(1.0f);
        material->SetFloat("_Fill1", 0.25f);
        EXPECT_EQ(DrawnOver(1), 0);
    }
}

TEST_F(IdleFrameTest, CrossFade_DrawsEveryFrameUntilItEndsThenShowsItsTarget) {
    box->CrossFadeAlpha(0.0f, 0.5f, true);
    // 0.5 s at 60 frames a second, plus the frame that shows its end.
    const int64_t drawn = DrawnOver(60);
    EXPECT_GE(drawn, 30);
    EXPECT_LE(drawn, 33);
    EXPECT_EQ(At(50, 50), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(DrawnOver(60), 0);
}

TEST_F(IdleFrameTest, RequestedScreenshot_DrawsItsFrameWhileIdle) {
    loop.StepFrames(10);
    const int64_t before = display->DrawnFrameCount();
    const RgbaImage shot = ScreenCapture::CaptureScreenshotAsImage();
    ASSERT_FALSE(shot.IsEmpty());
    EXPECT_EQ(shot.GetPixel(50, 50), (Pixel{255, 0, 0, 255}));
    // Nothing changed since the last frame: the picture on hand is the screenshot.
    EXPECT_EQ(display->DrawnFrameCount(), before);
    box->SetColor(Color(0, 0, 1, 1));
    EXPECT_EQ(ScreenCapture::CaptureScreenshotAsImage().GetPixel(50, 50), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(display->DrawnFrameCount(), before + 1);
}

// A closed screen lets go of its pictures after its last frame; nothing on screen changes then, yet their
// GL copies go, and a large one hands its memory back to the system.
TEST_F(IdleFrameTest, APictureLetGoWhileNothingChanges_LosesItsGlCopyWithoutAFrame) {
    struct Case {
        const char* what;
        int width;
        int height;
        bool returned;
    };
    const std::vector<Case> cases = {{"a small picture", 4, 4, false}, {"a large picture", 1100, 1000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& rect = RectTransform::Create("Shown", box->GetTransform());
        rect.SetSizeDelta({20, 20});
        auto& shown = rect.GetGameObject().AddComponent<RawImage>();
        auto texture = Texture2D::Create("Shown", c.width, c.height);
        texture->SetPixels(std::vector<uint8_t>(static_cast<size_t>(c.width) * c.height * 4, 200));
        shown.SetTexture(texture);
        loop.Step();
        const size_t copies = display->TextureCopies();
        // The object goes with a frame; its picture outlives that frame, held elsewhere a while.
        engine.Destroy(rect.GetGameObject());
        loop.Step();
        ASSERT_EQ(display->TextureCopies(), copies);
        const size_t returns = FreedMemory::Returns();
        texture.reset();
        EXPECT_EQ(DrawnOver(3), 0);
        EXPECT_EQ(display->TextureCopies(), copies - 1);
        EXPECT_EQ(FreedMemory::Returns() > returns, c.returned);
    }
}

// Pictures let go one a frame, each too small to be worth a walk of the heap: once their copies add up
// to a large one, the memory goes back.
TEST_F(IdleFrameTest, PicturesLetGoOverSeveralFrames_HandBackTheirMemoryTogether) {
    constexpr int SIDE = 600;
    constexpr size_t BYTES = size_t{SIDE} * SIDE * 4;
    static_assert(BYTES < FreedMemory::WORTH_BYTES && 3 * BYTES >= FreedMemory::WORTH_BYTES);
    std::vector<std::shared_ptr<Texture2D>> textures;
    std::vector<GameObject*> shownObjects;
    for (int i = 0; i < 3; ++i) {
        RectTransform& rect = RectTransform::Create("Shown", box->GetTransform());
        rect.SetSizeDelta({10, 10});
        rect.SetAnchoredPosition({static_cast<float>(i * 10), 0});
        auto& shown = rect.GetGameObject().AddComponent<RawImage>();
        auto texture = Texture2D::Create("Shown", SIDE, SIDE);
        texture->SetPixels(std::vector<uint8_t>(BYTES, 100));
        shown.SetTexture(texture);
        textures.push_back(texture);
        shownObjects.push_back(&rect.GetGameObject());
    }
    loop.Step();
    // The objects go first; their pictures are held here a while, as another owner would.
    for (GameObject* object : shownObjects) engine.Destroy(*object);
    loop.Step();
    const size_t copies = display->TextureCopies();
    const size_t returns = FreedMemory::Returns();
    for (size_t i = 0; i < textures.size(); ++i) {
        textures[i].reset();
        loop.Step();
        EXPECT_EQ(display->TextureCopies(), copies - i - 1);
        EXPECT_EQ(FreedMemory::Returns() - returns, i + 1 == textures.size() ? 1u : 0u) << i;
    }
}

// A picture that no drawn frame used for the idle bound loses its GL copy while its texture lives on,
// and shows again as it was, its pixels given or made again by their source; one on screen keeps its
// copy however long no frame is drawn.
TEST_F(IdleFrameTest, AHiddenPictureLosesItsGlCopyOnceIdleAndShowsAgainAsItWas) {
    const Pixel blue{0, 0, 255, 255};
    struct Case {
        const char* what;
        std::function<void(Texture2D&)> fill;
    };
    const std::vector<Case> cases = {
        {"pixels given", [](Texture2D& texture) { texture.SetPixels({0, 0, 255, 255}); }},
        {"pixels made by a source", [](Texture2D& texture) {
             texture.SetPixelSource([] { return std::vector<uint8_t>{0, 0, 255, 255}; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto shown = Texture2D::Create("Shown", 1, 1);
        c.fill(*shown);
        raw->SetTexture(shown);
        // Only the picture of the case is held while hidden; the one it replaced goes.
        picture.reset();
        loop.Step();
        ASSERT_EQ(At(150, 20), blue);
        const size_t copies = display->TextureCopies();

        const int64_t drawn = display->DrawnFrameCount();
        loop.StepSeconds(GlTextureCache::IDLE_SECONDS * 2, 0.25);
        EXPECT_EQ(display->DrawnFrameCount(), drawn);
        EXPECT_EQ(display->TextureCopies(), copies);

        raw->GetGameObject().SetActive(false);
        // Frames go on being drawn while the picture is held but hidden.
        for (int i = 0; i * 0.5 <= GlTextureCache::IDLE_SECONDS + 1.0; ++i) {
            label->SetText(i % 2 ? "Busy" : "Idle");
            loop.Step(0.5);
        }
        EXPECT_EQ(display->TextureCopies(), copies - 1);

        raw->GetGameObject().SetActive(true);
        loop.Step();
        EXPECT_EQ(At(150, 20), blue);
        EXPECT_EQ(display->TextureCopies(), copies);
    }
}

// A picture held elsewhere that the last drawn frame no longer showed loses its GL copy once idle, though
// no frame is drawn meanwhile; the picture that frame showed keeps its copy and stays on screen.
TEST_F(IdleFrameTest, APictureNoLongerShownLosesItsGlCopyOnceIdleWithoutAFrame) {
    const Pixel blue{0, 0, 255, 255};
    auto replaced = Texture2D::Create("Replaced", 1, 1);
    replaced->SetPixels({0, 255, 0, 255});
    raw->SetTexture(replaced);
    loop.Step();
    // The fixture's picture is held on while replaced, as a library or a pool would hold it; the
    // replacement too once the picture shows again.
    const size_t copies = display->TextureCopies();
    raw->SetTexture(picture);
    loop.Step();
    ASSERT_EQ(At(150, 20), blue);
    ASSERT_EQ(display->TextureCopies(), copies);

    const int64_t drawn = display->DrawnFrameCount();
    loop.StepSeconds(GlTextureCache::IDLE_SECONDS * 2, 0.25);
    EXPECT_EQ(display->DrawnFrameCount(), drawn);
    EXPECT_EQ(display->TextureCopies(), copies - 1);
    EXPECT_EQ(At(150, 20), blue);
    label->SetText("Busy");
    loop.Step();
    EXPECT_EQ(display->TextureCopies(), copies - 1);
    EXPECT_EQ(At(150, 20), blue);
}

}  // namespace
// The runs a closed screen's texts were shaped into go once no text was laid out with them for the idle
// bound, and the heap they were spread over is handed back; with no screen closed there is nothing to
// hand back.
TEST_F(IdleFrameTest, AClosedScreensShapedRunsGoOnceIdleAndTheHeapIsHandedBack) {
    FontLibrary& fonts = FontLibrary::Shared();
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "a screen closed" : "none closed");
        loop.StepSeconds(FontLibrary::IDLE_SECONDS * 3, 0.25);
        const size_t runs = fonts.ShapedRuns();
        RectTransform& screen = RectTransform::Create("Screen");
        screen.GetGameObject().AddComponent<Canvas>();
        if (closed) {
            for (int i = 0; i < 200; ++i) {
                RectTransform& rect = RectTransform::Create("Title", screen);
                rect.SetSizeDelta({200, 20});
                rect.GetGameObject().AddComponent<Text>().SetText("The closed screen's line number " + std::to_string(i));
            }
        }
        loop.Step();
        ASSERT_GE(fonts.ShapedRuns(), runs + (closed ? 200u : 0u));
        engine.Destroy(screen.GetGameObject());
        loop.Step();
        const size_t returns = FreedMemory::Returns();
        loop.StepSeconds(FontLibrary::IDLE_SECONDS * 2 + 1.0, 0.25);
        EXPECT_LE(fonts.ShapedRuns(), runs);
        EXPECT_EQ(FreedMemory::Returns() > returns, closed);
    }
}

// A fallback face only a closed screen's text needed lets go of its file's pages and its rasteriser once
// idle (the heap it freed handed back), and a text needing it again draws the very same glyphs.
TEST_F(IdleFrameTest, AFallbackNoTextNeedsLetsGoOfItsPagesAndDrawsTheSameWhenNeededAgain) {
    FontLibrary& fonts = FontLibrary::Shared();
    // The library is the process's and still runs on the clock of earlier tests' loops: this loop's from here.
    const double start = engine.Loop().GetTime().RealtimeSinceStartup;
    fonts.SetTime(start);
    fonts.ReleaseIdle(start);
    std::vector<ShapedGlyph> shaped;
    fonts.Shape("Default", false, false, 20.0f, std::u32string(U"日本語"), shaped);
    ASSERT_EQ(shaped.size(), 3u);
    const FontFace* cjk = fonts.Face(shaped[0].Face);
    if (!cjk || cjk->Path().find("CJK") == std::string::npos) GTEST_SKIP() << "no CJK fallback font installed (Debian fonts-noto-cjk)";
    const auto labelPixels = [&] {
        const RgbaImage frame = display->ReadFrame();
        std::vector<Pixel> pixels;
        for (int y = 50; y < 90; ++y) {
            for (int x = 100; x < 200; ++x) pixels.push_back(frame.GetPixel(x, frame.Height() - 1 - y));
        }
        return pixels;
    };
    const std::vector<Pixel> plain = labelPixels();
    // Every character laid out with a glyph of the fallback: no missing-glyph box.
    const auto drawnByFallback = [&] {
        const auto& glyphs = label->Layout().Glyphs();
        return !glyphs.empty() && std::all_of(glyphs.begin(), glyphs.end(), [&](const auto& glyph) {
            return glyph.Face == shaped[0].Face && glyph.GlyphId != 0;
        });
    };

    for (const char* text : {"日本語", "中文"}) {
        SCOPED_TRACE(text);
        label->SetText(text);
        loop.Step();
        const std::vector<Pixel> first = labelPixels();
        ASSERT_NE(first, plain);
        EXPECT_TRUE(drawnByFallback());
        EXPECT_GT(Tests::PresentPages(cjk->Bytes()), 0u);

        label->SetText("Idle");
        loop.Step();
        const size_t returns = FreedMemory::Returns();
        loop.StepSeconds(FontLibrary::IDLE_SECONDS * 2 + 1.0, 0.25);
        EXPECT_EQ(Tests::PresentPages(cjk->Bytes()), 0u);
        EXPECT_GT(FreedMemory::Returns(), returns) << "the rasteriser's heap is handed back";
        EXPECT_EQ(labelPixels(), plain);

        label->SetText(text);
        loop.Step();
        EXPECT_TRUE(drawnByFallback());
        EXPECT_EQ(labelPixels(), first) << "drawn again from a face opened again";
        EXPECT_GT(Tests::PresentPages(cjk->Bytes()), 0u);
    }
}

}  // namespace VMR::Platform
