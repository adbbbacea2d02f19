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

using PlayHudSteadyFrameTest = HudSceneWorld;

// The player's turn counting down in its warning: the chrono pulses and the vignette breathes, both
// gauges settled. Only a frame that writes a new number lays that label out again.
TEST_F(PlayHudSteadyFrameTest, AWarningCountdownFrameThatWritesNoNewNumberAllocatesNothing) {
    if (!CountsHeapAllocations()) GTEST_SKIP() << "allocations are counted through the sanitizer's hooks";
    OpenHud();
    auto swap = TurnSwap(2, true);
    swap.SwapTurn->TurnEndAt = Core::Utils::DateTimeFormat::UtcNow() + std::chrono::seconds(60);
    Send({swap});
    Loop().StepSeconds(51.0);
    auto* vignette = Hud("PlayUiCanvas/Vignette")->GetComponent<Core::Scenes::Main::Play::Branches::UI::Timers::PlayVignetteController>();
    ASSERT_TRUE(vignette && vignette->IsPulsing());
    auto* time = Hud("PlayUiCanvas/Footer/Chrono/Anchor/Time")->GetComponent<Platform::Text>();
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

}  // namespace
}  // namespace VMR::Tests::DuelTesting
