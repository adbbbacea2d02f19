#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MaskUtilities.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UiTreeQuery.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;

namespace {

class MaskTest : public UiFixture {
protected:
    // A 200 x 200 viewport at the canvas centre holding a 100 x 100 button.
    void SetUp() override {
        viewport = &Box("Viewport", {0, 0}, {200, 200});
        row = &Box("Row", {0, 0}, {100, 100}, viewport);
        Button& button = row->GetGameObject().AddComponent<Button>();
        button.OnClick().AddListener([this] { ++clicks; });
        centre = Centre(*viewport);
    }

    RectTransform* viewport = nullptr;
    RectTransform* row = nullptr;
    Vector2 centre;
    int clicks = 0;
};

TEST_F(MaskTest, RowScrolledOutOfAMaskedViewportTakesNoTapAndIsNotVisible) {
    for (bool rectMask : {true, false}) {
        SCOPED_TRACE(rectMask ? "RectMask2D" : "Mask");
        Component* mask = rectMask ? static_cast<Component*>(&viewport->GetGameObject().AddComponent<RectMask2D>())
                                   : static_cast<Component*>(&viewport->GetGameObject().AddComponent<Mask>());
        clicks = 0;
        // Scrolled so that the row lies below the viewport's bottom edge.
        row->SetAnchoredPosition({0, -160});
        TestInput::Tap(Centre(*row));
        loop.Step();
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(UiTreeQuery::IsVisible(row->GetGameObject()));
        EXPECT_NE(UiTreeQuery::Dump(viewport->GetGameObject()).find("Row [clipped]"), std::string::npos);

        // Half in view: the visible half takes the tap, the hidden half does not.
        row->SetAnchoredPosition({0, -100});
        EXPECT_TRUE(UiTreeQuery::IsVisible(row->GetGameObject()));
        TestInput::Tap(Centre(*row) + Vector2(0, 25));
        TestInput::Tap(Centre(*row) - Vector2(0, 25));
        loop.Step();
        EXPECT_EQ(clicks, 1);
        row->SetAnchoredPosition({0, 0});
        engine.DestroyImmediate(*mask);
    }
}

TEST_F(MaskTest, MaskWithoutAGraphicOrWithItsGraphicHiddenStillBehaves) {
    Mask& mask = viewport->GetGameObject().AddComponent<Mask>();
    mask.SetShowMaskGraphic(false);
    row->SetAnchoredPosition({0, -160});
    EXPECT_TRUE(mask.MaskEnabled());
    EXPECT_FALSE(UiTreeQuery::IsVisible(row->GetGameObject()));
    // The graphic gives the shape: a mask without one clips nothing.
    viewport->GetGameObject().GetComponent<Image>()->SetEnabled(false);
    EXPECT_FALSE(mask.MaskEnabled());
    EXPECT_TRUE(UiTreeQuery::IsVisible(row->GetGameObject()));
}

TEST_F(MaskTest, NestedMasksIntersect) {
    viewport->GetGameObject().AddComponent<RectMask2D>();
    // An inner mask shifted right: only the overlap of both stays.
    RectTransform& inner = Box("Inner", {100, 0}, {200, 200}, viewport);
    inner.GetGameObject().AddComponent<Mask>();
    RectTransform& cell = Box("Cell", {-50, 0}, {200, 50}, &inner);
    int cellClicks = 0;
    cell.GetGameObject().AddComponent<Button>().OnClick().AddListener([&cellClicks] { ++cellClicks; });

    const auto clip = MaskUtilities::ScreenClipRect(cell, nullptr);
    ASSERT_TRUE(clip.has_value());
    EXPECT_FLOAT_EQ(clip->XMin(), centre.x);
    EXPECT_FLOAT_EQ(clip->XMax(), centre.x + 100);
    EXPECT_FLOAT_EQ(clip->YMin(), centre.y - 100);
    EXPECT_FLOAT_EQ(clip->height, 200);

    TestInput::Tap(centre + Vector2(-40, 0));  // inside the outer mask only
    loop.Step();
    EXPECT_EQ(cellClicks, 0);
    TestInput::Tap(centre + Vector2(40, 0));  // inside both
    loop.Step();
    EXPECT_EQ(cellClicks, 1);

    // Moved right out of the outer viewport, though still inside the inner mask.
    cell.SetAnchoredPosition({75, 0});
    cell.SetSizeDelta({50, 50});
    EXPECT_FALSE(UiTreeQuery::IsVisible(cell.GetGameObject()));
}

}  // namespace
