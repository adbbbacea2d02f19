#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ui/pooling/PoolFixture.h"

namespace VMR::Tests::Pooling {
namespace {

// 3 per row, 100-high rows, a masked 600-high view over 1,000 models.
class GridPoolScrollTest : public PoolFixture {
protected:
    void SetUp() override {
        pool = &Build<RowGrid>({600, 100, 0, 3});
        RecordPresses(dynamic_cast<RectTransform&>(entry->GetTransform()));
        pool->Fill(MakeRows(1000));
        loop.Step();
        loop.Step();
        pooled = pool->GetEntries();
        objects = engine.ObjectCount();
    }

    // Every frame: the order holds, no entry came or went, and entries that kept their model moved with
    // the content only (a recycled row shifts the content back by exactly its own height).
    void CheckFrame() {
        const std::vector<int> shown = Shown();
        ASSERT_EQ(shown.size(), 33u);
        for (size_t i = 1; i < shown.size(); ++i) {
            if (shown[i] == -1) continue;
            ASSERT_EQ(shown[i], shown[i - 1] + 1) << "at display position " << i << " in frame " << frames;
        }
        ASSERT_EQ(pool->GetEntries(), pooled);
        ASSERT_EQ(engine.ObjectCount(), objects);
        std::map<int, float> tops;
        for (RowEntry* row : Displayed()) {
            if (row->Model) tops[row->Model->Index] = ScreenTop(*row);
        }
        // The content's virtual top: where model 0's row would stand on screen.
        const int first = tops.begin()->first;
        const float virtualTop = tops.begin()->second + static_cast<float>(first / 3) * 100.0f;
        for (const auto& [index, top] : tops) {
            ASSERT_NEAR(top + static_cast<float>(index / 3) * 100.0f, virtualTop, 0.01f) << "model " << index;
        }
        if (hasPrevious) {
            const float moved = virtualTop - previousTop;
            ASSERT_LT(std::abs(moved), 95.0f) << "a row jumped in frame " << frames;
            for (const auto& [index, top] : tops) {
                if (auto it = previousTops.find(index); it != previousTops.end()) {
                    ASSERT_NEAR(top - it->second, moved, 0.01f) << "model " << index << " in frame " << frames;
                }
            }
        }
        previousTops = tops;
        previousTop = virtualTop;
        hasPrevious = true;
        ++frames;
    }
    void Frame() {
        loop.Step();
        CheckFrame();
    }
    // A drag of `steps` moves of `step` pixels, one per frame, then a release after which the content
    // coasts for a second.
    void Drag(float step, int steps) {
        const Vector2 start = Centre(*view);
        Vector2 at = start;
        TestInput::PointerDown(1, at);
        Frame();
        for (int i = 0; i < steps; ++i) {
            at.y += step;
            TestInput::PointerMove(1, at);
            Frame();
        }
        TestInput::PointerUp(1, at);
        Frame();
        for (int i = 0; i < 60 && scroll->Velocity() != Vector2::Zero(); ++i) Frame();
    }

    RowGrid* pool = nullptr;
    std::vector<Handle<RowEntry>> pooled;
    size_t objects = 0;
    std::map<int, float> previousTops;
    float previousTop = 0.0f;
    bool hasPrevious = false;
    int frames = 0;
};

TEST_F(GridPoolScrollTest, DragsAndFlingsRecycleRowsToTheEndAndBackWithoutMovingKeptEntries) {
    EXPECT_EQ(pooled.size(), 33u);
    EXPECT_EQ(Shown(), Range(0, 33));
    for (const auto& handle : pooled) EXPECT_NE(handle->Painter, nullptr) << "entries come from the scene's container";
    CheckFrame();

    // Down: flings until the end is clamped, then slow drags to settle at the bottom.
    for (int round = 0; round < 400 && !pool->IsClampedBot(); ++round) {
        if (round % 2 == 0) {
            Drag(60.0f, 6);
        } else {
            Drag(40.0f, 20);
        }
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(pool->IsClampedBot());
    Drag(40.0f, 30);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Shown().back(), -1) << "rows past the end are empty";
    RowEntry* last = EntryShowing(999);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(UiTreeQuery::IsVisible(last->GetGameObject()));
    EXPECT_FLOAT_EQ(pool->GetCurrentScrollValue(), 0.999f);

    // And back up to the first model.
    for (int round = 0; round < 400 && !pool->IsClampedTop(); ++round) {
        Drag(round % 2 == 0 ? -60.0f : -40.0f, round % 2 == 0 ? 6 : 20);
        if (HasFatalFailure()) return;
    }
    Drag(-40.0f, 30);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Shown(), Range(0, 33));
    EXPECT_TRUE(UiTreeQuery::IsVisible(EntryShowing(0)->GetGameObject()));
    EXPECT_GT(frames, 200);
}

TEST_F(GridPoolScrollTest, ATapReachesAVisibleRowButNotAPooledRowOutsideTheView) {
    RowEntry* inside = EntryShowing(4);
    RowEntry* outside = EntryShowing(30);
    ASSERT_TRUE(UiTreeQuery::IsVisible(inside->GetGameObject()));
    ASSERT_FALSE(UiTreeQuery::IsVisible(outside->GetGameObject()));
    ASSERT_TRUE(outside->GetGameObject().ActiveInHierarchy());

    TestInput::Tap(Centre(dynamic_cast<RectTransform&>(outside->GetTransform())));
    loop.Step();
    EXPECT_TRUE(TakeLog().empty());
    TestInput::Tap(Centre(dynamic_cast<RectTransform&>(inside->GetTransform())));
    loop.Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"4:enter", "4:down", "4:up", "4:click"}));
}

}  // namespace
}  // namespace VMR::Tests::Pooling
