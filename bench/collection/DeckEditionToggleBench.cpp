// One card toggled in the deck editor with a full strip of thirty and the pool's viewport full of owned
// cards (the strip rebuilt, the pool's marks recomputed, the paintings started, the frame that follows)
// beside setting the same thirty slots' artwork sprites directly and stepping a frame, the baseline of the
// ratio. The artworks are the decks world's recording painter, so a painting's start is all it costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cards/display/SquareCardUIDisplayer.h"
#include "collection/decks/CollectionRootWorld.h"
#include "collection/decks/NewCollectionDeckBuilderService.h"
#include "collection/decks/NewCollectionDeckEditionController.h"
#include "collection/decks/NewCollectionDeckEditionService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "overlays/toast/ToastService.h"
#include "platform/core/PlatformLog.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "support/TestPaths.h"

namespace {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
namespace Collection = Core::Scenes::Main::NewCollection;
using Controller = Collection::Branches::DeckEdition::NewCollectionDeckEditionController;
using CardPtr = std::shared_ptr<Core::Services::Cards::CardModel>;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The collection root on the stand-in over the shipped catalogues, the editor open on an empty deck.
struct EditorWorld : Tests::Decks::CollectionRootWorld {
    EditorWorld() : CollectionRootWorld(Tests::SourceDir() + "/data") {
        World.App.Bind<Core::Scenes::Context::Toast::ToastService>().AsSingle();
        Start();
    }

    Platform::Scene* Editor() { return Scenes().GetSceneByName(C::NEW_COLLECTION_DECK_EDITION_SCENE); }
    Collection::NewCollectionDeckEditionService& Edition() { return FromRoot<Collection::NewCollectionDeckEditionService>(); }
    Controller& View() { return Editor()->Container()->Resolve<Controller>(); }

    bool Settle() {
        Loop.StepFrames(6);
        if (!Loop.RunUntil([&] { return !Nav().IsBusy() && !World.Loading.Blocking; }, 3000)) return false;
        Loop.StepFrames(6);
        return true;
    }
    bool Open() {
        if (!Started) return false;
        World.SignIn(10);
        auto push = Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        if (!Loop.RunUntil([&] { return push.IsCompleted(); }, 200) || !Settle()) return false;
        auto replace = FromRoot<Collection::NewCollectionNavigationService>().ReplaceAsync(
            std::string(C::NEW_COLLECTION_DECK_SELECTION_SCENE));
        if (!Loop.RunUntil([&] { return replace.IsCompleted(); }, 200) || !Settle()) return false;
        Edition().OpenSelection(std::make_shared<Collection::DeckModel>());
        return Settle() && Editor() != nullptr && !Edition().CardsList().empty();
    }
    // Thirty pool cards of distinct designs put in the strip.
    bool FillStrip() {
        std::set<std::string> designs;
        for (const CardPtr& card : Edition().CardsList()) {
            if (designs.size() == 30) break;
            if (card->RootIAN && designs.insert(*card->RootIAN).second) Edition().ModifySelectedCardList(card);
        }
        Loop.StepFrames(2);
        const auto list = Edition().SelectedCardsRx().Value();
        return list && list->size() == 30;
    }

};

void ToggleVersusSprites(benchmark::State& state) {
    Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
    std::string failure;
    {
        EditorWorld world;
        if (!world.Open()) failure = "the editor never showed its pool";
        if (failure.empty() && !world.FillStrip()) failure = "the strip did not take thirty cards";
        double toggle = 1e9;
        double direct = 1e9;
        const auto sprite = world.World.Blasts.None;
        for (auto _ : state) {
            if (!failure.empty()) break;
            // The last card out and back in: two toggles, each with its frame.
            const CardPtr last = world.Edition().SelectedCardsRx().Value()->back();
            auto start = std::chrono::steady_clock::now();
            world.Edition().ModifySelectedCardList(last);
            world.Loop.Step();
            const double removal = Seconds(start);
            start = std::chrono::steady_clock::now();
            world.Edition().ModifySelectedCardList(last);
            world.Loop.Step();
            const double addition = Seconds(start);

            const auto& slots = world.View().Slots();
            start = std::chrono::steady_clock::now();
            for (const auto& slot : slots)
                if (auto* square = slot.Get())
                    if (auto* art = square->GetParts().Art.Get()) art->SetSprite(sprite);
            world.Loop.Step();
            const double sprites = Seconds(start);
            if (slots.size() != 30 || world.Edition().SelectedCardsRx().Value()->size() != 30) {
                failure = "the strip lost its thirty slots";
                break;
            }
            toggle = std::min({toggle, removal, addition});
            direct = std::min(direct, sprites);
            state.SetIterationTime(removal + addition + sprites);
        }
        if (failure.empty()) {
            state.counters["toggle_ms"] = toggle * 1e3;
            state.counters["sprites_ms"] = direct * 1e3;
            state.counters["toggle_over_sprites"] = toggle / direct;
        }
    }
    Platform::PlatformLog::SetSink(nullptr);
    if (!failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(ToggleVersusSprites)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
