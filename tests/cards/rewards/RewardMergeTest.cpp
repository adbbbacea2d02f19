#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/chests/ChestModel.h"
#include "cards/rewards/RewardUtils.h"

namespace {

using namespace VMR::Core::Services::Cards;
using namespace VMR::DTO::TcgCommon;
using Models = std::vector<NewRewardModelPtr>;

NewRewardModelPtr Currency(CurrencyType type, int amount) {
    auto model = std::make_shared<NewRewardModel>();
    model->Type = RewardType::CURRENCIES;
    model->CurrencyRewardData = std::vector<CurrencyRewardData>{{nullptr, type, std::nullopt}};
    model->Amount = amount;
    return model;
}

NewRewardModelPtr Card(std::string ian, std::vector<std::string> uuids, std::optional<BlockchainState> state = std::nullopt) {
    auto model = std::make_shared<NewRewardModel>();
    model->Type = RewardType::SPECIFIC_CARDS;
    auto card = std::make_shared<CardModel>();
    card->IAN = std::move(ian);
    CardRewardData data;
    data.Card = card;
    data.Uuids = std::move(uuids);
    model->CardRewardData = std::vector<CardRewardData>{data};
    model->Amount = 1;
    model->State = state;
    model->IsGrantedReward = true;
    return model;
}

NewRewardModelPtr Chest(std::optional<std::string> type, std::vector<std::string> uuids) {
    auto model = std::make_shared<NewRewardModel>();
    model->Type = RewardType::CHESTS;
    std::shared_ptr<VMR::Core::Scenes::Main::Loot::Models::ChestModel> chest;
    if (type) {
        chest = std::make_shared<VMR::Core::Scenes::Main::Loot::Models::ChestModel>();
        chest->Type = *type;
    }
    model->ChestRewardData = std::vector<ChestRewardData>{{chest, std::nullopt, std::move(uuids)}};
    model->Amount = 1;
    return model;
}

// A granted card whose catalogue id did not parse.
NewRewardModelPtr NoCard() {
    auto model = std::make_shared<NewRewardModel>();
    model->Type = RewardType::SPECIFIC_CARDS;
    model->Amount = 1;
    return model;
}

NewRewardModelPtr Random(int amount) {
    auto model = std::make_shared<NewRewardModel>();
    model->Type = RewardType::RANDOM_CARDS;
    model->RandomCardRewardData = RandomCardRewardData{};
    model->Amount = amount;
    return model;
}

TEST(RewardMergeTest, AlikeModels_BecomeTheFirstOfThem_WithSummedAmountsInPlace) {
    auto ark = Currency(CurrencyType::ARK, 50);
    auto token = Currency(CurrencyType::VMR_TOKEN, 5);
    auto moreArk = Currency(CurrencyType::ARK, 30);
    const Models input = {ark, token, moreArk};
    const Models merged = RewardUtils::MergeRewards(input);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0], ark) << "the first model of a key is kept, the same object";
    EXPECT_EQ(merged[1], token);
    EXPECT_EQ(ark->Amount, 80) << "the input's first model reads the sum too";
    EXPECT_EQ(moreArk->Amount, 30);
}

TEST(RewardMergeTest, MergedCardsAndChests_KeepEveryUuidOnTheKeptFirstEntry) {
    auto a = Card("1020110001001", {"a"});
    auto b = Card("1020110001001", {"b"});
    auto chestOne = Chest("starter-pack", {"c1"});
    auto chestTwo = Chest("starter-pack", {"c2", "c3"});
    const Models merged = RewardUtils::MergeRewards(Models{a, chestOne, b, chestTwo});
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0]->Amount, 2);
    EXPECT_EQ((*merged[0]->CardRewardData)[0].Uuids, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ((*merged[1]->ChestRewardData)[0].Uuids, (std::vector<std::string>{"c1", "c2", "c3"}));
    EXPECT_EQ((*b->CardRewardData)[0].Uuids, (std::vector<std::string>{"b"})) << "the dropped model is left as it was";
}

TEST(RewardMergeTest, KeysKeepApartWhatDiffersAndMergeWhatHasNoKey) {
    struct Case {
        std::string Name;
        Models Input;
        std::vector<int> Amounts;
    };
    auto noChest = Chest(std::nullopt, {"x"});
    noChest->ChestRewardData->clear();
    const std::vector<Case> cases = {
        {"another state stays apart",
         {Card("1020110001001", {"a"}, BlockchainState::MINTED), Card("1020110001001", {"b"}, BlockchainState::FROZEN)}, {1, 1}},
        {"no state is a state of its own",
         {Card("1020110001001", {"a"}), Card("1020110001001", {"b"}, BlockchainState::MINTED)}, {1, 1}},
        {"another card stays apart", {Card("1020110001001", {"a"}), Card("1020110002001", {"b"})}, {1, 1}},
        {"random cards always merge", {Random(2), Random(3)}, {5}},
        {"an empty chest list merges on the rest of its key", {noChest, Chest(std::nullopt, {"y"}), Chest("starter-pack", {"z"})}, {2, 1}},
        {"cards without card data merge on their state", {NoCard(), NoCard()}, {2}},
        {"empty input", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Models merged = RewardUtils::MergeRewards(c.Input);
        std::vector<int> amounts;
        for (const auto& model : merged) amounts.push_back(model->Amount);
        EXPECT_EQ(amounts, c.Amounts);
    }
    EXPECT_TRUE(RewardUtils::MergeRewards(nullptr).empty());
    // The uuids of a model merged into one without an entry are still carried.
    EXPECT_EQ((*noChest->ChestRewardData)[0].Uuids, (std::vector<std::string>{"y"}));
}

TEST(RewardMergeTest, KeyOfEachKind) {
    auto blast = std::make_shared<NewRewardModel>();
    blast->Type = RewardType::BLASTS;
    blast->BlastRewardData = std::vector<BlastRewardData>{{nullptr, 2, SpecialAttack::SA_HACK, std::nullopt}};
    auto cosmetic = std::make_shared<NewRewardModel>();
    cosmetic->Type = RewardType::COSMETICS;
    cosmetic->CosmeticRewardData = std::vector<CosmeticRewardData>{{nullptr, "emote-wave", CosmeticType::EMOTE, std::nullopt}};
    auto chest = Chest("starter-pack", {});
    chest->State = BlockchainState::MINTABLE;
    EXPECT_EQ(RewardUtils::GetKeyFromReward(*blast), "SA_HACK-2");
    EXPECT_EQ(RewardUtils::GetKeyFromReward(*cosmetic), "EMOTE-emote-wave");
    EXPECT_EQ(RewardUtils::GetKeyFromReward(*chest), "starter-pack-MINTABLE");
    EXPECT_EQ(RewardUtils::GetKeyFromReward(*Card("1020110001001", {})), "1020110001001-");
    EXPECT_EQ(RewardUtils::GetKeyFromReward(*Currency(CurrencyType::ARK, 1)), "ARK");
    EXPECT_EQ(RewardUtils::GetKeyFromReward(*Random(1)), "");
}

}  // namespace
