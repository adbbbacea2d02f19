/*
 * Declares the manager that ties the deck list's view to the collection's services. Its references
 * come from the container, and Initialize has to run before the handlers can work, because it
 * creates the token source they draw on. The private methods either load and draw, which can
 * happen several times in a visit, or leave, which happens once. They share _left, which stops a
 * second exit, and _life, which tells a resumed coroutine that the screen is over.
 */
#pragma once

#include <memory>
#include <string_view>

#include "cards/models/DeckModel.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Services::Cards {
class DisplayCardsService;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionAutoDeckService;
class NewCollectionConsultationService;
class NewCollectionDeckBuilderService;
class NewCollectionDeckBundleService;
class NewCollectionDeckSelectionService;
class NewCollectionNavigationService;
}  // namespace VMR::Core::Scenes::Main::NewCollection

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection {

class NewCollectionDeckSelectionController;

// The deck list: the decks in the server's order, a new-deck tile and locked tiles up to the player's
// limit; a deck opens its page, the new-deck choice makes a blank deck or starts the wizard, and leaving
// goes to the card sets.
class NewCollectionDeckSelectionManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionDeckSelectionManager";
    static constexpr std::string_view BLANK_DECK_NAME = "BlankDeck";

    using Inject = Platform::Deps<NewCollectionDeckSelectionService, NewCollectionDeckSelectionController, NewCollectionNavigationService,
                                  NewCollectionDeckBuilderService, NewCollectionConsultationService, Services::User::UserService,
                                  Services::Cards::DisplayCardsService, Transition::Loading::LoadingService, Services::Layout::LayoutService,
                                  Services::Navigation::Back::BackService, NewCollectionDeckBundleService, NewCollectionAutoDeckService>;
    // The parameters stand in the same order as the types in Inject; change the two together.
    NewCollectionDeckSelectionManager(NewCollectionDeckSelectionService& service, NewCollectionDeckSelectionController& view,
                                      NewCollectionNavigationService& navigation, NewCollectionDeckBuilderService& deckBuilder,
                                      NewCollectionConsultationService& consultation, Services::User::UserService& user,
                                      Services::Cards::DisplayCardsService& display, Transition::Loading::LoadingService& loading,
                                      Services::Layout::LayoutService& layout, Services::Navigation::Back::BackService& back,
                                      NewCollectionDeckBundleService& bundle, NewCollectionAutoDeckService& autoDeck);
    // Runs Dispose, so that pending coroutines see a cancelled token before the fields are
    // destroyed.
    ~NewCollectionDeckSelectionManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    using DeckList = std::shared_ptr<const std::vector<std::shared_ptr<DeckModel>>>;

    // The token is taken by value here and in the other coroutines: the coroutine's frame owns its
    // copy, which stays readable after the manager is gone.
    Platform::Task<> LoadAsync(Platform::CancellationToken token);
    Platform::Task<> OpenNamedDeckAsync(Platform::CancellationToken token);
    void RefreshDeckList(const DeckList& decks);
    // A null deck asks for a tile without one, and isAvailable then picks the new-deck tile or a
    // locked one. With a deck the flag is not read.
    Platform::Task<> CreateDeckWidget(std::shared_ptr<DeckModel> deck, bool isAvailable);
    void OpenDeck(const std::shared_ptr<DeckModel>& deck);
    Platform::Task<> CreateBlankDeckAsync(Platform::CancellationToken token);
    void OpenAutoDeck();
    void Leave();

    NewCollectionDeckSelectionService& _service;
    NewCollectionDeckSelectionController& _view;
    NewCollectionNavigationService& _navigation;
    NewCollectionDeckBuilderService& _deckBuilder;
    NewCollectionConsultationService& _consultation;
    Services::User::UserService& _user;
    Services::Cards::DisplayCardsService& _display;
    Transition::Loading::LoadingService& _loading;
    Services::Layout::LayoutService& _layout;
    Services::Navigation::Back::BackService& _back;
    NewCollectionDeckBundleService& _bundle;
    NewCollectionAutoDeckService& _autoDeck;

    // Set anew by each RefreshDeckList, for example to true at 10 decks of 10, and read by
    // OpenAutoDeck to choose between the notice and the wizard.
    bool _deckListIsFull = false;
    // Turns true at the first exit and is not reset, so one manager makes at most one scene change
    // through the guarded paths.
    bool _left = false;
    // Null until Initialize creates it; Dispose cancels it.
    std::unique_ptr<Platform::CancellationTokenSource> _life;
    Platform::CompositeDisposable _disposables;
    // Clicks of the tiles on show; a new layout drops them with the tiles.
    Platform::CompositeDisposable _tileClicks;
    Platform::Disposable _backDisposable;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection
