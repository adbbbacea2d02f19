/*
 * Fetches the player's decks, turns each record into a model and publishes the finished list; it
 * also sends the navigation to the deck page.
 */
#include "collection/decks/NewCollectionDeckSelectionService.h"

#include "cards/DeckExtrasService.h"
#include "cards/DeckNetService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionNavigationService.h"

namespace VMR::Core::Scenes::Main::NewCollection {

Platform::Task<> NewCollectionDeckSelectionService::RefreshDeckAsync(Platform::CancellationToken token) {
    auto response = co_await _net.GetDeckFindManyAsync(std::nullopt, token);
    if (token.IsCancellationRequested()) co_return;
    if (!response.IsSuccess()) {
        _log.Error("Decks Find Many Failed!");
        co_return;
    }
    // Filled completely before it is published, so subscribers do not see half a list, and holders
    // of the previous one keep it unchanged.
    auto decks = std::make_shared<std::vector<std::shared_ptr<DeckModel>>>();
    // Each record is awaited in turn, which keeps the order of the response.
    for (const auto& record : *response.Data()) decks->push_back(co_await _extras.ParseDeckManyResponseToDeckModel(record));
    _deckList.SetValue(std::move(decks));
}

void NewCollectionDeckSelectionService::OnOpenDeckContent() {
    _navigation.ReplaceAsync(std::string(NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE)).Forget();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
