#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "DuelAllocations.h"
#include "duel/board/HandWorld.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/TextSpriteSet.h"

namespace {

using namespace VMR;
using namespace VMR::Tests::DuelTesting;
using namespace VMR::Tests::DuelTesting::BoardTesting;

double DuelFrameBenchSeconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The duel world drawn off-screen: empty (no board card, no hand), then busy (16 board cards of both
// sides, a full hand of seven and a battle animating).
class DuelFrameBenchWorld final : public HandWorld {
public:
    void TestBody() override {}
    bool Open() {
        _display = Platform::Display::Open(World);
        if (!_display || _display->GetMode() != Platform::Display::Mode::Offscreen) return false;
        OpenWithHand({});
        return !::testing::Test::HasFatalFailure();
    }
    // Sixteen board cards of both sides and a full hand, all standing at once.
    void Fill() {
        std::vector<FActionMessage> cards;
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 4; ++x) {
                _uuids.push_back("board-" + std::to_string(x) + "-" + std::to_string(y));
                cards.push_back(BoardInsertOf(_uuids.back().c_str(), x, y, (x + y) % 2 ? OPPONENT : LOCAL));
            }
        for (int i = 0; i < 7; ++i) {
            _uuids.push_back("hand-" + std::to_string(i));
            cards.push_back(HandInsertOf(_uuids.back().c_str()));
        }
        Send(std::move(cards), MessageSource::Reconnection);
        Loop().StepSeconds(1.5);
    }
    // A battle between two neighbours, so that an attack animation runs through the frames measured.
    void Battle() {
        Send({BoardAttackOf(1, 1, 2, 1, 1, false, OPPONENT, LOCAL)});
        Loop().StepFrames(3);
    }
    // Each frame stepped, drawn and read back, so the software rasteriser has finished it.
    double MeanFrame(int frames, long* allocations = nullptr) {
        const auto start = std::chrono::steady_clock::now();
        if (allocations) {
            Bench::Duel::StartCountingAllocations();
        }
        for (int i = 0; i < frames; ++i) {
            Loop().StepFrames(1);
            benchmark::DoNotOptimize(_display->ReadFrame().Width());
        }
        if (allocations) {
            *allocations = Bench::Duel::StopCountingAllocations() / frames;
        }
        return DuelFrameBenchSeconds(start) / frames;
    }
    ~DuelFrameBenchWorld() override {
        _display.reset();
        Platform::TextSpriteSet::SetDefault(nullptr);
    }

private:
    std::unique_ptr<Platform::Display> _display;
    std::vector<std::string> _uuids;
};

// A busy duel frame against an empty duel frame in one run (each side's best mean over the rounds), with
// the heap allocations of a busy frame once the battle has settled into its animation.
void BusyDuelFrameVersusEmptyDuelFrame(benchmark::State& state) {
    // One world, first empty, then filled: the two frames share every fixed cost of the run.
    auto world = std::make_unique<DuelFrameBenchWorld>();
    if (!world->Open()) {
        state.SkipWithError("the duel world did not open");
        return;
    }
    double bestEmpty = 1e9;
    double bestBusy = 1e9;
    long allocations = 0;
    bool filled = false;
    for (auto _ : state) {
        if (!filled) {
            for (int round = 0; round < 3; ++round) bestEmpty = std::min(bestEmpty, world->MeanFrame(10));
            world->Fill();
            filled = true;
        }
        world->Battle();
        bestBusy = std::min(bestBusy, world->MeanFrame(10, &allocations));
    }
    state.counters["empty_ms"] = bestEmpty * 1e3;
    state.counters["busy_ms"] = bestBusy * 1e3;
    state.counters["busy_over_empty"] = bestBusy / bestEmpty;
    state.counters["busy_frame_allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BusyDuelFrameVersusEmptyDuelFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
