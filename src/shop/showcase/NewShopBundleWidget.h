/*
 * Declares a panel that shows one item and can be refilled, since Show replaces whatever tiles the
 * previous call made. Its parts come through SetParts and have to be in place before Show, which
 * skips any that are missing. Show returns tiles paired with their rewards, while the time text
 * and purchase handling are left to the owner.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cards/rewards/NewRewardModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Transition::NewReward::UI {
class NewRewardWidget;
}
namespace VMR::Core::Scenes::Main::NewShop::Common::Models {
struct NewShopItemModel;
}

namespace VMR::Core::Scenes::Main::NewShop::Content::Showcase::View::Widgets {

// One featured bundle: texts, price and former price, banner, reward tiles with separators, the countdown
// and either the buy button or the already-purchased text.
class NewShopBundleWidget : public Platform::Behaviour {
public:
    using RewardWidget = Transition::NewReward::UI::NewRewardWidget;
    using Pairs = std::vector<std::pair<RewardWidget*, Core::Services::Cards::NewRewardModelPtr>>;
    // RewardTemplate and SeparatorTemplate are sources for copies, placed under Container; the
    // other parts are shown or written directly.
    struct Parts {
        Platform::Handle<RewardWidget> RewardTemplate;
        Platform::Handle<Platform::GameObject> SeparatorTemplate;
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<Platform::GameObject> DateContainer;
        Platform::Handle<Platform::Text> TimeRemaining;
        Platform::Handle<Platform::Text> TitleText;
        Platform::Handle<Platform::Text> SubtitleText;
        Platform::Handle<Platform::Text> PriceText;
        Platform::Handle<Platform::Text> BasePriceText;
        Platform::Handle<Platform::GameObject> AlreadyPurchaseText;
        Platform::Handle<Platform::Image> Banner;
        Platform::Handle<Platform::Button> BuyButton;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    // Absent when the item has no reward; the caller paints the pairs.
    std::optional<Pairs> Show(const Common::Models::NewShopItemModel& item);
    // Does not reveal the date container; Show does that for an item with an end date.
    void SetTimeRemaining(const std::string& text);
    void ClearItems();
    void ClearSeparators();
    // Bound to the button present at the time of the call, so SetParts has to come first.
    Platform::Observable<Platform::Unit> BuyEvent() const;

protected:
    void Awake() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    // Refers to the same tiles as the returned pairs, so ClearItems also ends the use of those
    // pointers.
    std::vector<Platform::Handle<RewardWidget>> _rewards;
    // Kept apart from the tiles because there is one fewer separator than rewards, or none without
    // a separator template.
    std::vector<Platform::Handle<Platform::GameObject>> _separators;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Showcase::View::Widgets
