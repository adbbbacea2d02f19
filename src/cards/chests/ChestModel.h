#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/rewards/NewRewardModel.h"
#include "contracts/api/records/FBonusRewardCardChestOnBuy.h"
#include "contracts/common/CommonEnums.h"
#include "platform/render/Texture.h"
#include "utils/DateTime.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Scenes::Main::Loot::Models {

using ChestSpritePtr = std::shared_ptr<Platform::Sprite>;

// One rarity of a chest's drop table.
struct DropRateModel {
    ChestSpritePtr RarityIcon;
    std::string RarityName;
    // A percentage, as the catalogue gives it.
    float Value = 0;
};

// Offer data; only models built for a shop offer carry it.
struct ShopData {
    std::optional<float> Price;
    std::string LocalizedPrice;
    int Stock = 0;
    int TimeToUnlockMn = 0;
    // Set by the limit count alone: the preview's own flag is not trusted.
    bool IsLimited = false;
    std::optional<int> PurchaseCount;
    std::optional<int> LimitCount;
    // Measured on the server clock when the model was built; negative once the end has passed.
    std::optional<Utils::Ticks> remainingTime;
    std::vector<std::shared_ptr<Services::Cards::CardModel>> BonusCards;
    Utils::DateTime ExcluUntilDate{};
};

// Owned-chest data.
struct StashData {
    std::optional<int> TokenId;
    int Count = 0;
    std::string NftId;
    int PackNumber = 0;
    std::string Uuid;
    // Written by the opening flow once the server accepted an opening.
    std::string OpeningResultUuid;
    bool SkipPackPreview = false;
    bool Minted = false;
    bool Mintable = false;
    int TokenCost = 0;
    int FreeMintCost = 0;
    DTO::TcgCommon::LootType LootType = DTO::TcgCommon::LootType::CARD_CHEST;
    int bulkOpenAmountLimit = 0;
    DTO::TcgCommon::EDisplayType DisplayType = DTO::TcgCommon::EDisplayType::CHEST;
};

// The display model of one kind of chest: names, pictures, media keys, pack counts, drop rates and bonus
// rewards, with the offer and owned-chest blocks its builder fills.
struct ChestModel {
    // The catalogue name of the chest kind ("PRESALE_S1_LEGACY"): the name sent when opening.
    std::string Type;
    int NumberBoosterPacks = 0;
    int CardsPerPack = 0;
    std::string Name;
    std::string Description;
    std::optional<DTO::TcgCommon::BlockchainState> BlockchainStateChest;
    std::string Ian;
    ChestSpritePtr ThumbnailSprite;
    ChestSpritePtr PreviewSprite;
    ChestSpritePtr HeaderSprite;
    // The picture every outside screen shows.
    ChestSpritePtr TransparencySprite;
    ChestSpritePtr BackgroundLimitedSprite;
    ChestSpritePtr BonusCardImage;
    std::string BackgroundVideoKey;
    std::string OpeningVideoKey;
    std::string AudioKey;
    std::optional<std::vector<Services::Cards::NewRewardModelPtr>> BonusRewards;
    std::optional<std::vector<DropRateModel>> DropRates;
    std::optional<DTO::TcgApi::FBonusRewardCardChestOnBuy> BonusRewardOnBuy;
    std::optional<Models::ShopData> ShopData;
    std::optional<Models::StashData> StashData;

    int TotalCards() const { return NumberBoosterPacks * CardsPerPack; }
};

}  // namespace VMR::Core::Scenes::Main::Loot::Models
