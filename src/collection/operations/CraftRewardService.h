#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "craft/ICraftCollection.h"
#include "platform/di/Di.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::DTO::TcgApi {
struct FGrantedReward;
}
namespace VMR::Core::Services::Cards {
class CardModel;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
}

namespace VMR::Core::Scenes::Main::NewCollection {

class NewCollectionNavigationService;

namespace CraftReward {

using CraftRewardSource = Craft::CraftRewardSource;
using CraftRewardBgBgType = Craft::CraftRewardBgBgType;

// The request of the craft reward screen, kept by the collection root so that it outlives the screen.
// The awakening and merge flows fill it, open the screen through it and start its reveal.
class CraftRewardService : public Craft::ICraftRewardDisplay {
public:
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using Cards = std::vector<CardPtr>;
    using Rewards = std::vector<DTO::TcgApi::FGrantedReward>;

    using Inject = Platform::Deps<NewCollectionNavigationService, Services::Layout::LayoutService>;
    CraftRewardService(NewCollectionNavigationService& navigation, Services::Layout::LayoutService& layout)
        : _nav(&navigation), _layout(&layout) {}
    ~CraftRewardService() override = default;

    virtual void DisplayRewards(CraftRewardSource source, Cards cards, bool isIntroAnimated,
                                CraftRewardBgBgType background, Rewards additionalRewards);
    void DisplayRewards(CraftRewardSource source, Cards cards, int rankUpBonusPower, bool isIntroAnimated,
                        CraftRewardBgBgType background, Rewards additionalRewards) override;
    // Kept for the request, so that a screen started after it (its scene still loading, or a fresh one for
    // the same request) plays it: a reveal is never lost to a slow load or a reload.
    void DisplayIntro() override;
    virtual void Close();

    virtual Platform::Observable<Platform::Unit> IntroEvent() const { return _introSubject.AsObservable(); }
    // The intro was asked for this request: a screen starting now plays it.
    bool IntroAsked() const { return _introAsked; }

    const std::shared_ptr<const Cards>& GetCards() const { return _cards; }
    const std::shared_ptr<const Rewards>& AdditionalRewards() const { return _additionalRewards; }
    CraftRewardBgBgType IntroBgType() const { return _introBgType; }

    CraftRewardSource RewardSource = CraftRewardSource::Awakening;
    bool IsIntroAnimated = false;
    int RankUpBonusPower = 0;

protected:
    // For doubles that only record the requests.
    CraftRewardService() = default;

private:
    NewCollectionNavigationService* _nav = nullptr;
    Services::Layout::LayoutService* _layout = nullptr;
    std::shared_ptr<const Cards> _cards;
    std::shared_ptr<const Rewards> _additionalRewards;
    CraftRewardBgBgType _introBgType = CraftRewardBgBgType::Blue;
    bool _introAsked = false;
    Platform::Subject<Platform::Unit> _introSubject;
};

}  // namespace CraftReward
}  // namespace VMR::Core::Scenes::Main::NewCollection
