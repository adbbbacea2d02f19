#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "contracts/api/records/FGrantedReward.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Scenes::Main::NewCollection::CraftReward {

enum class CraftRewardSource : int { Awakening = 0, Merge = 1, PowerUp = 2, PowerUpAndAwakening = 3 };
enum class CraftRewardBgBgType : int { Blue = 0, Orange = 1 };

// The request of the craft reward screen: which operation made which cards, the intro, the bonus and
// the extra rewards; it outlives the screen, which reads it when it starts.
class CraftRewardService {
public:
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using Cards = std::vector<CardPtr>;
    using Rewards = std::vector<DTO::TcgApi::FGrantedReward>;

    virtual ~CraftRewardService() = default;

    virtual void DisplayRewards(CraftRewardSource source, Cards cards, bool isIntroAnimated,
                                CraftRewardBgBgType background, std::optional<Rewards> additionalRewards) = 0;
    virtual void DisplayRewards(CraftRewardSource source, Cards cards, int rankUpBonusPower,
                                bool isIntroAnimated, CraftRewardBgBgType background,
                                std::optional<Rewards> additionalRewards) = 0;
    virtual void DisplayIntro() = 0;
    virtual void Close() = 0;
    virtual Platform::Observable<Platform::Unit> IntroEvent() const = 0;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::CraftReward
