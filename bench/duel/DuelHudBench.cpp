#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "DuelAllocations.h"
#include "duel/hud/HudSceneWorld.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/TextSpriteSet.h"
#include "utils/DateTime.h"

namespace {

using namespace VMR;
using namespace VMR::Tests::DuelTesting;

double DuelHudBenchSeconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Each frame stepped, drawn and read back, so the software rasteriser has finished it. With a count, the
// heap allocations of the frames' steps (not of their read-back) are added to it.
double DuelHudMeanFrame(Platform::TestLoop& loop, Platform::Display& display, int frames, long* allocations = nullptr) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        if (allocations) Bench::Duel::StartCountingAllocations();
        loop.StepFrames(1);
        if (allocations) *allocations += Bench::Duel::StopCountingAllocations();
        benchmark::DoNotOptimize(display.ReadFrame().Width());
    }
    return DuelHudBenchSeconds(start) / frames;
}

// The duel drawn off-screen with its HUD: the player's turn counting down into its warning, so the chrono
// pulses and the vignette breathes, both gauges settled.
class DuelHudBenchWorld final : public HudSceneWorld {
public:
    void TestBody() override {}
    bool Open() {
        _display = Platform::Display::Open(World);
        if (!_display || _display->GetMode() != Platform::Display::Mode::Offscreen) return false;
        OpenHud();
        if (::testing::Test::HasFatalFailure()) return false;
        auto swap = TurnSwap(2, true);
        swap.SwapTurn->TurnEndAt = Core::Utils::DateTimeFormat::UtcNow() + std::chrono::seconds(60);
        Send({swap});
        // Into the last ten seconds, past the vignette's fade-in and the gauges' fills.
        Loop().StepSeconds(51.0);
        return true;
    }
    double MeanFrame(int frames, long* allocations = nullptr) { return DuelHudMeanFrame(Loop(), *_display, frames, allocations); }
    ~DuelHudBenchWorld() override {
        _display.reset();
        Platform::TextSpriteSet::SetDefault(nullptr);
    }

private:
    std::unique_ptr<Platform::Display> _display;
};

// The same duel with the HUD sub-scene left to its placeholder.
class DuelNoHudBenchWorld final : public BoardTesting::BoardWorld {
public:
    DuelNoHudBenchWorld() : BoardWorld("{}") {}
    void TestBody() override {}
    bool Open() {
        _display = Platform::Display::Open(World);
        if (!_display || _display->GetMode() != Platform::Display::Mode::Offscreen) return false;
        BoardWorld::Open();
        if (::testing::Test::HasFatalFailure()) return false;
        auto swap = BoardTesting::BoardRecord(BoardTesting::ActionTypes::SWAP_TURN, LOCAL);
        swap.SwapTurn.emplace();
        swap.SwapTurn->TurnNumber = 2;
        swap.SwapTurn->YourTurn = true;
        swap.SwapTurn->AllowedToPlay = true;
        Send({swap});
        Loop().StepSeconds(2.0);
        return true;
    }
    double MeanFrame(int frames, long* allocations = nullptr) { return DuelHudMeanFrame(Loop(), *_display, frames, allocations); }
    ~DuelNoHudBenchWorld() override {
        _display.reset();
        Platform::TextSpriteSet::SetDefault(nullptr);
    }

private:
    std::unique_ptr<Platform::Display> _display;
};

// A steady HUD frame against the duel frame without the HUD, each side's best mean over the rounds, with
// the heap allocations per frame of each (the HUD's own are the difference).
void SteadyHudFrameVersusDuelFrameWithoutHud(benchmark::State& state) {
    constexpr int COUNTED_FRAMES = 30;
    double bestWithout = 1e9;
    double bestWith = 1e9;
    long allocationsWithout = 0;
    long allocationsWith = 0;
    for (auto _ : state) {
        {
            auto world = std::make_unique<DuelNoHudBenchWorld>();
            if (!world->Open()) {
                state.SkipWithError("the duel world did not open");
                return;
            }
            for (int round = 0; round < 3; ++round) bestWithout = std::min(bestWithout, world->MeanFrame(10));
            world->MeanFrame(COUNTED_FRAMES, &allocationsWithout);
        }
        auto world = std::make_unique<DuelHudBenchWorld>();
        if (!world->Open()) {
            state.SkipWithError("the duel world with its HUD did not open");
            return;
        }
        for (int round = 0; round < 3; ++round) bestWith = std::min(bestWith, world->MeanFrame(10));
        world->MeanFrame(COUNTED_FRAMES, &allocationsWith);
    }
    state.counters["without_hud_ms"] = bestWithout * 1e3;
    state.counters["with_hud_ms"] = bestWith * 1e3;
    state.counters["hud_over_without"] = bestWith / bestWithout;
    state.counters["without_hud_allocations_per_frame"] = static_cast<double>(allocationsWithout) / COUNTED_FRAMES;
    state.counters["with_hud_allocations_per_frame"] = static_cast<double>(allocationsWith) / COUNTED_FRAMES;
}
BENCHMARK(SteadyHudFrameVersusDuelFrameWithoutHud)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
