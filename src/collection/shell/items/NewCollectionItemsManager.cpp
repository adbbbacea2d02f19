/*
 * Connects the back click of the items view to the navigation service: while the subscription
 * lives, each click calls Back() once.
 */
#include "collection/shell/items/NewCollectionItemsManager.h"

#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/items/NewCollectionItemsController.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Items {

void NewCollectionItemsManager::Initialize() {
    _subscription = _view.BackClickEvent().Subscribe([this](const Platform::Unit&) { _navigation.Back(); });
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Items
