// A design's page opened on a set of 120 designs, from the push until its pager shows (the scene built,
// the list copied, the three central cards painted and awaited, the sections filled), beside painting the
// same three central cards alone and stepping a frame, the baseline of the ratio. The artworks are the
// decks world's recording painter, so a painting's start is all it costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardModelUtils.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "collection/decks/CollectionRootWorld.h"
#include "collection/pages/NewCollectionSetModel.h"
#include "collection/pages/ProductDetailsService.h"
#include "collection/pages/details/ProductDetailsController.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "craft/CraftService.h"
#include "overlays/webview/WebViewService.h"
#include "platform/core/PlatformLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "shop/NewShopService.h"
#include "support/TestPaths.h"
#include "utils/URLUtils.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintCardService.h"
#include "wallet/MintNetService.h"

namespace {

using namespace VMR;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
namespace Collection = Core::Scenes::Main::NewCollection;
using Collection::Branches::ProductDetails::ProductDetailsController;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Stands in for the shop so that the page's dependencies resolve. Opening it does nothing, and it
// needs no services of its own.
class BenchShop final : public Core::Services::Shop::NewShopService {
public:
    using Inject = Platform::Deps<>;
    void OpenShop() override {}
};

// The same for the web view: a request to open an address is ignored, so no browser enters the
// measure.
class BenchPortal final : public Core::Services::WebView::WebViewService {
public:
    using Inject = Platform::Deps<>;
    void Open(const std::string&, const std::vector<Core::Services::WebView::WebViewUrlParameter>&) override {}
};

// The collection root on the stand-in, a set of 120 designs of one catalogue card in the products list.
struct DetailsWorld : Tests::Decks::CollectionRootWorld {
    DetailsWorld() : CollectionRootWorld("complete") {
        Core::Utils::URLUtils::Load(Tests::SourceDir() + "/data");
        auto& app = World.App;
        app.Bind<Core::Services::Blockchain::MintCardService>().AsSingle();
        app.Bind<Core::Services::Craft::CraftService>().AsSingle();
        app.Bind<Core::Services::Blockchain::MintNetService>().AsSingle();
        app.Bind<Core::Services::Blockchain::BlockchainNetService>().AsSingle();
        // These interfaces are bound to the empty classes above before Start(), like the other
        // services.
        app.Bind<Core::Services::Shop::NewShopService>().To<BenchShop>();
        app.Bind<Core::Services::WebView::WebViewService>().To<BenchPortal>();
        Start();
    }

    ProductDetailsController* View() { return FromScene<ProductDetailsController>(C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE); }
    // False while the scene or its pager is absent, so it can be polled from the moment of the
    // push.
    bool PagerShown() {
        auto* view = View();
        auto* pager = view ? view->GetParts().SwiperRect.Get() : nullptr;
        return pager && pager->GetGameObject().ActiveInHierarchy();
    }

    // The collection entered with the 120 designs in its products list.
    bool EnterWithDesigns() {
        if (!Enter()) return false;
        // The first owned card whose catalogue id yields a model becomes the base of all 120
        // designs. If none does, the world cannot be filled and the method fails.
        std::shared_ptr<Core::Services::Cards::CardModel> base;
        for (const auto& owned : World.Server().Owned().Cards())
            if ((base = World.Cards.Cards->Create(std::string(owned.Card.at("catalogId").as_string())))) break;
        if (!base) return false;
        std::vector<Collection::ProductCardModel> list;
        for (int i = 0; i < 120; ++i) {
            // Each design gets its own clone, since the fields set below would otherwise overwrite
            // one another on a shared model.
            auto card = Core::Services::Cards::CardModelUtils::Clone(base);
            // Counting from 1000 keeps the number at four digits, so the IANs are unique and
            // equally long: i 0 gives S01T01100000A and i 119 gives S01T01111900A.
            card->IAN = "S01T01" + std::to_string(1000 + i) + "00A";
            card->PhysicalId = i + 1;
            card->Count = 1;
            card->Advancement = DTO::TcgCommon::CardAdvancement::STANDARD;
            // Filled in the order of the list, so one index names the same design in Ians and in
            // the products. The benchmark relies on this for design 60.
            Ians.push_back(*card->IAN);
            Collection::ProductCardModel product;
            product.CardModel = card;
            list.push_back(std::move(product));
        }
        auto set = std::make_shared<Collection::NewCollectionSetModel>();
        set->SetData = Core::Services::Cards::SetDataModel(1, 1, std::vector<int32_t>{11});
        // Matches the number of designs put in the list.
        set->CardsMaxCount = 120;
        FromRoot<Collection::NewCollectionConsultationService>().SetCurrentSet(set);
        // The list is moved into the shared vector and must not be read afterwards. The IANs
        // needed later were kept apart in Ians.
        FromRoot<Collection::NewCollectionProductsService>().SetProducts(
            std::make_shared<const std::vector<Collection::ProductCardModel>>(std::move(list)));
        return true;
    }
    // Steps the loop until the pager is active, so the frames spent waiting belong to the time
    // measured around this call. False means the limit was reached first.
    bool Open(const std::string& ian) {
        FromRoot<Collection::ProductDetailsService>().Open(ian, Collection::ItemNavTab::Overview);
        return Loop.RunUntil([&] { return PagerShown(); }, 2000);
    }
    bool Close() {
        FromRoot<Collection::ProductDetailsService>().Close();
        // Waits for the navigation to be idle as well as for the scene to go, so that the next
        // round's push does not meet a closing still under way.
        return Loop.RunUntil([&] { return View() == nullptr && !Nav().IsBusy(); }, 2000);
    }

