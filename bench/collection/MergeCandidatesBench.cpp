// The merge's candidates over the stand-in's 5,000 copies of one fodder design: from the tap on a fodder
// slot of the ring until the selection grid has shown every copy (five pages, the grid scrolled to its end
// frame by frame, and the empty sixth page that ends the paging), beside the same five replies converted by
// MapListAsync alone in batches of ten, the baseline of the ratio. The tap also pays the selection scene's
// load, the requests on loopback and the reading of their replies. Each round closes the selection, untimed.
#include <benchmark/benchmark.h>

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/libraries/EditorAssets.h"
#include "assets/libraries/MaterialsExtrasLibrary.h"
#include "cards/CardModel.h"
#include "cards/CollectionNetService.h"
#include "cards/NetCardService.h"
#include "cards/filters/NewCollectionFiltersModel.h"
#include "cards/rewards/AcknowledgeNetService.h"
#include "collection/decks/CollectionRootWorld.h"
#include "collection/operations/MergeUIController.h"
#include "collection/operations/NewCollectionMergeDataService.h"
#include "collection/operations/NewCollectionMergeManager.h"
#include "collection/operations/NewCollectionMergeService.h"
#include "collection/operations/selection/NewCollectionCardsSelectionBasePoolContainer.h"
#include "collection/operations/selection/NewCollectionCardsSelectionController.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "craft/CraftService.h"
#include "overlays/toast/ToastService.h"
#include "platform/core/PlatformLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "standin/GraphQLEndpoint.h"
#include "support/TestPaths.h"
#include "ui/pooling/PoolScrollRect.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintCardService.h"
#include "wallet/MintNetService.h"

namespace MergeCandidatesBench {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
namespace Collection = Core::Scenes::Main::NewCollection;
namespace Merge = Collection::Merge;
namespace Selection = Collection::Branches::CardsSelection::View;
namespace json = boost::json;
// Open() seeds the ring with copies of this design and FetchReplies() asks for its pages, so the
// tapped slot and the baseline concern the same copies.
constexpr const char* FODDER_IAN = "1020110005001";
constexpr const char* COPIES = "CardBattleFindManyByIan";
constexpr int PAGES = 5;
// The offset step between pages as well as the size of a full one: five pages start at 0, 1000,
// 2000, 3000 and 4000.
constexpr int PAGE_SIZE = 1000;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The merge scene over the collection root on the stand-in, its ring holding two copies of the fodder design.
struct MergeWorld : Tests::Decks::CollectionRootWorld {
    MergeWorld() : CollectionRootWorld(Tests::SourceDir() + "/data") {
        auto& app = World.App;
        app.Bind<Core::Scenes::Context::Toast::ToastService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintCardService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintNetService>().AsSingle();
        app.Bind<Core::Services::Blockchain::BlockchainNetService>().AsSingle();
        app.Bind<Core::Services::Craft::CraftService>().AsSingle();
        app.Bind<Core::Scenes::Transition::Inbox::Services::AcknowledgeNetService>().AsSingle();
        // The assets are loaded before Start() because the materials library is built from them
        // and both are bound for the services that Start() brings up.
        Assets = Core::Services::Addressables::EditorAssets::Load(Tests::SourceDir() + "/data");
        if (Assets) {
            // A library that fails to load leaves the default-constructed Materials in place, so
            // the binding below has an instance either way.
            Materials = Core::Services::Addressables::MaterialsExtrasLibrary::Load(Tests::SourceDir() + "/data/MaterialsExtrasLibrary.json", *Assets)
                            .value_or(Materials);
            app.Bind<Core::Services::Addressables::EditorAssets>().FromInstance(*Assets);
        }
        app.Bind<Core::Services::Addressables::MaterialsExtrasLibrary>().FromInstance(Materials);
        Start();
        // Missing assets do not throw here. They clear Started, which Open() checks first, so the
        // failure surfaces as a skipped benchmark with a message.
        Started = Started && Assets.has_value();
    }

    // Gives null while the selection scene is not loaded. The timed loop and the wait for the
    // closing both rely on that, so look the view up again after stepping frames instead of
    // keeping the pointer.
    Selection::NewCollectionCardsSelectionController* View() {
        return FromScene<Selection::NewCollectionCardsSelectionController>(C::NEW_COLLECTION_CARDS_SELECTION_SCENE);
    }

