#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "ui/pooling/BasePoolEntry.h"
#include "ui/pooling/PoolScrollRect.h"
#include "ui/pooling/VerticalListPoolContainer.h"
#include "support/TestPaths.h"

namespace VMR::Tests::Pooling {
namespace {

using namespace VMR::Platform;
using Pixel = RgbaImage::Pixel;

using Shade = std::shared_ptr<const Color>;

class ShadeEntry : public Core::UI::BasePoolEntry<Shade> {
public:
    ShadeEntry() = default;
    ShadeEntry(const ShadeEntry&) = default;
};

class ShadeList : public Core::UI::VerticalListPoolContainer<ShadeEntry, Shade> {
protected:
    void ApplyModel(ShadeEntry& entry, const Shade&, const Shade& model) override {
        if (auto* image = entry.GetGameObject().GetComponent<Image>()) image->SetColor(model ? *model : Color::Black());
    }
};

// A 100 x 200 view, masked, in the middle of a 200 x 400 screen; rows 50 high, red, green and blue in turn.
class PooledListDrawTest : public testing::Test {
protected:
    PooledListDrawTest() {
        Screen::Reset();
        Screen::SetSize(200, 400);
        Application::SetReadOnlyDataPath(::VMR::Tests::SourceDir() + "/data");
        display = Display::Open(engine);
        RectTransform& canvasRect = RectTransform::Create("Canvas");
        canvasRect.GetGameObject().AddComponent<Canvas>();
        RectTransform& view = RectTransform::Create("View", canvasRect);
        view.SetSizeDelta({100, 200});
        view.GetGameObject().AddComponent<RectMask2D>();
        scroll = &view.GetGameObject().AddComponent<Core::UI::PoolScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        content = &RectTransform::Create("Content", view);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 200});
        scroll->SetContent(content);
        auto& layout = content->GetGameObject().AddComponent<VerticalLayoutGroup>();
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandHeight(false);
        RectTransform& row = RectTransform::Create("Row", *content);
        row.SetSizeDelta({100, 50});
        row.GetGameObject().AddComponent<Image>();
        auto& entry = row.GetGameObject().AddComponent<ShadeEntry>();
        list = &view.GetGameObject().AddComponent<ShadeList>();
        list->SetTemplate(&entry);
        const std::vector<Color> colours = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
        std::vector<Shade> shades;
        for (int i = 0; i < 30; ++i) shades.push_back(std::make_shared<Color>(colours[static_cast<size_t>(i % 3)]));
        list->Fill(shades);
    }
    ~PooledListDrawTest() override {
        display.reset();
        Screen::Reset();
    }
    void SetUp() override { ASSERT_EQ(display->GetMode(), Display::Mode::Offscreen); }

    // The colour down the middle of the screen, one letter per 50-pixel band from the top.
    std::string Bands() {
        loop.Step();
        const RgbaImage frame = display->ReadFrame();
        std::string bands;
        for (int top = 0; top < 400; top += 50) {
            const Pixel pixel = frame.GetPixel(100, top + 25);
            bands += pixel.R > 200 ? 'r' : pixel.G > 200 ? 'g' : pixel.B > 200 ? 'b' : '.';
        }
        return bands;
    }

    TestLoop loop;
    Engine engine{loop.Loop()};
    std::unique_ptr<Display> display;
    RectTransform* content = nullptr;
    Core::UI::PoolScrollRect* scroll = nullptr;
    ShadeList* list = nullptr;
};

TEST_F(PooledListDrawTest, OnlyTheRowsInsideTheViewAreDrawn) {
    loop.Step();
    // Nine pooled rows, 450 high, but only the four inside the view show.
    EXPECT_EQ(list->GetEntries().size(), 9u);
    EXPECT_EQ(Bands(), "..rgbr..");
    // One row down, then far enough for the pool to recycle: the picture follows the scroll only.
    content->SetAnchoredPosition({0, 50});
    EXPECT_EQ(Bands(), "..gbrg..");
    for (int i = 0; i < 6; ++i) {
        content->SetAnchoredPosition(content->AnchoredPosition() + Vector2(0, 50));
        loop.Step();
    }
    EXPECT_EQ(Bands(), "..gbrg..") << "7 rows down";
    EXPECT_GT(list->ModelMin(), 0) << "rows were recycled";
}

}  // namespace
}  // namespace VMR::Tests::Pooling
