/*
 * Times the conversion of a page of card records by MapListAsync against calling Create on each
 * record's catalogue id. Page makes the input once, outside the timed part, and both sides read
 * that same page. The conversion is asynchronous, so the benchmark steps the loop itself until the
 * task completes, while Create is called in a plain loop. A round counts only when both sides
 * yield as many cards as there are records; the fastest rounds then become the counters.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "cards/CardsWorld.h"
#include "contracts/api/records/FGqlCard.h"
#include "platform/core/PlatformLog.h"

namespace {

using namespace VMR;
namespace Api = DTO::TcgApi;
using Platform::PlatformLog;

// The conversion catalogue's three variants and two bare cards, repeated down the page.
const std::vector<std::string> CATALOGUE_IDS = {"1020110001001-0-SOLVANE-AIR-1-C", "1020110001001-1-KORVELL-FIRE-3-S",
                                                "1020110006001-0-SOLVANE-EARTH-1-C", "1020110002001", "1020110009001"};

std::vector<Api::FGqlCard> Page(int size) {
    std::vector<Api::FGqlCard> page(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) {
        auto& card = page[static_cast<size_t>(i)];
        card.Uuid = "card-" + std::to_string(i);
        // Cycles through the five ids, so record 7 gets the third one. Each record must have an
        // id, since the Create loop dereferences it unchecked.
        card.CatalogId = CATALOGUE_IDS[static_cast<size_t>(i) % CATALOGUE_IDS.size()];
        // Even records belong to the player signed in below, so half of an even-sized page is
        // owned and half is not.
        card.OwnerUuid = i % 2 == 0 ? "me" : "someone";
        card.Numbering = i;
    }
    return page;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A page of server records through the record-kind table in awaited batches of 10, against building the
// same cards straight from their catalogue ids. The ratio takes each side's fastest round.
void PageConversionVersusCreate(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
    Platform::TestLoop loop;
    std::string failure;
    {
        // The inner scope destroys the world while logging is still silenced. The loop is declared
        // outside because the world refers to it and must not outlive it.
        Tests::CardsWorld world(loop);
        if (!world.Ready()) failure = "the card extras, catalogues or texts never became ready";
        world.SignIn("me");
        const auto page = Page(size);
        double mapped = 1e9;
        double created = 1e9;
        int frames = 0;
        for (auto _ : state) {
            if (!failure.empty()) break;
            auto start = std::chrono::steady_clock::now();
            // With 1,000 records, batches of 10 make 100 batches, all within one task.
            auto task = world.Cards->MapListAsync(page, 10, {});
            int stepped = 0;
            while (!task.IsCompleted() && stepped < 10000) {
                loop.Step();
                ++stepped;
            }
            // A failed or unfinished task counts as zero, so it is caught by the comparison with
            // the page size.
            const size_t converted = task.IsSucceeded() ? task.Result().size() : 0;
            const double mapRound = Seconds(start);

            start = std::chrono::steady_clock::now();
            size_t made = 0;
            for (const auto& card : page)
                if (world.Cards->Create(*card.CatalogId)) ++made;
            const double createRound = Seconds(start);

            if (converted != page.size() || made != page.size()) {
                failure = "converted " + std::to_string(converted) + " and created " + std::to_string(made) + " of " +
                          std::to_string(page.size());
                break;
            }
            mapped = std::min(mapped, mapRound);
            created = std::min(created, createRound);
            frames = stepped;
            state.SetIterationTime(mapRound + createRound);
        }
        // After a failure the minima may still hold their starting value, so no counters are
        // written.
        if (failure.empty()) {
            state.counters["records"] = size;
            state.counters["map_list_ms"] = mapped * 1e3;
            state.counters["create_ms"] = created * 1e3;
            state.counters["map_list_over_create"] = mapped / created;
            state.counters["frames"] = frames;
        }
    }
    PlatformLog::SetSink(nullptr);
    if (!failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(PageConversionVersusCreate)->Arg(1000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
