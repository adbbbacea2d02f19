/*
 * Fills one bundle panel from an item model and spawns its reward tiles with separators between
 * them. Awake hides the two templates; Show then writes the texts, switches the optional parts on
 * or off, clears the earlier copies and makes new ones. The copies are tracked through handles in
 * _rewards and _separators, so that a later Show or Clear call can destroy them. The tiles are not
 * painted here but returned with their rewards for the caller to paint.
 */
#include "shop/showcase/NewShopBundleWidget.h"

#include "cards/rewards/NewRewardWidget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/content/NewShopItemModel.h"
#include "shop/content/NewShopUtils.h"

namespace VMR::Core::Scenes::Main::NewShop::Content::Showcase::View::Widgets {

using namespace Platform;

namespace BundleView {

// A missing label is skipped, so a panel laid out without one of the texts still shows the rest.
void Write(const Handle<Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

}  // namespace BundleView

// Hides the originals so that only copies are seen, which is why Show activates each copy it
// makes.
void NewShopBundleWidget::Awake() {
    if (auto* reward = _parts.RewardTemplate.Get()) reward->GetGameObject().SetActive(false);
    if (auto* separator = _parts.SeparatorTemplate.Get()) separator->SetActive(false);
}

// Names every handle in Parts. One added there has to be added here too, or it will not be
// remapped with the others.
void NewShopBundleWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.RewardTemplate, _parts.SeparatorTemplate, _parts.Container, _parts.DateContainer, _parts.TimeRemaining,
                 _parts.TitleText, _parts.SubtitleText, _parts.PriceText, _parts.BasePriceText, _parts.AlreadyPurchaseText, _parts.Banner,
                 _parts.BuyButton);
}

std::optional<NewShopBundleWidget::Pairs> NewShopBundleWidget::Show(const Common::Models::NewShopItemModel& item) {
    BundleView::Write(_parts.TitleText, item.Name);
    BundleView::Write(_parts.SubtitleText, item.Subtitle);
    BundleView::Write(_parts.PriceText, item.Price.LocalizedPrice);
    BundleView::Write(_parts.BasePriceText, Common::Logic::NewShopUtils::DollarText(item.Price.GetBasePrice()));
    // The former price is written in any case but shown only for a discounted item.
    if (auto* basePrice = _parts.BasePriceText.Get()) basePrice->GetGameObject().SetActive(item.Price.IsDiscounted());
    if (auto* banner = _parts.Banner.Get()) {
        banner->SetSprite(item.Thumbnail);
        banner->GetGameObject().SetActive(item.Thumbnail != nullptr);
    }
    // Only toggles the countdown's container; the text inside comes through SetTimeRemaining.
    if (auto* date = _parts.DateContainer.Get()) date->SetActive(item.BuyableEndAt.has_value());
    // An item without a limit is never sold out. With a limit, Current 0 swaps the buy button for
    // the purchased text, while Current 1 keeps the button.
    const bool soldOut = item.Limit && item.Limit->Current < 1;
    if (auto* buy = _parts.BuyButton.Get()) buy->GetGameObject().SetActive(!soldOut);
    if (auto* purchased = _parts.AlreadyPurchaseText.Get()) purchased->SetActive(soldOut);
    // Clearing comes before the early returns, so an item without rewards does not keep the
    // previous item's tiles.
    ClearItems();
    ClearSeparators();
    if (item.Rewards.empty()) return std::nullopt;
    auto* reward = _parts.RewardTemplate.Get();
    auto* separator = _parts.SeparatorTemplate.Get();
    auto* container = _parts.Container.Get();
    // The separator is left out of this test because the tiles can be shown without it.
    if (!reward || !container) return std::nullopt;
    Pairs pairs;
    for (size_t i = 0; i < item.Rewards.size(); ++i) {
        RewardWidget& tile = Platform::Instantiate<RewardWidget>(*reward, container);
        tile.GetGameObject().SetActive(true);
        // The pair carries a raw pointer, good only until ClearItems destroys the tile; the handle
        // stored next is what the widget itself relies on.
        pairs.emplace_back(&tile, item.Rewards[i]);
        _rewards.emplace_back(tile);
        // Skipped after the last tile, so three rewards give tile, separator, tile, separator,
        // tile.
        if (i + 1 < item.Rewards.size() && separator) {
            GameObject& copy = Platform::Instantiate(*separator, container);
            copy.SetActive(true);
            _separators.emplace_back(copy);
        }
    }
    return pairs;
}

void NewShopBundleWidget::SetTimeRemaining(const std::string& text) { BundleView::Write(_parts.TimeRemaining, text); }

void NewShopBundleWidget::ClearItems() {
    // A tile may already be gone, so each handle is checked before its object is destroyed.
    for (auto& tile : _rewards)
        if (auto* live = tile.Get()) Destroy(live->GetGameObject());
    _rewards.clear();
}

void NewShopBundleWidget::ClearSeparators() {
    for (auto& separator : _separators)
        if (auto* live = separator.Get()) Destroy(*live);
    _separators.clear();
}

Observable<Unit> NewShopBundleWidget::BuyEvent() const {
    if (auto* buy = _parts.BuyButton.Get()) return buy->OnClickAsObservable();
    // Without a button the caller still gets an observable to subscribe to, not a null to check.
    return Observable<Unit>();
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Showcase::View::Widgets
