#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/Display.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestPaths.h"

namespace VMR::Platform {
namespace {

constexpr int Width = 320;
constexpr int Height = 180;
constexpr int64_t WholeFrame = static_cast<int64_t>(Width) * Height;

// A 320 x 180 screen drawn off-screen: a see-through background, a small box that pulses with a
// see-through box drawn over half of it, a stencil mask and a rect mask with children that reach past
// them, and a label. Public: the tables below reach into it from lambdas.
class RegionFrameTest : public testing::Test {
public:
    RegionFrameTest() {
        Screen::Reset();
        Screen::SetSize(Width, Height);
        Application::SetReadOnlyDataPath(::VMR::Tests::SourceDir() + "/data");
        display = Display::Open(engine);
        canvas = &RectTransform::Create("Canvas");
        canvas->GetGameObject().AddComponent<Canvas>();
        group = &canvas->GetGameObject().AddComponent<CanvasGroup>();
        Box("Background", *canvas, 0, 0, Width, Height, Color(0.2f, 0.3f, 0.4f, 0.6f));
        pulse = &Box("Pulse", *canvas, -100, 40, 20, 20, Color(1, 1, 0, 1));
        over = &Box("Over", *canvas, -90, 40, 20, 20, Color(0, 0, 1, 0.5f));
        Image& panel = Box("Masked", *canvas, 0, 0, 80, 60, Color(1, 1, 1, 1));
        panel.GetGameObject().AddComponent<Mask>();
        inside = &Box("Inside", *panel.GetRectTransform(), 30, 0, 40, 40, Color(1, 0, 0, 1));
        Box("Beside", *panel.GetRectTransform(), 10, -10, 30, 30, Color(0, 1, 1, 0.5f));
        Image& holder = Box("Clipped", *canvas, 100, -40, 60, 40, Color(0, 0, 0, 0));
        holder.GetGameObject().AddComponent<RectMask2D>();
        clipped = &Box("Wide", *holder.GetRectTransform(), 0, 0, 80, 20, Color(0, 1, 0, 1));
        RectTransform& labelRect = RectTransform::Create("Label", *canvas);
        labelRect.SetSizeDelta({100, 30});
        labelRect.SetAnchoredPosition({100, 50});
        label = &labelRect.GetGameObject().AddComponent<Text>();
        label->SetText("Hello");
    }
    ~RegionFrameTest() override {
        display.reset();
        Screen::Reset();
    }
    void SetUp() override {
        ASSERT_EQ(display->GetMode(), Display::Mode::Offscreen);
        loop.Step();
        ASSERT_EQ(display->LastDrawnPixels(), WholeFrame);
    }

    Image& Box(const std::string& name, RectTransform& parent, float x, float y, float w, float h, Color color) {
        RectTransform& rect = RectTransform::Create(name, parent);
        rect.SetSizeDelta({w, h});
        rect.SetAnchoredPosition({x, y});
        Image& image = rect.GetGameObject().AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    // How many pixels of the frame on hand differ from the same state drawn whole.
    int DifferencesFromAWholeFrame() {
        const RgbaImage drawn = display->ReadFrame();
        display->Redraw();
        const RgbaImage whole = display->ReadFrame();
        if (drawn.Width() != whole.Width() || drawn.Height() != whole.Height()) return -1;
        int differences = 0;
        for (int y = 0; y < whole.Height(); ++y) {
            for (int x = 0; x < whole.Width(); ++x) differences += drawn.GetPixel(x, y) == whole.GetPixel(x, y) ? 0 : 1;
        }
        return differences;
    }

    TestLoop loop;
    Engine engine{loop.Loop()};
    std::unique_ptr<Display> display;
    RectTransform* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Image* pulse = nullptr;
    Image* over = nullptr;
    Image* inside = nullptr;
    Image* clipped = nullptr;
    Text* label = nullptr;
};

// Each small change draws its next frames only where it was and is, and the picture is the one a whole
// frame draws: what lies under and over the region, the masks' clipping and the label's glyphs included.
TEST_F(RegionFrameTest, ASmallChangeRedrawsItsRegionAndGivesTheWholeFramesPicture) {
    struct Case {
        const char* what;
        std::function<void(RegionFrameTest&)> change;
        int frames = 1;
    };
    const std::vector<Case> cases = {
        {"a scale under a see-through box", [](RegionFrameTest& t) { t.pulse->GetTransform().SetLocalScale({1.3f, 1.3f, 1}); }},
        {"a child moved in a stencil mask", [](RegionFrameTest& t) { t.inside->GetRectTransform()->SetAnchoredPosition({10, 12}); }},
        {"a child moved in a rect mask", [](RegionFrameTest& t) { t.clipped->GetRectTransform()->SetAnchoredPosition({-15, 6}); }},
        {"a label moved", [](RegionFrameTest& t) { t.label->GetRectTransform()->SetAnchoredPosition({96, 44}); }},
        {"a label's text", [](RegionFrameTest& t) { t.label->SetText("Hello, all"); }},
        {"a colour", [](RegionFrameTest& t) { t.over->SetColor(Color(1, 0, 1, 0.7f)); }},
        {"a size", [](RegionFrameTest& t) { t.inside->GetRectTransform()->SetSizeDelta({30, 50}); }},
        {"an object hidden", [](RegionFrameTest& t) { t.pulse->GetGameObject().SetActive(false); }},
        {"a sibling order", [](RegionFrameTest& t) { t.inside->GetTransform().SetAsLastSibling(); }},
        {"a graphic disabled", [](RegionFrameTest& t) { t.inside->SetEnabled(false); }},
        {"a cross-fade", [](RegionFrameTest& t) { t.over->CrossFadeAlpha(0.1f, 0.25f, true); }, 20},
        {"an object destroyed", [](RegionFrameTest& t) { t.engine.Destroy(t.over->GetGameObject()); }},
        {"a box drawn off the screen moved onto it", [](RegionFrameTest& t) {
             Image& box = t.Box("Offscreen", *t.canvas, -300, -40, 20, 20, Color(1, 0, 1, 1));
             t.loop.Step();
             box.GetRectTransform()->SetAnchoredPosition({-60, -40});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*this);
        int64_t largest = 0;
        const int64_t drawn = display->DrawnFrameCount();
        for (int frame = 0; frame < c.frames; ++frame) {
            const int64_t before = display->DrawnFrameCount();
            loop.Step();
            if (display->DrawnFrameCount() > before) largest = std::max(largest, display->LastDrawnPixels());
        }
        // A cross-fade of a quarter of a second draws its 15 frames and the one that shows its end.
        EXPECT_GE(display->DrawnFrameCount() - drawn, c.frames > 1 ? 15 : 1);
        EXPECT_GT(largest, 0);
        EXPECT_LT(largest, WholeFrame / 8);
        EXPECT_EQ(DifferencesFromAWholeFrame(), 0);
    }
}

// A box of 20 x 20 pixels pulsing between 0.9 and 1.1 of its size: each frame draws at most its box at
// the larger size, with a pixel around it.
TEST_F(RegionFrameTest, APulseDrawsOnlyItsOwnBoxEachFrame) {
    const int64_t before = display->DrawnPixelCount();
    constexpr int Frames = 60;
    for (int frame = 0; frame < Frames; ++frame) {
        const float scale = 1.0f + 0.1f * std::sin(static_cast<float>(frame + 1) * 0.3f);
        pulse->GetTransform().SetLocalScale({scale, scale, 1});
        const int64_t drawn = display->DrawnFrameCount();
        loop.Step();
        ASSERT_EQ(display->DrawnFrameCount(), drawn + 1) << "frame " << frame;
        ASSERT_LE(display->LastDrawnPixels(), 25 * 25) << "frame " << frame;
    }
    EXPECT_LE(display->DrawnPixelCount() - before, Frames * 25 * 25);
    EXPECT_EQ(DifferencesFromAWholeFrame(), 0);
}

// A region frame lays out only the graphics that meet its region; the others keep the boxes they were
// drawn in, so a later change of one of them, frames on, still redraws where it was. The background
// meets every region, and the rect mask's clear holder draws no box to keep: both are laid out each time.
TEST_F(RegionFrameTest, ARegionFrameLaysOutOnlyWhatMeetsItsRegion) {
    const int whole = display->LaidOutGraphics();
    struct Step {
        const char* what;
        std::function<void(RegionFrameTest&)> change;
        int laidOut;
    };
    const std::vector<Step> steps = {
        // With the see-through box over it.
        {"the pulse grown", [](RegionFrameTest& t) { t.pulse->GetTransform().SetLocalScale({1.2f, 1.2f, 1}); }, 4},
        {"the pulse shrunk", [](RegionFrameTest& t) { t.pulse->GetTransform().SetLocalScale({0.9f, 0.9f, 1}); }, 4},
        {"the rect mask's child moved", [](RegionFrameTest& t) { t.clipped->GetRectTransform()->SetAnchoredPosition({-10, 4}); }, 3},
        {"the label moved", [](RegionFrameTest& t) { t.label->GetRectTransform()->SetAnchoredPosition({90, 30}); }, 3},
        // The mask, its two children and the label's new place, which its old box reaches.
        {"the stencil mask's child moved", [](RegionFrameTest& t) { t.inside->GetRectTransform()->SetAnchoredPosition({20, -8}); }, 6},
        {"the pulse hidden", [](RegionFrameTest& t) { t.pulse->GetGameObject().SetActive(false); }, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(*this);
        loop.Step();
        ASSERT_LT(display->LastDrawnPixels(), WholeFrame / 8);
        EXPECT_EQ(display->LaidOutGraphics(), step.laidOut);
    }
    EXPECT_EQ(whole, 9);
    EXPECT_EQ(DifferencesFromAWholeFrame(), 0);
}

// What cannot be placed, or covers most of the screen, draws the whole frame.
TEST_F(RegionFrameTest, ChangesWithoutAPlaceOrOverMostOfTheScreenDrawTheWholeFrame) {
    struct Case {
        const char* what;
        std::function<void(RegionFrameTest&)> change;
    };
    const std::vector<Case> cases = {
        {"the screen's size", [](RegionFrameTest&) { Screen::SetSize(300, 180); }},
        {"a material's value", [](RegionFrameTest& t) {
             auto material = Material::Create("UI/Default");
             t.pulse->SetMaterial(material);
             t.loop.Step();
             material->SetFloat("_Fill1", 0.5f);
         }},
        {"the whole canvas's alpha", [](RegionFrameTest& t) { t.group->SetAlpha(0.5f); }},
        {"the background's colour", [](RegionFrameTest& t) {
             t.canvas->GetChild(0).GetGameObject().GetComponent<Image>()->SetColor(Color(0.5f, 0.1f, 0.1f, 1));
         }},
        {"a canvas's sorting", [](RegionFrameTest& t) { t.canvas->GetGameObject().GetComponent<Canvas>()->SetSortingOrder(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*this);
        loop.Step();
        EXPECT_EQ(display->LastDrawnPixels(), static_cast<int64_t>(Screen::Width()) * Screen::Height());
    }
}

}  // namespace
}  // namespace VMR::Platform
