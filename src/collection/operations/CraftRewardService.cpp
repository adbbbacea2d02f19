/*
 * Keeps one reward request at a time and opens or closes its scene through navigation. A display
 * call stores the cards and settings first and then adds the scene, whose code can read them back
 * from here. The reveal is a separate signal, sent both as an event for listeners already present
 * and as a flag for those that come later.
 */
#include "collection/operations/CraftRewardService.h"

#include <string>

#include "cards/CardModel.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "contracts/api/records/FGrantedReward.h"
#include "overlays/layout/LayoutService.h"

namespace VMR::Core::Scenes::Main::NewCollection::CraftReward {

void CraftRewardService::DisplayRewards(CraftRewardSource source, Cards cards, bool isIntroAnimated, CraftRewardBgBgType background,
                                        Rewards additionalRewards) {
    DisplayRewards(source, std::move(cards), 0, isIntroAnimated, background, std::move(additionalRewards));
}

void CraftRewardService::DisplayRewards(CraftRewardSource source, Cards cards, int rankUpBonusPower, bool isIntroAnimated,
                                        CraftRewardBgBgType background, Rewards additionalRewards) {
    _layout->ShowFooter(nullptr);
    _cards = std::make_shared<const Cards>(std::move(cards));
    _introBgType = background;
    _additionalRewards = std::make_shared<const Rewards>(std::move(additionalRewards));
    IsIntroAnimated = isIntroAnimated;
    RewardSource = source;
    RankUpBonusPower = rankUpBonusPower;
    // A reveal asked for the previous request must not play for this one.
    _introAsked = false;
    // Comes last, when the whole request is in place; nothing awaits the navigation task.
    _nav->AddAsync(std::string(NewCollectionConsts::NEW_COLLECTION_CRAFT_REWARD_SCENE)).Forget();
}

void CraftRewardService::DisplayIntro() {
    // Set before the event goes out, so a handler that reads IntroAsked() already sees true.
    _introAsked = true;
    _introSubject.OnNext(Platform::Unit{});
}

void CraftRewardService::Close() {
    _layout->ShowFooter(std::make_shared<const Services::Layout::LayoutFooterModel>(std::nullopt));
    // Drops only this reference: whoever copied the shared pointer keeps the cards.
    _cards.reset();
    _introAsked = false;
    _nav->RemoveAsync(std::string(NewCollectionConsts::NEW_COLLECTION_CRAFT_REWARD_SCENE)).Forget();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::CraftReward
