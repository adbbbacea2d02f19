/*
 * Checks a pooled list and its scroll view by moving the content, stepping a frame and comparing
 * the model indices in display order. The fixture's journal shows which container hooks ran, so a
 * test can tell an ignored request from one that happened to leave the same picture. Most scroll
 * tests set the content position directly, while the drag tests send pointer input or hand-made
 * event records. The last tests cover setups that must build no pool, and the height and width
 * arithmetic of the layouts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "ui/pooling/PoolFixture.h"

namespace VMR::Tests::Pooling {
namespace {

// A 300-high list of 100-high rows: a pool of 3 + 5 = 8 entries.
class PoolContainerTest : public PoolFixture {
protected:
    RowList& List() {
        RowList& list = Build<RowList>({300, 100, 0, 0});
        pool = &list;
        return list;
    }
    // Puts the content at y and lets the container react for one frame.
    void ScrollTo(float y) {
        // The content hangs from its top edge, so a larger y brings later rows into view. In these
        // tests a call with 300 recycles at most one row, after which the container moves the
        // content back by that row's 100.
        content->SetAnchoredPosition({0, y});
        loop.Step();
    }
    RowList* pool = nullptr;
};

TEST_F(PoolContainerTest, FillShowsModelsFromTheTopAndClampsTheEndsItReaches) {
    struct Case {
        int Models;
        std::vector<int> Shown;
        bool ClampedBot;
    };
    // With 5 models the expected window is 0 to 4 followed by three empty entries, and the bottom
    // counts as reached. With exactly 8 no entry is empty, yet the bottom is not clamped until a
    // scroll tries to go past it.
    const std::vector<Case> cases = {
        {0, Range(0, 0, 8), true},
        {5, Range(0, 5, 3), true},
        {8, Range(0, 8), false},
        {20, Range(0, 8), false},
    };
    RowList& list = List();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Models) + " models");
        list.Fill(MakeRows(c.Models));
        loop.Step();
        EXPECT_EQ(list.GetEntries().size(), 8u);
        EXPECT_EQ(Shown(), c.Shown);
        EXPECT_TRUE(list.IsClampedTop());
        EXPECT_EQ(list.IsClampedBot(), c.ClampedBot);
        EXPECT_EQ(list.DisplayedModelCount(), std::min(c.Models, 8));
    }

    // Fewer models than entries: scrolling moves no row. Each entry shows its own parts.
    list.Fill(MakeRows(5));
    loop.Step();
    // Looks the part up by the child names that the fixture's Build gives to the visuals and the
    // skeleton.
    auto shows = [](const RowEntry* row, const char* part) {
        return row->GetTransform().Find(part)->GetGameObject().ActiveSelf();
    };
    EXPECT_TRUE(shows(Displayed()[4], "Content"));
    EXPECT_FALSE(shows(Displayed()[4], "Skeleton"));
    EXPECT_FALSE(shows(Displayed()[5], "Content"));
    EXPECT_FALSE(shows(Displayed()[5], "Skeleton"));
    // Clearing differs from being empty after a fill: a cleared entry shows its skeleton, whereas
    // an entry left over beyond the last model shows neither part.
    list.ClearEntries();
    EXPECT_TRUE(shows(Displayed()[0], "Skeleton"));
    EXPECT_FALSE(shows(Displayed()[0], "Content"));
    list.Fill(MakeRows(5));
    ScrollTo(300);
    EXPECT_EQ(Shown(), Range(0, 5, 3));

    // An exact fill: the first recycle towards the end empties a row and clamps the end there.
    list.Fill(MakeRows(8));
    loop.Step();
    // One row is recycled: model 0 leaves the top, its entry goes to the end without a model, and
    // y drops from 300 to 200. The second scroll below finds the bottom clamped and changes
    // nothing.
    ScrollTo(300);
    EXPECT_EQ(Shown(), Range(1, 7, 1));
    EXPECT_TRUE(list.IsClampedBot());
    EXPECT_NEAR(content->AnchoredPosition().y, 200.0f, 0.01f);
    ScrollTo(300);
    EXPECT_EQ(Shown(), Range(1, 7, 1));
}

TEST_F(PoolContainerTest, AddModelFillsAnEmptyListAndAtTheExactFillEdgeWaitsForTheNextRecycle) {
    RowList& list = List();
    list.Fill({});
    // Drops the hooks recorded by the fill, so that the first journal line below belongs to
    // AddModel.
    list.Journal.clear();
    list.AddModel(MakeRows(1)[0], false);
    EXPECT_EQ(Shown(), Range(0, 1, 7));
    EXPECT_EQ(list.Journal.front(), "clear pooler");

    list.Fill(MakeRows(8));
    loop.Step();
    // The new model gets position 8, just past the window of 0 to 7. No entry is free to show it,
    // so it stays out of view until a row is recycled.
    list.AddModel(std::make_shared<Row>(Row{8}), false);
    EXPECT_FALSE(list.IsClampedBot());
    EXPECT_EQ(Shown(), Range(0, 8));
    EXPECT_EQ(list.Models->size(), 9u);
    ScrollTo(300);
    EXPECT_EQ(Shown(), Range(1, 8));
    EXPECT_TRUE(list.IsClampedBot()) << "the added model is the last one";
    ScrollTo(300);
    EXPECT_EQ(Shown(), Range(1, 8));

    // Absent models are ignored.
    list.AddModel(nullptr, false);
    EXPECT_EQ(list.Models->size(), 9u);
}

TEST_F(PoolContainerTest, AddingAtTheFrontKeepsTheWindowOnTheSameModels) {
    RowList& list = List();
    // The start in view: the entries re-bind from the new first model.
    list.Fill(MakeRows(20));
    loop.Step();
    // The second argument selects the end of the list: true inserts at the front, false appends.
    list.AddModel(std::make_shared<Row>(Row{100}), true);
    EXPECT_EQ(Shown(), (std::vector<int>{100, 0, 1, 2, 3, 4, 5, 6}));

    // Scrolled away from the start: nothing moves, and scrolling back shows each model once.
    list.Fill(MakeRows(20));
    loop.Step();
    ScrollTo(300);
    ScrollTo(300);
    ASSERT_EQ(Shown(), Range(2, 8));
    // The window holds on to its models although their list positions grow by two, so model 2 now
    // stands at position 4. The pair keeps its own order, 100 before 101.
    list.AddModels({std::make_shared<Row>(Row{100}), std::make_shared<Row>(Row{101})}, true);
    EXPECT_EQ(Shown(), Range(2, 8));
    std::vector<std::vector<int>> seen;
    // Four rows lie above the window, namely 1, 0, 101 and 100, and one comes back per call.
    for (int i = 0; i < 4; ++i) {
        ScrollTo(0);
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen[0], Range(1, 8));
    EXPECT_EQ(seen[1], Range(0, 8));
    EXPECT_EQ(seen[2], (std::vector<int>{101, 0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(seen[3], (std::vector<int>{100, 101, 0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(list.IsClampedTop());
}

TEST_F(PoolContainerTest, UpdateModelReplacesInTheListAndRepaintsOnlyAnEntryInView) {
    RowList& list = List();
    list.Fill(MakeRows(20));
    loop.Step();
    list.Journal.clear();
    // The null check is needed because this test stores an absent model in the list, and later
    // searches walk over it.
    auto byIndex = [](int index) { return [index](const RowModel& row) { return row && row->Index == index; }; };

    // Position 15 lies outside the window of 0 to 7, so the list changes but no entry is given a
    // model and the journal stays empty.
    list.UpdateModel([](const RowModel&) { return std::make_shared<Row>(Row{115}); }, byIndex(15));
    EXPECT_EQ((*list.Models)[15]->Index, 115);
    EXPECT_EQ(Shown(), Range(0, 8));
    EXPECT_TRUE(list.Journal.empty());

    // A null factory stores an absent model in the matching place. The list keeps its length, and
    // the entry that showed 3 becomes empty in the middle of the window.
    list.UpdateModel(nullptr, byIndex(3));
    EXPECT_EQ((*list.Models)[3], nullptr);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, -1, 4, 5, 6, 7}));
    EXPECT_EQ(list.Journal, (std::vector<std::string>{"apply 3>-"}));

    // Neither a predicate without a match nor a null predicate may reach an entry, so the journal
    // stays at the one line from before.
    list.UpdateModel([](const RowModel&) { return nullptr; }, byIndex(42));
    list.UpdateModel([](const RowModel&) { return nullptr; }, nullptr);
    EXPECT_EQ(list.Journal.size(), 1u);

    // The replaced model shows when its row is next bound.
    for (int i = 0; i < 12; ++i) ScrollTo(300);
    EXPECT_NE(EntryShowing(115), nullptr);
}

TEST_F(PoolContainerTest, RemoveModelIgnoresAnUnlistedModelAndReturnsAClampedTopToTheTop) {
    RowList& list = List();
    list.Fill(MakeRows(5));
    loop.Step();
    list.Journal.clear();
    // A fresh Row with index 2 is a different object from the listed one. Models are matched by
    // pointer here, not by content, so nothing is removed.
    list.RemoveModel(std::make_shared<Row>(Row{2}));
    list.RemoveModel([](const RowModel& row) { return row->Index == 42; });
    EXPECT_TRUE(list.Journal.empty());
    EXPECT_EQ(Shown(), Range(0, 5, 3));

    list.Fill(MakeRows(20));
    loop.Step();
    // A scroll of one row height recycles nothing yet, so the top is still clamped when the model
    // is removed. The removal then has to bring y back from 100 to 0.
    ScrollTo(100);
    ASSERT_TRUE(list.IsClampedTop());
    list.RemoveModel((*list.Models)[3]);
    loop.Step();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8}));
    EXPECT_EQ(list.Models->size(), 19u);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.01f);
}

TEST_F(PoolContainerTest, ScrollValueIsTheLastWindowModelOverTheCount) {
    RowList& list = List();
    list.Fill(MakeRows(100));
    loop.Step();
    // The window starts with 7 as its last model and needs 43 more rows to reach 50. The cap of
    // 200 ends the loop if scrolling gets stuck.
    for (int i = 0; i < 200 && list.ModelMax() < 50; ++i) ScrollTo(300);
    ASSERT_EQ(list.ModelMax(), 50);
    EXPECT_FLOAT_EQ(list.GetCurrentScrollValue(), 0.5f);
    EXPECT_EQ(Shown(), Range(43, 8));
}

TEST_F(PoolContainerTest, StopDragIgnoresTheRestOfThatDragOnly) {
    RowList& list = List();
    list.Fill(MakeRows(20));
    loop.Step();
    Vector2 at = Centre(*view);
    TestInput::PointerDown(1, at);
    loop.Step();
    for (int i = 0; i < 3; ++i) {
        at.y += 20;
        TestInput::PointerMove(1, at);
        loop.Step();
    }
    const float stoppedAt = content->AnchoredPosition().y;
    EXPECT_GT(stoppedAt, 0.0f);
    scroll->StopDrag();
    EXPECT_TRUE(scroll->IsDragStopped);
    EXPECT_FALSE(scroll->IsDragging());
    // Stops any coasting left from the three moves, so that a change of position afterwards could
    // only come from the drag itself.
    scroll->StopMovement();
    for (int i = 0; i < 3; ++i) {
        at.y += 20;
        TestInput::PointerMove(1, at);
        loop.Step();
    }
    TestInput::PointerUp(1, at);
    loop.Step();
    EXPECT_NEAR(content->AnchoredPosition().y, stoppedAt, 0.01f);

    // The next drag moves the content again.
    TestInput::PointerDown(1, at);
    loop.Step();
    for (int i = 0; i < 3; ++i) {
        at.y += 20;
        TestInput::PointerMove(1, at);
        loop.Step();
    }
    // The stop lasts for one drag: the next one clears the flag. The pointer travels 60, and the
    // check asks for more than 30 so that it does not depend on the exact distance.
    EXPECT_FALSE(scroll->IsDragStopped);
    EXPECT_GT(content->AnchoredPosition().y, stoppedAt + 30.0f);
    TestInput::PointerUp(1, at);
    loop.Step();
}

TEST_F(PoolContainerTest, DragHandlersTakeEventsThatNoSharedPointerOwns) {
    RowList& list = List();
    list.Fill(MakeRows(20));
    loop.Step();
    // A record of the caller's own, as a drag forwarded by another element is.
    PointerEventData drag(EventSystem::Current());
    // The record is a local object without a shared owner. A handler that called shared_from_this
    // on such an object would throw std::bad_weak_ptr, which the no-throw checks would report.
    drag.PointerId = 1;
    drag.Position = Centre(*view);
    drag.PressPosition = drag.Position;
    ASSERT_NO_THROW(scroll->OnBeginDrag(drag));
    drag.Delta = {0, 40};
    // The position is advanced together with the delta, as the content is expected to follow by
    // exactly these 40 units.
    drag.Position += drag.Delta;
    ASSERT_NO_THROW(scroll->OnDrag(drag));
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_NEAR(content->AnchoredPosition().y, 40.0f, 0.01f);

    // Stopped through the record it held, the rest of that drag is ignored.
    scroll->StopDrag();
    EXPECT_FALSE(scroll->IsDragging());
    drag.Position += drag.Delta;
    ASSERT_NO_THROW(scroll->OnDrag(drag));
    ASSERT_NO_THROW(scroll->OnEndDrag(drag));
    EXPECT_NEAR(content->AnchoredPosition().y, 40.0f, 0.01f);

    ASSERT_NO_THROW(scroll->OnBeginDrag(drag));
    ASSERT_NO_THROW(scroll->OnEndDrag(drag));
    EXPECT_FALSE(scroll->IsDragging());
    loop.Step();
}

TEST_F(PoolContainerTest, ASetUpWithoutLayoutGroupOrRowHeightLogsOnceAndBuildsNoPool) {
    struct Case {
        PoolShape Shape;  // a list container over a grid's content has no layout group it can use
        const char* Error;
    };
    const std::vector<Case> cases = {
        {{300, 0, 0, 0}, "PoolContainer | Row height must be above 0 on Canvas/View"},
        {{300, 100, 0, 3}, "PoolContainer | No suitable layout group on given content Canvas/View"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Error);
        // Created before the build and once per case, so it catches errors logged during set-up
        // and the count of one is not mixed with the other case.
        LogCapture logs;
        RowList& list = Build<RowList>(c.Shape);
        list.Fill(MakeRows(10));
        loop.Step();
        ASSERT_EQ(logs.Lines.size(), 1u);
        // Searching backwards from position 0 can only match at the start, so this compares a
        // prefix and leaves the rest of the message open.
        EXPECT_EQ(logs.Lines[0].second.rfind(c.Error, 0), 0u) << logs.Lines[0].second;
        EXPECT_FALSE(list.IsInitialized());
        EXPECT_TRUE(list.GetEntries().empty());
        // Only the template is left under the content.
        EXPECT_EQ(content->GetTransform().ChildCount(), 1);
        view->GetGameObject().SetActive(false);
    }
}

TEST_F(PoolContainerTest, LayoutsMeasureRowsAndContent) {
    // 4 fixed columns, 10 entries: 3 rows, padding counted until the container's first frame.
    RowGrid& grid = Build<RowGrid>({300, 100, 10, 4});
    // Called by hand because the measuring methods are used here before a frame has run.
    grid.LayoutGroup();
    EXPECT_EQ(grid.DeductItemCountByRow(), 4);
    // Ten entries in rows of four need three rows: 7 + 9 of padding, two gaps of 10 and 300 of
    // cells make 336. After the first frame the same call gives 320, without the padding.
    EXPECT_FLOAT_EQ(grid.DeductTotalHeight(10, 4), 7 + 9 + 2 * 10 + 3 * 100);
    EXPECT_FLOAT_EQ(grid.DeductRowHeight(), 110);
    EXPECT_FLOAT_EQ(grid.DeductRowWidth(), 4 * 100);
    grid.Fill(MakeRows(10));
    loop.Step();
    EXPECT_FLOAT_EQ(grid.DeductTotalHeight(10, 4), 2 * 10 + 3 * 100);
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 2 * 10 + 3 * 100);
    view->GetGameObject().SetActive(false);

    // A flexible grid narrower than two cells: one per row.
    RowGrid& narrow = Build<RowGrid>({300, 100, 10, 3});
    auto* cells = content->GetGameObject().GetComponent<GridLayoutGroup>();
    cells->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    // Two cells of 100 do not fit into 150. From here on, content means the one of the latest
    // Build.
    content->SetSizeDelta({150, 300});
    narrow.LayoutGroup();
    EXPECT_EQ(narrow.DeductItemCountByRow(), 1);
    view->GetGameObject().SetActive(false);

    // A 0-high template.
    RowList& flat = Build<RowList>({300, 0, 10, 0});
    flat.LayoutGroup();
    // The four gaps of 10 do not count when rows have no height, so the total is 0 and not 40.
    EXPECT_FLOAT_EQ(flat.DeductTotalHeight(5, 1), 0);
    view->GetGameObject().SetActive(false);

    // 5 rows of 100 with a spacing of 10.
    RowList& list = Build<RowList>({300, 100, 10, 0});
    list.LayoutGroup();
    // Spacing lies only between rows: 5 * 100 + 4 * 10 = 540. The height of a single row, in
    // contrast, includes one gap, giving 110.
    EXPECT_FLOAT_EQ(list.DeductTotalHeight(5, 1), 540);
    EXPECT_FLOAT_EQ(list.DeductRowHeight(), 110);
    EXPECT_FLOAT_EQ(list.DeductRowWidth(), 100);
}

}  // namespace
}  // namespace VMR::Tests::Pooling
