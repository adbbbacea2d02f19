#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/CatalogsService.h"
#include "cards/rewards/RewardsWorld.h"
#include "overlays/webview/WebViewService.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/app/Application.h"
#include "platform/store/StandInStore.h"
#include "shop/purchase/MobilePurchaseService.h"
#include "shop/purchase/PurchaseService.h"
#include "shop/NewShopLibrary.h"
#include "shop/content/NewShopContentNetService.h"
#include "shop/content/NewShopContentService.h"
#include "shop/content/NewShopMapper.h"
#include "shop/purchase/NewShopDesktopPurchaseService.h"
#include "shop/purchase/NewShopMobilePurchaseService.h"
#include "shop/purchase/NewShopPurchaseNetService.h"
#include "support/TempDirectory.h"
#include "systems/analytics/AnalyticsSystem.h"

namespace VMR::Tests::Shop {

// Only records the pages it was asked to open.
class RecordingCheckoutPages final : public Core::Services::WebView::WebViewService {
public:
    // The parameters are dropped, so a test can check the address and the order of the calls but
    // not what was sent along.
    void Open(const std::string& url, const std::vector<Core::Services::WebView::WebViewUrlParameter>&) override {
        Opened.push_back(url);
        if (Fail) throw std::runtime_error("page opener fault");
    }
    std::vector<std::string> Opened;
    // Throws after recording the page.
    bool Fail = false;
};

// The shop's content and payment services on the shipped data, the stand-in on loopback and, on phones,
// the stand-in store with the money items a test declares.
struct ShopWorld {
    using ContentNet = Core::Scenes::Main::NewShop::Services::Network::NewShopContentNetService;
    using Mapper = Core::Scenes::Main::NewShop::Common::Logic::NewShopMapper;
    using ContentService = Core::Scenes::Main::NewShop::Services::NewShopContentService;
    using PurchaseNet = Core::Scenes::Main::NewShop::Services::Network::NewShopPurchaseNetService;
    using Desktop = Core::Scenes::Main::NewShop::Services::Network::NewShopDesktopPurchaseService;
    using Mobile = Core::Scenes::Main::NewShop::Services::Network::NewShopMobilePurchaseService;

    // The platform is set in the body, after the members declared below have been built. Those
    // members therefore start under the platform set before, while the services made in this body
    // already see the chosen one.
    explicit ShopWorld(Platform::TestLoop& loop, Platform::PlatformKind platform = Platform::PlatformKind::Desktop)
        : Loop(loop), Persistent(), Rewards(loop) {
        Platform::Application::SetPlatform(platform);
        // A failed load is reported but does not stop the constructor: Library stays default-built
        // and the services are still made, so the destructor can count on Content being there.
        auto library = Core::Scenes::Main::NewShop::NewShopLibrary::Load(RewardsWorld::DATA + "/NewShopLibrary.json", Rewards.Assets);
        EXPECT_TRUE(library.has_value());
        if (library) Library = std::move(*library);
        ContentNetService = std::make_unique<ContentNet>(*Rewards.Net);
        MapperService = std::make_unique<Mapper>(Rewards.Cards.Localization, *Rewards.Service, Rewards.Cards.Extras->Addressables(),
                                                 Rewards.Cards.Catalogs, Purchases, Library, *Rewards.Cards.Cards);
        Content = std::make_unique<ContentService>(*ContentNetService, *MapperService);
        PurchaseNetService = std::make_unique<PurchaseNet>(*Rewards.Net);
        DesktopPurchase = std::make_unique<Desktop>(Pages, *PurchaseNetService);
        MobilePurchaseFlow = std::make_unique<Mobile>(Purchases, MobilePurchases);
    }
    // The content service goes first, then the mobile purchase service before the purchase service
    // it was built on, and that one before its analytics and catalogue. Dispose runs even if
    // StartStore was not called, so these services have to accept it uninitialised.
    ~ShopWorld() {
        Content->Dispose();
        Content.reset();
        MobilePurchases.Dispose();
        Purchases.Dispose();
        Analytics.Dispose();
        PurchaseCatalogs.Dispose();
        Platform::Application::SetPlatform(Platform::PlatformKind::Desktop);
        Platform::Application::SetReadOnlyDataPath(RewardsWorld::DATA);
    }

    bool Ready() { return Rewards.Ready(); }
    Standin::Standin& Server() { return Rewards.Cards.Standin; }

