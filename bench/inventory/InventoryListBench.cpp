/*
 * Times how a page of loot becomes a filled inventory list, and how long the same item records
 * take with no list to fill. One inventory scene is opened up front; in each round its current
 * items are repeated to the page size and sent twice through the same record-making step, and the
 * first result alone goes to the manager. Both halves step one shared loop, so they run one after
 * the other. A failure is kept as text and reported once the scene is gone, without figures.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "assets/AddressablesService.h"
#include "inventory/InventoryWorld.h"
#include "inventory/screen/InventoryManager.h"
#include "inventory/screen/InventoryService.h"
#include "platform/core/PlatformLog.h"

namespace {

using namespace VMR;
using Core::Scenes::Main::Inventory::Logic::InventoryManager;
using Core::Scenes::Main::Inventory::Logic::ItemModel;
using Core::Scenes::Main::Inventory::Service::InventoryService;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The stand-in's loot entries repeated to the count asked for, as the server would list them.
std::vector<DTO::TcgApi::FLootItem> Loot(const std::vector<ItemModel>& shown, int count) {
    std::vector<DTO::TcgApi::FLootItem> items(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The index wraps round the shown entries: with 7 of them, item 299 copies entry 299 % 7 =
        // 5. The list must hold at least one entry for this.
        const ItemModel& from = shown[static_cast<size_t>(i) % shown.size()];
        auto& item = items[static_cast<size_t>(i)];
        item.Type = from.Type;
        item.Count = from.Count;
        item.BlockchainSate = from.BlockchainSate;
        item.IsMinted = from.IsMinted;
        item.IsMintable = from.IsMintable;
        item.CardChest = from.CardChest;
        item.MintPass = from.MintPass;
    }
    return items;
}

// Icons from the content's cached bundles and one record per entry: what a fetch does with an answer.
std::vector<ItemModel> Records(Tests::Inventory::InventoryWorld& world, InventoryManager& manager,
                               const std::vector<DTO::TcgApi::FLootItem>& items, int& frames) {
    auto& assets = world.Loot.Cards.Extras->Addressables();
    std::vector<Platform::Task<std::shared_ptr<Platform::Sprite>>> icons;
    icons.reserve(items.size());
    for (const auto& item : items) {
        const std::string key = manager.IconKeyOf(item);
        // An entry without a key gets a finished task with a null sprite, so icons[i] still
        // belongs to items[i] when the records are made.
        icons.push_back(key.empty() ? Platform::Task<std::shared_ptr<Platform::Sprite>>::FromResult(std::shared_ptr<Platform::Sprite>())
                                    : assets.GetSingleAsync<Platform::Sprite>(key, true));
    }
    // Every request is started before the first step, so the loads share frames. The caller's
    // counter is raised and not reset: if a round's first call used 40 frames, its second has 9960
    // left before the wait gives up.
    while (std::any_of(icons.begin(), icons.end(), [](const auto& icon) { return !icon.IsCompleted(); }) && frames < 10000) {
        world.Loop.Step();
        ++frames;
    }
    std::vector<ItemModel> records;
    records.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        ItemModel model;
        // A load that failed or was cut off by the frame limit leaves a null icon but still makes
        // a record, so the record count matches the items.
        model.Icon = icons[i].IsSucceeded() ? icons[i].Result() : nullptr;
        model.Type = items[i].Type;
        model.Count = items[i].Count;
        model.BlockchainSate = items[i].BlockchainSate;
        model.IsMinted = items[i].IsMinted;
        model.IsMintable = items[i].IsMintable;
        model.CardChest = items[i].CardChest;
        model.MintPass = items[i].MintPass;
        records.push_back(std::move(model));
    }
    return records;
}

// The inventory list built for a page of loot (icons from cached bundles, records, widgets in their
// groups, laid out in one frame) against the same records made without a view, in the same run. The ratio
// takes each side's fastest round.
void ListVersusRecords(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
    std::string failure;
    {
        Platform::TestLoop loop;
        Tests::Inventory::InventoryWorld world(loop);
        if (!world.Open()) failure = "the inventory scene never showed its first list";
        auto* scene = failure.empty() ? world.Scene() : nullptr;
        auto* manager = scene ? scene->Container()->TryResolve<InventoryManager>() : nullptr;
        auto* service = scene ? scene->Container()->TryResolve<InventoryService>() : nullptr;
        if (failure.empty() && (!manager || !service || !service->CurrentItems())) failure = "no inventory list to build";
        double withView = 1e9;
        double withoutView = 1e9;
        size_t widgets = 0;
        for (auto _ : state) {
            if (!failure.empty()) break;
            const auto items = Loot(*service->CurrentItems(), count);
            int frames = 0;
            auto start = std::chrono::steady_clock::now();
            auto shown = Records(world, *manager, items, frames);
            manager->OnItemsUpdate(&shown);
            loop.Step();
            const double viewRound = Seconds(start);
            // Counted after the time is taken, so the lookup is not measured. The widgets are
            // spread over three containers, and their sum has to match the item count.
            widgets = world.Children("InventoryList/FlexContainer").size() + world.Children("InventoryList/StaticContainer").size() +
                      world.Children("InventoryList/EternalContainer").size();

            start = std::chrono::steady_clock::now();
            auto records = Records(world, *manager, items, frames);
            benchmark::DoNotOptimize(records.data());
            const double recordsRound = Seconds(start);
            if (widgets != items.size() || records.size() != items.size()) {
                failure = "built " + std::to_string(widgets) + " widgets and " + std::to_string(records.size()) + " records of " +
                          std::to_string(items.size());
                break;
            }
            withView = std::min(withView, viewRound);
            withoutView = std::min(withoutView, recordsRound);
            // Manual timing counts just what is set here: both halves, without the loot copying,
            // the widget count or the check.
            state.SetIterationTime(viewRound + recordsRound);
        }
        if (failure.empty()) {
            state.counters["items"] = count;
            state.counters["list_ms"] = withView * 1e3;
            state.counters["records_ms"] = withoutView * 1e3;
            // 12 ms against 8 ms gives 1.5. Both sides include the icon wait and the record
            // copies, so the part above 1 is the cost of the view.
            state.counters["list_over_records"] = withView / withoutView;
        }
    }
    // Restored after the inner block closes, so the world's teardown is silent too.
    Platform::PlatformLog::SetSink(nullptr);
    if (!failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(ListVersusRecords)->Arg(300)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
