/*
 * Opens and closes the item page by moving one shared reactive value, the copy being shown, with
 * two one-shot flags beside it. Opening stores the copy and the flags, then pushes the scene
 * without waiting for it; closing sets the header and empties the value.
 */
#include "collection/pages/ItemDetailsService.h"

#include <string>

#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "overlays/layout/LayoutService.h"

namespace VMR::Core::Scenes::Main::NewCollection {

void ItemDetailsService::Open(const CardPtr& card, bool forceOpenOnCraftTab, bool craftToAlt) {
    if (!card) return;
    _currentItemRx->SetValue(card);
    ForceOpenOnCraftTab = forceOpenOnCraftTab;
    CraftToAlt = craftToAlt;
    _navigation.PushAsync(std::string(NewCollectionConsts::NEW_COLLECTION_ITEM_DETAILS_SCENE)).Forget();
}

void ItemDetailsService::Close() {
    using Services::Layout::LayoutHeaderModel;
    using enum Services::Layout::LayoutHeaderCurrency;
    _layout.ShowHeader(std::make_shared<const LayoutHeaderModel>(std::string(), LayoutHeaderModel::Currencies{EternalStones, Rir, StaticStones, Vudoru}));
    _currentItemRx->SetValue(nullptr);
}

bool ItemDetailsService::GetForceOpenOnCraftTab() {
    const bool value = ForceOpenOnCraftTab;
    ForceOpenOnCraftTab = false;
    return value;
}

bool ItemDetailsService::GetCraftToAlt() {
    const bool value = CraftToAlt;
    CraftToAlt = false;
    // The card stack holds a flag of the same name, so both are cleared together; otherwise the
    // choice would linger there after being read here.
    _cardStack.CraftToAlt = false;
    return value;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
