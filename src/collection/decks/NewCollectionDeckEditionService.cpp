#include "collection/decks/NewCollectionDeckEditionService.h"

#include <string>

#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionNavigationService.h"

namespace VMR::Core::Scenes::Main::NewCollection {

void NewCollectionDeckEditionService::OpenSelection(DeckPtr deck) {
    if (!deck) return;
    // The page's own object: what the editor writes into it, the page shows too.
    _deck.SetValue(deck);
    _selectedCards.SetValue(std::make_shared<const std::vector<std::shared_ptr<Services::Cards::CardModel>>>(deck->GetAllCardModels()));
    const std::string editor(NewCollectionConsts::NEW_COLLECTION_DECK_EDITION_SCENE);
    if (_navigation.GetActiveTransitionScenes().count(editor)) return;
    _navigation.PushAsync(editor).Forget();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
