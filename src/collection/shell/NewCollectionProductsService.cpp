/*
 * Remembers the set whose products are listed and switches between the set list and the product
 * list by replacing the top branch.
 */
#include "collection/shell/NewCollectionProductsService.h"

#include <string>

#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionNavigationService.h"

namespace VMR::Core::Scenes::Main::NewCollection {

void NewCollectionProductsService::OpenSerie(std::shared_ptr<NewCollectionSetModel> set) {
    // Stored before the navigation starts, so the product list already finds its set while it
    // loads.
    _currentSet = std::move(set);
    _navigation.ReplaceAsync(std::string(NewCollectionConsts::NEW_COLLECTION_PRODUCTS_SCENE)).Forget();
}

void NewCollectionProductsService::CloseSerie() {
    _currentSet = nullptr;
    _productsRx->SetValue(nullptr);
    _navigation.ReplaceAsync(std::string(NewCollectionConsts::NEW_COLLECTION_SETS_SCENE)).Forget();
}

void NewCollectionProductsService::ClearClaimableMissionsRewardsFlags() {
    // With no set open there are no flags to reset.
    if (!_currentSet) return;
    _currentSet->IsFoilClaimable = false;
    _currentSet->IsCardClaimable = false;
    _currentSet->IsMaxGradeClaimable = false;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
