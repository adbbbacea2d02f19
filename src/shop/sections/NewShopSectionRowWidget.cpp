/*
 * Lays out one row of item tiles and merges their clicks into a single stream. Show discards the
 * previous tiles, creates a tile per item up to the limit, and gathers the reward pairs of all
 * tiles into one list for the caller to paint. Construct and SetParts have to run before it, or no
 * tile is created.
 */
#include "shop/sections/NewShopSectionRowWidget.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/RectTransform.h"
#include "platform/di/InstantiationService.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets {

using namespace Platform;

void NewShopSectionRowWidget::Awake() {
    if (auto* tile = _parts.Template.Get()) tile->GetGameObject().SetActive(false);
}

void NewShopSectionRowWidget::RemapReferences(const ReferenceMap& map) { map.RemapAll(_parts.Template, _parts.Container); }

void NewShopSectionRowWidget::OnDestroy() {
    _clicks.Dispose();
    _mainClickEvent.Dispose();
}

std::optional<NewShopSectionRowWidget::Pairs> NewShopSectionRowWidget::Show(const std::vector<Item>& items) {
    for (auto& [sku, tile] : _items)
        if (auto* live = tile.Get()) Destroy(live->GetGameObject());
    _items.clear();
    // Drops the clicks of the tiles just destroyed, so the subscriptions match the tiles created
    // below.
    _clicks.Clear();
    if (items.empty()) return std::nullopt;
    auto* tileTemplate = _parts.Template.Get();
    auto* container = _parts.Container.Get();
    std::optional<Pairs> pairs;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        // Skips rather than stops, so each surplus item gets its own log entry: with five items,
        // those at indexes 3 and 4 are logged.
        if (i >= MAX_ITEMS) {
            Utils::Logging::Log::Error("ShopSectionRowWidget can only show 3 items at a time! " + item.Sku + " will be ignored!", std::string_view{});
            continue;
        }
        if (!tileTemplate || !container || !_instantiation) continue;
        NewShopItemWidget& tile = _instantiation->Instantiate(*tileTemplate, container);
        tile.GetGameObject().SetActive(true);
        // The item is captured by value, because the caller's vector may be gone by the time of
        // the click.
        _clicks.Add(tile.MainClickEvent().Subscribe([this, item](const Unit&) { _mainClickEvent.OnNext(item); }));
        if (auto shown = tile.Show(item)) {
            // Created on the first tile with rewards, so that a row without any returns nothing
            // instead of an empty list.
            if (!pairs) pairs.emplace();
            pairs->insert(pairs->end(), shown->begin(), shown->end());
        }
        // Tiles without rewards are registered as well, so GetItem finds them too.
        _items.emplace_back(item.Sku, tile);
    }
    return pairs;
}

NewShopItemWidget* NewShopSectionRowWidget::GetItem(const std::string& sku) const {
    for (const auto& [key, tile] : _items)
        if (key == sku) return tile.Get();
    return nullptr;
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets
