#include <benchmark/benchmark.h>

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cards/NetCardService.h"
#include "cards/chests/ChestModel.h"
#include "cards/chests/OpeningResultBundle.h"
#include "cards/rewards/RewardDisplayService.h"
#include "cards/rewards/RewardUtils.h"
#include "contracts/ContractJson.h"
#include "contracts/api/records/FCardChestContentFromOpeningPreview.h"
#include "inventory/ResultWorld.h"
#include "platform/core/PlatformLog.h"
#include "standin/FixtureFiles.h"
#include "standin/Standin.h"

namespace {

using namespace VMR;
using Core::Scenes::Main::Loot::Models::OpeningResultBundle;
using CardModels = std::vector<std::shared_ptr<Core::Services::Cards::CardModel>>;

double OpeningBenchSeconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The result screen's world as its tests have it; the benchmark drives it by hand.
class OpeningBenchWorld final : public Tests::Inventory::ResultWorld {
public:
    void TestBody() override {}
    bool Ready() { return TextsReady() && Rewards.Cards.Ready(); }

    // The stand-in's opening: ten cards, a card and a currency bonus, three sets of statistics.
    bool ReadContent(DTO::TcgApi::FCardChestContentFromOpeningPreview& content) {
        const std::string text =
            Standin::ReadFixtureText(Standin::FixturesDir() / "api" / "graphql" / "CardChestContentFromOpening.json");
        boost::system::error_code ec;
        const boost::json::value document = boost::json::parse(text, ec);
        if (ec) return false;
        DTO::ContractJson::Read(boost::json::serialize(document.at("data").at("cardChestContentFromOpening")), content);
        if (!content.Cards || content.Cards->size() != 10) return false;
        // The world's card catalogue holds five cards: the ten are pointed at them in turn, each keeping its
        // foil digit and the rest of its id.
        static const char* const IANS[] = {"1020110001001", "1020110002001", "1020110006001", "1020210004001", "1020110009001"};
        for (size_t i = 0; i < content.Cards->size(); ++i) {
            auto& id = (*content.Cards)[i].CatalogId;
            if (!id || id->size() < 13) return false;
            id->replace(0, 13, IANS[i % 5]);
        }
        return true;
    }
    CardModels Map(const DTO::TcgApi::FCardChestContentFromOpeningPreview& content) {
        auto mapped = Rewards.Cards.Cards->MapListAsync(content.Cards, 10, {});
        Loop.RunUntil([&] { return mapped.IsCompleted(); }, 600);
        return mapped.IsSucceeded() ? mapped.Result() : CardModels{};
    }
    // What the opening does with the answer until the summary shows: rewards built and merged, cards
    // mapped, the bundle packed, the screen added, sorted and its grid filled, frame by frame. The cards
    // the summary counts; none when it never showed.
    size_t ShowSummary(const DTO::TcgApi::FCardChestContentFromOpeningPreview& content) {
        auto built = Rewards.Service->CreateRewardsAsync(content.Bonus.value_or(std::vector<DTO::TcgApi::FGrantedReward>{}), {});
        Loop.RunUntil([&] { return built.IsCompleted(); }, 600);
        if (!built.IsSucceeded()) return 0;
        auto merged = Core::Services::Cards::RewardUtils::MergeRewards(built.Result());
        auto bundle = OpeningResultBundle::ForOpening(std::make_shared<Core::Scenes::Main::Loot::Models::ChestModel>(), "bench-opening");
        bundle->FillContent(content, Map(content), std::move(merged));
        // The reward overlays before and after the summary wait for the player: left out.
        bundle->ShowSummaryOnly = true;
        auto add = Shell().Nav().AddTransitionSceneAsync("OpeningResultScene", std::any(bundle));
        const bool shown = Loop.RunUntil(
            [&] { return add.IsCompleted() && Visible("OpeningResultScene", "OpeningResultCanvas", "SummaryContainer"); }, 600);
        if (!shown || !bundle->AllCardModels) return 0;
        return static_cast<size_t>(
            std::count_if(bundle->AllCardModels->begin(), bundle->AllCardModels->end(), [](const auto& card) { return card != nullptr; }));
    }
    void Remove() {
        auto remove = Shell().Nav().RemoveTransitionSceneAsync("OpeningResultScene");
        Loop.RunUntil([&] { return remove.IsCompleted() && !Loaded("OpeningResultScene"); }, 600);
    }
};

// A ten-card opening from the content answer to the result screen's summary (rewards, mapping, merge,
// sort, grid fill, frame-stepped) against the plain conversion of the same answer's cards into card
// models, in the same run. The ratio takes each side's fastest round.
void SummaryVersusConversion(benchmark::State& state) {
    Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
    std::string failure;
    {
        OpeningBenchWorld world;
        DTO::TcgApi::FCardChestContentFromOpeningPreview content;
        if (!world.Ready()) failure = "the texts never loaded";
        if (failure.empty() && !world.ReadContent(content)) failure = "the stand-in's opening has not ten cards";
        double summary = 1e9;
        double conversion = 1e9;
        size_t entries = 0;
        size_t converted = 0;
        for (auto _ : state) {
            if (!failure.empty()) break;
            auto start = std::chrono::steady_clock::now();
            entries = world.ShowSummary(content);
            const double summaryRound = OpeningBenchSeconds(start);
            world.Remove();

            start = std::chrono::steady_clock::now();
            auto cards = world.Map(content);
            benchmark::DoNotOptimize(cards.data());
            const double conversionRound = OpeningBenchSeconds(start);
            const auto mapped = static_cast<size_t>(std::count_if(cards.begin(), cards.end(), [](const auto& card) { return card != nullptr; }));
            if (mapped == 0 || entries < mapped) {
                failure = "the summary shows " + std::to_string(entries) + " cards and the conversion made " + std::to_string(mapped);
                break;
            }
            converted = mapped;
            summary = std::min(summary, summaryRound);
            conversion = std::min(conversion, conversionRound);
            state.SetIterationTime(summaryRound + conversionRound);
        }
        if (failure.empty()) {
            state.counters["summary_cards"] = static_cast<double>(entries);
            state.counters["converted_cards"] = static_cast<double>(converted);
            state.counters["summary_ms"] = summary * 1e3;
            state.counters["conversion_ms"] = conversion * 1e3;
            state.counters["summary_over_conversion"] = summary / conversion;
        }
    }
    Platform::PlatformLog::SetSink(nullptr);
    if (!failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(SummaryVersusConversion)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
