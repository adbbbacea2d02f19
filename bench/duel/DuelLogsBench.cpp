#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "duel/client/models/protocol/actions/BoardCardInsertAction.h"
#include "duel/client/models/protocol/actions/BoardCardUpdateAction.h"
#include "duel/hud/HudLogsWorld.h"

namespace {

using namespace VMR;
using namespace VMR::Tests::DuelTesting;

namespace LogActions = Core::Services::Duel::Models::Protocol::Actions;

int DuelLogsObjectsUnder(Platform::Transform& transform) {
    int count = 1;
    for (int i = 0; i < transform.ChildCount(); ++i) count += DuelLogsObjectsUnder(transform.GetChild(i));
    return count;
}

// A duel whose one board card changes power at each action: every action adds a log entry that paints
// the card.
class DuelLogsBenchWorld final : public HudLogsWorld {
public:
    void TestBody() override {}
    bool Open() {
        OpenHud();
        if (::testing::Test::HasFatalFailure()) return false;
        Apply<LogActions::BoardCardInsertAction>(Cell(1, 1), MakeCard("logged", "Ember", 500, true));
        return Entries().size() == 1;
    }
    // One action through the applier, its entry added, and the frame that paints its card.
    double TimedUpdate() {
        const int32_t from = _power;
        _power = _power == 500 ? 800 : 500;
        auto update = std::make_shared<LogActions::BoardCardUpdateAction>(
            "logged", std::nullopt, LogActions::Optional::CardPowerUpdate(500, _power, 0), std::nullopt,
            Core::Services::Duel::MessageSource::WebSocket);
        update->Enrich(from);
        const auto start = std::chrono::steady_clock::now();
        ApplyPayload(update);
        Loop().StepFrames(1);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    size_t EntryCount() { return Entries().size(); }
    int LogObjects() { return LogContainer() ? DuelLogsObjectsUnder(*LogContainer()) - 1 : 0; }

private:
    int32_t _power = 500;
};

// The mean of five actions from the 10th against five from the 1,000th, in one duel, and the objects
// the log holds per entry at its end.
void LogEntryAtTheThousandthActionVersusTheTenth(benchmark::State& state) {
    constexpr int WINDOW = 5;
    constexpr int LAST = 1000;
    double early = 0.0;
    double late = 0.0;
    double objectsPerEntry = 0.0;
    size_t entries = 0;
    for (auto _ : state) {
        auto world = std::make_unique<DuelLogsBenchWorld>();
        if (!world->Open()) {
            state.SkipWithError("the duel with its log did not open");
            return;
        }
        // The insert was the first action.
        for (int action = 2; action < LAST + WINDOW; ++action) {
            const double seconds = world->TimedUpdate();
            if (action >= 10 && action < 10 + WINDOW) early += seconds / WINDOW;
            if (action >= LAST) late += seconds / WINDOW;
        }
        entries = world->EntryCount();
        objectsPerEntry = entries ? static_cast<double>(world->LogObjects()) / static_cast<double>(entries) : 0.0;
    }
    state.counters["tenth_ms"] = early * 1e3;
    state.counters["thousandth_ms"] = late * 1e3;
    state.counters["thousandth_over_tenth"] = early > 0.0 ? late / early : 0.0;
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["objects_per_entry"] = objectsPerEntry;
}
BENCHMARK(LogEntryAtTheThousandthActionVersusTheTenth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
