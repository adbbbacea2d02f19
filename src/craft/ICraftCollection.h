#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rx/ReactiveProperty.h"

namespace VMR::DTO::TcgApi {
struct FGrantedReward;
}
namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Scenes::Main::Craft {

// What crafting asks of the collection it is shown in: the item page's card, its set, the reward, merge and
// card stack screens, and which of its screens are shown. The collection's services implement them and its
// root binds them; the craft scene is a child of that root.

enum class CraftRewardSource { Awakening = 0, Merge = 1, PowerUp = 2, PowerUpAndAwakening = 3 };
enum class CraftRewardBgBgType { Blue = 0, Orange = 1 };

// The card of the item page the craft view works on.
class ICraftItem {
public:
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;

    virtual ~ICraftItem() = default;
    virtual Platform::ReadOnlyReactiveProperty<CardPtr> CurrentItemRx() const = 0;
    // A one-shot flag: the read clears it.
    virtual bool GetCraftToAlt() = 0;
    // Tells the observers even for the copy already shown: its fields changed in place.
    virtual void RefreshItem(CardPtr card) = 0;
};

// The set list's current set and its cards.
class ICraftSetCards {
public:
    virtual ~ICraftSetCards() = default;
    // The number of cards in the current set; none while no set is current.
    virtual std::optional<int> CurrentSetCardsMaxCount() const = 0;
    // Fetches the set's cards again.
    virtual void RefreshCards() = 0;
};

// The craft reward screen's request.
class ICraftRewardDisplay {
public:
    using Cards = std::vector<std::shared_ptr<Services::Cards::CardModel>>;
    using Rewards = std::vector<DTO::TcgApi::FGrantedReward>;

    virtual ~ICraftRewardDisplay() = default;
    virtual void DisplayRewards(CraftRewardSource source, Cards cards, int rankUpBonusPower, bool isIntroAnimated,
                                CraftRewardBgBgType background, Rewards additionalRewards) = 0;
    virtual void DisplayIntro() = 0;
};

// The merge screen, opened over the item page.
class ICraftMergeOpener {
public:
    virtual ~ICraftMergeOpener() = default;
    virtual void OpenMergeAsTransition(const std::shared_ptr<Services::Cards::CardModel>& target, bool isEternal,
                                       bool isFoil) = 0;
};

// The card stack screen of a design.
class ICraftCardStack {
public:
    virtual ~ICraftCardStack() = default;
    virtual void OpenCardStack(std::string ian, int count, bool isStandard, bool forceCraftTabWhenItemDetails,
                               bool canShred, bool craftToAlt, bool replaceScene) = 0;
    virtual void CloseCardStack() = 0;
};

// The collection's screens, as the craft view shown in them sees them.
class ICraftCollectionScenes {
public:
    // The collection's root: its container holds the services above.
    static constexpr std::string_view ROOT_SCENE = "NewCollectionRootScene";

    virtual ~ICraftCollectionScenes() = default;
    virtual std::set<std::string> GetActiveTransitionScenes() const = 0;
};

}  // namespace VMR::Core::Scenes::Main::Craft
