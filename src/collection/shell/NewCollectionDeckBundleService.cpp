#include "collection/shell/NewCollectionDeckBundleService.h"

#include "collection/shell/NewCollectionConsts.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Scenes::Main::NewCollection {

void NewCollectionDeckBundleService::ShowDeckCreationChoice() {
    CreateDeck = true;
    _navigation.Push(std::string(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE), {}, false, true);
}

void NewCollectionDeckBundleService::HandOverCreateDeck() {
    if (!CreateDeck) return;
    CreateDeck = false;
    _navigation.SetTransitionBundle(NewCollectionConsts::NEW_COLLECTION_DECK_SELECTION_SCENE, DeckListBundle{true});
}

bool NewCollectionDeckBundleService::DeckListOpensOnChoice() const {
    DeckListBundle bundle;
    return _navigation.GetTransitionBundle(NewCollectionConsts::NEW_COLLECTION_DECK_SELECTION_SCENE, bundle) && bundle.CreateDeck;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
