// The sets screen's global list of the stand-in's 5,000 owned copies, refetched and scrolled to its end
// frame by frame until its five pages are converted and appended, beside the same five replies converted
// by MapListAsync alone in batches of ten (the baseline of the ratio; the scroll also pays the requests on
// loopback and the reading of their replies). The engine's live objects are
// counted before and after each scroll: the pool re-binds its entries, it creates none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cards/CollectionNetService.h"
#include "cards/NetCardService.h"
#include "collection/decks/CollectionRootWorld.h"
#include "collection/pages/sets/NewCollectionGlobalCardsPoolContainer.h"
#include "collection/pages/sets/NewCollectionSetsController.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "craft/CraftService.h"
#include "platform/app/Input.h"
#include "platform/core/PlatformLog.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "support/TestPaths.h"
#include "ui/widgets/ToggleSwitch.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintCardService.h"
#include "wallet/MintNetService.h"

namespace GlobalListBench {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
namespace Collection = Core::Scenes::Main::NewCollection;
using Collection::Branches::Sets::NewCollectionSetsController;
constexpr int PAGES = 5;
constexpr int PAGE_SIZE = 1000;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

struct SetsWorld : Tests::Decks::CollectionRootWorld {
    SetsWorld() : CollectionRootWorld(Tests::SourceDir() + "/data") {
        auto& app = World.App;
        app.Bind<Core::Services::Blockchain::MintCardService>().AsSingle();
        app.Bind<Core::Services::Craft::CraftService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintNetService>().AsSingle();
        app.Bind<Core::Services::Blockchain::BlockchainNetService>().AsSingle();
        Start();
    }

    NewCollectionSetsController* View() { return FromScene<NewCollectionSetsController>(C::NEW_COLLECTION_SETS_SCENE); }
    bool Idle() {
        const auto* spinner = View() ? View()->GetParts().CollectionSpinner.Get() : nullptr;
        return spinner && !spinner->GetGameObject().ActiveInHierarchy();
    }

    // The screen in its global mode with its first page shown.
    bool Open() {
        if (!Enter() || !Loop.RunUntil([&] { return View() != nullptr; }, 2000)) return false;
        Loop.StepSeconds(1.0);
        if (!Loop.RunUntil([&] { return Idle(); }, 3000)) return false;
        // The mode switch tapped as the player does: the manager stores and shows the global mode.
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&View()->ModeSwitch()->GetGameObject().GetTransform());
        if (!rect) return false;
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop.StepFrames(3);
        if (!View()->GetParts().GlobalCollectionContainer.Get()->GetGameObject().ActiveInHierarchy()) return false;
        return true;
    }

    // The five replies as the screen asks for them, with the screen's current filters.
    bool FetchReplies() {
        auto& filters = Root()->Container()->Resolve<Collection::Filters::NewCollectionFiltersService>();
        auto& net = World.Resolve<Core::Services::Cards::CollectionNetService>();
        const auto current = filters.CurrentFilters();
        for (int page = 0; page < PAGES; ++page) {
            auto reply = net.GetAllCardsAsync(current.get(), {}, page * PAGE_SIZE, false);
            if (!Loop.RunUntil([&] { return reply.IsCompleted(); }, 3000) || !reply.Result().IsSuccess()) return false;
            Replies.push_back(reply.Result().Data().value_or(std::vector<DTO::TcgApi::FGqlCard>{}));
        }
        return Replies.back().size() == PAGE_SIZE;
    }

    std::vector<std::vector<DTO::TcgApi::FGqlCard>> Replies;
};

void ScrollToTheEndVersusConversion(benchmark::State& state) {
    Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
    std::string failure;
    {
        SetsWorld world;
        if (!world.Open()) failure = "the sets screen never showed its first page";
        if (failure.empty() && !world.FetchReplies()) failure = "the five pages of copies were not all answered";
        double scrolled = 1e9;
        double converted = 1e9;
        size_t expected = 0;
        long objectsDelta = 0;
        size_t requests = 0;
        int scrollFrames = 0;
        for (auto _ : state) {
            if (!failure.empty()) break;
            // The baseline: the replies converted, the loop stepped while the batches run.
            auto start = std::chrono::steady_clock::now();
            const size_t count = world.ConvertPages(world.Replies);
            const double conversion = Seconds(start);
            if (expected == 0) expected = count;

            // The screen: refetched, then scrolled to its end each frame until the five pages are in.
            auto* view = world.View();
            auto* pool = view ? view->Pooler() : nullptr;
            auto* scroll = view ? view->GetParts().GlobalCardsScroll.Get() : nullptr;
            if (!pool || !scroll) {
                failure = "the global grid is gone";
                break;
            }
            const size_t objects = Platform::Engine::Current().ObjectCount();
            const size_t asked = world.World.Count("CardFindAll");
            start = std::chrono::steady_clock::now();
            world.Root()->Container()->Resolve<Collection::NewCollectionProductsService>().RefreshCards();
            int frames = 0;
            while (frames++ < 20000 && !(static_cast<size_t>(pool->LoadedCount()) == expected &&
                                          world.World.Count("CardFindAll") >= asked + PAGES && world.Idle())) {
                scroll->SetVerticalNormalizedPosition(0.0f);
                world.Loop.Step();
            }
            const double scroll_seconds = Seconds(start);
            scrollFrames = frames;
            requests = world.World.Count("CardFindAll") - asked;
            if (static_cast<size_t>(pool->LoadedCount()) != expected || requests < PAGES) {
                failure = "the list did not reach its five pages: " + std::to_string(pool->LoadedCount()) + " of " + std::to_string(expected);
                break;
            }
            objectsDelta = std::max(objectsDelta, static_cast<long>(Platform::Engine::Current().ObjectCount()) - static_cast<long>(objects));
            scrolled = std::min(scrolled, scroll_seconds);
            converted = std::min(converted, conversion);
            state.SetIterationTime(scroll_seconds + conversion);
        }
        if (failure.empty()) {
            state.counters["copies"] = static_cast<double>(expected);
            state.counters["scroll_ms"] = scrolled * 1e3;
            state.counters["convert_ms"] = converted * 1e3;
            state.counters["scroll_over_convert"] = scrolled / converted;
            state.counters["objects_delta"] = static_cast<double>(objectsDelta);
            // The list has no end: a scroll held at the bottom asks past the last page, which comes back empty.
            state.counters["requests"] = static_cast<double>(requests);
            state.counters["frames"] = static_cast<double>(scrollFrames);
        }
    }
    Platform::PlatformLog::SetSink(nullptr);
    if (!failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(ScrollToTheEndVersusConversion)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace GlobalListBench
