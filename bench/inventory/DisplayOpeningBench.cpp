#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "inventory/DisplayOpeningWorld.h"
#include "overlays/OffscreenWorld.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Button.h"

namespace {

using namespace VMR;

double DisplayOpeningBenchSeconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The opening overlay drawn off-screen, driven by hand.
class DisplayOpeningBenchWorld final : public Tests::Overlays::OffscreenWorld<Tests::Inventory::DisplayOpeningWorld> {
public:
    bool Open() {
        SetUp();
        if (::testing::Test::HasFatalFailure()) return false;
        Boot();
        return true;
    }
    void Close() { TearDown(); }

    // The booster path of ten boosters and five cards, torn: the boosters open and the cards fly in.
    bool StartBoosterPath(Platform::Task<>& play) {
        play = Service().PlayOpeningAnimation("booster", Cards(5), 10, {});
        if (!Loop.RunUntil([&] { return BoostersShown(); }, 120)) return false;
        Loop.StepSeconds(0.5);
        TearOpen();
        return Manager() && Manager()->SlideCutFinished();
    }
    // The same scene with nothing requested: its authored state, nothing playing.
    bool StartIdle(Platform::Task<>& add) {
        add = World.Nav().AddTransitionSceneAsync(SCENE);
        return Loop.RunUntil([&] { return add.IsCompleted() && View() != nullptr; }, 120);
    }
    bool End(Platform::Task<>& play) {
        if (View() && !play.IsCompleted()) View()->GetParts().SkipButton->OnClick().Invoke();
        if (!Loop.RunUntil([&] { return play.IsCompleted(); }, 120)) return false;
        auto remove = World.Nav().RemoveTransitionSceneAsync(SCENE);
        return Loop.RunUntil([&] { return remove.IsCompleted() && Overlay() == nullptr; }, 120);
    }
    // The mean of `frames` frames, each drawn and read back, so the software rasteriser has finished it.
    double MeanFrame(int frames) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) benchmark::DoNotOptimize(Frame().Width());
        return DisplayOpeningBenchSeconds(start) / frames;
    }
};

// A drawn frame of the booster path (ten boosters opening, five cards flying into their stack) against a
// drawn frame of the same overlay idle, in the same run; each side's best mean over the rounds.
void BoosterPathVersusIdleOverlay(benchmark::State& state) {
    constexpr int FRAMES = 90;
    Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
    std::string failure;
    {
        DisplayOpeningBenchWorld world;
        if (!world.Open()) failure = "the off-screen display did not open";
        double path = 1e9;
        double idle = 1e9;
        for (auto _ : state) {
            if (!failure.empty()) break;
            Platform::Task<> play;
            if (!world.StartBoosterPath(play)) {
                failure = "the booster path did not reach its tear";
                break;
            }
            const double pathRound = world.MeanFrame(FRAMES);
            if (!world.End(play)) {
                failure = "the booster path did not close";
                break;
            }
            Platform::Task<> add;
            if (!world.StartIdle(add)) {
                failure = "the idle overlay did not load";
                break;
            }
            const double idleRound = world.MeanFrame(FRAMES);
            auto remove = world.World.Nav().RemoveTransitionSceneAsync(Tests::Inventory::DisplayOpeningWorld::SCENE);
            world.Loop.RunUntil([&] { return remove.IsCompleted(); }, 120);
            path = std::min(path, pathRound);
            idle = std::min(idle, idleRound);
            state.SetIterationTime(pathRound + idleRound);
        }
        if (failure.empty()) {
            state.counters["path_frame_ms"] = path * 1e3;
            state.counters["idle_frame_ms"] = idle * 1e3;
            state.counters["path_over_idle"] = path / idle;
        }
        world.Close();
    }
    Platform::PlatformLog::SetSink(nullptr);
    if (!failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(BoosterPathVersusIdleOverlay)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
