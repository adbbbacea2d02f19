#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "dashboard/DashboardWorld.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"

namespace VMR::Tests::DashboardTesting {
namespace DashboardIdleTest {

// The home screen drawn off-screen on a 1920 x 1080 screen, left alone once its carousel is built.
class DashboardIdleTest : public DashboardWorld {
protected:
    void SetUp() override {
        // A ready chest in the incubator pulses for as long as it waits: without one the screen stands still.
        Server().Api().Answer("CardChestRewardSlotFindMany", R"({"data":{"cardChestRewardSlotFindMany":{"slotsMaxSize":4,"slots":[]}}})");
        ASSERT_TRUE(Open());
        _display = Platform::Display::Open(Shell().World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        // Its entrance (fades, the carousel's placement) draws its frames, then the screen stands still.
        int quiet = 0;
        for (int frame = 0; frame < 1800 && quiet < 60; ++frame) {
            const int64_t before = _display->DrawnFrameCount();
            Loop.Step();
            quiet = _display->DrawnFrameCount() == before ? quiet + 1 : 0;
        }
        ASSERT_EQ(quiet, 60) << "the home screen never stood still";
    }
    void TearDown() override { _display.reset(); }

    int64_t DrawnOver(int frames) {
        const int64_t before = _display->DrawnFrameCount();
        Loop.StepFrames(frames);
        return _display->DrawnFrameCount() - before;
    }
    Platform::RgbaImage Frame() { return _display->ReadFrame(); }

private:
    std::unique_ptr<Platform::Display> _display;
};

TEST_F(DashboardIdleTest, SettledHomeScreen_DrawsNoFrameUntilThePlayerTurnsTheCarousel) {
    EXPECT_EQ(DrawnOver(300), 0);
    const Platform::RgbaImage idle = Frame();
    const std::string title = TextOf("Title");

    Tap("RightButton");
    EXPECT_GT(DrawnOver(120), 0);
    EXPECT_NE(TextOf("Title"), title);
    EXPECT_NE(Frame().Pixels(), idle.Pixels());
    EXPECT_EQ(DrawnOver(300), 0);
}

// The home screen with one chest ready in the incubator, whose pulse runs for as long as it waits: its
// frames redraw only the region the chest pulses in.
class DashboardPulseTest : public DashboardWorld {
protected:
    void SetUp() override {
        Server().Api().Answer("CardChestRewardSlotFindMany",
                              R"({"data":{"cardChestRewardSlotFindMany":{"slotsMaxSize":4,"slots":[)"
                              R"({"chestUuid":"slot-0","canClaimInMs":0,"unlocked":true,"chestPreview":null}]}}})");
        ASSERT_TRUE(Open());
        _display = Platform::Display::Open(Shell().World);
        ASSERT_EQ(_display->GetMode(), Platform::Display::Mode::Offscreen);
        // Past its entrance (fades, the carousel's placement, the chest's move to its claim pose).
        Loop.StepFrames(900);
    }
    void TearDown() override { _display.reset(); }

    std::unique_ptr<Platform::Display> _display;
};

TEST_F(DashboardPulseTest, AReadyChestsPulseRedrawsOnlyItsRegion) {
    constexpr int Frames = 120;
    const int64_t wholeFrame = int64_t{1920} * 1080;
    const int64_t frames = _display->DrawnFrameCount();
    const int64_t pixels = _display->DrawnPixelCount();
    const int64_t whole = _display->WholeFrameCount();
    int64_t largest = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        Loop.Step();
        largest = std::max(largest, _display->DrawnFrameCount() > frames ? _display->LastDrawnPixels() : 0);
    }
    // It moves: frames are drawn, each a small part of the screen.
    EXPECT_GT(_display->DrawnFrameCount() - frames, Frames / 2);
    EXPECT_LT(largest, wholeFrame / 10);
    EXPECT_EQ(_display->WholeFrameCount(), whole);
    EXPECT_LT(_display->DrawnPixelCount() - pixels, Frames * wholeFrame / 10);
}

// The pulse's frames lay out the few graphics around the chest, not the whole home screen's.
TEST_F(DashboardPulseTest, APulseFrameLaysOutOnlyWhatMeetsItsRegion) {
    int largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const int64_t before = _display->DrawnFrameCount();
        Loop.Step();
        if (_display->DrawnFrameCount() > before) largest = std::max(largest, _display->LaidOutGraphics());
    }
    ASSERT_GT(largest, 0);
    ASSERT_TRUE(_display->Redraw());
    EXPECT_LT(largest * 4, _display->LaidOutGraphics());
}

}  // namespace DashboardIdleTest
}  // namespace VMR::Tests::DashboardTesting
