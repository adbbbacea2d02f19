#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "craft/InventoryNetService.h"
#include "inventory/screen/InventoryNetService.h"
#include "net/NetworkTestSupport.h"

namespace VMR::Tests::Inventory {
namespace InventoryNetServiceTest {

using namespace NetworkTesting;
using DTO::TcgCommon::BlockchainState;
using DTO::TcgCommon::LootType;
using SceneService = Core::Scenes::Main::Inventory::Service::InventoryNetService;
using GlobalService = Core::Services::Network::Craft::InventoryNetService;

class InventoryNetServiceTest : public NetworkFixture {
protected:
    std::string LastVariables(const std::string& operation) {
        const auto* last = _standin.Api().Last(operation);
        return last ? boost::json::serialize(last->Variables) : "(not sent)";
    }
    std::string LastQuery(const std::string& operation) {
        const auto* last = _standin.Api().Last(operation);
        return last ? last->Query : "(not sent)";
    }

    // Built during construction of the fixture, before SetUp runs, so the base constructor must
    // already have filled _network.
    SceneService _scene{*_network};
    GlobalService _global{*_network};
};

TEST_F(InventoryNetServiceTest, LootListCarriesOnlyTheFiltersGiven) {
    struct Case {
        const char* name;
        std::optional<BlockchainState> state;
        std::optional<std::vector<LootType>> types;
        const char* sent;
        size_t items;
    };
    // Requests are compared as serialized text, so key order and explicit nulls count: a filter
    // not given is sent as null rather than dropped, and a single loot type still travels as an
    // array.
    const Case cases[] = {
        {"no filter", std::nullopt, std::nullopt, R"({"input":{"filters":{"blockchainSate":null,"isPranaBundle":null,"type":null}}})", 9},
        {"chests, mintable", BlockchainState::MINTABLE, std::vector{LootType::CARD_CHEST},
         R"({"input":{"filters":{"blockchainSate":"MINTABLE","isPranaBundle":null,"type":["CARD_CHEST"]}}})", 1},
        {"passes", std::nullopt, std::vector{LootType::MINT_PASS}, R"({"input":{"filters":{"blockchainSate":null,"isPranaBundle":null,"type":["MINT_PASS"]}}})",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = Await(_scene.GetUserLootItems(c.state, {}, std::nullopt, c.types));
        ASSERT_TRUE(answer.IsSuccess());
        EXPECT_EQ(LastVariables("LootFindManyInventory"), c.sent);
        ASSERT_TRUE(answer.Data()->Items);
        EXPECT_EQ(answer.Data()->Items->size(), c.items);
    }
    const auto answer = Await(_scene.GetUserLootItems(std::nullopt, {}, std::nullopt, std::nullopt));
    const auto& pass = (*answer.Data()->Items)[4];
    ASSERT_TRUE(pass.MintPass);
    EXPECT_EQ(pass.MintPass->Numbering, 42);
}

// One request building for both services: the same documents and variables whichever sends them.
TEST_F(InventoryNetServiceTest, SceneAndGlobalServicesSendTheSameChestRequests) {
    ASSERT_TRUE(Await(_scene.CardChestBulkOpenAsync(3, true, "PRESALE_S1_LEGACY", {})).IsSuccess());
    // Saved before the global service sends the same operation, because the helpers read only the
    // latest request and could no longer reach the scene's.
    const std::string sceneOpen = LastVariables("CardChestBulkOpen");
    const std::string sceneOpenQuery = LastQuery("CardChestBulkOpen");
    ASSERT_TRUE(Await(_global.CardChestBulkOpenAsync(3, true, "PRESALE_S1_LEGACY")).IsSuccess());
    // Comparing the scene's text with a literal keeps two "(not sent)" answers from passing as
    // agreement.
    EXPECT_EQ(sceneOpen, R"({"input":{"amount":3,"minted":true,"name":"PRESALE_S1_LEGACY"}})");
    EXPECT_EQ(LastVariables("CardChestBulkOpen"), sceneOpen);
    EXPECT_EQ(LastQuery("CardChestBulkOpen"), sceneOpenQuery);

    ASSERT_TRUE(Await(_scene.CardChestContentFromOpeningAsync("opening-1", {})).IsSuccess());
    const std::string sceneContent = LastVariables("CardChestContentFromOpening");
    ASSERT_TRUE(Await(_global.CardChestContentFromOpeningAsync("opening-1")).IsSuccess());
    EXPECT_EQ(sceneContent, R"({"input":{"openingResultUuid":"opening-1"}})");
    EXPECT_EQ(LastVariables("CardChestContentFromOpening"), sceneContent);

    _standin.Api().AnswerErrors("LootFindManyInventory", {"LOOT_UNAVAILABLE"});
    const auto failed = Await(_scene.GetUserLootItems(std::nullopt, {}, std::nullopt, std::nullopt));
    EXPECT_FALSE(failed.IsSuccess()) << "a failure comes back as the response";
}

// The stand-in's standing opening, which the scripted route opens: ten cards, three of them foil, a card
// and a currency bonus, and the statistics of three sets, all decoded.
TEST_F(InventoryNetServiceTest, StandinOpeningDecodesWhole) {
    const auto content = Await(_scene.CardChestContentFromOpeningAsync("opening-1", {}));
    ASSERT_TRUE(content.IsSuccess());
    const auto& data = *content.Data();
    ASSERT_TRUE(data.Cards && data.Bonus && data.Stats);
    ASSERT_EQ(data.Cards->size(), 10u);
    int foils = 0;
    // Adds one when "-1-" begins exactly at offset 13 of the id: the search starts there, so
    // earlier matches are skipped, and the comparison rejects later ones. A missing or shorter id
    // gives npos and adds nothing.
    for (const auto& card : *data.Cards) foils += card.CatalogId.value_or("").find("-1-", 13) == 13;
    EXPECT_EQ(foils, 3);
    ASSERT_EQ(data.Bonus->size(), 2u);
    EXPECT_EQ((*data.Bonus)[0].Type, DTO::TcgCommon::RewardType::SPECIFIC_CARDS);
    EXPECT_EQ((*data.Bonus)[1].Type, DTO::TcgCommon::RewardType::CURRENCIES);
    ASSERT_EQ(data.Stats->size(), 3u);
    EXPECT_EQ((*data.Stats)[0].CountAfter, 16);
}

}  // namespace InventoryNetServiceTest
}  // namespace VMR::Tests::Inventory
