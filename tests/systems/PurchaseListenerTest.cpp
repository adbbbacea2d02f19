#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/loop/TestLoop.h"
#include "platform/store/StandInStore.h"
#include "systems/purchase/PurchaseListener.h"

using namespace VMR::Platform;
using VMR::Core::Systems::Purchase::PurchaseFailure;
using VMR::Core::Systems::Purchase::PurchaseListener;

namespace {

class PurchaseListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The catalogue uses full ids, whereas listeners are built from bare SKUs: "chest_01" is
        // requested as "dur_idud.chest_01". Purchase, by contrast, takes the full id.
        Store.AddCatalogueProduct("dur_idud.chest_01", {"Chest", "A chest", "1,99 €", 1.99, "EUR"});
        Store.AddCatalogueProduct("dur_idud.pack_02", {"Pack", "A pack", "4,99 €", 4.99, "EUR"});
    }
    TestLoop Loop;
    StandInStore Store;
};

std::vector<std::string> Ids(const std::vector<ProductDefinition>& products) {
    std::vector<std::string> ids;
    for (const auto& product : products) ids.push_back(product.Id);
    return ids;
}

}  // namespace

TEST_F(PurchaseListenerTest, DeclaresOneConsumableProductPerSkuInOrder) {
    PurchaseListener listener(std::vector<std::string>{"pack_02", "chest_01"});
    EXPECT_EQ(Ids(Store.RequestedProducts()), (std::vector<std::string>{"dur_idud.pack_02", "dur_idud.chest_01"}));
    for (const auto& product : Store.RequestedProducts()) EXPECT_EQ(product.Type, ProductType::Consumable);
    // The request is made in the constructor, but the store's answer needs a frame, so readiness
    // cannot be expected straight away.
    EXPECT_FALSE(listener.IsReady());
    Loop.StepFrames(1);
    EXPECT_TRUE(listener.IsValid());
    EXPECT_TRUE(listener.IsReady());
    ASSERT_NE(listener.StoreController(), nullptr);
    EXPECT_EQ(listener.StoreController()->AllProducts().size(), 2u);
}

TEST_F(PurchaseListenerTest, AnEmptyOrAbsentSkuListStillInitialises) {
    // No list at all and a list without entries must behave alike: a valid listener with a
    // controller that has no products.
    for (const auto& items : {std::optional<std::vector<std::string>>(), std::optional(std::vector<std::string>{})}) {
        PurchaseListener listener(items);
        Loop.StepFrames(1);
        EXPECT_TRUE(listener.IsValid());
        EXPECT_TRUE(listener.StoreController()->AllProducts().empty());
    }
}

TEST_F(PurchaseListenerTest, AFailedInitialisationIsReadyButNotValidAndIgnoresPurchases) {
    Store.SetInitializationFailure(InitializationFailureReason::PurchasingUnavailable, "no store");
    PurchaseListener listener(std::vector<std::string>{"chest_01"});
    Loop.StepFrames(1);
    // Ready means that initialisation has finished, whatever its result; IsValid tells whether the
    // store can be used. Code that waits for readiness must still check validity.
    EXPECT_TRUE(listener.IsReady());
    EXPECT_FALSE(listener.IsValid());
    EXPECT_EQ(listener.InitializationFailureReason(), InitializationFailureReason::PurchasingUnavailable);
    listener.Purchase("dur_idud.chest_01");
    Loop.StepFrames(1);
    EXPECT_TRUE(Store.Purchases().empty());
}

TEST_F(PurchaseListenerTest, AHandedOverPurchaseIsPublishedOnceAndStaysPendingUntilConfirmed) {
    PurchaseListener listener(std::vector<std::string>{"chest_01"});
    // Asked before the first frame, this purchase is dropped, not queued: the store has exactly
    // one purchase at the end, the one made after initialisation.
    listener.Purchase("dur_idud.chest_01");
    EXPECT_TRUE(Store.Purchases().empty());
    Loop.StepFrames(1);

    std::vector<StoreProduct> processed;
    auto subscription = listener.PurchaseProcessEvent.Subscribe([&](const StoreProduct& p) { processed.push_back(p); });
    listener.Purchase("dur_idud.chest_01");
    Loop.StepFrames(1);
    ASSERT_TRUE(Store.CompletePurchase("dur_idud.chest_01"));
    // More frames than one delivery needs, so that a repeated publication would show up in the
    // count.
    Loop.StepFrames(3);
    ASSERT_EQ(processed.size(), 1u);
    EXPECT_EQ(processed[0].Definition.Id, "dur_idud.chest_01");
    EXPECT_TRUE(processed[0].HasReceipt);
    ASSERT_EQ(Store.Purchases().size(), 1u);
    EXPECT_EQ(Store.Purchases()[0].Status, StandInStore::Purchase::State::Delivered);

    // Confirming takes the product received from the event. Until then the store keeps the
    // purchase as Delivered, which leaves room to grant the goods first.
    listener.ConfirmPendingPurchase(processed[0]);
    Loop.StepFrames(1);
    EXPECT_EQ(Store.Purchases()[0].Status, StandInStore::Purchase::State::Confirmed);
    subscription.Dispose();
}

TEST_F(PurchaseListenerTest, FailuresArePassedOnWithTheStoresReason) {
    PurchaseListener listener(std::vector<std::string>{"chest_01", "pack_02"});
    Loop.StepFrames(1);
    std::vector<std::string> failures;
    auto subscription = listener.PurchaseFailureEvent.Subscribe([&](const PurchaseFailure& failure) {
        failures.push_back(failure.Product.Definition.Id + ":" + std::string(ToString(failure.Reason)));
    });
    // Both purchases are open at once, so each failure has to be matched to its own product; the
    // events arrive in the order in which the store ended them.
    listener.Purchase("dur_idud.chest_01");
    listener.Purchase("dur_idud.pack_02");
    Loop.StepFrames(1);
    ASSERT_TRUE(Store.CancelPurchase("dur_idud.chest_01"));
    ASSERT_TRUE(Store.FailPurchase("dur_idud.pack_02", PurchaseFailureReason::PaymentDeclined, "card refused"));
    Loop.StepFrames(2);
    EXPECT_EQ(failures, (std::vector<std::string>{"dur_idud.chest_01:" + std::string(ToString(PurchaseFailureReason::UserCancelled)),
                                                  "dur_idud.pack_02:" + std::string(ToString(PurchaseFailureReason::PaymentDeclined))}));
    subscription.Dispose();
}
