#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "cards/CardModel.h"
#include "collection/shell/DeckModel.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"

namespace VMR::Core::Scenes::Main::NewCollection {

class NewCollectionNavigationService;

// The deck being edited and its working card list, held for the collection's lifetime. Only the entry
// from the deck page is here: it keeps the page's own deck object and opens the card editor on it. The
// deck rules, the card pool and the save come with the editor.
class NewCollectionDeckEditionService {
public:
    static constexpr std::string_view LOG = "NewCollectionDeckEditionService";

    using DeckPtr = std::shared_ptr<DeckModel>;
    using CardList = std::shared_ptr<const std::vector<std::shared_ptr<Services::Cards::CardModel>>>;
    using Inject = Platform::Deps<NewCollectionNavigationService>;
    explicit NewCollectionDeckEditionService(NewCollectionNavigationService& navigation) : _navigation(navigation) {}

    Platform::ReadOnlyReactiveProperty<DeckPtr> DeckRx() const { return _deck.AsReadOnly(); }
    // A published list is never changed afterwards.
    Platform::ReadOnlyReactiveProperty<CardList> SelectedCardsRx() const { return _selectedCards.AsReadOnly(); }

    // Nothing for no deck; the editor is pushed unless it is already among the open branches.
    void OpenSelection(DeckPtr deck);

private:
    NewCollectionNavigationService& _navigation;
    Platform::ReactiveProperty<DeckPtr> _deck{nullptr};
    Platform::ReactiveProperty<CardList> _selectedCards{nullptr};
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
