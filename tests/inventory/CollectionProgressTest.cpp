/*
 * Opens the collection progress overlay by a request to its service and reads what the loaded
 * scene shows. A request is a list of counts per set; Show waits until the panel is visible, and
 * from then on a test reads pages by index and taps Continue or Skip. The request's task completes
 * when the overlay closes, so it tells an overlay still up from one that has ended. The parameter
 * test at the end needs no overlay: it writes a settings file to a temporary folder, loads it and
 * compares the values and the logged errors.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cards/chests/CardChestOpeningStatsModel.h"
#include "contracts/LogCapture.h"
#include "inventory/ResultWorld.h"
#include "inventory/result/CollectionProgressParameters.h"
#include "inventory/result/CollectionProgressUIController.h"
#include "inventory/result/CollectionProgressWidget.h"
#include "platform/app/Application.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTreeQuery.h"
#include "support/TempDirectory.h"

namespace VMR::Tests::Inventory {
namespace CollectionProgressTesting {

using Core::Scenes::Main::Loot::Models::CardChestOpeningStatsModel;
using Core::Scenes::Transition::CollectionProgress::CollectionProgressUIController;
using Core::Scenes::Transition::CollectionProgress::CollectionProgressWidget;

constexpr const char* PROGRESS_SCENE = "CollectionProgressScene";
constexpr const char* ROOT = "CollectionProgressCanvas";

// Counts are totals before and after, not gains: Stat(2, 10, 13, 120) is a set that grew by 3.
// With the defaults a set has 0 of 40 foils and no grade S change, so its headline counts plain
// cards alone.
CardChestOpeningStatsModel Stat(int set, int before, int after, int total, int foilBefore = 0, int foilAfter = 0, int foilTotal = 40,
                                int gradeBefore = 0, int gradeAfter = 0) {
    CardChestOpeningStatsModel stats;
    stats.Season = 1;
    stats.Set = set;
    stats.CountBefore = before;
    stats.CountAfter = after;
    stats.Total = total;
    stats.FoilBefore = foilBefore;
    stats.FoilAfter = foilAfter;
    stats.FoilTotal = foilTotal;
    stats.GradeSBefore = gradeBefore;
    stats.GradeSAfter = gradeAfter;
    return stats;
}

class CollectionProgressTest : public ResultWorld {
protected:
    // A fatal failure here keeps the test body from running, so no test compares texts that were
    // not ready.
    void SetUp() override { ASSERT_TRUE(TextsReady()); }

    // Resolved from the overlay scene's own container, so it may be called only while that scene
    // is loaded.
    CollectionProgressUIController& Ui() { return SceneNamed(PROGRESS_SCENE)->Container()->Resolve<CollectionProgressUIController>(); }
    bool PanelShown() { return Visible(PROGRESS_SCENE, ROOT, "Panel"); }
    // The request, until its pages are built and shown.
    Platform::Task<> Show(std::vector<CardChestOpeningStatsModel> stats) {
        // The task is still pending when it is returned. The caller has to keep it, close the
        // overlay and wait for it to complete.
        auto task = Progress().DisplayCollectionProgressAsync(std::move(stats));
        // An EXPECT, because ASSERT macros return without a value and cannot stand in a function
        // that returns a task.
        EXPECT_TRUE(Loop.RunUntil([&] { return PanelShown(); }, 300));
        return task;
    }
    // A button that is not found counts as not interactable.
    bool SkipInteractable() {
        auto* skip = Find(PROGRESS_SCENE, ROOT, "Panel/SkipButton");
        return skip && skip->GetComponent<Platform::Button>()->Interactable();
    }
    // A page whose widget is gone gives -1, which is neither 0, nor positive, nor minus the screen
    // width, so the position checks fail on it. The index must lie within Widgets().
    float PageX(size_t index) {
        auto* widget = Ui().Widgets()[index].Get();
        return widget ? widget->Rect()->AnchoredPosition().x : -1.0f;
    }
    void Continue() { Tap(PROGRESS_SCENE, ROOT, "Panel/ContinueButton"); }
};

// With one page the inner loop does not run and the first counted tap ends the overlay. With three
// pages there are two slides, then the ending tap.
TEST_F(CollectionProgressTest, ContinueSlidesPageByPage_IgnoresTapsDuringASlideOrItsPause_AndTheLastPageEnds) {
    struct Case {
        int pages;
    };
    for (const Case c : {Case{1}, Case{3}}) {
        SCOPED_TRACE(std::to_string(c.pages) + " pages");
        std::vector<CardChestOpeningStatsModel> stats;
        for (int i = 0; i < c.pages; ++i) stats.push_back(Stat(i + 1, 10, 12, 120));
        auto task = Show(stats);
        ASSERT_EQ(Ui().Widgets().size(), static_cast<size_t>(c.pages));
        const float width = static_cast<float>(Platform::Screen::Width());
        EXPECT_FLOAT_EQ(PageX(0), 0);
        for (int page = 1; page < c.pages; ++page) {
            // Skip stays enabled as long as another page follows the one shown.
            EXPECT_TRUE(SkipInteractable()) << "page " << page;
            Continue();
            // The index moves on at the tap itself, before the page has slid into place.
            EXPECT_EQ(Ui().CurrentIndex(), page);
            Loop.StepSeconds(0.5);
            EXPECT_GT(PageX(static_cast<size_t>(page)), 0.0f) << "still sliding in";
            // A tap in mid-slide. Were it taken, the index would pass the page or, on the last
            // page, the overlay would close, and the checks below would fail.
            Continue();
            // 0.5 and 1.5 seconds make 2.0 since the tap, by which time the slide is over: the new
            // page rests at 0 and the one before it lies a full screen width to the left.
            Loop.StepSeconds(1.5);
            EXPECT_FLOAT_EQ(PageX(static_cast<size_t>(page)), 0);
            EXPECT_FLOAT_EQ(PageX(static_cast<size_t>(page - 1)), -width);
            Continue();
            EXPECT_EQ(Ui().CurrentIndex(), page) << "a tap in the pause after the slide";
            // Lets the pause after the slide run out. Otherwise the Continue of the next round, or
            // the one that ends the overlay, would be ignored like the tap above.
            Loop.StepSeconds(2.1);
        }
        // On the last page only Continue is left, and the request stays open until it is tapped.
        EXPECT_FALSE(SkipInteractable());
        EXPECT_FALSE(task.IsCompleted());
        Continue();
        // Waits for the unload as well as for the task, since the next case opens the same scene
        // again.
        ASSERT_TRUE(Loop.RunUntil([&] { return task.IsCompleted() && !Loaded(PROGRESS_SCENE); }, 120));
        EXPECT_FALSE(Progress().IsOpen());
        // Closing also clears the published stats, so the observable holds no value.
        EXPECT_FALSE(Progress().StatsRx().Value());
    }
}

// Compares world corners, so the result does not depend on how the box is anchored inside its
// page.
TEST_F(CollectionProgressTest, APageHoldsItsBoxWithinIt_AndNothingOfTheScreenBelowShowsThrough) {
    auto task = Show({Stat(1, 1, 2, 120)});
    auto* page = Ui().Widgets()[0].Get();
    ASSERT_NE(page, nullptr);
    auto* box = Platform::UiTreeQuery::FindByPath(page->GetGameObject(), "Box");
    ASSERT_NE(box, nullptr);
    const auto pageCorners = page->Rect()->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right, so these two are enough to bound
    // the box. The cast to a reference throws if the box has no RectTransform.
    const auto boxCorners = dynamic_cast<Platform::RectTransform&>(box->GetTransform()).GetWorldCorners();
    EXPECT_GE(boxCorners[0].x, pageCorners[0].x);
    EXPECT_GE(boxCorners[0].y, pageCorners[0].y);
    EXPECT_LE(boxCorners[2].x, pageCorners[2].x);
    EXPECT_LE(boxCorners[2].y, pageCorners[2].y) << "the box stays below the page's top edge";
    // Both the panel and the page template must be fully opaque. An alpha even slightly below 1
    // would let the screen below show through.
    for (const char* path : {"Panel", "Panel/StatsWidgetsContainer/WidgetTemplate"}) {
        auto* shade = Find(PROGRESS_SCENE, ROOT, path);
        ASSERT_NE(shade, nullptr) << path;
        EXPECT_EQ(shade->GetComponent<Platform::Image>()->GetColor().a, 1.0f) << path;
    }
    EXPECT_NE(Find(PROGRESS_SCENE, ROOT, "Panel/StatsWidgetsContainer")->GetComponent<Platform::RectMask2D>(), nullptr)
        << "a sliding page shows only within its container";
    // The request has a single page, so one tap ends the overlay.
    Continue();
    ASSERT_TRUE(Loop.RunUntil([&] { return task.IsCompleted() && !Loaded(PROGRESS_SCENE); }, 120));
}

// Two pages are requested, so Skip is enabled on the first, and it closes the overlay without the
// second being visited.
TEST_F(CollectionProgressTest, SkipEndsTheOverlayFromTheFirstOfSeveralPages) {
    auto task = Show({Stat(1, 1, 2, 120), Stat(2, 1, 2, 120)});
    Tap(PROGRESS_SCENE, ROOT, "Panel/SkipButton");
    ASSERT_TRUE(Loop.RunUntil([&] { return task.IsCompleted() && !Loaded(PROGRESS_SCENE); }, 120));
    EXPECT_FALSE(Progress().IsOpen());
}

// A count below its total is written with a colour tag, white for the count before and green for
// the count after. A count that has reached its total is plain text.
TEST_F(CollectionProgressTest, PagesShowCountsAgainstTheTotalColouredUntilComplete) {
    struct Case {
        CardChestOpeningStatsModel stats;
        std::string headline, before, gained, after, foilBefore, foilGained, foilAfter;
    };
    const std::string white = "<color=#FFFFFF>";
    const std::string green = "<color=#45DB6B>";
    // The headline adds up cards, foils and grade S. Set 2 gains 13 - 10 = 3 cards, 3 - 2 = 1 foil
    // and 1 grade S, hence 5, though its rows show only +3 and +1. Set 1 goes from 110 to 120 of
    // 120, so only the count before is coloured, and its foils, complete from the start, are plain
    // on both sides. Set 3 gains nothing and shows +0.
    const Case cases[] = {
        {Stat(1, 110, 120, 120, 40, 40, 40), "10 new cards obtained", white + "110</color>/120", "+10", "120/120", "40/40", "+0", "40/40"},
        {Stat(2, 10, 13, 120, 2, 3, 40, 0, 1), "5 new cards obtained", white + "10</color>/120", "+3", green + "13</color>/120",
         white + "2</color>/40", "+1", green + "3</color>/40"},
        {Stat(3, 7, 7, 120), "0 new cards obtained", white + "7</color>/120", "+0", green + "7</color>/120", white + "0</color>/40",
         "+0", green + "0</color>/40"},
    };
    std::vector<CardChestOpeningStatsModel> stats;
    for (const auto& c : cases) stats.push_back(c.stats);
    auto task = Show(stats);
    // A set without any gain still gets its page.
    ASSERT_EQ(Ui().Widgets().size(), std::size(cases));
    // Pages stand in the order of the request, so one index serves both the case and its widget.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("set " + std::to_string(i + 1));
        const auto& parts = Ui().Widgets()[i]->GetParts();
        EXPECT_EQ(parts.TotalNewCardsCount->GetText(), cases[i].headline);
        EXPECT_EQ(parts.PreviousCardCount->GetText(), cases[i].before);
        EXPECT_EQ(parts.NewCardsCount->GetText(), cases[i].gained);
        EXPECT_EQ(parts.FinalCardsCount->GetText(), cases[i].after);
        EXPECT_EQ(parts.PreviousFoilCardCount->GetText(), cases[i].foilBefore);
        EXPECT_EQ(parts.NewFoilCardsCount->GetText(), cases[i].foilGained);
        EXPECT_EQ(parts.FinalFoilCardsCount->GetText(), cases[i].foilAfter);
    }
    Tap(PROGRESS_SCENE, ROOT, "Panel/SkipButton");
    Loop.RunUntil([&] { return task.IsCompleted(); }, 120);
}

// A request made while one is open is neither queued nor merged. It completes at once, and the
// overlay keeps the page of the first.
TEST_F(CollectionProgressTest, ARequestWhileTheOverlayIsUpIsDropped) {
    auto first = Show({Stat(1, 1, 2, 120)});
    auto second = Progress().DisplayCollectionProgressAsync({Stat(2, 1, 2, 120), Stat(3, 1, 2, 120)});
    EXPECT_TRUE(second.IsCompleted());
    // Gives pages of the second request, if there were any, a few frames in which to appear.
    Loop.StepFrames(10);
    EXPECT_EQ(Ui().Widgets().size(), 1u);
    EXPECT_FALSE(first.IsCompleted());
    Continue();
    ASSERT_TRUE(Loop.RunUntil([&] { return first.IsCompleted() && !Loaded(PROGRESS_SCENE); }, 120));
}

// The overlay's scene missing from the build: its load fails.
class CollectionProgressWithoutSceneTest : public ResultWorld {
protected:
    CollectionProgressWithoutSceneTest() : ResultWorld(false) {}
};

// Both attempts share one service, so the second starts from whatever state the first failure left
// behind.
TEST_F(CollectionProgressWithoutSceneTest, AnOverlayThatCannotLoadClosesTheServiceAndTheNextRequestIsTaken) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        auto task = Progress().DisplayCollectionProgressAsync({Stat(1, 1, 2, 120)});
        // The task must complete although no overlay ever appears, so a caller waiting for it is
        // released.
        ASSERT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 120)) << "the request would otherwise wait for ever";
        EXPECT_FALSE(Progress().IsOpen());
        EXPECT_FALSE(Progress().StatsRx().Value());
    }
}

}  // namespace CollectionProgressTesting
}  // namespace VMR::Tests::Inventory

namespace VMR::Tests::Inventory {
namespace CollectionProgressTesting {

// A record is taken whole or not at all. In the case of the negative pause the duration of 0.5 is
// sound by itself, yet the default of 1.5 is returned.
TEST(CollectionProgressParametersTest, AMissingOrUnsoundRecordGivesTheDefaultsWithOneErrorLine) {
    using Core::Scenes::Transition::CollectionProgress::CollectionProgressParameters;
    struct Case {
        const char* name;
        // Without a value no file is written, which is the case of the missing record.
        std::optional<std::string> file;
        double duration, pause;
        // The red channel of the green colour, which tells where the colour came from: 0 in the
        // files' records, 1 in the default.
        float greenRed;
        size_t errors;
    };
    const Case cases[] = {
        {"shipped values", R"({"AnimationDuration": 0.5, "DelayBetweenAnimations": 1, "WhiteColor": [1, 1, 1, 1], "GreenColor": [0, 1, 0, 1]})",
         0.5, 1.0, 0.0f, 0},
        {"missing", std::nullopt, 1.5, 2.0, 1.0f, 1},
        {"negative pause", R"({"AnimationDuration": 0.5, "DelayBetweenAnimations": -1, "WhiteColor": [1, 1, 1], "GreenColor": [0, 1, 0]})",
         1.5, 2.0, 1.0f, 1},
        {"colour without channels", R"({"AnimationDuration": 0.5, "DelayBetweenAnimations": 1, "WhiteColor": [], "GreenColor": [0, 1, 0]})",
         1.5, 2.0, 1.0f, 1},
        {"not a record", "[1, 2]", 1.5, 2.0, 1.0f, 1},
    };
    // The data path is static state shared by the whole process, so it is kept here and put back
    // after the cases.
    const std::string before = Platform::Application::ReadOnlyDataPath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so the case without a file cannot find the one written
        // before it.
        TempDirectory folder;
        if (c.file) {
            // Binary mode writes the bytes just as the case gives them.
            std::FILE* out = std::fopen((folder.Path() / "CollectionProgressParameters.json").string().c_str(), "wb");
            ASSERT_NE(out, nullptr);
            std::fwrite(c.file->data(), 1, c.file->size(), out);
            std::fclose(out);
        }
        Platform::Application::SetReadOnlyDataPath(folder.Path().string());
        // Created anew for each case and just before the load, so the error count belongs to this
        // load alone.
        LogCapture log;
        const auto parameters = CollectionProgressParameters::LoadOrDefault();
        EXPECT_DOUBLE_EQ(parameters.AnimationDuration, c.duration);
        EXPECT_DOUBLE_EQ(parameters.DelayBetweenAnimations, c.pause);
        EXPECT_FLOAT_EQ(parameters.Green().r, c.greenRed);
        const auto errors = log.LinesAt(Platform::LogLevel::Error);
        EXPECT_EQ(errors.size(), c.errors);
        // An error has to name the file, so that a reader of the log knows which record was
        // refused.
        for (const auto& line : errors) EXPECT_NE(line.find("CollectionProgressParameters.json"), std::string::npos) << line;
    }
    Platform::Application::SetReadOnlyDataPath(before);
}

}  // namespace CollectionProgressTesting
}  // namespace VMR::Tests::Inventory
