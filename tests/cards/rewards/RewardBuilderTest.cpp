#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/chests/ChestModel.h"
#include "cards/rewards/RewardsWorld.h"
#include "contracts/ContractJson.h"

namespace {

using namespace VMR;
using namespace VMR::DTO::TcgCommon;
using Core::Services::Addressables::IconType;
using Core::Services::Cards::NewRewardModelPtr;
using Platform::TestLoop;
using Tests::NameOf;


template <class T>
std::vector<T> Read(const std::string& json) {
    std::vector<T> records;
    DTO::ContractJson::Read(json, records);
    return records;
}

bool Logged(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

class RewardBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(World.Ready()); }

    std::vector<NewRewardModelPtr> Potential(const std::string& json) {
        auto task = World.Service->CreateRewardsAsync(Read<DTO::TcgApi::FPotentialReward>(json), {});
        auto models = World.Run(task);
        EXPECT_TRUE(task.IsSucceeded());
        return models;
    }
    std::vector<NewRewardModelPtr> Granted(const std::string& json) {
        auto task = World.Service->CreateRewardsAsync(Read<DTO::TcgApi::FGrantedReward>(json), {});
        auto models = World.Run(task);
        EXPECT_TRUE(task.IsSucceeded());
        return models;
    }

    TestLoop Loop;
    Tests::RewardsWorld World{Loop};
};

const std::string POTENTIAL = R"([
  {"type": "SPECIFIC_CARDS", "count": 1, "payload": {"potentialSpecificCardOdds": {"cardOdds": [
    {"ian": "1020110001001", "odds": 10, "elementOdds": [{"element": "FIRE", "odds": 100}], "foilOdds": 100,
     "rankOdds": [{"rank": 3, "odds": 100}], "gradeOdds": [{"grade": "A", "odds": 100}]},
    {"ian": "1020110002001", "odds": 10, "elementOdds": [{"element": "WATER", "odds": 100}], "foilOdds": 99.9},
    {"ian": "9999999999999", "odds": 10, "elementOdds": [{"element": "AIR", "odds": 100}], "foilOdds": 100},
    {"ian": "1020110001001", "odds": 10, "elementOdds": [], "foilOdds": 100},
    {"ian": "1020110003001", "odds": 10, "elementOdds": [{"element": "EARTH", "odds": 100}]}]}}},
  {"type": "RANDOM_CARDS", "count": 2, "payload": {"potentialRandomCardOdds": {"rarityOdds": [{"rarity": "MYTHIC", "odds": 100}],
    "foilOdds": 5, "gradeOdds": [{"grade": "S", "odds": 100}]}}},
  {"type": "RANDOM_CARDS", "count": 1, "payload": {"potentialRandomCardOdds": {"rarityOdds": [
    {"rarity": "RARE", "odds": 60}, {"rarity": "MYTHIC", "odds": 40}]}}},
  {"type": "MINT_PASSES", "count": 1, "payload": {"potentialMintPassOdds": [
    {"type": "MINT_PASS_BLUE", "odds": 50}, {"type": "MINT_PASS_RED", "odds": 50}]}},
  {"type": "CURRENCIES", "count": 1, "payload": {"potentialCurrencies": [
    {"type": "ARK", "amount": 50, "forcedThumbnail": "thumbnail-gems"}, {"type": "VMR_TOKEN", "amount": 20}]}},
  {"type": "CURRENCIES", "count": 1, "payload": {"potentialCurrencies": [{"type": "MISSION_POINT", "amount": 15}]}},
  {"type": "CHESTS", "count": 3, "payload": {"potentialChestOdds": [{"name": "nowhere-chest", "odds": 30},
    {"name": "starter-pack", "odds": 70}]}},
  {"type": "CHESTS", "count": 4, "payload": {"potentialChestOdds": [{"name": "nowhere-chest", "odds": 100}]}},
  {"type": "BLASTS", "count": 1, "payload": {"potentialBlastOdds": [{"blast": {"name": "SA_FIREBALL", "level": 2}, "odds": 100}]}},
  {"type": "ATOMICS", "count": 1, "payload": {"potentialAtomicOdds": [{"type": "DECK_SLOT", "odds": 100}]}}
])";

