#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CatalogsService.h"
#include "contracts/LogCapture.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/app/Application.h"
#include "platform/loop/TestLoop.h"
#include "platform/store/StandInStore.h"
#include "shop/purchase/MobilePurchaseService.h"
#include "shop/purchase/PurchaseService.h"
#include "systems/analytics/AnalyticsSystem.h"
#include "support/TestPaths.h"

using namespace VMR::Platform;
using namespace VMR::Core::Services::Purchase;
using VMR::Core::Models::NewShopPurchaseResultModel;
using VMR::Core::Systems::Analytics::AnalyticsSystem;
using VMR::Tests::LogCapture;

namespace {

class PurchaseFlowTest : public ::testing::Test {
protected:
    PurchaseFlowTest() {
        Application::SetPlatform(PlatformKind::Phone);
        Application::SetReadOnlyDataPath(::VMR::Tests::FixturesDir() + "/catalogs/purchase");
        Store.AddCatalogueProduct("dur_idud.chest_01", {"Chest", "A chest", "1,99 €", 1.99, "EUR"});
        Store.AddCatalogueProduct("dur_idud.pack_02", {"Pack", "A pack", "4,99 €", 4.99, "EUR"});
        Results.reserve(8);
    }
    ~PurchaseFlowTest() override {
        // Services are shut down in the reverse of the order in which Start brings them up, so
        // each goes before the ones it was built on.
        Mobile.Dispose();
        Purchases.Dispose();
        Analytics.Dispose();
        Catalogs.Dispose();
        Application::SetPlatform(PlatformKind::Desktop);
        Application::SetReadOnlyDataPath({});
    }
    // Results gets entries only in tests that call this, since the subscription is made here,
    // ahead of any purchase.
    void Start() {
        Catalogs.Initialize();
        Analytics.Initialize();
        Purchases.Initialize();
        Mobile.Initialize();
        (void)Mobile.ValidationEvent().Subscribe([this](const NewShopPurchaseResultModel& r) { Results.push_back(r); });
    }
    bool StartedStore() {
        // Ready does not mean usable: a store that failed to start becomes ready too, and IsValid
        // tells the two apart.
        return Loop.RunUntil([&] { return Purchases.Listener() && Purchases.Listener()->IsReady(); }, 100);
    }

