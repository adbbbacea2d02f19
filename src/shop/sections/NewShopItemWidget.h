/*
 * Declares the tile that shows one shop item and reports clicks on it. SetParts supplies the
 * handles the other methods work through, so it has to come before Show. Show rebuilds the reward
 * tiles on each call, which makes the pointers in an earlier result stale: callers should use a
 * result before the next Show or ClearItems.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cards/rewards/NewRewardModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
// Forward declarations are enough here, as the header names these types just in handles, pointers
// and references; the source file includes the full definitions.
class Button;
class GameObject;
class Image;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Transition::NewReward::UI {
class NewRewardWidget;
}
namespace VMR::Core::Scenes::Main::NewShop::Common::Models {
struct NewShopItemModel;
}

namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets {

// One item tile of a row: its name, price and former price, reward tiles with separators, purchase cap
// with the sold-out overlay and restock countdown, and the limited-offer countdown.
class NewShopItemWidget : public Platform::Behaviour {
public:
    using RewardWidget = Transition::NewReward::UI::NewRewardWidget;
    using Pairs = std::vector<std::pair<RewardWidget*, Core::Services::Cards::NewRewardModelPtr>>;
    // Goes into the colour tag of the cap text, so it has to stay a form that rich text accepts,
    // such as a hash sign and six hex digits.
    static constexpr std::string_view SOLD_OUT_COLOR = "#C02380";
    struct Parts {
        // Copied once per reward and hidden on Awake, as is the separator template below.
        Platform::Handle<RewardWidget> RewardTemplate;
        Platform::Handle<Platform::GameObject> SeparatorTemplate;
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<Platform::RectTransform> Padding;
        Platform::Handle<Platform::LayoutElement> LayoutElement;
        Platform::Handle<Platform::Text> TitleText;
        Platform::Handle<Platform::Image> BoxBackground;
        Platform::Handle<Platform::Text> PriceText;
        Platform::Handle<Platform::Text> BasePriceText;
        Platform::Handle<Platform::GameObject> PromotionIcon;
        Platform::Handle<Platform::GameObject> CapContainer;
        // Reads current/max, such as 2/5, and sits in the cap container, which is shown just for
        // items with a limit.
        Platform::Handle<Platform::Text> CapText;
        Platform::Handle<Platform::GameObject> ArtworkMask;
        Platform::Handle<Platform::Image> ArtworkImage;
        Platform::Handle<Platform::GameObject> CharacterMask;
        Platform::Handle<Platform::Image> CharacterImage;
        Platform::Handle<Platform::GameObject> CharacterPadding;
        Platform::Handle<Platform::Button> MainButton;
        Platform::Handle<Platform::GameObject> FooterButton;
        Platform::Handle<Platform::GameObject> ClaimedContainer;
        Platform::Handle<Platform::Image> ClaimedBackground;
        Platform::Handle<Platform::Text> RefillTimeRemaining;
        Platform::Handle<Platform::GameObject> TimeContainer;
        Platform::Handle<Platform::Text> TimeText;
    };
    // Stores the handles and nothing more; nothing is painted or subscribed until the other
    // methods are called.
    void SetParts(Parts parts) { _parts = std::move(parts); }

    // Absent when the item has no reward; the caller paints the pairs.
    std::optional<Pairs> Show(const Common::Models::NewShopItemModel& item);
    void SetRefillRemainingTime(const std::string& text);
    // Toggles the container alone; the countdown text is set by SetLimitedTime and the two can be
    // called in either order.
    void EnableLimitedTime(bool state);
    void SetLimitedTime(const std::string& text);
    void ClearItems();
    void ClearSeparators();
    // Reads the button at the time of the call, so an observable taken before SetParts would not
    // carry its clicks.
    Platform::Observable<Platform::Unit> MainClickEvent() const;

protected:
    void Awake() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    // What the last Show created, kept apart from the templates so that clearing destroys copies
    // alone.
    std::vector<Platform::Handle<RewardWidget>> _rewards;
    std::vector<Platform::Handle<Platform::GameObject>> _separators;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets
