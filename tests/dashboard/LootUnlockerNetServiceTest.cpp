#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "loot/LootUnlockerNetService.h"
#include "net/NetworkTestSupport.h"

namespace VMR::Tests {
namespace LootUnlockerNetServiceTest {

using namespace NetworkTesting;
using Core::Scenes::Main::Loot::Service::LootUnlockerNetService;

class LootUnlockerNetServiceTest : public NetworkFixture {
protected:
    LootUnlockerNetService _loot{*_network};
};

TEST_F(LootUnlockerNetServiceTest, SlotsAreReadWithoutVariablesAndPassedOnUnread) {
    const auto preview = Await(_loot.CardChestRewardPreviewAsync());
    ASSERT_TRUE(preview.IsSuccess());
    ASSERT_TRUE(preview.Data().has_value());
    EXPECT_EQ(preview.Data()->SlotsMaxSize, 4);
    ASSERT_TRUE(preview.Data()->Slots.has_value());
    // Two slots against a maximum of 4 come through as they are: the service neither pads the list
    // nor holds the two numbers against each other.
    EXPECT_EQ(preview.Data()->Slots->size(), 2u);
    // A request without variables may be recorded as null or as an empty object, so both forms
    // pass.
    const auto& variables = _standin.Api().Last("CardChestRewardSlotFindMany")->Variables;
    EXPECT_TRUE(variables.is_null() || (variables.is_object() && variables.as_object().empty())) << boost::json::serialize(variables);
}

TEST_F(LootUnlockerNetServiceTest, ClaimSendsTheChestUuidAloneAndHandsBackTheGrantedRewards) {
    _standin.Api().Answer("CardChestRewardSlotClaim",
                          R"({"data":{"cardChestRewardSlotClaim":[)"
                          R"({"type":"CURRENCIES","currencyPayload":{"type":"PRANA","amount":50,"forcedThumbnail":null}},)"
                          R"({"type":"RANDOM_CARDS","cardPayload":{"catalogId":"S1-002","uuids":["x","y"],"count":2}}]}})");
    const auto claimed = Await(_loot.CardChestRewardSlotClaimAsync("c-7"));
    ASSERT_TRUE(claimed.IsSuccess());
    ASSERT_TRUE(claimed.Data().has_value());
    ASSERT_EQ(claimed.Data()->size(), 2u);
    // The payload that fits the reward's type is checked for presence before it is read, since the
    // two rewards fill different ones.
    ASSERT_TRUE(claimed.Data()->at(0).CurrencyPayload);
    EXPECT_EQ(claimed.Data()->at(0).CurrencyPayload->Amount, 50);
    ASSERT_TRUE(claimed.Data()->at(1).CardPayload);
    EXPECT_EQ(claimed.Data()->at(1).CardPayload->Uuids, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(boost::json::serialize(_standin.Api().Last("CardChestRewardSlotClaim")->Variables), R"({"input":{"chestUuid":"c-7"}})");
}

// A refusal and a cancelled request alike come back as a failed response without data.
TEST_F(LootUnlockerNetServiceTest, FailedAndCancelledClaimsAreResponsesWithoutData) {
    _standin.Api().AnswerErrors("CardChestRewardSlotClaim", {"CHEST_NOT_CLAIMABLE"});
    const auto refused = Await(_loot.CardChestRewardSlotClaimAsync("c-7"));
    EXPECT_FALSE(refused.IsSuccess());
    EXPECT_FALSE(refused.Data().has_value());

    Platform::CancellationTokenSource cancel;
    // Cancelled before the call, so the request starts with a token that is already spent.
    cancel.Cancel();
    const auto cancelled = Await(_loot.CardChestRewardPreviewAsync(cancel.Token()));
    EXPECT_FALSE(cancelled.IsSuccess());
    EXPECT_FALSE(cancelled.Data().has_value());
}

}  // namespace LootUnlockerNetServiceTest
}  // namespace VMR::Tests
