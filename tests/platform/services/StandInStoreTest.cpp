#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include "platform/loop/TestLoop.h"
#include "platform/store/StandInStore.h"

using namespace VMR::Platform;

namespace {

// Records every callback the way a purchase listener would see them.
class RecordingListener final : public IStoreListener {
public:
    // Keeps borrowed pointers to the arguments. Both stay null until initialisation succeeds, so a
    // test may go through Controller or Extensions only after the step that delivers this call.
    void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) override {
        Controller = &controller;
        Extensions = &extensions;
        ++Initialized;
    }
    // The two failure overloads record different text: the reason alone here, the reason, a space
    // and the message below. A test comparing the whole string therefore also proves which
    // overload was called.
    void OnInitializeFailed(InitializationFailureReason reason) override { InitFailure = std::string(ToString(reason)); }
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override {
        InitFailure = std::string(ToString(reason)) + " " + message;
    }
    // Writes two parts, such as "id:PaymentDeclined", while the overload with a description writes
    // three, such as "id:SignatureInvalid:bad signature". The expected strings tell the two calls
    // apart by this.
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override {
        Failures.push_back(product.Definition.Id + ":" + std::string(ToString(reason)));
    }
    void OnPurchaseFailed(const StoreProduct& product, const PurchaseFailureDescription& description) override {
        Failures.push_back(product.Definition.Id + ":" + std::string(ToString(description.Reason)) + ":" +
                           description.Message);
    }
    // Records the product and its receipt as they are at the time of the call, since the receipt
    // on the product can be cleared later. A purchase handed over twice is recorded twice, which
    // the restore test depends on.
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) override {
        Processed.push_back(purchase.PurchasedProduct.Definition.Id);
        Receipts.push_back(purchase.PurchasedProduct.Receipt);
        return Answer;
    }

    IStoreController* Controller = nullptr;
    IExtensionProvider* Extensions = nullptr;
    int Initialized = 0;
    std::string InitFailure;
    std::vector<std::string> Failures;
    std::vector<std::string> Processed;
    std::vector<std::string> Receipts;
    // Pending leaves a delivered purchase unconfirmed until ConfirmPendingPurchase is called, so
    // by default it can still be handed over again by a restore.
    PurchaseProcessingResult Answer = PurchaseProcessingResult::Pending;
};

class StandInStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only these two ids are known to the store. Other ids used in the tests can be declared
        // in a configuration but cannot be bought.
        _store.AddCatalogueProduct("dur_idud.chest_01", {"Chest", "A chest", "1,99 €", 1.99, "EUR"});
        _store.AddCatalogueProduct("dur_idud.pack_02", {"Pack", "A pack", "4,99 €", 4.99, "EUR"});
    }

    // Steps one frame because the answer comes after Initialize has returned. Afterwards the
    // listener holds a controller, unless the test has set a failure or is holding the answer
    // back.
    void InitializeWith(std::vector<std::string> ids) {
        StoreConfiguration configuration;
        for (auto& id : ids) configuration.AddProduct(id, ProductType::Consumable);
        Purchasing::Initialize(_listener, configuration);
        _loop.StepFrames(1);
    }

    // Members are built in this order and destroyed in reverse, so the loop exists before the
    // store and outlives both the store and the listener.
    TestLoop _loop;
    StandInStore _store;
    RecordingListener _listener;
};

}  // namespace

TEST_F(StandInStoreTest, InitialisationAnswersOnALaterFrameWithLocalisedProducts) {
    StoreConfiguration configuration;
    configuration.AddProduct("dur_idud.chest_01", ProductType::Consumable).AddProduct("dur_idud.unknown", ProductType::Consumable);
    Purchasing::Initialize(_listener, configuration);
    // Initialize must not call the listener from inside itself; the count may change only once a
    // frame has run.
    EXPECT_EQ(_listener.Initialized, 0);
    _loop.StepFrames(1);

    ASSERT_EQ(_listener.Initialized, 1);
    const auto& products = _listener.Controller->AllProducts();
    // An id the store does not know still gets an entry, so two requested ids give two products.
    // The entry for the unknown id is marked as not available for purchase.
    ASSERT_EQ(products.size(), 2u);
    const StoreProduct* chest = _listener.Controller->WithId("dur_idud.chest_01");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->Metadata.LocalizedTitle, "Chest");
    EXPECT_EQ(chest->Metadata.LocalizedPriceString, "1,99 €");
    EXPECT_TRUE(chest->AvailableToPurchase);
    EXPECT_FALSE(_listener.Controller->WithId("dur_idud.unknown")->AvailableToPurchase);
    // The store's catalogue contains this id but the configuration did not ask for it, so the
    // controller has no entry and returns null.
    EXPECT_EQ(_listener.Controller->WithId("dur_idud.pack_02"), nullptr);
}

TEST_F(StandInStoreTest, EmptyProductListStillInitialises) {
    InitializeWith({});
    EXPECT_EQ(_listener.Initialized, 1);
    EXPECT_TRUE(_listener.Controller->AllProducts().empty());
}

TEST_F(StandInStoreTest, InitialisationFailureCarriesReasonAndMessage) {
    // The failure has to be in place before InitializeWith, which both asks for initialisation and
    // steps the frame that answers.
    _store.SetInitializationFailure(InitializationFailureReason::AppNotKnown, "not published");
    InitializeWith({"dur_idud.chest_01"});
    EXPECT_EQ(_listener.Initialized, 0);
    EXPECT_EQ(_listener.InitFailure, "AppNotKnown not published");
}

TEST_F(StandInStoreTest, InitialisationWaitsWhenTheTestHoldsTheAnswer) {
    _store.SetAnswersInitialization(false);
    InitializeWith({"dur_idud.chest_01"});
    // With the frame inside InitializeWith, six frames pass without an answer, so the store is
    // really waiting and not merely slow.
    _loop.StepFrames(5);
    EXPECT_EQ(_listener.Initialized, 0);
    _store.AnswerInitialization();
    // Releasing the answer is followed by a step before the listener is checked.
    _loop.StepFrames(1);
    EXPECT_EQ(_listener.Initialized, 1);
}

TEST_F(StandInStoreTest, EachOutcomeReachesTheListenerExactlyOnce) {
    // One row for each way a purchase can end: Drive applies the outcome to the store, and the two
    // lists hold what the listener must have recorded at the end.
    struct Case {
        const char* Name;
        std::function<bool(StandInStore&)> Drive;
        std::vector<std::string> Processed;
        std::vector<std::string> Failures;
    };
    const std::string id = "dur_idud.chest_01";
    const Case cases[] = {
        {"complete", [&](StandInStore& s) { return s.CompletePurchase(id); }, {id}, {}},
        {"fail", [&](StandInStore& s) { return s.FailPurchase(id, PurchaseFailureReason::PaymentDeclined); }, {},
         {id + ":PaymentDeclined"}},
        {"fail with message",
         [&](StandInStore& s) { return s.FailPurchase(id, PurchaseFailureReason::SignatureInvalid, "bad signature"); },
         {}, {id + ":SignatureInvalid:bad signature"}},
        {"cancel", [&](StandInStore& s) { return s.CancelPurchase(id); }, {}, {id + ":UserCancelled"}},
        {"pending", [](StandInStore&) { return true; }, {}, {}},
    };
    for (const auto& c : cases) {
        // Each row gets a fresh loop, store and listener, so no purchase carries over. They live
        // beside the fixture's own loop and store, and a row can pass only if Initialize works
        // with this newer pair.
        TestLoop loop;
        StandInStore store;
        store.AddCatalogueProduct(id, {"Chest", "", "1,99 €", 1.99, "EUR"});
        RecordingListener listener;
        StoreConfiguration configuration;
        configuration.AddProduct(id, ProductType::Consumable);
        Purchasing::Initialize(listener, configuration);
        loop.StepFrames(1);

        listener.Controller->InitiatePurchase(id);
        // No outcome was preset, so the purchase has to stay open however many frames pass.
        loop.StepFrames(3);
        EXPECT_TRUE(listener.Processed.empty() && listener.Failures.empty()) << c.Name << ": decided by the test only";

        // The drive reports success at once, yet the listener must still have heard nothing until
        // the loop is stepped.
        EXPECT_TRUE(c.Drive(store)) << c.Name;
        EXPECT_TRUE(listener.Processed.empty() && listener.Failures.empty()) << c.Name << ": answered on a later frame";
        loop.StepFrames(3);
        // Driving the same purchase again changes nothing.
        store.CompletePurchase(id);
        // For a row already decided, both late calls must be ignored. For "pending", the
        // completion just before is the first decision, and this failure comes too late to change
        // it.
        store.FailPurchase(id, PurchaseFailureReason::Unknown);
        loop.StepFrames(3);
        // The pending row is judged separately because its table lists are empty while the late
        // completion does deliver one purchase.
        if (std::string(c.Name) == "pending") {
            EXPECT_TRUE(listener.Processed.size() == 1) << c.Name << ": completed by the late drive";
            continue;
        }
        EXPECT_EQ(listener.Processed, c.Processed) << c.Name;
        EXPECT_EQ(listener.Failures, c.Failures) << c.Name;
    }
}

TEST_F(StandInStoreTest, PresetOutcomeAppliesToNewPurchases) {
    InitializeWith({"dur_idud.chest_01", "dur_idud.pack_02"});
    _store.SetNextOutcome(StandInStore::Outcome::Fail, PurchaseFailureReason::PaymentDeclined);
    _listener.Controller->InitiatePurchase("dur_idud.chest_01");
    // The outcome is taken when a purchase is initiated, not when the frame runs. Changing it
    // here, before any step, must leave the first purchase failing and affect only the second.
    _store.SetNextOutcome(StandInStore::Outcome::Complete);
    _listener.Controller->InitiatePurchase("dur_idud.pack_02");
    _loop.StepFrames(1);
    EXPECT_EQ(_listener.Failures, (std::vector<std::string>{"dur_idud.chest_01:PaymentDeclined"}));
    EXPECT_EQ(_listener.Processed, (std::vector<std::string>{"dur_idud.pack_02"}));
}

TEST_F(StandInStoreTest, CompletedPurchaseCarriesAReceiptWithAToken) {
    InitializeWith({"dur_idud.chest_01"});
    _store.SetNextOutcome(StandInStore::Outcome::Complete);
    _listener.Controller->InitiatePurchase("dur_idud.chest_01");
    _loop.StepFrames(1);
    ASSERT_EQ(_listener.Receipts.size(), 1u);
    // The receipt is JSON whose Payload is itself a string of JSON, so it takes two parses to
    // reach the order id and the token. The at calls throw if a key is missing, which fails the
    // test.
    const auto receipt = boost::json::parse(_listener.Receipts[0]).as_object();
    const auto payload = boost::json::parse(receipt.at("Payload").as_string()).as_object();
    EXPECT_EQ(receipt.at("TransactionID").as_string(), payload.at("orderId").as_string());
    EXPECT_FALSE(payload.at("purchaseToken").as_string().empty());
    EXPECT_TRUE(_listener.Controller->WithId("dur_idud.chest_01")->HasReceipt);
}

TEST_F(StandInStoreTest, PurchasesThatCannotStartFailWithTheStoreReason) {
    // One id is declared but absent from the catalogue, and another below is not declared at all;
    // both must fail as ProductUnavailable.
    InitializeWith({"dur_idud.chest_01", "dur_idud.missing"});
    _listener.Controller->InitiatePurchase("dur_idud.missing");
    _listener.Controller->InitiatePurchase("dur_idud.never_declared");
    _listener.Controller->InitiatePurchase("dur_idud.chest_01");
    // The first purchase of the chest is still open because no outcome was preset, so this second
    // one is refused. Four requests therefore give three failures, in the order they were made.
    _listener.Controller->InitiatePurchase("dur_idud.chest_01");
    _loop.StepFrames(1);
    EXPECT_EQ(_listener.Failures, (std::vector<std::string>{"dur_idud.missing:ProductUnavailable",
                                                            "dur_idud.never_declared:ProductUnavailable",
                                                            "dur_idud.chest_01:ExistingPurchasePending"}));
}

TEST_F(StandInStoreTest, RestoreHandsOverOnlyUnconfirmedPurchases) {
    InitializeWith({"dur_idud.chest_01", "dur_idud.pack_02"});
    _store.SetNextOutcome(StandInStore::Outcome::Complete);
    _listener.Controller->InitiatePurchase("dur_idud.chest_01");
    // The outcome set once above applies to this purchase too; it is not used up by the first one.
    _listener.Controller->InitiatePurchase("dur_idud.pack_02");
    _loop.StepFrames(1);
    ASSERT_EQ(_listener.Processed.size(), 2u);
    // Confirming takes effect without a step: the receipt is gone at once, and the chest no longer
    // counts for a restore.
    _listener.Controller->ConfirmPendingPurchase(*_listener.Controller->WithId("dur_idud.chest_01"));
    EXPECT_FALSE(_listener.Controller->WithId("dur_idud.chest_01")->HasReceipt);

    bool restored = false;
    // The callback writes to a local by reference, so the step that runs it has to come before the
    // end of the test.
    _listener.Extensions->RestoreTransactions([&](bool success, const std::string&) { restored = success; });
    _loop.StepFrames(1);
    EXPECT_TRUE(restored);
    EXPECT_EQ(_listener.Processed,
              (std::vector<std::string>{"dur_idud.chest_01", "dur_idud.pack_02", "dur_idud.pack_02"}));
}

TEST_F(StandInStoreTest, ListenerGoneBeforeTheAnswerGetsNothing) {
    auto listener = std::make_unique<RecordingListener>();
    Purchasing::Initialize(*listener, StoreConfiguration());
    // The listener dies between the request and its answer. The frames that follow must neither
    // call it nor mark the store as initialised.
    listener.reset();
    _loop.StepFrames(2);
    EXPECT_FALSE(_store.IsInitialized());
}

// A plain TEST without the fixture, so no StandInStore exists while Initialize runs.
TEST(Purchasing, WithoutAStoreInitialisationFailsAsUnavailable) {
    TestLoop loop;
    RecordingListener listener;
    Purchasing::Initialize(listener, StoreConfiguration());
    loop.StepFrames(1);
    EXPECT_EQ(listener.Initialized, 0);
    // A result of 0 from rfind with start position 0 means the text begins with the reason. The
    // message after it is left open.
    EXPECT_EQ(listener.InitFailure.rfind("PurchasingUnavailable", 0), 0u);
}