    // The store's catalogue of money items (each declared as "dur_idud." + SKU) and the products the store
    // itself knows; with `answers` false the store never finishes starting.
    bool StartStore(const std::vector<std::string>& declaredSkus, const std::vector<std::string>& storeProducts, bool answers = true) {
        // The catalogue file goes into this world's own folder, laid out as the service expects it
        // below the read-only data path.
        std::filesystem::create_directories(Temp.Path() / "catalogs");
        boost::json::object items;
        // For the SKU "a" the file holds {"a": {"sku": "a"}}. A SKU given twice leaves one entry.
        for (const auto& sku : declaredSkus) items[sku] = boost::json::object{{"sku", sku}};
        std::ofstream(Temp.Path() / "catalogs" / "map-shop-items.json") << boost::json::serialize(items);
        // Product ids reach the store as given, with no prefix added here, and they share one
        // price of 4.99 EUR.
        for (const auto& id : storeProducts) Store.AddCatalogueProduct(id, {id, "", "4,99 €", 4.99, "EUR"});
        Store.SetAnswersInitialization(answers);
        // The path is switched just while the catalogue loads and put back before the other
        // services start, as they share it and the rest of the world reads the shipped data.
        Platform::Application::SetReadOnlyDataPath(Temp.Path().string());
        PurchaseCatalogs.Initialize();
        // A catalogue that is not ready in time makes the call return false in the end, but the
        // services below are still initialised.
        const bool read = Loop.RunUntil([&] { return PurchaseCatalogs.IsReady(); }, 200);
        Platform::Application::SetReadOnlyDataPath(RewardsWorld::DATA);
        // The order follows the constructors: purchases are built on analytics and the catalogue,
        // mobile purchases on purchases.
        Analytics.Initialize();
        Purchases.Initialize();
        MobilePurchases.Initialize();
        // A silent store cannot make the listener ready, so here it is enough that the listener
        // exists; waiting for readiness would run out and return false.
        if (!answers) return read && Loop.RunUntil([&] { return Purchases.Listener() != nullptr; }, 200);
        return read && Loop.RunUntil([&] { return Purchases.Listener() && Purchases.Listener()->IsReady(); }, 200);
    }

    template <class T>
    T Run(const Platform::Task<T>& task, int frames = 3000) {
        return Rewards.Run(task, frames);
    }
    // Fetches and maps directly, past the content service. A failed response fails the expectation
    // and gives a default-built model.
    Core::Scenes::Main::NewShop::Common::Models::NewShopContentModel MapFixture() {
        auto response = Run(ContentNetService->GetShopContentAsync({}));
        EXPECT_TRUE(response.IsSuccess());
        if (!response.IsSuccess()) return {};
        return Run(MapperService->MapContentAsync(*response.Data(), {}));
    }
    std::vector<std::string> Errors() const { return Rewards.Errors(); }
    std::vector<std::string> Lines(Platform::LogLevel level) const { return Rewards.Cards.Lines(level); }
    size_t Sent(const std::string& operation) { return Server().Api().Count(operation); }

    // The media cache keeps its files in the test's own folder, never in the working directory.
    struct PersistentFolder {
        // Temp is declared below but already built when this body runs, so its path can be used.
        PersistentFolder() { Platform::Application::SetPersistentDataPath((Temp.Path() / "persistent").string()); }
        TempDirectory Temp;
    };

    // The order of these members matters. Persistent has to precede Rewards, so that the path is
    // set before that world is built, and a service has to follow those passed to its constructor.
    // Destruction runs backwards, so the pointers at the end go while the objects they were given
    // still exist.
    Platform::TestLoop& Loop;
    PersistentFolder Persistent;
    RewardsWorld Rewards;
    TempDirectory Temp;
    Platform::StandInStore Store;
    Platform::AnalyticsService AnalyticsBackend;
    Core::Systems::Analytics::AnalyticsSystem Analytics{AnalyticsBackend};
    Core::Services::Catalogs::CatalogsService PurchaseCatalogs;
    Core::Services::Purchase::PurchaseService Purchases{Analytics, PurchaseCatalogs};
    Core::Services::Purchase::MobilePurchaseService MobilePurchases{Purchases};
    Core::Scenes::Main::NewShop::NewShopLibrary Library;
    RecordingCheckoutPages Pages;
    std::unique_ptr<ContentNet> ContentNetService;
    std::unique_ptr<Mapper> MapperService;
    std::unique_ptr<ContentService> Content;
    std::unique_ptr<PurchaseNet> PurchaseNetService;
    std::unique_ptr<Desktop> DesktopPurchase;
    std::unique_ptr<Mobile> MobilePurchaseFlow;
};

}  // namespace VMR::Tests::Shop
