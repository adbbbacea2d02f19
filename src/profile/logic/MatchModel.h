#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/render/Texture.h"
#include "profile/rank/RankName.h"
#include "utils/DateTime.h"

namespace VMR::Core::Scenes::Transition::Profile::Logic {

// One duel of the match history, seen from the signed-in player.
struct MatchModel {
    using SpritePtr = std::shared_ptr<Platform::Sprite>;

    std::string Uuid;
    std::string PlayerUsername;
    Services::Rank::RankName PlayerRankName = Services::Rank::RankName::UNRANKED;
    int PlayerLevel = 0;
    // Empty without a rank record or for an UNRANKED one.
    std::optional<int> PlayerRankPoint;
    bool PlayerIsFirst = false;
    SpritePtr PlayerRankIcon;
    SpritePtr PlayerAvatarSprite;
    SpritePtr PlayerFrameSprite;
    std::string OpponentUsername;
    Services::Rank::RankName OpponentRankName = Services::Rank::RankName::UNRANKED;
    int OpponentLevel = 0;
    std::optional<int> OpponentRankPoint;
    SpritePtr OpponentRankIcon;
    SpritePtr OpponentAvatarSprite;
    SpritePtr OpponentFrameSprite;
    DTO::TcgCommon::DuelMode DuelMode{};
    DTO::TcgCommon::DuelType DuelType{};
    DTO::TcgCommon::DuelWinType WinType{};
    DTO::TcgCommon::DuelResultType Result{};
    std::optional<int> PlayerScorePoints;
    std::optional<int> PlayerHealth;
    std::optional<int> PlayerMaximumHealth;
    std::optional<int> OpponentScorePoints;
    std::optional<int> OpponentHealth;
    std::optional<int> OpponentMaximumHealth;
    Utils::DateTime CreatedAt;
    // At most three, at levels 1 to 3; absent for a side without blasts.
    std::optional<std::vector<SpritePtr>> PlayerSASprite;
    std::optional<std::vector<SpritePtr>> OpponentSASprite;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Logic