    std::vector<std::string> Ians;
};

// Each round opens the page, paints its three central cards again on their own, then closes it.
// The page must be open for the second part, because the painting uses the page's own card views.
void OpenVersusCentralCards(benchmark::State& state) {
    Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
    std::string failure;
    {
        DetailsWorld world;
        if (!world.EnterWithDesigns()) failure = "the collection never opened on the 120 designs";
        double open = 1e9;
        double paint = 1e9;
        for (auto _ : state) {
            if (!failure.empty()) break;
            auto start = std::chrono::steady_clock::now();
            // Design 60 lies in the middle of the 120, so both neighbours, 59 and 61, exist and
            // the three central cards are all real designs.
            if (!world.Open(world.Ians[60])) {
                failure = "the pager never showed";
                break;
            }
            const double opening = Seconds(start);

            // Not null here: Open() has just succeeded, which requires the view and its pager.
            auto* view = world.View();
            const auto views = view->CardDisplayer();
            const auto& designs = world.FromRoot<Collection::ProductDetailsService>().AllProducts();
            Core::Services::Cards::DisplayCardsService& painter = world.World.Artworks;
            start = std::chrono::steady_clock::now();
            // The middle card first, then the next and the previous one. The views are centred on
            // index 3, so designs 60, 61 and 59 go to views 3, 4 and 2.
            for (int k : {0, 1, -1}) {
                auto card = designs[static_cast<size_t>(60 + k)]->CardModel;
                // The tasks are started and not awaited. The single step below is all the loop
                // time the baseline gets.
                painter.DisplayCardAsync(card, views[static_cast<size_t>(3 + k)], true, {}, std::nullopt, std::nullopt, card->Skin, true).Forget();
            }
            world.Loop.Step();
            const double painting = Seconds(start);
            // Closing falls outside both measures, yet it must succeed, or the next round would
            // find the old page's pager already shown and time nothing.
            if (!world.Close()) {
                failure = "the page did not close";
                break;
            }
            // Reached only by rounds that opened and closed properly, so a failed round never
            // enters the minima.
            open = std::min(open, opening);
            paint = std::min(paint, painting);
            state.SetIterationTime(opening + painting);
        }
        if (failure.empty()) {
            state.counters["open_ms"] = open * 1e3;
            state.counters["central_cards_ms"] = paint * 1e3;
            // Tells how many times the cost of painting its central cards the whole opening takes:
            // 30 ms against 10 ms gives 3.
            state.counters["open_over_central_cards"] = open / paint;
        }
    }
    // Reset after the world's scope has ended, so the messages of its teardown are silenced too.
    Platform::PlatformLog::SetSink(nullptr);
    if (!failure.empty()) state.SkipWithError(failure.c_str());
}
// Manual time makes the library use the sum set in each round instead of its own clock, which
// would also count the closing.
BENCHMARK(OpenVersusCentralCards)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
