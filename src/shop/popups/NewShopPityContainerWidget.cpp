/*
 * Fills a pity list by cloning a card template into a container and summing obtainable copies per
 * rarity. SetCards first destroys the previous clones, then creates, counts and paints the new
 * ones, and finally writes the rarity counters. Painting runs asynchronously under one shared
 * token source, which OnDestroy or the destructor cancels.
 */
#include "shop/popups/NewShopPityContainerWidget.h"

#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shop/popups/NewShopPityCardWidget.h"
#include "shop/popups/NewShopPityRarityWidget.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie {

using namespace Platform;
using DTO::TcgCommon::CardRarity;
using Utils::Extensions::CancellationTokenSourceExtensions;

NewShopPityContainerWidget::~NewShopPityContainerWidget() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void NewShopPityContainerWidget::Awake() {
    // The template serves only as a mould, so it is hidden; SetCards activates each copy itself.
    if (auto* card = _parts.CardTemplate.Get()) card->GetGameObject().SetActive(false);
}

void NewShopPityContainerWidget::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void NewShopPityContainerWidget::ClearCards() {
    // Handles whose widget is already gone are skipped, and the list is emptied either way.
    for (auto& card : _cards)
        if (auto* live = card.Get()) Destroy(live->GetGameObject());
    _cards.clear();
}

int NewShopPityContainerWidget::GetCount(const Cards& cards, CardRarity rarity) {
    int count = 0;
    // Sums copies, not entries: two commons with 3 and 2 copies and a rare with 4 give 5 for
    // COMMON, 4 for RARE and 0 for MYTHIC. Entries without a card are left out.
    for (const auto& card : cards)
        if (card.Card && card.Card->Rarity == rarity) count += card.ObtainableCount;
    return count;
}

void NewShopPityContainerWidget::WriteCounts(const Cards& cards) {
    const std::pair<Handle<NewShopPityRarityWidget>*, CardRarity> counters[] = {
        {&_parts.Common, CardRarity::COMMON}, {&_parts.Uncommon, CardRarity::UNCOMMON}, {&_parts.Rare, CardRarity::RARE},
        {&_parts.UltraRare, CardRarity::ULTRA_RARE}, {&_parts.Mythic, CardRarity::MYTHIC}};
    for (const auto& [widget, rarity] : counters)
        if (auto* live = widget->Get()) live->SetCount(GetCount(cards, rarity));
}

void NewShopPityContainerWidget::SetCards(const std::optional<Cards>& cards) {
    ClearCards();
    // An empty list counts nothing, rather than keeping the previous series' counts.
    if (!cards || cards->empty()) {
        WriteCounts({});
        return;
    }
    auto* cardTemplate = _parts.CardTemplate.Get();
    auto* container = _parts.CardsContainer.Get();
    for (const NewShopPityCardModel& card : *cards) {
        // Without a template or container no card is created, but the loop is left rather than the
        // method, so the counters below are still written.
        if (!cardTemplate || !container) break;
        NewShopPityCardWidget& widget = Platform::Instantiate<NewShopPityCardWidget>(*cardTemplate, container);
        widget.SetCount(card.ObtainableCount);
        widget.GetGameObject().SetActive(true);
        if (!_token) _token = std::make_unique<CancellationTokenSource>();
        // A clone that can't be painted still stays in the list with its count.
        if (_display && widget.Card())
            _display->DisplayCardAsync(card.Card, widget.Card(), false, _token->Token(), std::nullopt, std::nullopt, std::nullopt, true, false)
                .Forget();
        _cards.emplace_back(widget);
    }
    WriteCounts(*cards);
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie
