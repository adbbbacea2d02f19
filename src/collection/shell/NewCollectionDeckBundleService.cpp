#include "collection/shell/NewCollectionDeckBundleService.h"

#include "collection/shell/NewCollectionConsts.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Scenes::Main::NewCollection {

void NewCollectionDeckBundleService::ShowDeckCreationChoice() {
    CreateDeck = true;
    _navigation.Push(std::string(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE), {}, false, true);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
