#include "collection/pages/ProductDetailsService.h"

#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionNavigationService.h"

namespace VMR::Core::Scenes::Main::NewCollection {

void ProductDetailsService::Open(const std::string& ian, ItemNavTab tab) {
    _currentProductIAN = ian;
    _defaultTab = tab;
    if (_navigation) _navigation->PushAsync(std::string(NewCollectionConsts::NEW_COLLECTION_PRODUCT_DETAILS_SCENE)).Forget();
}

bool ProductDetailsService::GetOpenedFromCraftShortcut(bool consume) {
    const bool value = _openedFromCraftShortcut;
    if (consume) _openedFromCraftShortcut = false;
    return value;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
