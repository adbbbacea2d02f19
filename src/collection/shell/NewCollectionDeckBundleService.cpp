#include "collection/shell/NewCollectionDeckBundleService.h"

#include "collection/shell/NewCollectionConsts.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Scenes::Main::NewCollection {

void NewCollectionDeckBundleService::ShowDeckCreationChoice() {
    CreateDeck = true;
    // The collection carries the request as its own bundle too, so that a copy of it opens the same way.
    _navigation.Push(std::string(NewCollectionConsts::NEW_COLLECTION_ROOT_SCENE), DeckListBundle{true}, false, true);
}

bool NewCollectionDeckBundleService::CollectionAsksForNewDeck() {
    DeckListBundle bundle;
    // Consumed: a later pop back to the collection opens it on its sets again.
    return CreateDeck || (_navigation.GetMainBundle(bundle, true) && bundle.CreateDeck);
}

void NewCollectionDeckBundleService::HandOverCreateDeck() {
    if (!CollectionAsksForNewDeck()) return;
    CreateDeck = false;
    _navigation.SetTransitionBundle(NewCollectionConsts::NEW_COLLECTION_DECK_SELECTION_SCENE, DeckListBundle{true});
}

bool NewCollectionDeckBundleService::DeckListOpensOnChoice() const {
    DeckListBundle bundle;
    return _navigation.GetTransitionBundle(NewCollectionConsts::NEW_COLLECTION_DECK_SELECTION_SCENE, bundle) && bundle.CreateDeck;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
