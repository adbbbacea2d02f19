/*
 * Checks where the UI layout puts things: grids, rows and columns, fitted sizes, labels measured
 * from their text, and the root canvas fitted to the screen. Most tests build a small tree under
 * the fixture's canvas, step the loop so that the layout pass runs, and compare rectangles with
 * sums worked out by hand or with a direct rebuild. Size queries and label measurements can also
 * be read without a frame. The later tests deal with work that is skipped: a label keeps its
 * arrangement and idle passes rebuild nothing, yet the next change must still be picked up. Label
 * widths are compared with the shipped font's own measurements.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiFixture.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetrics.h"
#include "support/ShippedFont.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Tests::ShippedFont;

namespace {

class LayoutTest : public UiFixture {
protected:
    // A child's rectangle in its parent's space, measured from the parent's top left corner.
    static Rect FromTopLeft(const RectTransform& child) {
        // The cast is on a reference, so a child whose parent is not a RectTransform throws here
        // instead of giving a wrong rectangle.
        const Rect parent = dynamic_cast<const RectTransform&>(*child.Parent()).GetRect();
        const Rect own = child.GetRect();
        const Vector3 local = child.LocalPosition();
        // Y grows upwards, so places below the parent's top come out negative. In a centred 400 by
        // 300 grid, a 100 by 50 cell at local (-145, 118) gives x = -145 - 50 + 200 = 5 and y =
        // 118 - 25 - 150 = -57, which puts its upper edge at -7.
        return {local.x + own.x - parent.x, local.y + own.y - (parent.y + parent.height), own.width, own.height};
    }
};

TEST_F(LayoutTest, GridPlacesSevenChildrenInThreeColumns) {
    struct Case {
        GridLayoutGroup::Corner Corner;
        GridLayoutGroup::Axis Axis;
        // Column and row of each of the seven children.
        int Cells[7][2];
    };
    // Cells are counted from the upper left whatever the start corner is, so a lower left start
    // puts the first child in row 2 and the seventh in row 0.
    const Case cases[] = {
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}}},
        {GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal,
         {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}, {0, 1}, {2, 2}}},
        {GridLayoutGroup::Corner::LowerLeft, GridLayoutGroup::Axis::Horizontal,
         {{0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}, {0, 0}}},
        // Filled down the columns: three rows of three columns, the seventh starts the third column.
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical,
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}},
    };
    for (const Case& c : cases) {
        // Each case gets a grid of its own, so no setting or child carries over from the case
        // before.
        RectTransform& grid = RectTransform::Create("Grid", canvasRect);
        grid.SetSizeDelta({400, 300});
        GridLayoutGroup& layout = grid.GetGameObject().AddComponent<GridLayoutGroup>();
        layout.SetCellSize({100, 50});
        layout.SetSpacing({10, 5});
        // The left and top paddings differ and the other two are zero, so a mix-up of sides would
        // shift the cells checked below.
        layout.SetPadding({5, 0, 7, 0});
        layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        layout.SetConstraintCount(3);
        layout.SetStartCorner(c.Corner);
        layout.SetStartAxis(c.Axis);
        std::vector<RectTransform*> children;
        for (int i = 0; i < 7; ++i) children.push_back(&RectTransform::Create("Cell" + std::to_string(i), grid));
        loop.Step();  // the layout pass runs after late update
        for (int i = 0; i < 7; ++i) {
            const Rect rect = FromTopLeft(*children[static_cast<size_t>(i)]);
            // A column step is the 100 cell plus 10 spacing, a row step 50 plus 5. The child in
            // column 2, row 1 therefore starts at x = 5 + 220 = 225 with its top at -7 - 55 = -62.
            const float x = 5.0f + 110.0f * static_cast<float>(c.Cells[i][0]);
            const float top = -7.0f - 55.0f * static_cast<float>(c.Cells[i][1]);
            EXPECT_FLOAT_EQ(rect.x, x) << "child " << i;
            EXPECT_FLOAT_EQ(rect.YMax(), top) << "child " << i;
            EXPECT_FLOAT_EQ(rect.width, 100.0f);
            EXPECT_FLOAT_EQ(rect.height, 50.0f);
        }
        // Three steps count one gap too many, so the last spacing is taken off: 325 wide and 167
        // high. Seven children fill three rows or three columns, so this holds for both axes.
        EXPECT_FLOAT_EQ(layout.PreferredWidth(), 5.0f + 3 * 110.0f - 10.0f);
        EXPECT_FLOAT_EQ(layout.PreferredHeight(), 7.0f + 3 * 55.0f - 5.0f);
        DestroyImmediate(grid.GetGameObject());
    }
}

TEST_F(LayoutTest, VerticalGroupWithFitterSizesItsContent) {
    RectTransform& list = RectTransform::Create("List", canvasRect);
    // The height of 10 is only a start value; the fitter has to replace it, while the width of 300
    // stays and is handed down to the rows.
    list.SetSizeDelta({300, 10});
    VerticalLayoutGroup& layout = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetPadding({5, 5, 5, 5});
    layout.SetSpacing(10);
    // Without this the group could stretch the rows over spare height, and the exact 40 checked
    // below would no longer depend on their elements alone.
    layout.SetChildForceExpandHeight(false);
    ContentSizeFitter& fitter = list.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        RectTransform& row = RectTransform::Create("Row" + std::to_string(i), list);
        row.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(40);
        rows.push_back(&row);
    }
    loop.Step();
    // Padding, three rows and the two gaps between them make 150.
    EXPECT_FLOAT_EQ(list.Size().y, 5 + 5 + 3 * 40 + 2 * 10);
    for (int i = 0; i < 3; ++i) {
        const Rect rect = FromTopLeft(*rows[static_cast<size_t>(i)]);
        EXPECT_FLOAT_EQ(rect.x, 5.0f);
        // The row had no width set for the layout; it receives the list's 300 less 5 of padding on
        // each side.
        EXPECT_FLOAT_EQ(rect.width, 290.0f);
        EXPECT_FLOAT_EQ(rect.YMax(), -5.0f - 50.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(rect.height, 40.0f);
    }

    // A row that goes inactive leaves the layout on the next pass.
    rows[1]->GetGameObject().SetActive(false);
    loop.Step();
    // One row and one gap fewer: 110. The third row moves up into the second slot, at -5 - 50 =
    // -55.
    EXPECT_FLOAT_EQ(list.Size().y, 5 + 5 + 2 * 40 + 10);
    EXPECT_FLOAT_EQ(FromTopLeft(*rows[2]).YMax(), -55.0f);

    // A child moved by hand stays where it was put until something calls for a new layout.
    rows[0]->SetAnchoredPosition(rows[0]->AnchoredPosition() + Vector2(0, -15));
    // The move changes no input of the layout, so this pass leaves the row 15 below its slot at
    // -5; the forced rebuild then places everything regardless and brings it back.
    loop.Step();
    EXPECT_FLOAT_EQ(FromTopLeft(*rows[0]).YMax(), -20.0f);
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_FLOAT_EQ(FromTopLeft(*rows[0]).YMax(), -5.0f);
}

// Every level of a nested layout reads the sizes of its own children: sections of different depths and
// row counts side by side, each fitted to its rows, inside a list fitted to its sections.
TEST_F(LayoutTest, NestedGroupsAreSizedFromTheirOwnChildrenInEveryBranch) {
    // The group and the fitter sit on the same object: the group works out the preferred height
    // from the children, the fitter writes that height to the rectangle, and an enclosing group
    // reads it as the size of one child.
    auto fittedList = [](RectTransform& rect, float spacing) {
        VerticalLayoutGroup& layout = rect.GetGameObject().AddComponent<VerticalLayoutGroup>();
        layout.SetSpacing(spacing);
        layout.SetChildForceExpandHeight(false);
        rect.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    };
    auto row = [](RectTransform& parent, float height) {
        RectTransform& rect = RectTransform::Create("Row", parent);
        rect.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(height);
        return &rect;
    };
    RectTransform& list = RectTransform::Create("List", canvasRect);
    list.SetSizeDelta({300, 10});
    fittedList(list, 4);
    struct Section {
        std::vector<float> Rows;
        // Rows of a section nested inside this one, after its own rows; none when empty.
        std::vector<float> Inner;
        // The height expected once fitted. A nested section counts as one more row, so {30} with
        // {15, 5} inside gives 30 + 2 + 22 = 54.
        float Height;
    };
    // The branches differ in depth, in row count and in height, so a size taken from a
    // neighbouring branch cannot match. The empty section must come out as 0 and not keep an older
    // or borrowed size.
    const Section sections[] = {
        {{20, 20, 20}, {}, 3 * 20 + 2 * 2},
        {{30}, {15, 5}, 30 + 2 + (15 + 2 + 5)},
        {{}, {}, 0},
        {{7, 11}, {}, 7 + 2 + 11},
    };
    std::vector<RectTransform*> boxes;
    for (const Section& section : sections) {
        RectTransform& box = RectTransform::Create("Section", list);
        fittedList(box, 2);
        for (float height : section.Rows) row(box, height);
        if (!section.Inner.empty()) {
            RectTransform& inner = RectTransform::Create("Inner", box);
            fittedList(inner, 2);
            for (float height : section.Inner) row(inner, height);
        }
        boxes.push_back(&box);
    }
    loop.Step();
    // Runs down the list: the sections begin at 0, 68, 126 and 130. The empty one takes no height
    // but still has its gap of 4.
    float top = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_FLOAT_EQ(boxes[i]->Size().y, sections[i].Height) << "section " << i;
        EXPECT_FLOAT_EQ(FromTopLeft(*boxes[i]).YMax(), -top) << "section " << i;
        top += sections[i].Height + 4;
    }
    // The loop added a gap after the last section as well, which the list does not have: 154 - 4 =
    // 150.
    EXPECT_FLOAT_EQ(list.Size().y, top - 4);
}

// A controller that takes a part of the tree away while the rebuild walks it: what is gone is skipped, the
// rest is laid out.
class RemovingController : public LayoutController {
public:
    // A handle is used, not a pointer, so that a call made after the object has gone finds null
    // and does nothing.
    Handle<GameObject> Victim;
    void SetLayoutHorizontal() override {
        if (GameObject* victim = Victim.Get()) DestroyImmediate(*victim);
    }
    void SetLayoutVertical() override {}
    bool IsSelfController() const override { return true; }
};

TEST_F(LayoutTest, APartRemovedDuringTheRebuildIsSkipped) {
    RectTransform& list = RectTransform::Create("List", canvasRect);
    list.SetSizeDelta({300, 10});
    list.GetGameObject().AddComponent<VerticalLayoutGroup>().SetChildForceExpandHeight(false);
    std::vector<RectTransform*> rows;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) {
        RectTransform& row = RectTransform::Create("Row" + std::to_string(i), list);
        row.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(40);
        // Each row is a group itself, so the rebuild has to go one level further down and the
        // removal happens in the middle of that walk.
        row.GetGameObject().AddComponent<VerticalLayoutGroup>();
        RectTransform& cell = RectTransform::Create("Cell", row);
        cell.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(10);
        rows.push_back(&row);
        cells.push_back(&cell);
    }
    // The first row's controllers run after the list has listed its rows: the second one is gone by its turn.
    rows[0]->GetGameObject().AddComponent<RemovingController>().Victim = &rows[1]->GetGameObject();
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // From here on rows[1] and cells[1] point at destroyed objects, so the checks may read only
    // the first and the third.
    EXPECT_EQ(list.ChildCount(), 2);
    // The row after the removed one is still laid out, down to its own cell.
    EXPECT_FLOAT_EQ(rows[2]->Size().x, 300.0f);
    EXPECT_FLOAT_EQ(cells[2]->Size().x, 300.0f);
    // The width travels down two levels, from the list to its row and from the row to its cell;
    // the row that did the removing must finish its own part as well.
    EXPECT_FLOAT_EQ(cells[0]->Size().x, 300.0f);
}

// Labels set up while a hold keeps them from waking (as a scene's build does) are laid out in the first
// pass after it, and a text changed once they run moves their neighbours on the next one.
TEST_F(LayoutTest, LabelsSetUpUnderAHoldAreLaidOutOnTheFirstPassAndFollowTheirTextsAfter) {
    RectTransform& row = RectTransform::Create("Row", canvasRect);
    row.SetSizeDelta({600, 40});
    std::vector<Text*> labels;
    {
        // The hold lasts to the end of this block, so the components are added and filled in while
        // asleep and wake only before the first frame.
        Engine::Hold hold(engine);
        HorizontalLayoutGroup& layout = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
        layout.SetSpacing(10);
        layout.SetChildAlignment(TextAnchor::UpperLeft);
        // Controlled but not expanded, each label gets exactly the width it prefers, which is why
        // the result can be compared with the font's measure.
        layout.SetChildControlWidth(true);
        layout.SetChildForceExpandWidth(false);
        for (const char* word : {"Hello", "you"}) {
            Text& text = RectTransform::Create(word, row).GetGameObject().AddComponent<Text>();
            text.SetFontSize(20);
            // Without wrapping the preferred width is that of the whole line, whatever width the
            // row has to give.
            text.SetWrapText(false);
            text.SetText(word);
            labels.push_back(&text);
        }
        // Confirms that the hold really kept the label asleep; otherwise the rest would pass
        // without covering the case.
        EXPECT_FALSE(labels[0]->HasAwoken());
    }
    loop.Step();
    const ShippedFont& font = ShippedFont::Get();
    auto& first = dynamic_cast<RectTransform&>(labels[0]->GetTransform());
    auto& second = dynamic_cast<RectTransform&>(labels[1]->GetTransform());
    EXPECT_FLOAT_EQ(first.Size().x, font.Width("Hello", 20));
    EXPECT_FLOAT_EQ(FromTopLeft(second).x, font.Width("Hello", 20) + 10);
    // Only the first label changes, yet the second must shift: its x is the first one's new width
    // plus the spacing of 10.
    labels[0]->SetText("Hello there");
    loop.Step();
    EXPECT_FLOAT_EQ(first.Size().x, font.Width("Hello there", 20));
    EXPECT_FLOAT_EQ(FromTopLeft(second).x, font.Width("Hello there", 20) + 10);
}

TEST_F(LayoutTest, HorizontalGroupSharesSpaceByFlexibleWeights) {
    RectTransform& bar = RectTransform::Create("Bar", canvasRect);
    bar.SetSizeDelta({410, 50});
    HorizontalLayoutGroup& layout = bar.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildForceExpandWidth(false);
    const float flexible[] = {1, 3};
    std::vector<RectTransform*> parts;
    for (float weight : flexible) {
        RectTransform& part = RectTransform::Create("Part", bar);
        LayoutElement& element = part.GetGameObject().AddComponent<LayoutElement>();
        // Both parts prefer the same width, so any difference in the result comes from the
        // weights.
        element.SetPreferredWidth(50);
        element.SetFlexibleWidth(weight);
        parts.push_back(&part);
    }
    loop.Step();
    // 400 of width minus 100 preferred leaves 300, shared 1 : 3.
    EXPECT_FLOAT_EQ(parts[0]->Size().x, 125.0f);
    EXPECT_FLOAT_EQ(parts[1]->Size().x, 275.0f);
    // The second part starts after 125 of width and 10 of spacing. Neither part asks for a height,
    // and both would have none if the group did not give them the bar's 50.
    EXPECT_FLOAT_EQ(FromTopLeft(*parts[1]).x, 135.0f);
    EXPECT_FLOAT_EQ(parts[0]->Size().y, 50.0f);
}

TEST_F(LayoutTest, EachSizeIsPickedByItsOwnHighestPriorityAmongTheElementsWithAnOpinion) {
    // A negative value stands for no opinion on that size, which is different from asking for 0.
    struct Element {
        int Priority;
        float Min;
        float Preferred;
        float Flexible;
        bool Enabled = true;
    };
    struct Case {
        const char* Name;
        std::vector<Element> Elements;
        LayoutUtility::Sizes Width;
    };
    // Each size is settled apart from the other two. In the third case the element of priority 5
    // speaks only for the preferred size, so 25 comes from it while 15 and 2 come from priority 1.
    // A preferred size under the min is raised to it.
    const Case cases[] = {
        {"one element", {{1, 10, 20, 1}}, {10, 20, 1}},
        {"preferred below min reads min", {{1, 30, 20, -1}}, {30, 30, 0}},
        {"no opinion at a higher priority leaves that size to a lower one",
         {{1, 15, 40, 2}, {5, -1, 25, -1}}, {15, 25, 2}},
        {"a higher priority's opinion wins over a larger value", {{3, 10, 20, 1}, {1, 50, 60, 5}}, {10, 20, 1}},
        {"equal priorities take the largest of each", {{2, 10, 50, 1}, {2, 12, 30, 3}}, {12, 50, 3}},
        {"a disabled element has no say", {{1, 5, 6, 0}, {9, 100, 100, 100, false}}, {5, 6, 0}},
        {"no opinion at all", {{1, -1, -1, -1}}, {0, 0, 0}},
    };
    // Heights are twice the widths, so an axis read for the other shows.
    const auto twice = [](float value) { return value < 0 ? value : value * 2; };
    for (const Case& c : cases) {
        RectTransform& rect = RectTransform::Create("Sized", canvasRect);
        for (const Element& e : c.Elements) {
            // The elements of a case all go on one object, since the choice is made between
            // components of the same rectangle.
            LayoutElement& element = rect.GetGameObject().AddComponent<LayoutElement>();
            element.SetLayoutPriority(e.Priority);
            element.SetMinWidth(e.Min);
            element.SetPreferredWidth(e.Preferred);
            element.SetFlexibleWidth(e.Flexible);
            // A negative value passes through undoubled, so an element without an opinion on its
            // width has none on its height either.
            element.SetMinHeight(twice(e.Min));
            element.SetPreferredHeight(twice(e.Preferred));
            element.SetFlexibleHeight(twice(e.Flexible));
            element.SetEnabled(e.Enabled);
        }
        const LayoutUtility::Sizes height{c.Width.Min * 2, c.Width.Preferred * 2, c.Width.Flexible * 2};
        for (int axis = 0; axis < 2; ++axis) {
            const LayoutUtility::Sizes expected = axis == 0 ? c.Width : height;
            // No frame is stepped: the sizes are read straight from the elements, and no group or
            // fitter takes part.
            const LayoutUtility::Sizes read = LayoutUtility::GetSizes(rect, axis);
            EXPECT_EQ(read, expected) << c.Name << ", axis " << axis;
            // The single getters read the same.
            EXPECT_EQ(LayoutUtility::GetMinSize(rect, axis), expected.Min) << c.Name << ", axis " << axis;
            EXPECT_EQ(LayoutUtility::GetPreferredSize(rect, axis), expected.Preferred) << c.Name << ", axis " << axis;
            EXPECT_EQ(LayoutUtility::GetFlexibleSize(rect, axis), expected.Flexible) << c.Name << ", axis " << axis;
        }
    }
}

TEST_F(LayoutTest, AspectRatioFitterFitsInsideOrAroundItsParent) {
    RectTransform& frame = RectTransform::Create("Frame", canvasRect);
    frame.SetSizeDelta({400, 200});
    RectTransform& picture = RectTransform::Create("Picture", frame);
    AspectRatioFitter& fitter = picture.GetGameObject().AddComponent<AspectRatioFitter>();
    fitter.SetAspectRatio(1.0f);
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    loop.Step();
    // With a ratio of 1 in a frame of 400 by 200 the shorter side decides when fitting inside,
    // giving 200 by 200; to cover the frame the longer side decides, giving 400 by 400.
    EXPECT_EQ(picture.Size(), Vector2(200, 200));
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    loop.Step();
    EXPECT_EQ(picture.Size(), Vector2(400, 400));
    // This mode takes the width as it stands, the 400 left by the step before, and derives the
    // height: 400 / 2 = 200. The order of the three parts therefore matters.
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
    fitter.SetAspectRatio(2.0f);
    loop.Step();
    EXPECT_FLOAT_EQ(picture.Size().y, 200.0f);
}

}  // namespace

namespace {

TEST_F(LayoutTest, AFittedTextFollowsItsTextOnTheNextPass) {
    RectTransform& label = RectTransform::Create("Label", canvasRect);
    Text& text = label.GetGameObject().AddComponent<Text>();
    text.SetFontSize(20);
    text.SetWrapText(false);
    ContentSizeFitter& fitter = label.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    text.SetText("<b>Hello</b>");
    loop.Step();
    const ShippedFont& font = ShippedFont::Get();
    // The tags are markup and take no room, so the width is that of the bare word in bold.
    const Vector2 bold(font.Width("Hello", 20, true), font.LineHeight(20));
    EXPECT_FLOAT_EQ(label.Size().x, bold.x);
    EXPECT_FLOAT_EQ(label.Size().y, bold.y);
    text.SetText("Hello\nworld!");
    EXPECT_EQ(label.Size(), bold);  // nothing moves until the layout pass
    loop.Step();
    EXPECT_FLOAT_EQ(label.Size().x, font.Width("world!", 20));  // the wider line
    // The height follows the number of lines, two here, while the width follows the longest of
    // them, which is no longer bold.
    EXPECT_FLOAT_EQ(label.Size().y, 2 * font.LineHeight(20));
}

}  // namespace

namespace {

TEST_F(LayoutTest, ALabelIsMeasuredAgainWhenItsTextOrTheFontsChange) {
    RectTransform& label = RectTransform::Create("Label", canvasRect);
    Text& text = label.GetGameObject().AddComponent<Text>();
    text.SetFontSize(20);
    text.SetWrapText(false);
    text.SetText("Hello");
    const ShippedFont& font = ShippedFont::Get();
    // Read with no frame between: the label measures when asked, so each change below has to show
    // in the very next read.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), font.Width("Hello", 20));
    text.SetFontSize(40);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), font.Width("Hello", 40));
    text.SetText("Hello<br>you");
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 2 * font.LineHeight(40));
    {
        // Metrics with no font at all: the label takes no room until they go again.
        FontLibrary none{FontLibrary::Config{}};
        // Nothing sets the former metrics again afterwards. Leaving the block destroys this
        // library, and the read that follows must already measure with the shipped font.
        TextMetrics::SetCurrent(&none);
        EXPECT_FLOAT_EQ(text.PreferredWidth(), 0.0f);
    }
    // Of the two lines "Hello" is the wider, so it alone gives the width.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), font.Width("Hello", 40));
}

}  // namespace

namespace {

// A label drawn every frame lays its text out once, and again only after something it shows changes.
TEST_F(LayoutTest, ALabelKeepsItsLayoutUntilWhatItShowsChanges) {
    RectTransform& label = RectTransform::Create("Label", canvasRect);
    label.SetSizeDelta(Vector2(200, 60));
    Text& text = label.GetGameObject().AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText("Hello you");
    struct Case {
        const char* What;
        std::function<void()> Change;
        // Whether the change must cost one more arrangement.
        bool Again;
    };
    // The rows share one label and build on each other. The first repeats the text set above, so
    // it has to stay first, and the second brings in the tags that the rich text row later shows
    // as plain characters. Colour comes last and must cost nothing, since it moves no glyph.
    const Case cases[] = {
        {"the same text", [&] { text.SetText("Hello you"); }, false},
        {"text", [&] { text.SetText("Hello <b>there</b>"); }, true},
        {"font", [&] { text.SetFontName("Other"); }, true},
        {"size", [&] { text.SetFontSize(30); }, true},
        {"rect", [&] { label.SetSizeDelta(Vector2(120, 60)); }, true},
        {"alignment", [&] { text.SetAlignment(TextAnchor::MiddleRight); }, true},
        {"rich text", [&] { text.SetSupportRichText(false); }, true},
        {"wrap", [&] { text.SetWrapText(false); }, true},
        {"line spacing", [&] { text.SetLineSpacing(1.5f); }, true},
        {"colour", [&] { text.SetColor(Color(1, 0, 0, 1)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        (void)text.Layout();
        // The read just above brings the label up to date first, so the count taken here grows
        // only by what this row's change causes.
        const uint64_t before = text.Arrangements();
        c.Change();
        const TextLayout& shown = text.Layout();
        EXPECT_EQ(text.Arrangements(), before + (c.Again ? 1 : 0));
        (void)text.Layout();
        EXPECT_EQ(text.Arrangements(), before + (c.Again ? 1 : 0)) << "a second read lays nothing out";
        // What is kept is what a fresh layout gives.
        TextLayoutSettings settings;
        // The settings are read back from the label itself, so the fresh layout starts from the
        // same inputs and any difference lies in what the label kept.
        settings.FontSize = text.FontSize();
        settings.RichText = text.SupportRichText();
        settings.Wrap = text.WrapText();
        settings.LineSpacing = text.LineSpacing();
        settings.Alignment = text.Alignment();
        settings.Font = text.FontName();
        settings.Sprites = text.SpriteSet();
        TextLayout fresh(text.GetText(), settings);
        fresh.Arrange(label.GetRect());
        // The sizes are asserted and not just expected, because the loops index both lists by the
        // fresh one's length.
        ASSERT_EQ(shown.Glyphs().size(), fresh.Glyphs().size());
        for (size_t i = 0; i < fresh.Glyphs().size(); ++i) EXPECT_FLOAT_EQ(shown.Glyphs()[i].X, fresh.Glyphs()[i].X);
        ASSERT_EQ(shown.Lines().size(), fresh.Lines().size());
        for (size_t i = 0; i < fresh.Lines().size(); ++i) EXPECT_FLOAT_EQ(shown.Lines()[i].Top, fresh.Lines()[i].Top);
    }
    {
        const uint64_t before = text.Arrangements();
        FontLibrary none{FontLibrary::Config{}};
        // The text and its settings stay as they are; the change of fonts alone must make the kept
        // arrangement out of date.
        TextMetrics::SetCurrent(&none);
        (void)text.Layout();
        EXPECT_EQ(text.Arrangements(), before + 1) << "new fonts lay the text out again";
    }
    (void)text.Layout();
    // The fonts are back after the block, which calls for another arrangement. The read and this
    // step get it out of the way before the steady count is taken.
    loop.Step();
    const uint64_t steady = text.Arrangements();
    loop.Step();
    loop.Step();
    EXPECT_EQ(text.Arrangements(), steady) << "steady frames lay nothing out";
}

}  // namespace

namespace {

// Passes that find nothing to rebuild keep every controller's inputs as they were taken: a change after
// them is laid out, and so is one made while the group was inactive, once it runs again.
TEST_F(LayoutTest, AGroupFollowsChangesMadeAfterIdlePassesAndWhileItWasInactive) {
    RectTransform& list = RectTransform::Create("List", canvasRect);
    list.SetSizeDelta({300, 10});
    VerticalLayoutGroup& layout = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetChildForceExpandHeight(false);
    list.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform& row = RectTransform::Create("Row", list);
    LayoutElement& element = row.GetGameObject().AddComponent<LayoutElement>();
    element.SetPreferredHeight(40);
    loop.Step();
    // Asserted because the checks below mean nothing if the first layout did not work.
    ASSERT_FLOAT_EQ(list.Size().y, 40.0f);

    // These passes have nothing to do; they are here so that the next change meets a layout that
    // has already settled.
    for (int i = 0; i < 3; ++i) loop.Step();
    element.SetPreferredHeight(60);
    loop.Step();
    EXPECT_FLOAT_EQ(list.Size().y, 60.0f);

    list.GetGameObject().SetActive(false);
    for (int i = 0; i < 3; ++i) loop.Step();
    // Both changes are made while the list is inactive: one row gets a new height and a second one
    // appears. Nothing may be lost by the time the list is shown again.
    element.SetPreferredHeight(25);
    RectTransform::Create("Second", list).GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(15);
    for (int i = 0; i < 2; ++i) loop.Step();
    list.GetGameObject().SetActive(true);
    loop.Step();
    // 25 + 15 = 40, against the 60 from before the list was hidden. The same total could come from
    // the first row's old 40 alone, so that row's height is checked as well.
    EXPECT_FLOAT_EQ(list.Size().y, 40.0f);
    EXPECT_FLOAT_EQ(FromTopLeft(row).height, 25.0f);
}

}  // namespace

namespace {

// Every rectangle of the subtree, in tree order: what the player would see placed.
void CollectRects(const RectTransform& rect, std::vector<Rect>& into) {
    into.push_back(rect.GetRect());
    const Vector3 local = rect.LocalPosition();
    // GetRect is in the rectangle's own space and does not tell where it sits, so the local
    // position is stored beside it as a rectangle of no size. A shift without a change of size
    // then still shows in a comparison.
    into.push_back({local.x, local.y, 0.0f, 0.0f});
    for (int i = 0; i < rect.ChildCount(); ++i) {
        // A child of another kind is left out together with all that is below it. Nothing is
        // tested for being active, so hidden children are listed too.
        if (const auto* child = dynamic_cast<const RectTransform*>(&rect.GetChild(i))) CollectRects(*child, into);
    }
}

std::vector<Rect> RectsOf(const RectTransform& root) {
    std::vector<Rect> rects;
    CollectRects(root, rects);
    return rects;
}

// A fitted list of a label, an icon and two rows (the second inactive), left idle for some passes so
// that the layout pass has nothing new to read; then one change. The next pass must place the tree as a
// forced rebuild does, and differently from before the change.
TEST_F(LayoutTest, AChangeAfterIdlePassesIsLaidOutAsAForcedRebuildLaysItOut) {
    // The parts of one tree that the changes reach for; the pointers hold only until the list is
    // destroyed at the end of its case.
    struct Tree {
        RectTransform* List = nullptr;
        Text* Label = nullptr;
        Image* Icon = nullptr;
        LayoutElement* Row = nullptr;
        RectTransform* Spare = nullptr;
        VerticalLayoutGroup* Group = nullptr;
    };
    struct Case {
        const char* Name;
        std::function<void(Tree&)> Change;
    };
    // Larger on both sides than the icon's first sprite, 120 by 90 against 20 by 16, so the swap
    // has to change the icon's preferred size.
    const auto big = std::make_shared<Sprite>("big", nullptr, Rect{0, 0, 120, 90});
    // Each change reaches the layout by another way: a label, an image, an element, the set or
    // order of children, the group's settings, or a rectangle. The parent size case writes only a
    // new width and keeps the height the fitter gave.
    const std::vector<Case> cases = {
        {"text", [](Tree& t) { t.Label->SetText("Two\nlines"); }},
        {"font size", [](Tree& t) { t.Label->SetFontSize(32); }},
        {"sprite", [&big](Tree& t) { t.Icon->SetSprite(big); }},
        {"element size", [](Tree& t) { t.Row->SetPreferredHeight(70); }},
        {"element ignored", [](Tree& t) { t.Row->SetIgnoreLayout(true); }},
        {"element disabled", [](Tree& t) { t.Row->SetEnabled(false); }},
        {"child shown", [](Tree& t) { t.Spare->GetGameObject().SetActive(true); }},
        {"child hidden", [](Tree& t) { t.Label->GetGameObject().SetActive(false); }},
        {"child order", [](Tree& t) { t.Label->GetTransform().SetAsLastSibling(); }},
        {"child added", [](Tree& t) { RectTransform::Create("Late", *t.List).GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(33); }},
        {"group padding", [](Tree& t) { t.Group->SetPadding({7, 7, 9, 9}); }},
        {"group spacing", [](Tree& t) { t.Group->SetSpacing(12); }},
        {"pivot", [](Tree& t) { t.Row->GetGameObject().GetComponent<RectTransform>()->SetPivot({0.0f, 1.0f}); }},
        {"parent size", [](Tree& t) { t.List->SetSizeDelta({420, t.List->SizeDelta().y}); }},
    };
    // A new tree is built for every case, so the changes do not add up and a failure belongs to
    // the named one.
    for (const Case& c : cases) {
        Tree tree;
        RectTransform& list = RectTransform::Create("List", canvasRect);
        tree.List = &list;
        list.SetSizeDelta({300, 10});
        tree.Group = &list.GetGameObject().AddComponent<VerticalLayoutGroup>();
        tree.Group->SetChildForceExpandHeight(false);
        // The group sets the heights itself, so a new text or sprite changes the placing through
        // the preferred size.
        tree.Group->SetChildControlHeight(true);
        list.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        RectTransform& label = RectTransform::Create("Label", list);
        tree.Label = &label.GetGameObject().AddComponent<Text>();
        tree.Label->SetFontSize(20);
        tree.Label->SetText("Hi");
        RectTransform& icon = RectTransform::Create("Icon", list);
        tree.Icon = &icon.GetGameObject().AddComponent<Image>();
        tree.Icon->SetSprite(std::make_shared<Sprite>("small", nullptr, Rect{0, 0, 20, 16}));
        RectTransform& row = RectTransform::Create("Row", list);
        tree.Row = &row.GetGameObject().AddComponent<LayoutElement>();
        tree.Row->SetPreferredHeight(40);
        tree.Spare = &RectTransform::Create("Spare", list);
        tree.Spare->GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(25);
        // Hidden from the start, so the tree begins without this row and the case that shows it
        // has something to add.
        tree.Spare->GetGameObject().SetActive(false);
        for (int i = 0; i < 4; ++i) loop.Step();
        const std::vector<Rect> before = RectsOf(list);

        c.Change(tree);
        // One pass only: the change has to be noticed and fully laid out in the frame that follows
        // it.
        loop.Step();
        const std::vector<Rect> after = RectsOf(list);
        // A forced rebuild does not depend on noticing anything, so its result is the measure for
        // the pass before it.
        LayoutRebuilder::ForceRebuildLayoutImmediate(list);
        EXPECT_EQ(after, RectsOf(list)) << c.Name;
        // Guards the check above, which would also hold if the change had no effect or if both
        // ways had left the tree alone.
        EXPECT_NE(after, before) << c.Name;
        DestroyImmediate(list.GetGameObject());
    }
}

// The root canvas is fitted again after a change of the screen, of its scaler or of its own rectangle
// made while the passes had nothing to do, as a direct refit places it.
TEST_F(LayoutTest, ARootCanvasIsRefittedAfterAChangeMadeWhileIdle) {
    // The scaler is added to the fixture's own canvas, which is the root that gets fitted.
    CanvasScaler& scaler = canvasRect->GetGameObject().AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({800, 600});
    struct Case {
        const char* Name;
        std::function<void()> Change;
        // A change of the canvas's own rectangle is undone by the fit.
        bool Moves = true;
    };
    // All cases work on the same canvas and scaler and add up, so the order counts: the match is
    // changed while the scaler still follows the screen size, before the mode is switched.
    const std::vector<Case> cases = {
        {"screen size", [] { Screen::SetSize(1600, 1000); }},
        {"scaler resolution", [&scaler] { scaler.SetReferenceResolution({400, 300}); }},
        {"scaler match", [&scaler] { scaler.SetMatchWidthOrHeight(1.0f); }},
        {"scaler mode", [&scaler] { scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize); }},
        {"canvas rect", [this] { canvasRect->SetSizeDelta({10, 10}); }, false},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) loop.Step();
        // Size and scale factor are taken together, since a change may show in either of them.
        const std::pair before{canvasRect->SizeDelta(), canvas->ScaleFactor()};
        c.Change();
        loop.Step();
        const std::pair fitted{canvasRect->SizeDelta(), canvas->ScaleFactor()};
        // A direct refit on top of the pass. If the pass already did its work, this changes
        // nothing and the two pairs are equal.
        canvas->Refresh();
        EXPECT_EQ(fitted, std::pair(canvasRect->SizeDelta(), canvas->ScaleFactor())) << c.Name;
        // For the canvas rectangle the pair must be the one from before: the fit writes its own
        // size over the 10 by 10. The other cases must end up different, which shows that the
        // change took effect.
        EXPECT_EQ(fitted != before, c.Moves) << c.Name;
    }
}

}  // namespace
