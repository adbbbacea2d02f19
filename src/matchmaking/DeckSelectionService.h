#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The collaborators are held whole, so that any container binding of the service, a double's included,
// builds.
#include "assets/libraries/DeckBoxExtrasLibrary.h"
#include "cards/DeckFilters.h"
#include "cards/DeckNetService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "contracts/api/records/FGqlDeckBasic.h"
#include "duel/client/IDuelMatchmaking.h"
#include "matchmaking/DeckSelectionModel.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "shell/navigation/NavigationService.h"
#include "shell/persistance/PersistanceService.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Matchmaking {

// The deck for a duel: the one remembered for the account, or the player's pick in the deck picker
// overlay, which this service opens, feeds and closes. One selection runs at a time.
class DeckSelectionService : public Platform::IInitializable, public Platform::IDisposable, public Duel::IDuelDeckPicker {
public:
    static constexpr std::string_view LOG = "DeckSelectionService";
    static constexpr std::string_view SCENE = "DeckSelectionScene";

    using Model = Scenes::Transition::DeckSelection::Models::DeckSelectionModel;
    using BlastsLibrary = Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary;
    using Inject = Platform::Deps<Navigation::NavigationService, Cards::DeckNetService, Persistance::PersistanceService,
                                  BlastsLibrary, Addressables::DeckBoxExtrasLibrary>;
    DeckSelectionService(Navigation::NavigationService& nav, Cards::DeckNetService& net, Persistance::PersistanceService& persistance,
                         BlastsLibrary& blastsLibrary, Addressables::DeckBoxExtrasLibrary& deckLibrary);
    ~DeckSelectionService() override;

    void Initialize() override;
    void Dispose() override;

    // The remembered deck's uuid; none until the account settings have been read.
    Platform::ReadOnlyReactiveProperty<std::optional<std::string>> SelectedDeck() const { return _selectedDeck->AsReadOnly(); }
    bool IsRequestFinished = false;
    bool IsSelecting = false;

    // The deck uuid; blank when the player quits the picker with nothing remembered, there is no deck to
    // offer, or the token is cancelled. A remembered deck is returned unchecked.
    Platform::Task<std::string> GetOrSelectDeckAsync(Cards::DeckFilters filters, Platform::CancellationToken token) override;
    Platform::Task<std::string> SelectDeckAsync(std::optional<Cards::DeckFilters> filters, Platform::CancellationToken token);

    void Unselect(const std::string& deckUuid);
    // The display models of the running selection, in the server's order; empty when there is none.
    std::vector<Model> GetDecks() const;
    void SetOngoingSelection(std::string selection) { _ongoingSelection = std::move(selection); }
    void Quit() { _quitRequested = true; }
    void SetSelection(const std::string& deckUuid);
    void ClearSelection() { SetSelection(""); }
    void Clear();

protected:
    // For doubles that override what they use; nothing else of the service works then.
    DeckSelectionService();

private:
    Platform::Task<> ReadSelectionAsync(Platform::CancellationToken token);
    std::optional<std::string> Remembered() const;

    Navigation::NavigationService* _nav = nullptr;
    Cards::DeckNetService* _net = nullptr;
    Persistance::PersistanceService* _persistance = nullptr;
    BlastsLibrary* _blastsLibrary = nullptr;
    Addressables::DeckBoxExtrasLibrary* _deckLibrary = nullptr;

    Utils::Logging::Log _log{LOG};
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    std::unique_ptr<Platform::ReactiveProperty<std::optional<std::string>>> _selectedDeck;
    std::optional<std::vector<DTO::TcgApi::FGqlDeckBasic>> _decks;
    std::optional<std::string> _ongoingSelection;
    bool _quitRequested = false;
};

}  // namespace VMR::Core::Services::Matchmaking
