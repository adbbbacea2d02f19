/*
 * Takes purchases through both payment paths. On the desktop an order is created, its page is
 * opened and the order's status is polled about once a second until it is paid, fails or is
 * cancelled; on phones the purchase goes to the store and its outcome comes back. The tests start
 * a purchase, step the loop and steer the server or the store meanwhile. Business failures arrive
 * as a completed task whose result holds an error, so a succeeded task does not mean a paid order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/loop/TestLoop.h"
#include "platform/loop/Time.h"
#include "platform/net/HttpClient.h"
#include "shop/ShopWorld.h"

namespace VMR::Tests::Shop {
namespace {

using namespace Platform;
using Result = Core::Models::NewShopPurchaseResultModel;

constexpr const char* STATUS = "PaymentOrderStatus";
constexpr const char* CREATE = "PaymentCreateStripeOrder";

// Runs the loop until the task ends, noting the time of every status poll the stand-in received.
template <class T>
std::vector<double> PollTimes(TestLoop& loop, ShopWorld& world, const Task<T>& task, const std::function<void(size_t)>& onPoll = {},
                              int frames = 1200) {
    // The poll is recorded before onPoll runs, so the callback gets the count from 1 and may step
    // the loop itself. Times are taken when the loop checks, so they are as fine as a frame.
    // Running out of frames is not reported: callers must check the task.
    std::vector<double> times;
    loop.RunUntil(
        [&] {
            while (world.Sent(STATUS) > times.size()) {
                times.push_back(Time::TimeSinceStart());
                if (onPoll) onPoll(times.size());
            }
            return task.IsCompleted();
        },
        frames);
    return times;
}

// Steps the given loop itself until the request ends, for at most 600 frames. The result is read
// after the checks for completion and success, so a failed or unfinished request gives false.
bool PostToCheckoutPage(TestLoop& loop, const std::string& url) {
    HttpClient client(loop.Io(), {});
    HttpRequest request;
    request.Method = "POST";
    request.Url = url;
    auto send = client.SendAsync(std::move(request));
    return loop.RunUntil([&] { return send.IsCompleted(); }, 600) && send.IsSucceeded() && send.Result().IsSuccessStatus();
}

class NewShopDesktopPaymentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(World.Ready()); }
    TestLoop Loop;
    // Built on Loop, so it has to be declared after it.
    ShopWorld World{Loop};
};

TEST_F(NewShopDesktopPaymentTest, PollsEverySecondUntilTheStandinsPageIsPaid) {
    auto buy = World.DesktopPurchase->BuyOnDesktopAsync("showcase_money_bundle", {});
    bool paid = false;
    const auto times = PollTimes(Loop, World, buy, [&](size_t polls) {
        // Not passed twice, then paid on the order's own page.
        if (polls == 2) {
            // Three frames let the second poll be answered as unpaid before the page is posted.
            // The third poll is then the first to see the payment.
            Loop.StepFrames(3);
            paid = PostToCheckoutPage(Loop, World.Pages.Opened.at(0));
        }
    });
    // Also shows that the purchase ended within the frames PollTimes allows.
    ASSERT_TRUE(buy.IsSucceeded());
    EXPECT_TRUE(paid);
    ASSERT_EQ(World.Pages.Opened.size(), 1u);
    EXPECT_TRUE(World.Pages.Opened[0].starts_with(World.Server().BaseUrl() + "/checkout/")) << World.Pages.Opened[0];
    ASSERT_EQ(times.size(), 3u);
    // At once, then a second after each answer.
    EXPECT_NEAR(times[1] - times[0], 1.0, 0.2);
    // The callback stepped the loop for the payment within this gap, which can make it longer, so
    // it has a lower bound alone.
    EXPECT_GE(times[2] - times[1], 1.0 - 0.2);
    const Result& result = buy.Result();
    EXPECT_TRUE(result.IsSuccess);
    ASSERT_EQ(result.Rewards.size(), 1u);
    ASSERT_TRUE(result.Rewards[0].CurrencyPayload.has_value());
    EXPECT_EQ(result.Rewards[0].CurrencyPayload->Amount, 500);
    const auto* create = World.Server().Api().Last(CREATE);
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->Variables.at("input").at("itemSku"), "showcase_money_bundle");
    EXPECT_EQ(create->Variables.at("input").at("quantity"), 1);
}

TEST_F(NewShopDesktopPaymentTest, AStatusErrorEndsTheWaitWithItsMessage) {
    struct StatusCase {
        const char* Document;
        const char* Error;
    };
    // Of several errors the first message is passed on. A reply without errors but with a null
    // status gives the fixed text.
    const StatusCase cases[] = {
        {R"({"data":null,"errors":[{"message":"PAYMENT_ORDER_FAILED"},{"message":"SECOND"}]})", "PAYMENT_ORDER_FAILED"},
        {R"({"data":{"paymentOrderStatus":null}})", "Error while waiting for payment on desktop!"},
    };
    for (const auto& c : cases) {
        // The answer holds for one request, so each case sets its own before it starts a new
        // purchase.
        World.Server().Api().AnswerOnce(STATUS, c.Document);
        auto buy = World.DesktopPurchase->BuyOnDesktopAsync("showcase_money_bundle", {});
        ASSERT_TRUE(Loop.RunUntil([&] { return buy.IsCompleted(); }, 600)) << c.Error;
        ASSERT_TRUE(buy.IsSucceeded());
        EXPECT_FALSE(buy.Result().IsSuccess);
        EXPECT_EQ(buy.Result().Error, c.Error);
    }
}

TEST_F(NewShopDesktopPaymentTest, APollWithoutAnyReplyIsAskedAgainAfterThePause) {
    // A lost reply is treated differently from an error reply: it does not end the purchase, and
    // the next poll can still find the order paid.
    World.Server().Api().DropNext(STATUS);
    auto buy = World.DesktopPurchase->BuyOnDesktopAsync("showcase_money_bundle", {});
    const auto times = PollTimes(Loop, World, buy, [&](size_t polls) {
        // Passed before the second poll is answered.
        if (polls == 1) World.Server().Checkout().Pass();
    });
    ASSERT_TRUE(buy.IsSucceeded());
    EXPECT_TRUE(buy.Result().IsSuccess);
    ASSERT_EQ(times.size(), 2u) << ::testing::PrintToString(times);
    // The one-second pause is kept after a lost reply too, with 0.2 seconds of tolerance.
    EXPECT_GE(times[1] - times[0], 0.8);
}

TEST_F(NewShopDesktopPaymentTest, CancellingInAPauseEndsCancelledAndDuringARequestGivesTheCancellationText) {
    CancellationTokenSource inPause;
    auto paused = World.DesktopPurchase->BuyOnDesktopAsync("showcase_money_bundle", inPause.Token());
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Sent(STATUS) == 1; }, 600));
    // 0.3 seconds lands inside the one-second pause after the first answer, so no request is
    // running when the token is cancelled.
    Loop.StepSeconds(0.3);
    inPause.Cancel();
    ASSERT_TRUE(Loop.RunUntil([&] { return paused.IsCompleted(); }, 60));
    EXPECT_TRUE(paused.IsCanceled());

    // Holding the answer for 30 frames keeps the request open while the token is cancelled. This
    // path completes normally with an error text, whereas the pause above ends as a cancelled
    // task; callers have to handle both.
    World.Server().Api().DelayFrames(STATUS, 30);
    CancellationTokenSource inRequest;
    auto asking = World.DesktopPurchase->BuyOnDesktopAsync("showcase_money_bundle", inRequest.Token());
    // The count goes on from the first purchase, so 2 is the first poll of this one.
    ASSERT_TRUE(Loop.RunUntil([&] { return World.Sent(STATUS) == 2; }, 600));
    inRequest.Cancel();
    ASSERT_TRUE(Loop.RunUntil([&] { return asking.IsCompleted(); }, 120));
    ASSERT_TRUE(asking.IsSucceeded());
    EXPECT_EQ(asking.Result().Error, "Cancellation while waiting for payment on desktop!");
    // Two seconds cover more than one pause, so a poll loop still running would raise the count.
    Loop.StepSeconds(2.0);
    EXPECT_EQ(World.Sent(STATUS), 2u);
}

TEST_F(NewShopDesktopPaymentTest, APageInClearTextFromAnotherHostIsNotOpened) {
    World.Server().Api().AnswerOnce(CREATE, R"({"data":{"paymentCreateStripeOrder":{"orderUuid":"o-1",
        "buyUrl":"http://pay.example.invalid/checkout/o-1?session=s3cr3t"}}})");
    auto buy = World.DesktopPurchase->BuyOnDesktopAsync("showcase_money_bundle", {});
    ASSERT_TRUE(Loop.RunUntil([&] { return buy.IsCompleted(); }, 600));
    ASSERT_TRUE(buy.IsSucceeded());
    EXPECT_EQ(buy.Result().Error, "Failed to create stripe order!");
    EXPECT_TRUE(World.Pages.Opened.empty());
    EXPECT_EQ(World.Sent(STATUS), 0u);
    bool named = false;
    // The log must name the refused page for whoever reads it, but without its query, which
    // carries the session value. No line may hold that value, and at least one must hold the
    // address.
    for (const auto& line : World.Errors()) {
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
        named = named || line.find("http://pay.example.invalid/checkout/o-1") != std::string::npos;
    }
    EXPECT_TRUE(named);
}

TEST_F(NewShopDesktopPaymentTest, ABlankSkuOrAFailedOrderSendsNothingFurther) {
    // Blanks alone count as an empty SKU. The task is complete on return, with no loop step and no
    // order sent.
    auto blank = World.DesktopPurchase->BuyOnDesktopAsync("  ", {});
    ASSERT_TRUE(blank.IsCompleted());
    EXPECT_EQ(blank.Result().Error, "Given sku is null or empty!");
    EXPECT_EQ(World.Sent(CREATE), 0u);

    World.Server().Api().AnswerOnce(CREATE, R"({"data":null,"errors":[{"message":"SHOP_ITEM_NOT_FOUND"}]})");
    auto refused = World.DesktopPurchase->BuyOnDesktopAsync("showcase_money_bundle", {});
    ASSERT_TRUE(Loop.RunUntil([&] { return refused.IsCompleted(); }, 600));
    EXPECT_EQ(refused.Result().Error, "Failed to create stripe order!");
    EXPECT_TRUE(World.Pages.Opened.empty());
}

TEST(NewShopCheckoutAddressTest, OnlyHttpsOrLoopbackHttpIsAPaymentPage) {
    struct AddressCase {
        const char* Url;
        bool Opened;
    };
    // The scheme and the whole host are judged, not how the text begins: a longer name that starts
    // with the loopback digits is refused over plain http. The port plays no part in the loopback
    // cases, and text without a scheme, the empty one included, is refused.
    const AddressCase cases[] = {
        {"https://checkout.example.invalid/pay/o-1?k=v", true},
        {"http://127.0.0.1:8123/checkout/o-1", true},
        {"http://localhost:8123/checkout/o-1", true},
        {"http://[::1]:8123/checkout/o-1", true},
        {"http://checkout.example.invalid/pay/o-1", false},
        {"http://127.0.0.1.example.invalid/pay", false},
        {"wss://checkout.example.invalid/pay", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
        {"/checkout/o-1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShopWorld::Desktop::IsCheckoutAddress(c.Url), c.Opened) << c.Url;
    // The query and the fragment are both cut off, and the path is kept.
    EXPECT_EQ(ShopWorld::Desktop::WithoutQuery("https://a.invalid/p?x=1#f"), "https://a.invalid/p");
}

class NewShopMobilePaymentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(World.Ready()); }
    TestLoop Loop;
    ShopWorld World{Loop, PlatformKind::Phone};
};

TEST_F(NewShopMobilePaymentTest, AMixedCaseProductIsBoughtAsDeclared) {
    ASSERT_TRUE(World.StartStore({"Pack_01"}, {"dur_idud.Pack_01"}));
    auto buy = World.MobilePurchaseFlow->BuyOnMobileAsync("dur_idud.Pack_01", {});
    // The purchase needs a few frames to reach the store. Until then there is nothing for
    // CompletePurchase to complete.
    Loop.StepFrames(2);
    ASSERT_EQ(World.Store.Purchases().size(), 1u);
    // The identifier must reach the store letter for letter; in lower case it would not match the
    // declared product.
    EXPECT_EQ(World.Store.Purchases()[0].ProductId, "dur_idud.Pack_01");
    ASSERT_TRUE(World.Store.CompletePurchase("dur_idud.Pack_01"));
    ASSERT_TRUE(Loop.RunUntil([&] { return buy.IsCompleted(); }, 60));
    ASSERT_TRUE(buy.Result().has_value());
    EXPECT_TRUE(buy.Result()->IsSuccess);
}

TEST_F(NewShopMobilePaymentTest, AFailureComesBackUnchangedAndABlankIdentifierStartsNothing) {
    ASSERT_TRUE(World.StartStore({"Pack_01"}, {"dur_idud.Pack_01"}));
    auto failed = World.MobilePurchaseFlow->BuyOnMobileAsync("dur_idud.Pack_01", {});
    Loop.StepFrames(2);
    // The store's reason comes back by name inside the error text, so PaymentDeclined can be read
    // from the result.
    ASSERT_TRUE(World.Store.FailPurchase("dur_idud.Pack_01", PurchaseFailureReason::PaymentDeclined));
    ASSERT_TRUE(Loop.RunUntil([&] { return failed.IsCompleted(); }, 60));
    ASSERT_TRUE(failed.Result().has_value());
    EXPECT_FALSE(failed.Result()->IsSuccess);
    EXPECT_EQ(failed.Result()->Error, "Purchase failed, error is : PaymentDeclined");

    auto blank = World.MobilePurchaseFlow->BuyOnMobileAsync("", {});
    ASSERT_TRUE(blank.IsCompleted());
    ASSERT_TRUE(blank.Result().has_value());
    EXPECT_EQ(blank.Result()->Error, "Given SKU is null or empty!");
    // The one purchase is the failed one from above; the blank identifier added none.
    EXPECT_EQ(World.Store.Purchases().size(), 1u);
}

TEST_F(NewShopMobilePaymentTest, ACancelledTokenStillPurchasesOnceAndReturnsNothing) {
    ASSERT_TRUE(World.StartStore({"Pack_01"}, {"dur_idud.Pack_01"}));
    CancellationTokenSource cancelled;
    // Cancelled before the call, so the flow never sees a live token. The purchase reaches the
    // store all the same, and the caller gets an empty result in a succeeded task, neither a
    // failure nor a cancelled task.
    cancelled.Cancel();
    auto buy = World.MobilePurchaseFlow->BuyOnMobileAsync("dur_idud.Pack_01", cancelled.Token());
    ASSERT_TRUE(Loop.RunUntil([&] { return buy.IsCompleted(); }, 10));
    EXPECT_TRUE(buy.IsSucceeded());
    EXPECT_FALSE(buy.Result().has_value());
    // Extra frames would bring a second purchase to light.
    Loop.StepFrames(3);
    EXPECT_EQ(World.Store.Purchases().size(), 1u);
}

TEST_F(NewShopMobilePaymentTest, AStoreThatNeverStartedAnswersAtOnce) {
    // The last argument keeps the store from answering its start. The purchase must then end with
    // a failure result within the 60 frames below and not wait for a store that never comes.
    ASSERT_TRUE(World.StartStore({"Pack_01"}, {"dur_idud.Pack_01"}, false));
    auto buy = World.MobilePurchaseFlow->BuyOnMobileAsync("dur_idud.Pack_01", {});
    ASSERT_TRUE(Loop.RunUntil([&] { return buy.IsCompleted(); }, 60));
    ASSERT_TRUE(buy.Result().has_value());
    EXPECT_FALSE(buy.Result()->IsSuccess);
}

}  // namespace
}  // namespace VMR::Tests::Shop