    // The merge open on a combo target whose preview fills the ring with two plain copies of the fodder design.
    bool Open() {
        if (!Started) return false;
        const json::object* record = nullptr;
        for (const auto& owned : World.Server().Owned().Cards())
            if (owned.Facts.at("ian") == FODDER_IAN && owned.Facts.at("foil") == false) {
                record = &owned.Card.as_object();
                break;
            }
        if (!record) return false;
        json::array cards;
        for (const char* uuid : {"fodder-1", "fodder-2"}) {
            json::object card = *record;
            card["uuid"] = uuid;
            cards.push_back({{"card", card}, {"inDeck", false}, {"inColdWallet", false}, {"state", "OWNED"}});
        }
        // The answer is registered before the merge opens, since the preview it serves is what
        // puts the two cards in the ring.
        World.Server().Api().AnswerData(
            "CardMergeFillPreview",
            json::object{{"cardMergeFillPreview",
                          {{"reagents", json::array{}},
                           {"cards", cards},
                           {"priceData",
                            {{"stoneType", "STATIC"}, {"stoneAmount", 30}, {"currency", "GOLD"}, {"currencyAmount", 500}, {"hasEnoughCurrencies", true}}},
                           {"gradeOdds", json::array{{{"grade", "B"}, {"odd", 100}}}},
                           {"elementOdds", json::array{}}}}});
        if (!Enter()) return false;
        // The target is built by hand instead of being taken from the owned cards. Its IAN differs
        // from the fodder's, so it is not one of the copies being counted.
        auto target = std::make_shared<Core::Services::Cards::CardModel>();
        target->IAN = "1020110005002";
        target->Name = "Target";
        target->CurrentPower = 40;
        target->Advancement = DTO::TcgCommon::CardAdvancement::COMBO;
        FromRoot<Merge::Service::NewCollectionMergeService>().OpenMerge(target, false, false);
        // Looked up anew at each poll, because the merge scene and its data service appear only
        // some frames after OpenMerge().
        auto data = [&] { return FromScene<Merge::Service::NewCollectionMergeDataService>(C::NEW_COLLECTION_MERGE_SCENE); };
        // The null checks come before the size: the scene may be absent, then its list unset, then
        // not yet filled. Settled() is asked only once both cards are in.
        return Loop.RunUntil([&] { return data() && data()->FoodersRx().Value() && data()->FoodersRx().Value()->size() == 2; }, 3000) &&
               Settled();
    }

    // Slot 0's wedge, just clockwise of the ring's top, in screen points.
    std::optional<Platform::Vector2> SlotPoint() {
        // Without the controller, or if the ring's transform is not a RectTransform, there is no
        // point to tap and the caller reports the ring as gone.
        auto* ui = FromScene<Merge::UI::MergeUIController>(C::NEW_COLLECTION_MERGE_SCENE);
        const auto* ring = ui ? dynamic_cast<const Platform::RectTransform*>(&ui->GetParts().FooderClickable.Get()->GetTransform()) : nullptr;
        if (!ring) return std::nullopt;
        // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre and the
        // difference of their x is the width.
        const auto corners = ring->GetWorldCorners();
        const Platform::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        const float radius = (corners[2].x - corners[0].x) * 0.4f;
        // 0.7 is close to the sine and cosine of 45 degrees, which keeps the point about one
        // radius from the centre on the diagonal. A ring 200 wide gives a radius of 80 and an
        // offset of 56 on both axes, some 79 from the centre.
        return Platform::Vector2{centre.x + radius * 0.7f, centre.y + radius * 0.7f};
    }

    // The five pages the selection asks for, with its filter: plain, static, unlocked copies.
    bool FetchReplies() {
        // Keep this filter in step with the one the selection uses. If they differ, the expected
        // count comes from other copies than the grid receives and the timed loop never reaches
        // its end condition.
        Collection::Filters::NewCollectionFiltersModel copies;
        copies.Qualities = {Collection::Filters::QualityType::NORMAL};
        copies.Natures = {Collection::Filters::NatureType::STATIC};
        copies.IsLocked = false;
        auto& net = World.Resolve<Core::Services::Cards::CollectionNetService>();
        for (int page = 0; page < PAGES; ++page) {
            auto reply = net.GetCardFindManyByIanAsync(FODDER_IAN, {}, &copies, page * PAGE_SIZE, true);
            // Completion is tested before the result is read, and success before the data. The
            // pages are asked one after the other, each with its own limit on the wait.
            if (!Loop.RunUntil([&] { return reply.IsCompleted(); }, 3000) || !reply.Result().IsSuccess() || !reply.Result().Data()) return false;
            Replies.push_back(*reply.Result().Data());
        }
        // A full last page shows that the copies reach past offset 4000, so the list really spans
        // the five pages.
        return Replies.back().size() == PAGE_SIZE;
    }

