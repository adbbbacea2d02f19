/*
 * Checks a three-column layout that adapts to the screen ratio, and elements that move between its
 * columns. A wide screen shows the side columns and each element goes to the one it prefers; on a
 * narrow screen the middle column takes them all. Columns and elements share one platform object,
 * and refreshing it after a size change is what makes them react. Tests therefore build the
 * columns first, then add elements and resize.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "platform/app/Screen.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/UiFixture.h"
#include "systems/device/PlatformSystem.h"
#include "ui/columns/Columns.h"
#include "ui/columns/ColumnsElement.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::Systems::Device::PlatformSystem;
using VMR::Core::Systems::Device::PlatformType;
using VMR::Core::UI::Columns;
using VMR::Core::UI::ColumnsElement;
using VMR::Core::UI::ColumnType;

namespace {

class ColumnsTest : public UiFixture {
protected:
    // Builds the component by hand with its three columns as children of one area. It must run
    // before Element, which creates its objects under the middle column.
    Columns& Build() {
        RectTransform& area = Box("Area", {0, 0}, {1000, 1000});
        auto& main = area.GetGameObject().AddComponent<AspectRatioFitter>();
        columns = &area.GetGameObject().AddComponent<Columns>();
        columns->Construct(platform);
        columns->MainAspect = &main;
        // Creates one column and fills the two handles passed by reference, so the component
        // points at the new objects.
        auto column = [&](const std::string& name, Handle<RectTransform>& rect, Handle<AspectRatioFitter>& fitter) {
            RectTransform& made = RectTransform::Create(name, area);
            rect = &made;
            fitter = &made.GetGameObject().AddComponent<AspectRatioFitter>();
        };
        column("Left", columns->LeftRect, columns->LeftAspect);
        column("Middle", columns->MiddleRect, columns->MiddleAspect);
        column("Right", columns->RightRect, columns->RightAspect);
        return *columns;
    }
    // The object always starts in the middle column, whatever it prefers, so finding it elsewhere
    // proves that the component moved it.
    ColumnsElement& Element(const std::string& name, ColumnType preferred, int priority = 0) {
        RectTransform& rect = RectTransform::Create(name, *columns->MiddleRect);
        auto& element = rect.GetGameObject().AddComponent<ColumnsElement>();
        element.Construct(platform);
        element.PreferredPosition = preferred;
        element.Priority = priority;
        return element;
    }
    void Resize(int width, int height) {
        Screen::SetSize(width, height);
        // Setting the size alone is not relied on; the refresh passes the change on to the columns
        // and elements.
        platform.Refresh();
    }
    // Lists the names in sibling order, so comparing two lists checks the order as well as the
    // membership.
    static std::vector<std::string> Children(const RectTransform& column) {
        std::vector<std::string> names;
        for (int i = 0; i < column.ChildCount(); ++i) names.push_back(column.GetChild(i).GetGameObject().Name());
        return names;
    }

    PlatformSystem platform;
    Columns* columns = nullptr;
};

TEST_F(ColumnsTest, TheScreenRatioSetsTheMiddleAspectAndTheSideColumns) {
    struct Case {
        int Width;
        int Height;
        float Main;
        float Middle;
        bool Sides;
        float Side;
    };
    // The main ratio is width / height held between 3/7 and 16/9: 2560x1080 is 2.37 and drops to
    // 1.78, 1000x3000 is 0.33 and rises to 0.43. The middle takes at most 0.75 of it, and each
    // side gets half the rest, as in (1.62 - 0.75) / 2 = 0.435. At 4:3 the sides are already
    // hidden.
    const std::vector<Case> cases = {
        {1920, 1080, 16.0f / 9.0f, 0.75f, true, 0.5138889f},
        {2560, 1080, 16.0f / 9.0f, 0.75f, true, 0.5138889f},
        {1620, 1000, 1.62f, 0.75f, true, 0.435f},
        {1440, 1080, 4.0f / 3.0f, 0.75f, false, 0},
        {900, 1950, 900.0f / 1950.0f, 900.0f / 1950.0f, false, 0},
        {1000, 3000, 3.0f / 7.0f, 3.0f / 7.0f, false, 0},
    };
    Build();
    loop.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height));
        Resize(c.Width, c.Height);
        EXPECT_NEAR(columns->MainAspect->AspectRatio(), c.Main, 1e-4f);
        EXPECT_NEAR(columns->MiddleAspect->AspectRatio(), c.Middle, 1e-4f);
        EXPECT_EQ(columns->LeftRect->GetGameObject().ActiveSelf(), c.Sides);
        EXPECT_EQ(columns->RightRect->GetGameObject().ActiveSelf(), c.Sides);
        // Must agree with the side columns' active state, since it is the short way to ask for it.
        EXPECT_EQ(columns->IsOnlyMiddleActive(), !c.Sides);
        if (c.Sides) {
            EXPECT_NEAR(columns->LeftAspect->AspectRatio(), c.Side, 1e-4f);
            EXPECT_NEAR(columns->RightAspect->AspectRatio(), c.Side, 1e-4f);
        }
    }
}

TEST_F(ColumnsTest, ElementsGoToTheirColumnOnDesktopAndToTheMiddleOnAPhone) {
    // The phone size is set before anything is built, so the elements start out in the narrow
    // layout.
    Resize(900, 1950);
    ASSERT_EQ(platform.DisplayPlatform(), PlatformType::Mobile);
    Build();
    ColumnsElement& right = Element("Shop", ColumnType::Right);
    ColumnsElement& left = Element("Filters", ColumnType::Left);
    std::vector<ColumnType> changes;
    auto subscription = right.ColumnChangeEvent().Subscribe([&](const ColumnType& type) { changes.push_back(type); });
    loop.Step();
    EXPECT_EQ(Children(*columns->MiddleRect), (std::vector<std::string>{"Shop", "Filters"}));
    EXPECT_EQ(right.Position(), ColumnType::Middle);
    EXPECT_FALSE(right.IsAtPerferredPosition());
    // The element was created in the middle and stays there, so no change is reported for the
    // start.
    EXPECT_TRUE(changes.empty());

    Resize(1920, 1080);
    // The elements move during the resize itself; no frame is stepped in between.
    EXPECT_EQ(Children(*columns->RightRect), std::vector<std::string>{"Shop"});
    EXPECT_EQ(Children(*columns->LeftRect), std::vector<std::string>{"Filters"});
    EXPECT_TRUE(Children(*columns->MiddleRect).empty());
    EXPECT_EQ(changes, std::vector<ColumnType>{ColumnType::Right});
    EXPECT_TRUE(left.IsAtPerferredPosition());

    // Staying in the same column raises nothing.
    Resize(2000, 1080);
    // 2000x1080 is still wide enough for the side columns, so the list keeps its single entry.
    EXPECT_EQ(changes.size(), 1u);
    Resize(1000, 1080);
    EXPECT_EQ(changes, (std::vector<ColumnType>{ColumnType::Right, ColumnType::Middle}));
    // The callback writes to the local list, so the subscription ends while that list still
    // exists.
    subscription.Dispose();
}

TEST_F(ColumnsTest, PrioritisedElementsFollowTheUnsortedOnesLowestFirst) {
    Resize(900, 1950);
    Build();
    Element("Three", ColumnType::Middle, 3);
    Element("Plain", ColumnType::Middle, 0);
    Element("One", ColumnType::Middle, 1);
    RectTransform::Create("Decoration", *columns->MiddleRect);
    loop.Step();
    // Priority 0 means unsorted: such elements and plain objects keep their creation order at the
    // front, followed by priority 1 and then 3.
    EXPECT_EQ(Children(*columns->MiddleRect), (std::vector<std::string>{"Plain", "Decoration", "One", "Three"}));
}

TEST_F(ColumnsTest, AnElementOutsideColumnsSaysSo) {
    VMR::Tests::LogCapture logs;
    RectTransform& stray = Box("Stray", {0, 0}, {10, 10});
    auto& element = stray.GetGameObject().AddComponent<ColumnsElement>();
    element.Construct(platform);
    loop.Step();
    ASSERT_EQ(logs.Lines.size(), 1u);
    // rfind with position 0 matches at the very start only, so this is a test for the prefix,
    // including the object's path.
    EXPECT_EQ(logs.Lines[0].second.rfind("ColumnsElement | ColumnsElement Canvas/Stray", 0), 0u) << logs.Lines[0].second;
    EXPECT_NE(logs.Lines[0].second.find("must be placed as child of a Columns"), std::string::npos);
}

}  // namespace
