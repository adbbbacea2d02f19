#pragma once

#include <memory>
#include <optional>
#include <string>

#include "contracts/api/records/FCollectionStatistics.h"
#include "contracts/common/CommonEnums.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Transition::Profile::Logic {

// The section of the profile page selected when it opens.
enum class SlotTab : int { Profile = 0, Collection = 1 };

// The five cosmetics a player shows, with their pictures; also the cosmetics service's selection.
struct UserCosmeticInfoModel {
    using SpritePtr = std::shared_ptr<Platform::Sprite>;

    std::optional<std::string> AvatarId;
    std::optional<std::string> FrameId;
    std::optional<std::string> InsigniaId;
    std::optional<std::string> EndTurnAttackId;
    std::optional<std::string> BlastGaugeId;
    SpritePtr AvatarSprite;
    SpritePtr FrameSprite;
    SpritePtr InsigniaSprite;
    SpritePtr EndTurnAttackSprite;
    SpritePtr BlastGaugeSprite;
    // Empty when the player shows no insignia.
    std::optional<int> InsigniaLevel;
};

// The copy rule of the profile records: every field but the restriction, which belongs to the profile
// being loaded; the defaults stay without a source.
template <class Record>
void CopyAllButRestriction(Record& target, const Record* source) {
    if (!source) return;
    target = *source;
    target.IsProfileRestricted = false;
}

// The profile as the overlay shows it. Each load publishes a new one; none is changed once published.
struct NewProfileInfoModel {
    NewProfileInfoModel() = default;
    explicit NewProfileInfoModel(const NewProfileInfoModel* source) { CopyAllButRestriction(*this, source); }

    bool IsProfileRestricted = false;
    std::string Username;
    int UserLevel = 0;
    int CurrentExp = 0;
    int NextLevelExp = 0;
    int SuccessCount = 0;
    int AdventurePoints = 0;
    int CollectionScore = 0;
    DTO::TcgCommon::ERating Rank = DTO::TcgCommon::ERating::UNRANKED;
    // Empty without a current-era rank.
    std::optional<int> RankPoints;
    float EM = 0.0f;
    UserCosmeticInfoModel UserCosmeticInfo;
    std::optional<DTO::TcgApi::FCollectionStatistics> CollectionStat;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Logic