TEST_F(RewardBuilderTest, PotentialRewards_OneModelPerRecordInInputOrder_WithTheirAmountsNamesAndIcons) {
    const auto models = Potential(POTENTIAL);
    ASSERT_EQ(models.size(), 10u);
    for (const auto& model : models) EXPECT_FALSE(model->IsGrantedReward);

    // The unknown IAN and the odds without elements are logged and skipped; the name is the last card's.
    const auto& cards = *models[0];
    EXPECT_EQ(cards.Type, RewardType::SPECIFIC_CARDS);
    ASSERT_TRUE(cards.CardRewardData);
    ASSERT_EQ(cards.CardRewardData->size(), 3u);
    const auto& foil = (*cards.CardRewardData)[0];
    EXPECT_EQ(foil.Card->IAN, "1020110001001");
    EXPECT_TRUE(foil.Card->IsFoil);
    EXPECT_EQ(foil.Card->Rank, 3);
    EXPECT_EQ(foil.Card->Grade, CardGrade::A);
    EXPECT_EQ(foil.Card->Element, CardElement::FIRE);
    ASSERT_TRUE(foil.Odds);
    EXPECT_EQ(foil.Odds->Ian, "1020110001001");
    EXPECT_FALSE(foil.Uuids);
    EXPECT_FALSE((*cards.CardRewardData)[1].Card->IsFoil) << "99.9 is not a sure foil";
    EXPECT_EQ((*cards.CardRewardData)[1].Card->Rank, 1) << "no rank odds";
    EXPECT_FALSE((*cards.CardRewardData)[2].Card->IsFoil);
    EXPECT_EQ(cards.Name, "Cinder Hound");
    EXPECT_EQ(cards.Amount, 0);
    EXPECT_FALSE(cards.Description);
    EXPECT_FALSE(cards.State);
    EXPECT_FALSE(cards.CurrencyRewardData) << "only the kind's own list is filled";
    const auto errors = World.Errors();
    EXPECT_TRUE(Logged(errors, "Catalog card 9999999999999 not found in catalogs!"));
    EXPECT_TRUE(Logged(errors, "Card odds of 1020110001001 have no element odds!"));

    const auto& mythic = *models[1];
    ASSERT_TRUE(mythic.RandomCardRewardData);
    EXPECT_EQ(mythic.RandomCardRewardData->Icon, World.Cards.Extras->Extras().GetRarityCardSprite(CardRarity::MYTHIC));
    EXPECT_NE(mythic.RandomCardRewardData->Icon, nullptr);
    EXPECT_EQ(mythic.RandomCardRewardData->Name, "Card");
    EXPECT_EQ(mythic.RandomCardRewardData->FoilOdds, 5.0f);
    EXPECT_EQ(mythic.RandomCardRewardData->GradeOdds->size(), 1u);
    EXPECT_EQ(mythic.Name, "Card");
    EXPECT_EQ(mythic.Amount, 2);
    EXPECT_EQ(NameOf(models[2]->RandomCardRewardData->Icon), "card-s1-any-bt-c-uc-r-ur-m") << "two rarities show the generic card";

    const auto& passes = *models[3];
    ASSERT_EQ(passes.MintPassRewardData->size(), 2u);
    EXPECT_EQ(NameOf((*passes.MintPassRewardData)[0].Icon), "mint-pass-blue");
    EXPECT_EQ(NameOf((*passes.MintPassRewardData)[1].Icon), "mint-pass-red");
    EXPECT_EQ((*passes.MintPassRewardData)[1].Odds, 50.0f);
    EXPECT_EQ(passes.Amount, 2);
    EXPECT_EQ(passes.Name, "Red pass");
    EXPECT_EQ(passes.Description, "Mints a red card");

    // The last currency's amount and texts; the forced icon wins over the currency's own.
    const auto& currencies = *models[4];
    ASSERT_EQ(currencies.CurrencyRewardData->size(), 2u);
    EXPECT_EQ((*currencies.CurrencyRewardData)[0].Icon, World.Assets.FindSprite("icon-vudoru"));
    EXPECT_EQ((*currencies.CurrencyRewardData)[1].Icon, World.Icon(IconType::Token));
    EXPECT_FALSE((*currencies.CurrencyRewardData)[0].ColorOverride);
    EXPECT_EQ(currencies.Amount, 20);
    EXPECT_EQ(currencies.Name, "Token");
    EXPECT_EQ(currencies.Description, "Token of the dashboard");

    const auto& points = *models[5];
    ASSERT_TRUE((*points.CurrencyRewardData)[0].ColorOverride);
    EXPECT_EQ(*(*points.CurrencyRewardData)[0].ColorOverride, Platform::Color::FromBytes(0x0D, 0xE1, 0xF4));
    EXPECT_EQ((*points.CurrencyRewardData)[0].Icon, World.Icon(IconType::AchievementPoint));
    EXPECT_FALSE(points.Name);
    EXPECT_FALSE(points.Description);

    const auto& chests = *models[6];
    ASSERT_EQ(chests.ChestRewardData->size(), 1u);
    EXPECT_EQ((*chests.ChestRewardData)[0].Chest->Type, "starter-pack");
    EXPECT_EQ((*chests.ChestRewardData)[0].Odds, 70.0f);
    EXPECT_EQ(chests.Amount, 3);
    EXPECT_EQ(chests.Name, "Chest starter-pack");
    EXPECT_TRUE(Logged(errors, "Catalog chest nowhere-chest not found in catalogs!"));
    const auto& unknownChest = *models[7];
    EXPECT_TRUE(unknownChest.ChestRewardData->empty());
    EXPECT_EQ(unknownChest.Amount, 0);
    EXPECT_FALSE(unknownChest.Name);

    const auto& blast = *models[8];
    ASSERT_EQ(blast.BlastRewardData->size(), 1u);
    EXPECT_EQ((*blast.BlastRewardData)[0].Icon, World.BlastIcons.GetIcon(SpecialAttack::SA_FIREBALL, 2));
    EXPECT_EQ((*blast.BlastRewardData)[0].Level, 2);
    EXPECT_EQ((*blast.BlastRewardData)[0].Odds, 100.0f);
    EXPECT_EQ(blast.Name, "Fireball");
    EXPECT_EQ(blast.Description, "Burns twice");
    EXPECT_EQ(blast.Amount, 1);

    const auto& slot = *models[9];
    EXPECT_EQ((*slot.AtomicRewardData)[0].Icon, World.Icon(IconType::DeckSlotReward));
    EXPECT_EQ(slot.Amount, 1);
    EXPECT_FALSE(slot.Name);
}

