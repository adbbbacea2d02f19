#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/RuneModel.h"
#include "contracts/common/CommonEnums.h"
#include "utils/DateTime.h"

namespace VMR::Platform {
class Sprite;
}

namespace VMR::Core::Services::Cards {

// The client's one model of a card. Screens, lists and records hold it by shared reference and never
// change a model someone else may show: they change a clone (CardModelUtils::Clone). The rune array, the
// two element and obtention lists and the artwork are shared with clones, not copied; an empty pointer
// or optional means the source had no value.
class CardModel {
public:
    std::optional<std::string> Uuid;
    int32_t Id = 0;
    int32_t PhysicalId = 0;
    int32_t PhysicalMax = 0;
    int32_t PhysicalSet = 0;
    std::optional<std::string> TokenId;
    std::optional<std::string> NftID;
    std::optional<std::string> IAN;
    std::optional<std::string> RootIAN;
    DTO::TcgCommon::BlockchainState BlockchainState = DTO::TcgCommon::BlockchainState::FROZEN;
    DTO::TcgCommon::ECardSkin Skin = DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0;
    int32_t Season = 0;
    int32_t Set = 0;
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    std::optional<std::string> Catchline;
    std::optional<std::string> Title;
    std::optional<std::string> Artist;
    int32_t Count = 0;
    int32_t Rank = 0;
    int32_t Numbering = 0;
    Utils::DateTime NumberingDate{};
    int32_t AnimationLevel = 0;
    std::optional<int32_t> ClaimableGoldFromLore;
    DTO::TcgCommon::CardType Type = DTO::TcgCommon::CardType::BATTLE;
    DTO::TcgCommon::CardRarity Rarity = DTO::TcgCommon::CardRarity::COMMON;
    std::optional<DTO::TcgCommon::CardElement> Element;
    DTO::TcgCommon::CardAdvancement Advancement = DTO::TcgCommon::CardAdvancement::ALTERNATIVE;
    std::optional<DTO::TcgCommon::CardGrade> Grade;
    std::optional<DTO::TcgCommon::CardFaction> Faction;
    std::shared_ptr<std::vector<RuneModel>> Runes;
    std::shared_ptr<std::vector<DTO::TcgCommon::CardObtention>> WhereToObtain;
    int32_t BasePower = 0;
    int32_t CurrentPower = 0;
    int32_t PowerCost = 0;
    std::optional<std::string> OwnerUuid;
    std::optional<std::string> OwnerProfileId;
    std::optional<std::string> OwnerAddress;
    bool IsOwned = false;
    std::shared_ptr<std::vector<DTO::TcgCommon::CardElement>> AvailableColors;
    bool IsCraftable = false;
    bool IsLeader = false;
    bool IsFoil = false;
    bool IsLocked = false;
    bool IsPlayable = false;
    bool IsInDeck = false;
    std::optional<std::string> FullAnimationKey;
    std::optional<std::string> SmallAnimationKey;
    std::optional<std::string> SeasonName;
    std::optional<std::string> Web3Description;
    std::optional<std::string> Copyright;
    int32_t Version = 0;
    std::shared_ptr<Platform::Sprite> ArtworkSprite;

    // "Name (uuid)", for log lines; absent texts read as empty.
    std::string ToString() const;
    // Only grade-S battle cards carry runes.
    bool ShouldHaveRunes() const;
};

}  // namespace VMR::Core::Services::Cards
