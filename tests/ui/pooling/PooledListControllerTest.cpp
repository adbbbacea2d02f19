/*
 * Checks a list controller that shows a long model list through a small set of reused entries. The
 * tests set the models, call Init and choose a first index, or let AddModel do the set-up, then
 * scroll, drag, centre or add models. They compare the indices of the active entries with the
 * first index the list reports, as the two must stay in step. A counter of model hand-overs
 * reveals bindings that the picture alone would not show, and the last tests feed indices and a
 * template the list must refuse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "ui/pooling/PoolEntry.h"
#include "ui/pooling/PoolFixture.h"
#include "ui/pooling/PooledListController.h"

namespace VMR::Tests::Pooling {
namespace {

// Stores what the controller hands over. Place keeps the list position from the last binding and
// is -1 before the first.
class RankEntry : public Core::UI::PoolEntry<RowModel> {
public:
    RankEntry() = default;
    RankEntry(const RankEntry&) = default;
    const RowModel& Model() const override { return _model; }
    void SetModel(const RowModel& model, int placeInList) override {
        _model = model;
        Place = placeInList;
    }
    int Place = -1;

private:
    RowModel _model;
};

class RankList : public Core::UI::PooledListController<RowModel, RankEntry> {
public:
    int Highlights = 0;

protected:
    // Counts the calls, so an unchanged counter means that no entry was handed a model.
    void OnSetModel(RankEntry&, const RowModel&) override { ++Highlights; }
};

class PooledListControllerTest : public UiTesting::UiFixture {
protected:
    // Content is sized to match the expected number of entries: a view of 500 gives (5 + 2) * 100
    // = 700, and 550 is rounded up to six rows, giving 800.
    RankList& Build(float viewHeight, float templateHeight = 100) {
        view = &Box("Ranks", {0, 0}, {300, viewHeight});
        view->GetGameObject().AddComponent<RectMask2D>();
        scroll = &view->GetGameObject().AddComponent<Core::UI::PoolScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        content = &RectTransform::Create("Content", view);
        // The anchors span the full width of the view, so a width delta of 0 means as wide as the
        // view.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        scroll->SetContent(content);
        auto& layout = content->GetGameObject().AddComponent<VerticalLayoutGroup>();
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandHeight(false);
        // As tall as the entries: one per row in view plus two.
        content->SetSizeDelta({0, (std::ceil(viewHeight / 100.0f) + 2.0f) * 100.0f});
        // The template stands outside the content and is inactive, so the content's children are
        // entries only and counting starts at 0.
        RectTransform& rowRect = Box("Rank", {0, 0}, {300, templateHeight});
        rowRect.GetGameObject().SetActive(false);
        auto& entryTemplate = rowRect.GetGameObject().AddComponent<RankEntry>();
        auto& list = view->GetGameObject().AddComponent<RankList>();
        list.SetParts(&entryTemplate, view, content, scroll);
        return list;
    }
    std::vector<int> Shown() const {
        std::vector<int> indices;
        for (int i = 0; i < content->GetTransform().ChildCount(); ++i) {
            const GameObject& child = content->GetTransform().GetChild(i).GetGameObject();
            // Unused entries stay in the content as inactive children and are left out here. An
            // active entry without a model would appear as -1.
            if (!child.ActiveSelf()) continue;
            const RowModel& model = child.GetComponent<RankEntry>()->Model();
            indices.push_back(model ? model->Index : -1);
        }
        return indices;
    }
    static std::vector<int> Range(int first, int count) {
        std::vector<int> indices;
        for (int i = 0; i < count; ++i) indices.push_back(first + i);
        return indices;
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    Core::UI::PoolScrollRect* scroll = nullptr;
};

TEST_F(PooledListControllerTest, KeepsOneEntryPerRowInViewPlusTwo) {
    struct Case {
        float View;
        int InView;
        int Entries;
    };
    // A view of 500 holds five full rows. One more can be partly visible while scrolling, which
    // gives 6 in view, and one spare makes 7 entries. For 550 the figures are 6, 7 and 8.
    for (const Case c : {Case{500, 6, 7}, Case{550, 7, 8}}) {
        SCOPED_TRACE(c.View);
        RankList& list = Build(c.View);
        list.Init();
        EXPECT_EQ(list.GetMaxEntryCountInViewport(), c.InView);
        EXPECT_EQ(content->GetTransform().ChildCount(), c.Entries);
        EXPECT_EQ(content->GetTransform().GetChild(c.Entries - 1).GetGameObject().Name(), std::to_string(c.Entries - 1));
        // After Init the entries exist but show nothing yet, which -1 stands for.
        EXPECT_EQ(list.FirstEntryIndex, -1);
        view->GetGameObject().SetActive(false);
    }
}

TEST_F(PooledListControllerTest, CenterOnModelShowsItAtTheTopTheMiddleOrTheBottom) {
    RankList& list = Build(500);
    list.Models = MakeRows(20);
    list.Init();
    list.SetFirstEntryIndex(0);
    loop.Step();
    struct Case {
        int Model;
        int First;
        float Position;
    };
    // Seven entries have three on either side of the middle one. Model 10 therefore starts the
    // window at 7 and sits in the centre at position 0.5. Model 2 would start at -1 and is held at
    // 0, and model 18 would start at 15 but is held at 13, the last start that fills seven entries
    // from 20 models.
    for (const Case c : {Case{2, 0, 1.0f}, Case{10, 7, 0.5f}, Case{18, 13, 0.0f}}) {
        SCOPED_TRACE(c.Model);
        EXPECT_TRUE(list.CenterOnModel(list.Models[static_cast<size_t>(c.Model)]));
        EXPECT_EQ(list.FirstEntryIndex, c.First);
        EXPECT_EQ(Shown(), Range(c.First, 7));
        EXPECT_NEAR(list.ScrollRectNormalizedPosition(), c.Position, 0.01f);
    }
    const int highlights = list.Highlights;
    // The index matches a listed row but the object does not, so the call fails and must leave
    // window and counter untouched.
    EXPECT_FALSE(list.CenterOnModel(std::make_shared<Row>(Row{10})));
    EXPECT_EQ(list.FirstEntryIndex, 13);
    EXPECT_EQ(Shown(), Range(13, 7));
    EXPECT_EQ(list.Highlights, highlights);
}

TEST_F(PooledListControllerTest, AddModelWithoutAFreeEntry) {
    RankList& list = Build(500);
    // Indices start at 1 to leave room for a Row 0 in front, after which index and list position
    // agree.
    list.Models = MakeRows(20, 1);
    list.Init();
    list.SetFirstEntryIndex(0);
    loop.Step();

    // At the start: the display stays and the index follows the models' shift.
    list.AddModel(std::make_shared<Row>(Row{0}), true);
    // The window still shows 1 to 7. Since these models moved up one position, the first index has
    // to go from 0 to 1.
    EXPECT_EQ(list.FirstEntryIndex, 1);
    EXPECT_EQ(Shown(), Range(1, 7));
    for (int j = 0; j < 7; ++j) {
        EXPECT_EQ(list.Models[static_cast<size_t>(list.FirstEntryIndex + j)]->Index, Shown()[static_cast<size_t>(j)]);
    }

    // At the end, away from the bottom: only appended, and brought in by scrolling towards the end.
    list.AddModel(std::make_shared<Row>(Row{21}), false);
    EXPECT_EQ(list.Models.size(), 22u);
    EXPECT_EQ(Shown(), Range(1, 7));
    // Models 0 to 21 are listed, so the last full window is 15 to 21. The cap of 300 frames ends
    // the loop if that window is never reached.
    for (int i = 0; i < 300 && Shown().back() != 21; ++i) {
        // The move is relative, so it builds on whatever position the list left after the previous
        // frame.
        content->SetAnchoredPosition(content->AnchoredPosition() + Vector2(0, 40));
        loop.Step();
        const std::vector<int> shown = Shown();
        for (size_t j = 1; j < shown.size(); ++j) ASSERT_EQ(shown[j], shown[j - 1] + 1);
    }
    EXPECT_EQ(Shown(), Range(15, 7));
    EXPECT_EQ(list.LastEntryIndex(), 21);

    // At the bottom, the first entry moves to the end with the new model.
    content->SetAnchoredPosition(content->AnchoredPosition() + Vector2(0, 500));
    loop.StepFrames(3);
    // The step of 500 overshoots and is held at the end of the content. Being within this epsilon
    // of the bottom is what makes the next append visible at once, unlike the one above.
    ASSERT_LT(list.ScrollRectNormalizedPosition(), RankList::VERTICAL_POSITION_EPSILON);
    list.AddModel(std::make_shared<Row>(Row{22}), false);
    EXPECT_EQ(Shown(), Range(16, 7));
    EXPECT_EQ(list.FirstEntryIndex, 16);
}

TEST_F(PooledListControllerTest, AddModelUsesAFreeEntryFirst) {
    RankList& list = Build(500);
    // No Init or first index comes before this call: adding a model is enough to set the list up.
    list.AddModel(std::make_shared<Row>(Row{1}), false);
    list.AddModel(std::make_shared<Row>(Row{2}), false);
    // Four of the seven entries are still free, so the front model appears immediately and the
    // first index stays 0, not 1 as in the full list.
    list.AddModel(std::make_shared<Row>(Row{0}), true);
    EXPECT_EQ(list.FirstEntryIndex, 0);
    EXPECT_EQ(Shown(), Range(0, 3));
    ASSERT_EQ(list.Models.size(), 3u);
    EXPECT_EQ(list.Models[0]->Index, 0);

    list.Clear();
    EXPECT_EQ(list.FirstEntryIndex, -1);
    EXPECT_TRUE(list.Models.empty());
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(content->GetTransform().ChildCount(), 7) << "the entries stay";
}

TEST_F(PooledListControllerTest, DragsRecycleOneEntryAtATimeAndAStillScrollMovesNothing) {
    RankList& list = Build(500);
    list.Models = MakeRows(40);
    list.Init();
    list.SetFirstEntryIndex(0);
    loop.Step();
    std::vector<float> moves;
    auto subscription = list.ScrollEvent().Subscribe([&](float diff) { moves.push_back(diff); });

    // A scroll event without a change of position still publishes its difference, here 0, but
    // recycles nothing.
    list.OnScroll({0, 1});
    EXPECT_EQ(moves, std::vector<float>{0.0f});
    EXPECT_EQ(Shown(), Range(0, 7));

    Vector2 at = Centre(*view);
    TestInput::PointerDown(1, at);
    loop.Step();
    // Sixty moves of 25 make 1500 units, or fifteen rows. The final check asks for ten, leaving
    // room for distance that does not turn into scrolling.
    for (int i = 0; i < 60; ++i) {
        at.y += 25;
        TestInput::PointerMove(1, at);
        loop.Step();
        const std::vector<int> shown = Shown();
        ASSERT_EQ(shown.size(), 7u);
        for (size_t j = 1; j < shown.size(); ++j) ASSERT_EQ(shown[j], shown[j - 1] + 1);
        // Checked in every frame, because a slip between the display and the first index could
        // cancel out by the end of the drag.
        ASSERT_EQ(shown.front(), list.FirstEntryIndex);
    }
    TestInput::PointerUp(1, at);
    loop.Step();
    EXPECT_GE(list.FirstEntryIndex, 10);
    // The handler writes to a local vector by reference, so it is detached while that vector still
    // exists.
    subscription.Dispose();
}

TEST_F(PooledListControllerTest, NoModelOutsideTheListIsEverBound) {
    RankList& list = Build(500);
    list.Models = MakeRows(20);
    list.Init();
    // Positions -2 to 4 are requested. The first two have no model, so their entries are switched
    // off and 0 to 4 remain. Likewise a start of 17 asks for 17 to 23 and only 17 to 19 exist.
    list.SetFirstEntryIndex(-2);
    EXPECT_EQ(Shown(), Range(0, 5));
    list.SetFirstEntryIndex(17);
    EXPECT_EQ(Shown(), Range(17, 3));
    // Writing the field changes no entry by itself. The drag that follows makes the list act on
    // the bad index, and the window must stay as it was.
    list.FirstEntryIndex = 30;
    TestInput::PointerDown(1, Centre(*view));
    loop.Step();
    TestInput::PointerMove(1, Centre(*view) + Vector2(0, -300));
    loop.StepFrames(3);
    TestInput::PointerUp(1, Centre(*view) + Vector2(0, -300));
    loop.Step();
    EXPECT_EQ(Shown(), Range(17, 3));
}

// From -8 the seven entries cover -8 to -2, so the next position towards the end is -1. The
// smallest and largest int are included because adding to or subtracting from them can overflow,
// which is undefined for signed numbers.
TEST_F(PooledListControllerTest, AFirstEntryIndexWrittenFarFromTheListBindsNothingWhenScrolled) {
    // -8 with seven entries in use asks for the model just before the first, in either scroll direction.
    for (const int written : {-8, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        for (const float move : {150.0f, -150.0f}) {
            SCOPED_TRACE(std::to_string(written) + (move > 0 ? " down" : " up"));
            RankList& list = Build(500);
            list.Models = MakeRows(20);
            list.Init();
            list.SetFirstEntryIndex(0);
            // The content is 700 high in a view of 500, so it can travel from 0 to 200. Starting
            // at 100 leaves room in both directions, and a move of 150 is enough to reach either
            // end.
            content->SetAnchoredPosition({0, 100});
            loop.Step();
            list.FirstEntryIndex = written;
            // Taken after the bad index is written and before the scroll, so only hand-overs
            // caused by the scroll would count.
            const int highlights = list.Highlights;
            content->SetAnchoredPosition({0, 100 + move});
            loop.StepFrames(2);
            EXPECT_EQ(list.Highlights, highlights) << "no entry took a model";
            for (const int shown : Shown()) {
                EXPECT_GE(shown, 0);
                EXPECT_LT(shown, 20);
            }
            view->GetGameObject().SetActive(false);
        }
    }
}

TEST_F(PooledListControllerTest, AZeroHighTemplateLogsItsErrorAndCreatesNoEntry) {
    // Has to exist before the list is built, so that the first captured line is the error of its
    // set-up.
    LogCapture logs;
    RankList& list = Build(500, 0);
    list.Models = MakeRows(5);
    // Both calls need entries and thus attempt the set-up. The number of log lines is left open
    // below, and only the first one is compared.
    EXPECT_FALSE(list.CenterOnModel(list.Models[0]));
    list.AddModel(std::make_shared<Row>(Row{5}), false);
    EXPECT_FALSE(list.IsInitialized());
    EXPECT_EQ(content->GetTransform().ChildCount(), 0);
    ASSERT_GE(logs.Lines.size(), 1u);
    EXPECT_EQ(logs.Lines[0].second.rfind("PoolContainer | Row height must be above 0 on Canvas/Ranks", 0), 0u)
        << logs.Lines[0].second;
}

}  // namespace
}  // namespace VMR::Tests::Pooling