TEST_F(RewardBuilderTest, EmptyList_GivesNoModels) { EXPECT_TRUE(Potential("[]").empty()); }

TEST_F(RewardBuilderTest, GrantedCardsCurrenciesAndAtomics_FollowThePayload) {
    const auto models = Granted(R"([
      {"type": "RANDOM_CARDS", "cardPayload": {"catalogId": "1020110001001-1-SOLVANE-AIR-2-S", "uuids": ["u1", "u2"], "count": 2}},
      {"type": "SPECIFIC_CARDS", "cardPayload": {"catalogId": "1020110001001-0-SOLVANE-AIR-2", "uuids": ["u3"], "count": 1}},
      {"type": "ATOMICS", "atomicPayload": {"type": "DECK_SLOT", "count": 3}},
      {"type": "CURRENCIES", "currencyPayload": {"type": "VMR_TOKEN", "amount": 7}},
      {"type": "CURRENCIES", "currencyPayload": {"type": "MISSION_POINT", "amount": 4}},
      {"type": "CHESTS", "chestPayload": {"name": "nowhere-chest", "uuids": ["c1"], "count": 1}}
    ])");
    ASSERT_EQ(models.size(), 6u);
    for (const auto& model : models) EXPECT_TRUE(model->IsGrantedReward);

    // The random card is shown as the card it became, with its uuids.
    const auto& card = *models[0];
    EXPECT_EQ(card.Type, RewardType::SPECIFIC_CARDS);
    ASSERT_EQ(card.CardRewardData->size(), 1u);
    EXPECT_EQ((*card.CardRewardData)[0].Card->IAN, "1020110001001");
    EXPECT_TRUE((*card.CardRewardData)[0].Card->IsFoil);
    EXPECT_EQ((*card.CardRewardData)[0].Uuids, (std::vector<std::string>{"u1", "u2"}));
    EXPECT_EQ(card.Amount, 2);
    EXPECT_EQ(card.Name, "Amber Warden");

    const auto& fiveParts = *models[1];
    EXPECT_EQ(fiveParts.Type, RewardType::SPECIFIC_CARDS);
    EXPECT_FALSE(fiveParts.CardRewardData);
    EXPECT_FALSE(fiveParts.Name);

    EXPECT_EQ(models[2]->Amount, 1) << "one deck slot whatever the count";
    EXPECT_EQ((*models[2]->AtomicRewardData)[0].Icon, World.Icon(IconType::DeckSlotReward));

    EXPECT_EQ(models[3]->Amount, 7);
    EXPECT_EQ(models[3]->Name, "Token");
    EXPECT_EQ(models[3]->Description, "Granted token") << "not the dashboard's wording";
    EXPECT_FALSE((*models[4]->CurrencyRewardData)[0].ColorOverride);
    EXPECT_EQ(models[4]->Name, "");
    EXPECT_EQ(models[4]->Description, "");

    // An unknown granted chest keeps its uuids so that it is still acknowledged.
    const auto& chest = *models[5];
    ASSERT_EQ(chest.ChestRewardData->size(), 1u);
    EXPECT_EQ((*chest.ChestRewardData)[0].Chest, nullptr);
    EXPECT_EQ((*chest.ChestRewardData)[0].Uuids, (std::vector<std::string>{"c1"}));
    EXPECT_TRUE(Logged(World.Errors(), "Catalog chest nowhere-chest not found in catalogs!"));
}