    TestLoop Loop;
    StandInStore Store;
    AnalyticsService Services;
    AnalyticsSystem Analytics{Services};
    VMR::Core::Services::Catalogs::CatalogsService Catalogs;
    PurchaseService Purchases{Analytics, Catalogs};
    MobilePurchaseService Mobile{Purchases};
    std::vector<NewShopPurchaseResultModel> Results;
};

TEST_F(PurchaseFlowTest, SuccessFailureAndCancellationPublishOneResultEach) {
    Start();
    ASSERT_TRUE(StartedStore());
    ASSERT_TRUE(Purchases.Listener()->IsValid());

    Purchases.Purchase("dur_idud.chest_01");
    // A frame passes between the request and its outcome, which the test then gives to the store
    // by hand.
    Loop.StepFrames(1);
    ASSERT_TRUE(Store.CompletePurchase("dur_idud.chest_01"));
    ASSERT_TRUE(Loop.RunUntil([&] { return !Results.empty(); }, 20));
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_TRUE(Results[0].IsSuccess);
    // Confirmed with the store before the result went out.
    ASSERT_EQ(Store.Purchases().size(), 1u);
    EXPECT_EQ(Store.Purchases()[0].Status, StandInStore::Purchase::State::Confirmed);

    Purchases.Purchase("dur_idud.pack_02");
    Loop.StepFrames(1);
    ASSERT_TRUE(Store.FailPurchase("dur_idud.pack_02", PurchaseFailureReason::PaymentDeclined));
    ASSERT_TRUE(Loop.RunUntil([&] { return Results.size() == 2; }, 20));
    EXPECT_FALSE(Results[1].IsSuccess);
    // The reason's name follows a fixed prefix, so PaymentDeclined gives this text and the
    // cancelled purchase below ends in UserCancelled.
    EXPECT_EQ(Results[1].Error, "Purchase failed, error is : PaymentDeclined");

    Purchases.Purchase("dur_idud.chest_01");
    Loop.StepFrames(1);
    ASSERT_TRUE(Store.CancelPurchase("dur_idud.chest_01"));
    ASSERT_TRUE(Loop.RunUntil([&] { return Results.size() == 3; }, 20));
    EXPECT_EQ(Results[2].Error, "Purchase failed, error is : UserCancelled");
    // The extra frames show that no further result follows the third.
    Loop.StepFrames(5);
    EXPECT_EQ(Results.size(), 3u);
}

TEST_F(PurchaseFlowTest, TheStoreWaitsForTheCatalogueAndGetsItsAppStoreItems) {
    // Start is not used because it would read the catalogue first; here the catalogue comes last,
    // to hold the store back.
    Analytics.Initialize();
    Purchases.Initialize();
    Loop.StepFrames(5);
    // The online services are up, but the catalogue has not been read yet.
    EXPECT_EQ(Purchases.Listener(), nullptr);
    Catalogs.Initialize();
    ASSERT_TRUE(StartedStore());
    std::vector<std::string> requested;
    for (const auto& product : Store.RequestedProducts()) requested.push_back(product.Id);
    // Compared as an ordered list, so the store must be asked for exactly these two products, in
    // this order.
    EXPECT_EQ(requested, (std::vector<std::string>{"dur_idud.chest_01", "dur_idud.pack_02"}));
}

TEST_F(PurchaseFlowTest, TheSuccessComesOneFrameAfterTheHandOver) {
    Start();
    ASSERT_TRUE(StartedStore());
    // A success without a token is stored as an empty string, which the check below rejects.
    std::vector<std::string> tokens;
    (void)Purchases.PurchaseSuccessEvent.Subscribe([&](const auto& success) { tokens.push_back(success.Token.value_or("")); });
    // The store completes this purchase by itself, without a call to CompletePurchase.
    Store.SetNextOutcome(StandInStore::Outcome::Complete);
    Purchases.Purchase("dur_idud.chest_01");
    ASSERT_TRUE(Loop.RunUntil([&] { return !tokens.empty(); }, 20));
    EXPECT_FALSE(tokens[0].empty());
    // The success event has been seen but no result is published yet; a single frame later there
    // must be exactly one.
    EXPECT_TRUE(Results.empty());
    Loop.StepFrames(1);
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_TRUE(Results[0].IsSuccess);
}

TEST_F(PurchaseFlowTest, WithoutAStoreAPurchaseFailsAtOnceInsteadOfWaiting) {
    // Replaces the Phone platform set by the fixture, and comes before Start so that the services
    // already start on Desktop.
    Application::SetPlatform(PlatformKind::Desktop);
    LogCapture log;
    Start();
    Loop.StepFrames(5);
    EXPECT_EQ(Purchases.Listener(), nullptr);
    Purchases.Purchase("dur_idud.chest_01");
    // No frame runs between the purchase and this check, so the refusal has to be published within
    // the Purchase call.
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_EQ(Results[0].Error, "Purchase failed, error is : PurchasingUnavailable");
    bool logged = false;
    for (const auto& [level, line] : log.Lines) logged |= line == "PurchaseSystem | Listener is null, cannot purchase!";
    EXPECT_TRUE(logged);
    EXPECT_TRUE(Store.RequestedProducts().empty());
}

TEST_F(PurchaseFlowTest, FailedOnlineServicesNeverStartTheStore) {
    // The failure is set before Start triggers the initialisation; the 30 frames then leave time
    // in which a listener could appear.
    Services.SetInitializationFailure("offline");
    Start();
    Loop.StepFrames(30);
    EXPECT_EQ(Purchases.Listener(), nullptr);
    EXPECT_TRUE(Store.RequestedProducts().empty());
}

TEST_F(PurchaseFlowTest, AStoreThatFailsToStartRefusesPurchases) {
    Store.SetInitializationFailure(InitializationFailureReason::AppNotKnown);
    // Opened before Start, because the reason is logged while the store starts; the refusal is
    // logged later, on the purchase.
    LogCapture log;
    Start();
    ASSERT_TRUE(StartedStore());
    EXPECT_FALSE(Purchases.Listener()->IsValid());
    Purchases.Purchase("dur_idud.chest_01");
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_FALSE(Results[0].IsSuccess);
    // Each flag gathers over all captured lines, so neither the position of a message nor other
    // output around it matters.
    bool reason = false, refused = false;
    for (const auto& [level, line] : log.Lines) {
        reason |= line == "PurchaseSystem | Listener failed to initialize, reason is : AppNotKnown";
        refused |= line == "PurchaseSystem | Listener is not valid, cannot purchase!";
    }
    EXPECT_TRUE(reason);
    EXPECT_TRUE(refused);
}

}  // namespace
