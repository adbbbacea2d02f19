// Select-all in the shred selection over 5,000 loaded copies (the stand-in's owned collection): the
// toggle flipped as the player does, until the selected-cards grid holds the whole list and every shown
// entry of the square grid carries its selected mark, beside copying the same list of copies once, the
// baseline of the ratio. Each round selects all, then empties the selection again, untimed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/CollectionNetService.h"
#include "cards/NetCardService.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "collection/decks/CollectionRootWorld.h"
#include "collection/operations/selection/NewCollectionCardsSelectionBasePoolContainer.h"
#include "collection/operations/selection/NewCollectionCardsSelectionController.h"
#include "collection/operations/selection/NewCollectionSelectedCardsPoolContainer.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "overlays/toast/ToastService.h"
#include "platform/core/PlatformLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Toggle.h"
#include "support/TestPaths.h"

namespace SelectAllBench {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
namespace Collection = Core::Scenes::Main::NewCollection;
namespace Selection = Collection::Branches::CardsSelection::View;
using CardPtr = std::shared_ptr<Core::Services::Cards::CardModel>;
using Cards = std::vector<CardPtr>;
constexpr int PAGES = 5;
constexpr int PAGE_SIZE = 1000;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The collection root on the stand-in over the shipped catalogues, the shred selection open.
struct SelectionWorld : Tests::Decks::CollectionRootWorld {
    SelectionWorld() : CollectionRootWorld(Tests::SourceDir() + "/data") {
        World.App.Bind<Core::Scenes::Context::Toast::ToastService>().AsSingle();
        Start();
    }

    Collection::NewCollectionCardsSelectionService& Service() { return FromRoot<Collection::NewCollectionCardsSelectionService>(); }
    Selection::NewCollectionCardsSelectionController* View() {
        return FromScene<Selection::NewCollectionCardsSelectionController>(C::NEW_COLLECTION_CARDS_SELECTION_SCENE);
    }

    // The selection open on its first page, then the whole collection loaded into it as its pages would be.
    bool Open() {
        if (!Enter()) return false;
        Service().OpenSelection(std::make_shared<const Collection::NewCollectionCardsSelectionModel>());
        if (!Loop.RunUntil([&] { return View() != nullptr && !View()->GetParts().LoadingSpinner.Get()->GetGameObject().ActiveInHierarchy(); },
                           3000))
            return false;
        Loop.StepSeconds(0.5);
        auto& net = World.Resolve<Core::Services::Cards::CollectionNetService>();
        auto& netCards = World.Resolve<Core::Services::Cards::NetCardService>();
        Cards all;
        for (int page = 0; page < PAGES; ++page) {
            auto reply = net.GetAllCardsAsync(nullptr, {}, page * PAGE_SIZE, false);
            if (!Loop.RunUntil([&] { return reply.IsCompleted(); }, 3000) || !reply.Result().IsSuccess()) return false;
            auto cards = netCards.MapListAsync(reply.Result().Data(), 10, {});
            while (!cards.IsCompleted()) Loop.Step();
            const auto& mapped = cards.Result();
            all.insert(all.end(), mapped.begin(), mapped.end());
        }
        if (all.size() != static_cast<size_t>(PAGES * PAGE_SIZE)) return false;
        Service().SetCardsList(std::make_shared<Cards>(all));
        View()->Pooler()->Fill(all);
        Loop.StepFrames(2);
        Loaded = std::move(all);
        return true;
    }

    // The selected-cards grid holds the whole list and every shown copy is marked.
    bool AllShownSelected() {
        auto* selected = View()->SelectedPooler();
        if (!selected || !selected->Models || selected->Models->size() != Loaded.size()) return false;
        for (const auto& handle : View()->Pooler()->GetEntries()) {
            const auto* entry = handle.Get();
            if (!entry || !entry->Model) continue;
            const auto* mark = entry->Displayer.Get()->Square()->GetParts().Selected.Get();
            if (!mark || !mark->ActiveSelf()) return false;
        }
        return true;
    }

    Cards Loaded;
};

void SelectAllVersusCopyingTheList(benchmark::State& state) {
    Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
    std::string failure;
    {
        SelectionWorld world;
        if (!world.Open()) failure = "the selection never loaded the 5,000 copies";
        double selecting = 1e9;
        double copying = 1e9;
        size_t shown = 0;
        for (auto _ : state) {
            if (!failure.empty()) break;
            auto start = std::chrono::steady_clock::now();
            auto copy = std::make_shared<const Cards>(world.Loaded);
            benchmark::DoNotOptimize(copy);
            const double copied = Seconds(start);

            auto* toggle = world.View()->GetParts().SelectAllToggle.Get();
            start = std::chrono::steady_clock::now();
            toggle->SetIsOn(!toggle->IsOn());
            const double selected = Seconds(start);
            if (!world.AllShownSelected()) {
                failure = "select-all left the grids behind";
                break;
            }
            shown = 0;
            for (const auto& handle : world.View()->Pooler()->GetEntries())
                if (handle.Get() && handle.Get()->Model) ++shown;
            // Back to none, untimed: the next round selects the whole list again.
            toggle->SetIsOn(!toggle->IsOn());
            world.Loop.Step();
            selecting = std::min(selecting, selected);
            copying = std::min(copying, copied);
            state.SetIterationTime(selected + copied);
        }
        if (failure.empty()) {
            state.counters["copies"] = static_cast<double>(world.Loaded.size());
            state.counters["shown_entries"] = static_cast<double>(shown);
            state.counters["select_all_us"] = selecting * 1e6;
            state.counters["copy_us"] = copying * 1e6;
            state.counters["select_all_over_copy"] = selecting / copying;
        }
    }
    Platform::PlatformLog::SetSink(nullptr);
    if (!failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(SelectAllVersusCopyingTheList)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace SelectAllBench