TEST_F(RewardBuilderTest, GrantedCosmetics_TakeTheirIconAndTextsByKind) {
    struct Case {
        std::string Type, Id, Icon;
        std::optional<std::string> Name, Description;
    };
    const std::vector<Case> cases = {
        {"ATTACK_ANIMATION", "eta-fireball", "attack-fireball-level-1", "Fire sword", "Win ten duels"},
        // Not a listed skin: the default skin's icon.
        {"ATTACK_ANIMATION", "eta-unknown", "attack-default-level-1", "Odd sword", ""},
        {"AVATAR", "avatar-blue-knight", "avatar-blue-knight", "Blue Knight", "Your face"},
        {"AVATAR_FRAME", "frame-gold", "frame-gold", "Gold frame", "Around your face"},
        {"CARD_BACK", "card-back-solvane", "card-back-solvane", "Solvane back", "Green and gold"},
        {"EMOTE", "emote-wave", "emote-wave", "Wave", "Say hello"},
        {"PROFILE_BANNER", "banner-red", "(none)", std::nullopt, std::nullopt},
        {"SPECIAL_ATTACK_BAR", "bar-solvane", "bar-solvane-complete", "Solvane bar", "Reach rank 5"},
    };
    std::string json = "[";
    for (const Case& c : cases)
        json += std::string(json.size() > 1 ? "," : "") + R"({"type": "COSMETICS", "cosmeticPayload": {"type": ")" + c.Type +
                R"(", "id": ")" + c.Id + R"("}})";
    json += "]";
    const auto models = Granted(json);
    ASSERT_EQ(models.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Type + " " + cases[i].Id);
        const auto& model = *models[i];
        ASSERT_EQ(model.CosmeticRewardData->size(), 1u);
        EXPECT_EQ((*model.CosmeticRewardData)[0].Id, cases[i].Id);
        EXPECT_EQ(NameOf((*model.CosmeticRewardData)[0].Icon), cases[i].Icon);
        EXPECT_EQ(model.Name, cases[i].Name);
        EXPECT_EQ(model.Description, cases[i].Description);
        EXPECT_EQ(model.Amount, 1);
    }
    EXPECT_TRUE(Logged(World.Errors(), "Didn't find attack skin with id eta-unknown"));
}

TEST_F(RewardBuilderTest, RewardsFromAChestNameAndACurrency_ForTheDuelRecap) {
    auto chestTask = World.Service->CreateRewardFromChestAsync("starter-pack", 2, true, {});
    const auto chest = World.Run(chestTask);
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->Type, RewardType::CHESTS);
    EXPECT_TRUE(chest->IsGrantedReward);
    EXPECT_EQ(chest->Amount, 2);
    EXPECT_EQ(chest->Name, "Chest starter-pack");
    ASSERT_EQ(chest->ChestRewardData->size(), 1u);
    EXPECT_EQ((*chest->ChestRewardData)[0].Uuids, std::vector<std::string>{});
    EXPECT_EQ(World.Chests.Asked.back(), 2);

    auto unknownTask = World.Service->CreateRewardFromChestAsync("nowhere-chest", 1, true, {});
    const auto unknown = World.Run(unknownTask);
    ASSERT_TRUE(unknown);
    ASSERT_EQ(unknown->ChestRewardData->size(), 1u) << "one entry without a chest model";
    EXPECT_EQ((*unknown->ChestRewardData)[0].Chest, nullptr);
    EXPECT_FALSE(unknown->Name);

    auto mintTask = World.Service->CreateRewardFromCurrencyAsync(CurrencyType::FREE_MINT, 3, false, {});
    const auto mint = World.Run(mintTask);
    ASSERT_TRUE(mint);
    EXPECT_EQ(NameOf((*mint->CurrencyRewardData)[0].Icon), "pass-mint-free");
    EXPECT_EQ(mint->Amount, 3);
    EXPECT_FALSE(mint->IsGrantedReward);
}

}  // namespace
