/*
 * Holds the data that passes from the code that builds rewards to the code that shows them. Each
 * reward kind has its own payload struct with a ready icon or model, and NewRewardModel wraps
 * these with the type, the amount and the display texts. The same payload structs serve rewards
 * that may be won, which carry odds, and rewards already granted, which can carry the uuids to
 * acknowledge.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/api/records/FBlockchainStateOdd.h"
#include "contracts/api/records/FCardAdvancementOdd.h"
#include "contracts/api/records/FCardGradeOdd.h"
#include "contracts/api/records/FCardOdds.h"
#include "contracts/api/records/FCardRankOdd.h"
#include "contracts/api/records/FCardRarityOdd.h"
#include "contracts/api/records/FSeasonAndSetAndSerieOdds.h"
#include "contracts/common/CommonEnums.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Main::Loot::Models {
// A forward declaration is enough for a shared_ptr member; code that reads through the pointer
// must include the model's own header.
struct ChestModel;
}

namespace VMR::Core::Services::Cards {

class CardModel;

using RewardSpritePtr = std::shared_ptr<Platform::Sprite>;

// Card can be null when a granted card's id has no match, so test it before use even though the
// entry exists.
struct CardRewardData {
    std::shared_ptr<CardModel> Card;
    // Granted cards.
    std::optional<std::vector<std::string>> Uuids;
    // Potential cards.
    std::optional<DTO::TcgApi::FCardOdds> Odds;
};

// The odds lists are copies of the server's and stay absent when it sent none; FoilOdds is then 0.
struct RandomCardRewardData {
    RewardSpritePtr Icon;
    std::string Name;
    std::optional<std::vector<DTO::TcgApi::FCardRarityOdd>> RarityOdds;
    // Percent.
    float FoilOdds = 0.0f;
    std::optional<std::vector<DTO::TcgApi::FCardAdvancementOdd>> AdvancementOdds;
    std::optional<std::vector<DTO::TcgApi::FCardRankOdd>> RankOdds;
    std::optional<std::vector<DTO::TcgApi::FCardGradeOdd>> GradeOdds;
    std::optional<std::vector<DTO::TcgApi::FBlockchainStateOdd>> BlockchainStateOdds;
    std::optional<std::vector<DTO::TcgApi::FSeasonAndSetAndSerieOdds>> SeasonAndSetAndSerieOdds;
};

// Odds is absent for a granted blast, and likewise in the cosmetic, mint pass and atomic data.
struct BlastRewardData {
    RewardSpritePtr Icon;
    int32_t Level = 0;
    DTO::TcgCommon::SpecialAttack SpecialAttack{};
    std::optional<float> Odds;
};

struct ChestRewardData {
    // Absent for a chest the catalogue does not know.
    std::shared_ptr<Scenes::Main::Loot::Models::ChestModel> Chest;
    std::optional<float> Odds;
    // Absent for a potential chest; present but empty for a chest reward made from just a name and
    // an amount.
    std::optional<std::vector<std::string>> Uuids;
};

struct CosmeticRewardData {
    RewardSpritePtr Icon;
    std::string Id;
    DTO::TcgCommon::CosmeticType Type{};
    std::optional<float> Odds;
};

struct CurrencyRewardData {
    RewardSpritePtr Icon;
    DTO::TcgCommon::CurrencyType Type{};
    // Set for mission points among potential currencies; absent means the icon has no special
    // colour.
    std::optional<Platform::Color> ColorOverride;
};

struct MintPassRewardData {
    RewardSpritePtr Icon;
    DTO::TcgCommon::MintPassType Type{};
    std::optional<float> Odds;
};

// Icon is null for a type other than DECK_SLOT.
struct AtomicRewardData {
    RewardSpritePtr Icon;
    DTO::TcgCommon::AtomicType Type{};
    std::optional<float> Odds;
};

// One reward as the player sees it. Only the list of its Type is filled (the others stay absent), and
// readers take the first entry of that list. Models are shared: merging changes the Amount of the one
// it keeps.
struct NewRewardModel {
    // May differ from the type the server sent: a granted RANDOM_CARDS reward becomes
    // SPECIFIC_CARDS, so choose the list by this field.
    DTO::TcgCommon::RewardType Type{};
    // The members share the names of their payload types, hence the Cards:: prefix: unqualified,
    // the name would change its meaning inside the struct.
    std::optional<std::vector<Cards::AtomicRewardData>> AtomicRewardData;
    std::optional<std::vector<Cards::BlastRewardData>> BlastRewardData;
    std::optional<std::vector<Cards::CardRewardData>> CardRewardData;
    std::optional<std::vector<Cards::ChestRewardData>> ChestRewardData;
    std::optional<std::vector<Cards::CosmeticRewardData>> CosmeticRewardData;
    std::optional<std::vector<Cards::CurrencyRewardData>> CurrencyRewardData;
    std::optional<std::vector<Cards::MintPassRewardData>> MintPassRewardData;
    std::optional<Cards::RandomCardRewardData> RandomCardRewardData;
    // Shown only above 1.
    int32_t Amount = 0;
    std::optional<DTO::TcgCommon::BlockchainState> State;
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    // Only granted rewards are acknowledged.
    bool IsGrantedReward = false;
};

using NewRewardModelPtr = std::shared_ptr<NewRewardModel>;

}  // namespace VMR::Core::Services::Cards
