#pragma once

#include <string>
#include <string_view>

#include "platform/di/Roles.h"

namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Scenes::Main::NewCollection {

// The deck list's navigation bundle: it opens on the new-deck choice. It stays with that registration of
// the list (a copy of the list given it opens so too); the list entered again later has none.
struct DeckListBundle {
    bool CreateDeck = false;
};

// The hand-over into the collection, bound for the whole run: what the collection is to open on when it
// starts next (the deck list with the new-deck choice, or a named deck).
class NewCollectionDeckBundleService {
public:
    static constexpr std::string_view LOG = "NewCollectionDeckBundleService";

    using Inject = Platform::Deps<Services::Navigation::NavigationService>;
    explicit NewCollectionDeckBundleService(Services::Navigation::NavigationService& navigation) : _navigation(navigation) {}

    // Marks a deck to create, then opens the collection over the current main scene.
    void ShowDeckCreationChoice();
    void ConsumeCreateDeck() { CreateDeck = false; }
    // A new deck asked for, by the flag or the collection's own bundle.
    bool CollectionAsksForNewDeck();
    // A new deck asked for goes to the deck list just registered, as its bundle; the flag is spent.
    void HandOverCreateDeck();
    // Whether the deck list shown now was given the new-deck choice.
    bool DeckListOpensOnChoice() const;
    void SetEditDeckBundle(std::string uuid) {
        UuidDeckEdit = std::move(uuid);
        EditDeck = true;
    }
    void ClearBundle() {
        UuidDeckEdit.clear();
        CreateDeck = false;
        EditDeck = false;
    }

    bool CreateDeck = false;
    bool EditDeck = false;
    std::string UuidDeckEdit;

private:
    Services::Navigation::NavigationService& _navigation;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
