#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cards/rewards/NewRewardModel.h"
#include "platform/render/Texture.h"
#include "ui/pooling/PoolModel.h"

namespace VMR::Core::Scenes::Main::Leaderboard::Model {

// One reward of a tier as the reward tab shows it; both numbers are percentages.
struct LeaderboardRewardModel {
    Services::Cards::NewRewardModelPtr Reward;
    std::optional<float> Odd;
    std::optional<int> Additional;
};

// One player row of the leaderboard.
class RankModel : public Core::UI::PoolModel {
public:
    struct BackgroundModel {
        std::shared_ptr<Platform::Sprite> BackgroundEvenSprite;
        std::shared_ptr<Platform::Sprite> BackgroundOddSprite;
        float EvenOpacity = 0.0f;
        float OddOpacity = 0.0f;
    };

    std::string Username;
    // The tier's localised name; only the podium rows carry it.
    std::string RankName;
    int RankedDuelLostCount = 0;
    int RankedDuelDrawCount = 0;
    int RankedDuelWonCount = 0;
    std::string UserUuid;
    std::string AvatarId;
    std::string FrameId;
    int Points = 0;
    // The place as the server numbers it.
    std::optional<int> Ranking;
    std::shared_ptr<Platform::Sprite> AvatarSprite;
    std::shared_ptr<Platform::Sprite> FrameSprite;
    std::shared_ptr<Platform::Sprite> SASprite;
    BackgroundModel Background;
    int Level = 0;
};

using RankModelPtr = std::shared_ptr<RankModel>;

}  // namespace VMR::Core::Scenes::Main::Leaderboard::Model
