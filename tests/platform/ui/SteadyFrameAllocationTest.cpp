#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "platform/ui/Text.h"
#include "support/HeapAllocations.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Tests::HeapAllocationsOf;

namespace {

using SteadyFrameAllocationTest = UiFixture;

// What the renderer does for every frame of a steady screen: a gauge's radial fill rebuilt as it moves,
// and the lookups up the tree of a widget's nested canvas.
TEST_F(SteadyFrameAllocationTest, ARadialRefillAndNestedCanvasLookupsAllocateNothing) {
    if (!VMR::Tests::CountsHeapAllocations()) GTEST_SKIP() << "allocations are counted through the sanitizer's hooks";
    RectTransform& gauge = Box("Gauge", {0.0f, 0.0f}, {100.0f, 100.0f});
    Image& image = *gauge.GetGameObject().GetComponent<Image>();
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Radial360);
    RectTransform& widget = Box("Widget", {60.0f, 0.0f}, {40.0f, 40.0f});
    Canvas& nested = widget.GetGameObject().AddComponent<Canvas>();
    loop.Step();
    // A full fill draws a plain quad: the outlines of the fills below first make their room, as a screen's
    // first frames do; the steady frames after them allocate nothing.
    const float amounts[] = {0.1f, 0.3f, 0.6f, 0.9f};
    for (const float amount : amounts) {
        image.SetFillAmount(amount);
        EXPECT_GT(image.Mesh().CurrentVertCount(), 0);
    }
    for (const float amount : amounts) {
        image.SetFillAmount(amount);
        int vertices = 0;
        EXPECT_EQ(HeapAllocationsOf([&] { vertices = image.Mesh().CurrentVertCount(); }), 0) << "a fill of " << amount;
        EXPECT_GT(vertices, 2) << "a fill of " << amount;
    }
    bool root = true;
    const Canvas* rootCanvas = nullptr;
    const Canvas* sorting = nullptr;
    bool onCamera = true;
    EXPECT_EQ(HeapAllocationsOf([&] {
                  root = nested.IsRootCanvas();
                  rootCanvas = &nested.RootCanvas();
                  sorting = &nested.SortingCanvas();
                  onCamera = nested.IsNestedOnCamera();
              }),
              0);
    EXPECT_FALSE(root);
    EXPECT_EQ(rootCanvas, canvas);
    EXPECT_EQ(sorting, canvas);
    EXPECT_FALSE(onCamera);
}

// A countdown label: each frame that writes a new number lays it out and rebuilds its quads again. Once
// its buffers have grown to the longest number and the numbers have been shaped, that costs nothing.
TEST_F(SteadyFrameAllocationTest, ALabelWhoseNumberChangesLaysItOutAgainWithoutAllocating) {
    if (!VMR::Tests::CountsHeapAllocations()) GTEST_SKIP() << "allocations are counted through the sanitizer's hooks";
    struct Case {
        const char* Name;
        bool Wrap;
        bool RichText;
    };
    const Case cases[] = {{"Plain", false, false}, {"Wrapped", true, false}, {"Rich", true, true}};
    for (const Case& c : cases) {
        RectTransform& box = RectTransform::Create(c.Name, canvasRect);
        box.SetSizeDelta({200.0f, 60.0f});
        Text& label = box.GetGameObject().AddComponent<Text>();
        label.SetWrapText(c.Wrap);
        label.SetSupportRichText(c.RichText);
        auto number = [&](int n) { return c.RichText ? "<b>" + std::to_string(n) + "</b> s" : std::to_string(n); };
        int vertices = 0;
        float width = 0.0f;
        auto frame = [&](const std::string& text) {
            label.SetText(text);
            loop.Step();
            width = label.PreferredWidth() + label.PreferredHeight();
            vertices = label.Mesh().CurrentVertCount();
        };
        for (int n = 60; n > 0; --n) frame(number(n));
        for (int n = 60; n > 0; --n) {
            const std::string text = number(n);
            EXPECT_EQ(HeapAllocationsOf([&] { frame(text); }), 0) << c.Name << " at " << text;
            EXPECT_GT(width, 0.0f) << c.Name << " at " << text;
            EXPECT_GE(vertices, 4) << c.Name << " at " << text;
        }
    }
}

}  // namespace
