#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "craft/InventoryNetService.h"
#include "net/NetworkTestSupport.h"

namespace VMR::Tests {
namespace {

using namespace NetworkTesting;
using Core::Services::Network::Craft::InventoryNetService;

class InventoryNetServiceTest : public NetworkFixture {
protected:
    InventoryNetService _inventory{*_network};
};

TEST_F(InventoryNetServiceTest, BulkOpenThenContent_WithTheirInputs) {
    const auto opened = Await(_inventory.CardChestBulkOpenAsync(5, false, "s103ClassicOmega"));
    ASSERT_TRUE(opened.IsSuccess());
    ASSERT_TRUE(opened.Data().has_value());
    ASSERT_EQ(_standin.Api().Count("CardChestBulkOpen"), 1u);
    const auto& sent = _standin.Api().Last("CardChestBulkOpen")->Variables;
    EXPECT_EQ(boost::json::serialize(sent), R"({"input":{"amount":5,"minted":false,"name":"s103ClassicOmega"}})");
    // A missing uuid becomes an empty string, so it fails the comparison below instead of throwing
    // here.
    const auto uuid = opened.Data()->OpeningResultUuid.value_or("");
    EXPECT_EQ(uuid, "0b6e4c1a-7d2f-4e8b-9a31-5c8d2f7e1a90");

    const auto content = Await(_inventory.CardChestContentFromOpeningAsync(uuid));
    ASSERT_TRUE(content.IsSuccess());
    EXPECT_EQ(boost::json::serialize(_standin.Api().Last("CardChestContentFromOpening")->Variables),
              R"({"input":{"openingResultUuid":"0b6e4c1a-7d2f-4e8b-9a31-5c8d2f7e1a90"}})");
}

TEST_F(InventoryNetServiceTest, RewardPreviewWithoutVariables_AndAFailureIsAResponse) {
    const auto preview = Await(_inventory.CardChestRewardPreviewAsync());
    ASSERT_TRUE(preview.IsSuccess());
    ASSERT_TRUE(preview.Data().has_value());
    EXPECT_EQ(preview.Data()->SlotsMaxSize, 4);
    ASSERT_TRUE(preview.Data()->Slots.has_value());
    EXPECT_EQ(preview.Data()->Slots->size(), 2u);
    // For an operation without input, null and an empty object are equally good; only a filled
    // object fails, and its text is then printed.
    const auto& variables = _standin.Api().Last("CardChestRewardSlotFindMany")->Variables;
    EXPECT_TRUE(variables.is_null() || (variables.is_object() && variables.as_object().empty()))
        << boost::json::serialize(variables);

    // From here the same operation answers with an error, which must end in a response that is
    // unsuccessful and holds no data.
    _standin.Api().AnswerErrors("CardChestBulkOpen", {"CHEST_NOT_ENOUGH"});
    const auto failed = Await(_inventory.CardChestBulkOpenAsync(1, true, "s103ClassicOmega"));
    EXPECT_FALSE(failed.IsSuccess());
    EXPECT_FALSE(failed.Data().has_value());
}

}  // namespace
}  // namespace VMR::Tests
