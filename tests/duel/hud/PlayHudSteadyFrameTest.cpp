#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "duel/hud/HudSceneWorld.h"
#include "duel/hud/ui/timers/PlayVignetteController.h"
#include "platform/ui/Text.h"
#include "support/HeapAllocations.h"
#include "utils/DateTime.h"

namespace VMR::Tests::DuelTesting {
namespace {

class PlayHudSteadyFrameTest : public HudSceneWorld {
protected:
    // The player's turn, ending that many seconds from now.
    void PlayersTurnFor(int32_t turn, int seconds) {
        auto swap = TurnSwap(turn, true);
        swap.SwapTurn->TurnEndAt = Core::Utils::DateTimeFormat::UtcNow() + std::chrono::seconds(seconds);
        Send({swap});
    }
    Platform::Text* Chrono() {
        auto* object = Hud("PlayUiCanvas/Footer/Chrono/Anchor/Time");
        return object ? object->GetComponent<Platform::Text>() : nullptr;
    }
};

// The player's turn counting down in its warning: the chrono pulses and the vignette breathes, both
// gauges settled. Only a frame that writes a new number lays that label out again.
TEST_F(PlayHudSteadyFrameTest, AWarningCountdownFrameThatWritesNoNewNumberAllocatesNothing) {
    if (!CountsHeapAllocations()) GTEST_SKIP() << "allocations are counted through the sanitizer's hooks";
    OpenHud();
    PlayersTurnFor(2, 60);
    Loop().StepSeconds(51.0);
    auto* vignette = Hud("PlayUiCanvas/Vignette")->GetComponent<Core::Scenes::Main::Play::Branches::UI::Timers::PlayVignetteController>();
    ASSERT_TRUE(vignette && vignette->IsPulsing());
    auto* time = Chrono();
    ASSERT_NE(time, nullptr);
    int steady = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const std::string before = time->GetText();
        const long allocations = HeapAllocationsOf([&] { Loop().StepFrames(1); });
        if (time->GetText() != before) continue;
        ++steady;
        EXPECT_EQ(allocations, 0) << "frame " << frame << ", the chrono at " << before;
    }
    EXPECT_GE(steady, 100);
}

// The frames that write a new number lay the label out again, in the buffers it already holds. The first
// turn runs the countdown once through, as every duel's first turn does: the numbers are shaped then.
TEST_F(PlayHudSteadyFrameTest, AWarningCountdownFrameThatWritesANewNumberAllocatesNothing) {
    if (!CountsHeapAllocations()) GTEST_SKIP() << "allocations are counted through the sanitizer's hooks";
    OpenHud();
    PlayersTurnFor(2, 20);
    Loop().StepSeconds(21.0);
    PlayersTurnFor(3, 12);
    Loop().StepSeconds(3.0);
    auto* time = Chrono();
    ASSERT_NE(time, nullptr);
    int written = 0;
    for (int frame = 0; frame < 360; ++frame) {
        const std::string before = time->GetText();
        const long allocations = HeapAllocationsOf([&] { Loop().StepFrames(1); });
        if (time->GetText() == before) continue;
        ++written;
        EXPECT_EQ(allocations, 0) << "frame " << frame << ", the chrono from " << before << " to " << time->GetText();
    }
    EXPECT_GE(written, 4);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting
