/*
 * Declares the coordinator of the lobby preparation overlay, which reaches its services by
 * reference and its backdrop and two panels through handles. The click handlers return nothing,
 * while the longer steps are tasks that take a cancellation token, so that a step can be called
 * off while it waits. Three token sources keep the manager's lifetime, the lobby and the AI duel
 * apart. Initialize and Dispose come from the platform's interfaces and mark the start and end of
 * its work.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

// Held whole, so that the scene's binding of the manager builds.
#include "assets/libraries/DeckBoxExtrasLibrary.h"
#include "cards/DeckNetService.h"
#include "cards/DisplayCardsService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelStatusService.h"
#include "matchmaking/DeckSelectionService.h"
#include "matchmaking/LobbyNetService.h"
#include "matchmaking/lobby/LobbyService.h"
#include "matchmaking/lobby/preparation/view/LobbyBackgroundController.h"
#include "matchmaking/lobby/preparation/view/LobbyCodeController.h"
#include "matchmaking/lobby/preparation/view/LobbyMethodController.h"
#include "matchmaking/versus/VersusParameters.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/persistance/PersistanceService.h"

namespace VMR::Core::Scenes::Transition::Lobby::Preparation::Logic {

// From the home screen's custom mode to a duel: a deck first, then an AI duel, a new lobby, or a lobby joined
// or watched by code. Once the server accepted the lobby it is stored and the versus overlay opens over it;
// the duel's initialise step empties the lobby and unloads this overlay.
class LobbyPreparationManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "LobbyPreparationManager";
    // One key for each path that goes through a lobby; the AI duel has none here. The views point
    // at string literals, which live as long as the program, so they can be handed to Error and
    // kept across a wait.
    static constexpr std::string_view CREATE_FAILURE_KEY = "lobby/create-failure";
    static constexpr std::string_view JOIN_FAILURE_KEY = "lobby/join-failure";
    static constexpr std::string_view SPECTATE_FAILURE_KEY = "lobby/spectate-failure";

    using Inject = Platform::Deps<Services::Audio::AudioService, Context::Popup::PopupService,
                                  Services::Localization::LocalizationService, Services::Persistance::PersistanceService,
                                  Services::Navigation::NavigationService, Services::Duel::DuelStatusService,
                                  Services::Duel::DuelBootstrapService, Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary,
                                  Services::Addressables::DeckBoxExtrasLibrary, Services::Cards::DisplayCardsService,
                                  Services::Layout::LayoutService, LobbyNetService, Services::Cards::DeckNetService,
                                  Services::Matchmaking::DeckSelectionService, LobbyService, View::LobbyBackgroundController,
                                  View::LobbyMethodController, View::LobbyCodeController, Versus::VersusBackgroundParameters>;
    // The parameters stand in the same order as the types in Inject. A new dependency has to be
    // added to both lists at the same place, and to the reference or handle members below.
    LobbyPreparationManager(Services::Audio::AudioService& audio, Context::Popup::PopupService& popup,
                            Services::Localization::LocalizationService& localization,
                            Services::Persistance::PersistanceService& persistance,
                            Services::Navigation::NavigationService& navigation, Services::Duel::DuelStatusService& status,
                            Services::Duel::DuelBootstrapService& bootstrap,
                            Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary& blasts,
                            Services::Addressables::DeckBoxExtrasLibrary& boxes, Services::Cards::DisplayCardsService& display,
                            Services::Layout::LayoutService& layout, LobbyNetService& net, Services::Cards::DeckNetService& decks,
                            Services::Matchmaking::DeckSelectionService& deckSelection, LobbyService& lobby,
                            View::LobbyBackgroundController& background, View::LobbyMethodController& method,
                            View::LobbyCodeController& code, Versus::VersusBackgroundParameters& timing);
    ~LobbyPreparationManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    // The handlers take no arguments, so what a path needs has to be fetched at the click. For the
    // two code handlers that is the code panel's text, which Code() returns with its separators.
    void OnVersusAiMethodClicked();
    void OnCreateMethodClicked();
    void OnJoinMethodClicked();
    void OnDeckMethodClicked();
    void OnJoinCodeClicked();
    void OnSpectateCodeClicked();
    void OnFooterQuit();
    void OnInit();

    Platform::Task<> InitializeAsync(Platform::CancellationToken token);
    // Text is taken by value here and in the join and spectate tasks. A coroutine keeps its own
    // copy of such a parameter, so the text outlives the caller's string once the task waits; a
    // reference would not.
    Platform::Task<bool> DisplayDeckAsync(std::string deckUuid, Platform::CancellationToken token);
    Platform::Task<> SelectDeckAsync(Platform::CancellationToken token);
    Platform::Task<> VersusAiAsync(Platform::CancellationToken token);
    Platform::Task<> CreateAsync(Platform::CancellationToken token);
    Platform::Task<> JoinAsync(std::string code, Platform::CancellationToken token);
    Platform::Task<> SpectateAsync(std::string code, Platform::CancellationToken token);
    // State, role and token are all passed by value for the same reason: the task can still be
    // waiting when the caller's variables are gone.
    Platform::Task<> ContinueAsync(LobbyService::LobbyState lobby, Services::Duel::LobbyRole role, Platform::CancellationToken token);
    Platform::Task<> UnloadLobbyAsync(Platform::CancellationToken token);
    Platform::Task<> LeaveAsync(Platform::CancellationToken token);
    // The key is only a view. The constants above fit; a key built at run time must live until the
    // call returns.
    void Error(std::string_view errorKey);
    bool HasSelectedDeck() const;
    // A host or joiner without a deck: the error line, the panel's buttons back and the path's failure popup.
    void RefuseWithoutDeck(Services::Duel::LobbyRole role);

    float HandOverWait() const;
    float UnloadWait() const;
    Platform::CancellationToken LifetimeToken();

    // Plain references: the manager owns none of these services, and each must outlive it. They
    // can't be rebound, so they are fixed at construction.
    Services::Audio::AudioService& _audio;
    Context::Popup::PopupService& _popup;
    Services::Localization::LocalizationService& _localization;
    Services::Persistance::PersistanceService& _persistance;
    Services::Navigation::NavigationService& _navigation;
    Services::Duel::DuelStatusService& _status;
    Services::Duel::DuelBootstrapService& _bootstrap;
    Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary& _blasts;
    Services::Addressables::DeckBoxExtrasLibrary& _boxes;
    Services::Cards::DisplayCardsService& _display;
    Services::Layout::LayoutService& _layout;
    LobbyNetService& _net;
    Services::Cards::DeckNetService& _decks;
    Services::Matchmaking::DeckSelectionService& _deckSelection;
    LobbyService& _lobby;
    // The three views belong to the scene and can be destroyed before the manager. A handle has to
    // be resolved with Get() at each use and checked for null, above all after a wait.
    Platform::Handle<View::LobbyBackgroundController> _background;
    Platform::Handle<View::LobbyMethodController> _method;
    Platform::Handle<View::LobbyCodeController> _code;
    // Held as const although the constructor takes it as mutable, so the manager can read the
    // timing but not change it.
    const Versus::VersusBackgroundParameters& _timing;

    Utils::Logging::Log _log{LOG};
    // Members are destroyed in reverse order, so the token sources below go before these
    // subscriptions unless they are released by hand. Keep that in mind when moving a member or
    // when a callback uses a token.
    Platform::CompositeDisposable _disposables;
    // Separate sources, so that one kind of work can be cancelled without the others. Each pointer
    // is null until a source is made, so check it before asking for a token.
    std::unique_ptr<Platform::CancellationTokenSource> _lifetimeToken;
    std::unique_ptr<Platform::CancellationTokenSource> _lobbyToken;
    std::unique_ptr<Platform::CancellationTokenSource> _versusAiToken;
};

}  // namespace VMR::Core::Scenes::Transition::Lobby::Preparation::Logic
