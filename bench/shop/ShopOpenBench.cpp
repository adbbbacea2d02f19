/*
 * Measures two costs of the shop scene: opening it on a large reply, and rebuilding its sections
 * compared with updating the existing tiles. Both benchmarks run a real scene world on a test loop
 * with logging silenced, and both count what was produced, so a round that built too little fails
 * the run instead of looking fast. A failure is kept as text, stops the rounds, suppresses the
 * counters and is reported as a skip at the end.
 */
#include <benchmark/benchmark.h>

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <string>

#include "contracts/api/records/FShopContent.h"
#include "platform/core/PlatformLog.h"
#include "shop/ShopSceneWorld.h"
#include "cards/rewards/RewardDisplayService.h"
#include "platform/ui/Image.h"
#include "shop/sections/NewShopItemWidget.h"
#include "shop/sections/NewShopSectionsController.h"
#include "utils/JSON.h"
#include "utils/json/Json.h"

namespace {

using namespace VMR;
namespace json = boost::json;

double ShopSeconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The stand-in's shop reply grown to `count` items: a showcase of 20 bundles, the rest in rows of six,
// each item a copy of one of the fixture's under a SKU of its own.
std::string ShopReply(int count) {
    std::ifstream in(::VMR::Standin::FixturesDir() / "api" / "graphql" / "ShopGetContent.json");
    auto document = json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    auto& content = document.at("data").at("shopGetContent").as_object();
    auto& sections = content["sections"].as_array();
    // Both rows are copied by value because they serve as templates after the sections' own items
    // have been replaced.
    const json::array showcaseRow = sections[0].at("items").as_array()[0].as_array();
    const json::array arkRow = sections[1].at("items").as_array()[0].as_array();
    // Only the showcase and the Rir section grow; the other sections would add their own items.
    sections.erase(sections.begin() + 2, sections.end());
    // The showcase starts with one empty row, which takes all its items; the other list starts
    // with no rows and gains them as needed. A count of 200 gives 20 showcase items and 30 rows of
    // six.
    json::array showcase{json::array()}, rows;
    for (int i = 0; i < count; ++i) {
        const bool inShowcase = i < 20;
        // The remainder cycles through the template row, so any count can be filled from a few
        // fixture items.
        json::object item = (inShowcase ? showcaseRow[static_cast<size_t>(i) % showcaseRow.size()] : arkRow[static_cast<size_t>(i) % arkRow.size()]).as_object();
        // The index suffix keeps SKUs distinct even when two items come from the same template.
        item["sku"] = std::string(item["sku"].as_string()) + "_" + std::to_string(i);
        if (inShowcase) {
            showcase[0].as_array().push_back(std::move(item));
            continue;
        }
        if (rows.empty() || rows.back().as_array().size() == 6) rows.push_back(json::array());
        rows.back().as_array().push_back(std::move(item));
    }
    sections[0].as_object()["items"] = std::move(showcase);
    sections[1].as_object()["items"] = std::move(rows);
    return json::serialize(document);
}

// Opening the shop on a content of `count` items until its showcase is built (the request, the mapping
// with the rewards and pictures, the carousel with its tiles) against a plain parse and conversion of the
// same reply, in one run. The ratio takes each side's fastest round.
void ShopOpenVersusParse(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
    // Declared outside the block below so that it is still readable once the world is gone.
    std::string failure;
    {
        // The block destroys the world and the loop while the silent sink is still set, so their
        // teardown does not log either.
        Platform::TestLoop loop;
        Tests::Shop::ShopSceneWorld world(loop);
        const std::string reply = ShopReply(count);
        if (!world.Ready()) failure = "the shop world never got ready";
        // The reply is registered before the first open, which requests it.
        world.Server().Api().Answer("ShopGetContent", reply);
        double open = 1e9;
        double parse = 1e9;
        for (auto _ : state) {
            if (!failure.empty()) break;
            auto start = std::chrono::steady_clock::now();
            if (!world.Open()) {
                failure = "the shop never showed its content";
                break;
            }
            // The clock is read before anything is counted, so the checks below add nothing to the
            // open time.
            const double openRound = ShopSeconds(start);
            size_t items = 0;
            for (const auto& section : world.Content()->Content().Value()->Sections)
                for (const auto& row : section.Rows) items += row.size();
            // One child of the container is not counted as a bundle: 21 children mean 20 bundles.
            const size_t bundles = world.Get("Body/List/Top/Showcase/ShowcaseContainer").GetTransform().ChildCount() - 1;
            // Unloading comes after the counts, which read the live scene, and before the next
            // round, which opens the shop again. It falls between the two timed spans and belongs
            // to neither.
            world.Unload();

            start = std::chrono::steady_clock::now();
            // The baseline parses the same text and converts the same part of it, with no scene,
            // requests or pictures involved.
            const auto value = json::parse(reply);
            DTO::TcgApi::FShopContent converted;
            Core::Utils::Json::FromJson(value.at("data").at("shopGetContent"), converted, Core::Utils::JSON::Context());
            benchmark::DoNotOptimize(converted.Sections);
            const double parseRound = ShopSeconds(start);
            // The round is checked before its times are kept. The fixed 20 means the count must be
            // at least 20: with 10 items the showcase would hold 10 and the run would fail.
            if (items != static_cast<size_t>(count) || bundles != 20) {
                failure = "mapped " + std::to_string(items) + " items and " + std::to_string(bundles) + " bundles of " + std::to_string(count);
                break;
            }
            open = std::min(open, openRound);
            parse = std::min(parse, parseRound);
            state.SetIterationTime(openRound + parseRound);
        }
        if (failure.empty()) {
            state.counters["items"] = count;
            state.counters["open_ms"] = open * 1e3;
            state.counters["parse_ms"] = parse * 1e3;
            state.counters["open_over_parse"] = open / parse;
        }
    }
    Platform::PlatformLog::SetSink(nullptr);
    // A loop left early has not run its planned iterations, which the benchmark library accepts
    // only from a run marked as skipped, so this call must come before the return.
    if (!failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(ShopOpenVersusParse)->Arg(200)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A new content of ten sections of two rows of three tiles rebuilt from scratch (headers, rows, tiles,
// reward tiles, countdown-free) against setting the same tiles' texts and pictures again in place, each
// round through the frame that lays the list out and destroys what was replaced. One run, the ratio of
// the fastest rounds.
void ShopSectionsRebuildVersusInPlace(benchmark::State& state) {
    using Core::Scenes::Main::NewShop::Content::Sections::View::NewShopSectionsController;
    using Core::Scenes::Main::NewShop::Common::Models::NewShopSectionModel;
    Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
    std::string failure;
    {
        Platform::TestLoop loop;
        Tests::Shop::ShopSceneWorld world(loop);
        // The shop is opened only if the world is ready, and the content is read below only if
        // both succeeded.
        if (!world.Ready() || !world.Open()) failure = "the shop never showed its content";
        double rebuild = 1e9;
        double inPlace = 1e9;
        std::vector<NewShopSectionModel> sections;
        if (failure.empty()) {
            const auto& content = *world.Content()->Content().Value();
            const auto& item = content.Sections.at(1).Rows.at(0).at(0);
            for (int s = 0; s < 10; ++s) {
                // Each section starts as a copy of a mapped one, then gets its own type and rows.
                // The copies are independent of the shop's content, so showing them does not alter
                // it.
                NewShopSectionModel section = content.Sections.at(1);
                section.Type = DTO::TcgApi::EShopSection::PERMA_BUNDLE;
                section.Rows.assign(2, {});
                for (int r = 0; r < 2; ++r)
                    for (int t = 0; t < 3; ++t) {
                        auto copy = item;
                        // The SKU encodes section, row and tile, as in bench_3_1_2. It must be
                        // unique because the in-place pass finds each tile by it.
                        copy.Sku = "bench_" + std::to_string(s) + "_" + std::to_string(r) + "_" + std::to_string(t);
                        section.Rows[r].push_back(std::move(copy));
                    }
                sections.push_back(std::move(section));
            }
        }
        for (auto _ : state) {
            if (!failure.empty()) break;
            auto& view = world.Resolve<NewShopSectionsController>();
            auto& rewards = world.Resolve<Core::Services::Cards::RewardDisplayService>();
            auto start = std::chrono::steady_clock::now();
            // Showing the sections yields tile and reward pairs, and the rewards are drawn in a
            // second step. If nothing is returned, no reward is displayed.
            if (auto pairs = view.Show(sections))
                for (const auto& [tile, reward] : *pairs) rewards.DisplayReward(reward, tile);
            // The frame is part of the measured cost, since layout and the removal of replaced
            // objects happen in it.
            loop.Step();
            const double rebuildRound = ShopSeconds(start);

            // This pass depends on the rebuild just before it: it looks up the tiles that pass
            // created and changes only their title, price and box picture.
            start = std::chrono::steady_clock::now();
            int tiles = 0;
            for (const auto& section : sections)
                for (const auto& row : section.Rows)
                    for (const auto& item : row) {
                        auto* tile = view.GetItemWidget(item.Sku);
                        // A missing tile is passed over here but not counted, so the total check
                        // after the pass catches it.
                        if (!tile) continue;
                        ++tiles;
                        auto& object = tile->GetGameObject();
                        if (auto* title = Platform::UiTreeQuery::FindByPath(object, "Padding/Title")) title->GetComponent<Platform::Text>()->SetText(item.Name);
                        if (auto* price = Platform::UiTreeQuery::FindByPath(object, "Padding/PriceTag/Price"))
                            price->GetComponent<Platform::Text>()->SetText(item.Price.LocalizedPrice);
                        if (auto* box = Platform::UiTreeQuery::FindByPath(object, "BoxBackground")) box->GetComponent<Platform::Image>()->SetSprite(item.BoxSprite);
                    }
            loop.Step();
            const double inPlaceRound = ShopSeconds(start);
            // Ten sections of two rows of three tiles make 60.
            if (tiles != 60) {
                failure = "found " + std::to_string(tiles) + " tiles of 60";
                break;
            }
            rebuild = std::min(rebuild, rebuildRound);
            inPlace = std::min(inPlace, inPlaceRound);
            state.SetIterationTime(rebuildRound + inPlaceRound);
        }
        if (failure.empty()) {
            state.counters["rebuild_ms"] = rebuild * 1e3;
            state.counters["in_place_ms"] = inPlace * 1e3;
            state.counters["rebuild_over_in_place"] = rebuild / inPlace;
        }
    }
    // The sink is put back on success and on failure alike, because the loop is left by break and
    // not by return.
    Platform::PlatformLog::SetSink(nullptr);
    if (!failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(ShopSectionsRebuildVersusInPlace)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
