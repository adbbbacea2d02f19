/*
 * Paints one shop item into a tile that may already show another. Show writes the texts, sprites
 * and visibility flags, destroys the reward tiles of the previous item and builds new ones from
 * the hidden templates. It does not paint the rewards itself: it returns each new reward tile
 * paired with its model for the caller to fill. The countdown texts are set separately through
 * their own methods.
 */
#include "shop/sections/NewShopItemWidget.h"

#include "cards/rewards/NewRewardWidget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/content/NewShopItemModel.h"
#include "shop/content/NewShopUtils.h"

namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets {

using namespace Platform;

namespace ItemTileView {

void WriteTileText(const Handle<Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

void ShowTilePart(const Handle<GameObject>& part, bool state) {
    if (auto* live = part.Get()) live->SetActive(state);
}

}  // namespace ItemTileView

void NewShopItemWidget::Awake() {
    // The templates are objects in the tile itself, so they are hidden here; Show activates each
    // copy it makes of them.
    if (auto* reward = _parts.RewardTemplate.Get()) reward->GetGameObject().SetActive(false);
    if (auto* separator = _parts.SeparatorTemplate.Get()) separator->SetActive(false);
}

void NewShopItemWidget::RemapReferences(const ReferenceMap& map) {
    // Lists all the handles of Parts. A handle added there has to be added here too, or a remap
    // would pass it by and leave it pointing at its former target.
    map.RemapAll(_parts.RewardTemplate, _parts.SeparatorTemplate, _parts.Container, _parts.Padding, _parts.LayoutElement, _parts.TitleText,
                 _parts.BoxBackground, _parts.PriceText, _parts.BasePriceText, _parts.PromotionIcon, _parts.CapContainer, _parts.CapText,
                 _parts.ArtworkMask, _parts.ArtworkImage, _parts.CharacterMask, _parts.CharacterImage, _parts.CharacterPadding,
                 _parts.MainButton, _parts.FooterButton, _parts.ClaimedContainer, _parts.ClaimedBackground, _parts.RefillTimeRemaining,
                 _parts.TimeContainer, _parts.TimeText);
}

std::optional<NewShopItemWidget::Pairs> NewShopItemWidget::Show(const Common::Models::NewShopItemModel& item) {
    using ItemTileView::ShowTilePart;
    using ItemTileView::WriteTileText;
    // Sets the upper offset to 0 and keeps x, so the horizontal padding stays as laid out.
    if (auto* padding = _parts.Padding.Get()) padding->SetOffsetMax({padding->OffsetMax().x, 0});
    ShowTilePart(_parts.FooterButton, false);
    WriteTileText(_parts.TitleText, item.Name);
    WriteTileText(_parts.PriceText, item.Price.LocalizedPrice);
    if (auto* layout = _parts.LayoutElement.Get()) layout->SetFlexibleWidth(item.FlexibleWidth);
    if (auto* box = _parts.BoxBackground.Get()) box->SetSprite(item.BoxSprite);
    // The claimed overlay takes the same sprite as the box, so it matches the tile it covers.
    if (auto* claimed = _parts.ClaimedBackground.Get()) claimed->SetSprite(item.BoxSprite);
    ShowTilePart(_parts.ArtworkMask, item.ShowCharacter);
    ShowTilePart(_parts.CharacterMask, item.ShowCharacter);
    ShowTilePart(_parts.CharacterPadding, item.ShowCharacter);
    // Must run before new tiles are added: the lists hold what the last Show built, and a reused
    // tile would otherwise show the old rewards beside the new.
    ClearItems();
    ClearSeparators();
    const bool discounted = item.Price.IsDiscounted();
    ShowTilePart(_parts.PromotionIcon, discounted);
    if (auto* basePrice = _parts.BasePriceText.Get()) basePrice->GetGameObject().SetActive(discounted);
    // Written whether or not there is a discount; without one, the label has just been hidden.
    WriteTileText(_parts.BasePriceText, Common::Logic::NewShopUtils::DollarText(item.Price.GetBasePrice()));
    if (item.Limit) {
        const std::string cap = std::to_string(item.Limit->Current) + "/" + std::to_string(item.Limit->Max);
        // With 2 left of 5 the label reads 2/5 in its normal colour; with 0 left it reads 0/5
        // wrapped in a colour tag with SOLD_OUT_COLOR.
        WriteTileText(_parts.CapText, item.Limit->Current <= 0 ? "<color=" + std::string(SOLD_OUT_COLOR) + ">" + cap + "</color>" : cap);
        // A negative count is as sold out as 0: the server counts what is still open.
        ShowTilePart(_parts.ClaimedContainer, item.Limit->Current <= 0);
    }
    ShowTilePart(_parts.CapContainer, item.Limit.has_value());
    // The texts, price and cap are already painted here, so an item without rewards still shows as
    // a complete tile, just with nothing for the caller to fill.
    if (item.Rewards.empty()) return std::nullopt;
    auto* reward = _parts.RewardTemplate.Get();
    auto* separator = _parts.SeparatorTemplate.Get();
    auto* container = _parts.Container.Get();
    // A separator is optional, but without a reward template or a container no reward tile can be
    // built.
    if (!reward || !container) return std::nullopt;
    Pairs pairs;
    for (size_t i = 0; i < item.Rewards.size(); ++i) {
        RewardWidget& tile = Platform::Instantiate<RewardWidget>(*reward, container);
        tile.GetGameObject().SetActive(true);
        // The caller gets a raw pointer, while the list below keeps a handle for the later
        // cleanup.
        pairs.emplace_back(&tile, item.Rewards[i]);
        _rewards.emplace_back(tile);
        // Separators go between tiles and not after the last: three rewards get two, after indexes
        // 0 and 1, and a single reward gets none.
        if (i + 1 < item.Rewards.size() && separator) {
            GameObject& copy = Platform::Instantiate(*separator, container);
            copy.SetActive(true);
            _separators.emplace_back(copy);
        }
    }
    return pairs;
}

void NewShopItemWidget::SetRefillRemainingTime(const std::string& text) { ItemTileView::WriteTileText(_parts.RefillTimeRemaining, text); }

void NewShopItemWidget::EnableLimitedTime(bool state) { ItemTileView::ShowTilePart(_parts.TimeContainer, state); }

void NewShopItemWidget::SetLimitedTime(const std::string& text) { ItemTileView::WriteTileText(_parts.TimeText, text); }

void NewShopItemWidget::ClearItems() {
    // A tile may have been destroyed elsewhere in the meantime, in which case its handle yields
    // null and it is skipped.
    for (auto& tile : _rewards)
        if (auto* live = tile.Get()) Destroy(live->GetGameObject());
    _rewards.clear();
}

void NewShopItemWidget::ClearSeparators() {
    for (auto& separator : _separators)
        if (auto* live = separator.Get()) Destroy(*live);
    _separators.clear();
}

Observable<Unit> NewShopItemWidget::MainClickEvent() const {
    if (auto* button = _parts.MainButton.Get()) return button->OnClickAsObservable();
    // With no button, callers still get an observable to subscribe to and need no null check.
    return Observable<Unit>();
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets
