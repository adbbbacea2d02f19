/*
 * Checks that shop push messages set, keep or clear the promo pack, and that the claimable flags
 * publish only real changes. The promo tests sign in against the fixture's test server, push raw
 * JSON through its API socket and read the pack once the client has received the message. Connect
 * has to run before the first push, because it waits for the catalogue and for an open socket. The
 * claimable test uses no fixture: it builds the service directly and records what its flags emit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "account/ClaimableService.h"
#include "account/PromoService.h"
#include "cards/CatalogsService.h"
#include "support/TestPaths.h"

namespace VMR::Tests {
namespace {

using namespace AccountTesting;
using Core::Services::Catalogs::CatalogsService;
using Core::Services::Claimable::ClaimableService;
using Core::Services::Promo::PromoService;
using Core::Systems::Network::ConnectionState;

// The comma goes in only once the list has content: {"a", "b"} gives [{"sku":"a"},{"sku":"b"}] and
// {} gives []. Skus are inserted unescaped, so they must not contain quotes or backslashes.
std::string NewProducts(const std::vector<std::string>& skus) {
    std::string list;
    for (const auto& sku : skus) list += (list.empty() ? "" : ",") + std::string(R"({"sku":")") + sku + "\"}";
    return R"({"eventType":"SHOP_NEW_PRODUCTS","payloadShopNewProducts":[)" + list + "]}";
}

class PromoServiceTest : public AccountFixture {
protected:
    PromoServiceTest() {
        Platform::Application::SetReadOnlyDataPath(::VMR::Tests::FixturesDir() + "/catalogs/purchase");
        _container.BindInterfacesAndSelfTo<CatalogsService>().AsSingle();
        _container.BindInterfacesAndSelfTo<PromoService>().AsSingle();
    }
    PromoService& Promo() { return _container.Resolve<PromoService>(); }
    // The ASSERT macros return without a value, so this helper has to stay void.
    void Connect() {
        Start();
        // The steps tell known products from unknown ones, so the catalogue must be loaded before
        // anything is pushed.
        ASSERT_TRUE(Until([&] { return _container.Resolve<CatalogsService>().IsReady(); }));
        ASSERT_TRUE(SignIn().IsSuccess());
        ASSERT_TRUE(Until([&] { return Sockets().Api().CurrentState() == ConnectionState::Connected; }));
    }
    // Pushes and waits until the API socket has read it (the pack service, subscribed first, has seen it).
    // Ping answers may arrive in between: they are not the push.
    void Push(const std::string& text) {
        size_t seen = 0;
        // Subscribed ahead of the push, so the message cannot slip by uncounted.
        auto subscription = Sockets().Api().TypedReceptionEvent().Subscribe([&](const DTO::TcgGameplay::ApiMessage& message) {
            if (message.EventType != DTO::TcgCommon::ApiEvents::PING_SUCCESS) ++seen;
        });
        _standin.ApiSocket().Push(text);
        ASSERT_TRUE(Until([&] { return seen == 1; }));
        subscription.Dispose();
    }
};

TEST_F(PromoServiceTest, TheFirstNewProductBecomesThePack) {
    Connect();
    EXPECT_FALSE(Promo().PromoPack.has_value());
    struct Step {
        std::string Name;
        std::string Push;
        // Empty means that no pack may be set after the step.
        std::optional<std::string> Pack;
    };
    // The steps run in order on one service, each starting from the pack the previous one left.
    // The "leaves it" rows prove something only because pack_02 is already set, so reordering them
    // changes what is tested.
    const std::vector<Step> steps = {
        {"two products: the first", NewProducts({"pack_02", "chest_01"}), "pack_02"},
        {"another event kind leaves it", R"({"eventType":"MISSION_REFETCH_REQUIRED","payloadShopNewProducts":[{"sku":"chest_01"}]})",
         "pack_02"},
        {"an empty list leaves it", NewProducts({}), "pack_02"},
        {"no event type leaves it", R"({"payloadShopNewProducts":[{"sku":"chest_01"}]})", "pack_02"},
        {"a known product replaces it", NewProducts({"chest_01"}), "chest_01"},
        {"an unknown product clears it", NewProducts({"no_such_item", "pack_02"}), std::nullopt},
        {"a blank product stays cleared", R"({"eventType":"SHOP_NEW_PRODUCTS","payloadShopNewProducts":[{}]})",
         std::nullopt},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Name);
        Push(step.Push);
        // Presence is compared first, and fatally, so the dereference below is reached only with a
        // pack.
        ASSERT_EQ(Promo().PromoPack.has_value(), step.Pack.has_value());
        if (step.Pack) {
            EXPECT_EQ(Promo().PromoPack->Sku, *step.Pack);
        }
    }

    // The last step left no pack, so one is set again to give ClearPromo something to clear.
    Push(NewProducts({"ark_pack"}));
    ASSERT_TRUE(Promo().PromoPack.has_value());
    Promo().ClearPromo();
    EXPECT_FALSE(Promo().PromoPack.has_value());
    // It survives sign-out.
    Push(NewProducts({"ark_pack"}));
    Users().Clear(true);
    // A few frames let work deferred by the sign-out run before the pack is checked.
    Loop().StepFrames(5);
    EXPECT_TRUE(Promo().PromoPack.has_value());
}

TEST(ClaimableServiceTest, FlagsPublishChangesOnly) {
    ClaimableService claims;
    claims.Initialize();
    // All three flags write to one list, so the order between them is checked too.
    std::vector<std::string> seen;
    Platform::CompositeDisposable subscriptions;
    subscriptions.Add(claims.CanClaimDailyArk().Subscribe([&](const bool& v) { seen.push_back(std::string("ark ") + (v ? "1" : "0")); }));
    subscriptions.Add(claims.CanClaimDailyStone().Subscribe([&](const bool& v) { seen.push_back(std::string("stone ") + (v ? "1" : "0")); }));
    subscriptions.Add(claims.CanClaimIncubator().Subscribe([&](const bool& v) { seen.push_back(std::string("incubator ") + (v ? "1" : "0")); }));
    // Subscribing delivers the current value at once, before any setter is called.
    EXPECT_EQ(seen, (std::vector<std::string>{"ark 0", "stone 0", "incubator 0"}));

    // Five calls give three entries: ark is already false, and the second true for stone repeats
    // the first.
    seen.clear();
    claims.SetCanClaimDailyArk(false);
    claims.SetCanClaimDailyStone(true);
    claims.SetCanClaimDailyStone(true);
    claims.SetCanClaimIncubator(true);
    claims.SetCanClaimIncubator(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"stone 1", "incubator 1", "incubator 0"}));
    EXPECT_TRUE(claims.CanClaimDailyStone().Value());
    subscriptions.Dispose();
    claims.Dispose();
}

}  // namespace
}  // namespace VMR::Tests