    std::optional<Core::Services::Addressables::EditorAssets> Assets;
    Core::Services::Addressables::MaterialsExtrasLibrary Materials;
    // Fetched once before the rounds and converted again in each of them, so the baseline includes
    // no request time.
    std::vector<std::vector<DTO::TcgApi::FCardBattleFindManyByIanPreview>> Replies;
};

// Each round times the baseline first, then the tap, and closes the selection so the next round
// starts from the ring. A failure is kept as text and reported after the world is destroyed.
void TapToTheLastCopyVersusConversion(benchmark::State& state) {
    // Log lines are swallowed so that writing them does not weigh on the timings. The sink is
    // reset only after the world's scope ends, which covers its teardown too.
    Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
    std::string failure;
    {
        MergeWorld world;
        if (!world.Open()) failure = "the merge never showed its ring of fodder";
        if (failure.empty() && !world.FetchReplies()) failure = "the five pages of fodder copies were not all answered";
        // Starts far above any plausible time in seconds, so the first round's measure replaces it
        // in the min below.
        double tapped = 1e9;
        double converted = 1e9;
        size_t expected = 0;
        size_t requests = 0;
        int frames = 0;
        for (auto _ : state) {
            // A failed setup ends the loop before anything is measured, since the world is not
            // usable then.
            if (!failure.empty()) break;
            auto start = std::chrono::steady_clock::now();
            const size_t count = world.ConvertPages(world.Replies);
            const double conversion = Seconds(start);
            // The first round's count sets the target for all rounds: the grid must hold as many
            // models as the baseline converted.
            if (expected == 0) expected = count;

            // The point and the manager are found before the clock starts, so the lookup is not
            // part of the tap's time.
            const auto point = world.SlotPoint();
            auto* manager = world.FromScene<Merge::Logic::NewCollectionMergeManager>(C::NEW_COLLECTION_MERGE_SCENE);
            if (!point || !manager) {
                failure = "the merge ring is gone";
                break;
            }
            // The count is cumulative and already includes earlier rounds, so each round measures
            // its requests from this mark.
            const size_t asked = world.World.Count(COPIES);
            start = std::chrono::steady_clock::now();
            manager->OnClick(*point);
            // Every copy in the grid, the grid shown to its end, and the paging over (the sixth page comes back empty).
            auto shownAll = [&] {
                auto* view = world.View();
                auto* pool = view ? view->Pooler() : nullptr;
                // ModelMax() is the index of the last model shown, hence the plus one: with 5,000
                // copies it must reach 4999. The request count must grow by at least six, five
                // pages and the empty one.
                return pool && pool->Models && pool->Models->size() == expected && pool->ModelMax() + 1 == static_cast<int>(pool->Models->size()) &&
                       world.World.Count(COPIES) >= asked + PAGES + 1;
            };
            int stepped = 0;
            // The bound on frames turns a list that never completes into a reported failure
            // instead of an endless loop.
            while (stepped++ < 20000 && !shownAll()) {
                // The position is set again before each step because appended pages move the end
                // of the list further down. Until the selection scene and its pool exist, the loop
                // only steps.
                if (auto* view = world.View(); view && view->Pooler())
                    if (auto* scroll = view->Pooler()->GetComponent<Core::UI::PoolScrollRect>()) scroll->SetVerticalNormalizedPosition(0.0f);
                world.Loop.Step();
            }
            const double shown = Seconds(start);
            requests = world.World.Count(COPIES) - asked;
            // Checked again because the loop also ends on its frame limit, and only this tells the
            // two endings apart.
            if (!shownAll()) {
                auto* pool = world.View() ? world.View()->Pooler() : nullptr;
                // The pool is absent when the scene never loaded, so the size falls back to 0 and
                // the message says that the scene is missing.
                failure = "the selection did not show the five pages: " + std::to_string(pool && pool->Models ? pool->Models->size() : 0) + " of " +
                          std::to_string(expected) + " copies after " + std::to_string(requests) + " requests" +
                          (world.View() ? "" : ", no selection scene");
                break;
            }
            frames = stepped;
            // The fastest round is kept for each measure on its own, so the ratio may pair two
            // different rounds.
            tapped = std::min(tapped, shown);
            converted = std::min(converted, conversion);
            // The time reported for the benchmark is the sum of both parts. The ratio is found
            // only in the counters.
            state.SetIterationTime(shown + conversion);
            // Back to the ring, untimed.
            world.FromRoot<Collection::NewCollectionCardsSelectionService>().BackSelection();
            // The next round needs the old scene gone: its grid, still full, would already meet
            // the first conditions of shownAll.
            if (!world.Settled() || !world.Loop.RunUntil([&] { return world.View() == nullptr; }, 2000)) {
                failure = "the selection did not close";
                break;
            }
        }
        if (failure.empty()) {
            state.counters["copies"] = static_cast<double>(expected);
            state.counters["tap_to_last_ms"] = tapped * 1e3;
            state.counters["convert_ms"] = converted * 1e3;
            // A ratio without unit: 60 ms for the tap against 20 ms for the conversion gives 3.
            state.counters["tap_over_convert"] = tapped / converted;
            state.counters["requests"] = static_cast<double>(requests);
            state.counters["frames"] = static_cast<double>(frames);
        }
    }
    Platform::PlatformLog::SetSink(nullptr);
    // Called after the timing loop, with the first failure met as the message.
    if (!failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(TapToTheLastCopyVersusConversion)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace MergeCandidatesBench
