#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "duel/blasts/BlastsWorld.h"
#include "duel/blasts/wave/view/PlayWaveSparksController.h"
#include "duel/blasts/wave/view/PlayWaveSparksWidget.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/TextSpriteSet.h"

namespace {

using namespace VMR;
using namespace VMR::Tests::DuelTesting;
using namespace VMR::Tests::DuelTesting::BoardTesting;

double DuelBlastsBenchSeconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The duel drawn off-screen with the blasts sub-scene, the player holding a level-3 fireball and the
// opponent a card at (1;1): idle, then with the fireball aimed at the card (the ball and its trail, the
// card's glow and the board's).
class DuelBlastsBenchWorld final : public BlastsWorld {
public:
    void TestBody() override {}
    bool Open() {
        _display = Platform::Display::Open(World);
        if (!_display || _display->GetMode() != Platform::Display::Mode::Offscreen) return false;
        OpenWithBlasts({{.Level = 3}});
        if (::testing::Test::HasFatalFailure()) return false;
        Send({BoardInsertOf("theirs", 1, 1, OPPONENT)});
        Loop().StepSeconds(1.0);
        return true;
    }
    // The drag begun and held off the board: the camera in its blast pose, the ball up, nothing glowing.
    bool StartDrag() {
        DragReport(DragPhase::Start, _input);
        Loop().StepSeconds(1.0);
        HoverOffBoard();
        DragReport(DragPhase::Dragging, _input);
        Loop().StepSeconds(0.5);
        return !Hovered() && BoardHeight() == 0.0f && BallShown(3);
    }
    bool Aim() {
        HoverCell(1, 1);
        DragReport(DragPhase::Dragging, _input);
        Loop().StepSeconds(0.5);
        return Hovered() == Coordinates(1, 1) && BoardHeight() > 0.0f;
    }
    // Each frame stepped, with a drag report as the pointer would give, drawn and read back, so the software
    // rasteriser has finished it.
    double MeanFrame(int frames, bool aiming) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            if (aiming) Blast().Drag(Core::UI::DragEvent{.Phase = DragPhase::Dragging}, _input);
            Loop().StepFrames(1);
            benchmark::DoNotOptimize(_display->ReadFrame().Width());
        }
        return DuelBlastsBenchSeconds(start) / frames;
    }
    ~DuelBlastsBenchWorld() override {
        _display.reset();
        Platform::TextSpriteSet::SetDefault(nullptr);
    }

private:
    std::unique_ptr<Platform::Display> _display;
    BlastInputPtr _input = FireballInput(3);
};

// A frame with a level-3 fireball aimed at a card against the same duel's idle frame and against the same
// drag held off the board (the camera's blast pose and the ball alike, no glow), each one's best mean over
// the rounds.
void FireballAimFrameVersusIdleDuelFrame(benchmark::State& state) {
    double bestIdle = 1e9;
    double bestOff = 1e9;
    double bestAim = 1e9;
    for (auto _ : state) {
        auto world = std::make_unique<DuelBlastsBenchWorld>();
        if (!world->Open()) {
            state.SkipWithError("the duel world with its blasts did not open");
            return;
        }
        for (int round = 0; round < 3; ++round) bestIdle = std::min(bestIdle, world->MeanFrame(10, false));
        if (!world->StartDrag()) {
            state.SkipWithError("the fireball's drag did not start off the board");
            return;
        }
        for (int round = 0; round < 3; ++round) bestOff = std::min(bestOff, world->MeanFrame(10, true));
        if (!world->Aim()) {
            state.SkipWithError("the fireball's aim did not settle over the card");
            return;
        }
        for (int round = 0; round < 3; ++round) bestAim = std::min(bestAim, world->MeanFrame(10, true));
    }
    state.counters["idle_ms"] = bestIdle * 1e3;
    state.counters["aim_ms"] = bestAim * 1e3;
    state.counters["off_board_ms"] = bestOff * 1e3;
    state.counters["aim_over_idle"] = bestAim / bestIdle;
    state.counters["aim_over_off_board"] = bestAim / bestOff;
}
BENCHMARK(FireballAimFrameVersusIdleDuelFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The duel drawn off-screen while a level-3 wave is dragged off the board: the four side zones shown, their
// spark lines on, or the same zones after the sparks were turned off and faded.
class DuelWaveSparksBenchWorld final : public BlastsWorld {
public:
    void TestBody() override {}
    bool Open() {
        _display = Platform::Display::Open(World);
        if (!_display || _display->GetMode() != Platform::Display::Mode::Offscreen) return false;
        OpenWithBlasts({{.Name = SpecialAttack::SA_GRAVITATIONAL_WAVE, .Level = 3}});
        if (::testing::Test::HasFatalFailure()) return false;
        Send({BoardInsertOf("theirs", 1, 1, OPPONENT)});
        Loop().StepSeconds(1.0);
        HoverOffBoard();
        DragReport(DragPhase::Start, _input);
        Loop().StepSeconds(1.5);
        return Sparks().IsOn();
    }
    bool SparksOff() {
        Sparks().SetSparksOff();
        // Past their fade: the lines are empty, the zones still there.
        Loop().StepSeconds(1.5);
        return !Sparks().IsOn();
    }
    double MeanFrame(int frames) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            Blast().Drag(Core::UI::DragEvent{.Phase = DragPhase::Dragging}, _input);
            Loop().StepFrames(1);
            benchmark::DoNotOptimize(_display->ReadFrame().Width());
        }
        return DuelBlastsBenchSeconds(start) / frames;
    }
    ~DuelWaveSparksBenchWorld() override {
        _display.reset();
        Platform::TextSpriteSet::SetDefault(nullptr);
    }

private:
    Core::Scenes::Main::Play::Branches::Blasts::Wave::View::PlayWaveSparksController& Sparks() {
        return BlastsScene().Container()->Resolve<Core::Scenes::Main::Play::Branches::Blasts::Wave::View::PlayWaveSparksController>();
    }
    std::unique_ptr<Platform::Display> _display;
    BlastInputPtr _input = std::make_shared<StateServices::PlayBlastInput>(SpecialAttack::SA_GRAVITATIONAL_WAVE, 3);
};

// A frame of the level-3 wave's drag with the four zones' spark lines on against the same frame with them
// off, each one's best mean over the rounds.
void WaveSparkLinesFrameVersusSparksOff(benchmark::State& state) {
    double bestOn = 1e9;
    double bestOff = 1e9;
    for (auto _ : state) {
        auto world = std::make_unique<DuelWaveSparksBenchWorld>();
        if (!world->Open()) {
            state.SkipWithError("the level-3 wave's drag did not show its sparks");
            return;
        }
        for (int round = 0; round < 3; ++round) bestOn = std::min(bestOn, world->MeanFrame(10));
        if (!world->SparksOff()) {
            state.SkipWithError("the sparks did not turn off");
            return;
        }
        for (int round = 0; round < 3; ++round) bestOff = std::min(bestOff, world->MeanFrame(10));
    }
    state.counters["sparks_on_ms"] = bestOn * 1e3;
    state.counters["sparks_off_ms"] = bestOff * 1e3;
    state.counters["on_over_off"] = bestOn / bestOff;
}
BENCHMARK(WaveSparkLinesFrameVersusSparksOff)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
