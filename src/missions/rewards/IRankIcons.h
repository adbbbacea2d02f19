#pragma once

#include <memory>

#include "contracts/common/CommonEnums.h"

namespace VMR::Platform {
class Sprite;
}

namespace VMR::Core::Scenes::Transition::NewReward::Logic {

// What the reward overlay reads of the rank: the icon of the tier a duel ended in. The profile's rank
// service implements it.
class IRankIcons {
public:
    virtual ~IRankIcons() = default;
    virtual std::shared_ptr<Platform::Sprite> GetRankIcon(DTO::TcgCommon::ERating rank) const = 0;
};

}  // namespace VMR::Core::Scenes::Transition::NewReward::Logic
