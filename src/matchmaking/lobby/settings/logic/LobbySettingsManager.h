/*
 * Connects the lobby services with the four settings panels, all handed in through one
 * constructor. Handlers that return nothing take in changes and clicks, while the ready flag, the
 * custom options and a kick each have a task that takes a cancellation token. Each of those three
 * has its own token source, so one can be cancelled without touching the others. The subscription
 * for the back action is kept apart from the common bag of subscriptions, so it can be let go on
 * its own while the rest stay.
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

#include "matchmaking/LobbyNetService.h"
#include "matchmaking/lobby/LobbyService.h"
#include "matchmaking/lobby/settings/view/LobbyCustomOptionsController.h"
#include "matchmaking/lobby/settings/view/LobbySpectatedParticipantController.h"
#include "matchmaking/lobby/settings/view/LobbySpectatorsController.h"
#include "matchmaking/lobby/settings/view/LobbyStateController.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/persistance/PersistanceService.h"

namespace VMR::Core::Scenes::Transition::Lobby::Settings::Logic {

// The lobby room once a lobby exists: the code, the ready flag, the custom options (the host's to edit), the
// spectator list (the host's to kick from) and a spectator's side. It holds no lobby state of its own.
class LobbySettingsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "LobbySettingsManager";
    static constexpr std::string_view SPECTATORS_KEY = "lobby/spectators";

    using Inject = Platform::Deps<Services::Localization::LocalizationService, Services::Persistance::PersistanceService,
                                  Services::Navigation::Back::BackService, LobbyService, LobbyNetService, View::LobbyStateController,
                                  View::LobbyCustomOptionsController, View::LobbySpectatorsController,
                                  View::LobbySpectatedParticipantController>;
    // The parameters follow the order of the types in Inject; keep both lists in step when a
    // dependency is added.
    LobbySettingsManager(Services::Localization::LocalizationService& localization,
                         Services::Persistance::PersistanceService& persistance, Services::Navigation::Back::BackService& back,
                         LobbyService& lobby, LobbyNetService& net, View::LobbyStateController& state,
                         View::LobbyCustomOptionsController& customOptions, View::LobbySpectatorsController& spectators,
                         View::LobbySpectatedParticipantController& spectatedParticipant);
    ~LobbySettingsManager() override;

    void Initialize() override;
    void Dispose() override;

    // Static, so the name depends on the role alone and on no state of a manager.
    static std::string RoleName(Services::Duel::LobbyRole role);

private:
    void OnCodeChanged(const std::string& code);
    void OnParticipantChanged(bool isHost, const LobbyService::Participant& participant);
    void OnCustomOptionsOpenClicked();
    void OnCustomOptionCloseClicked();
    void OnSpectatorsClicked();
    void OnSpectatorsCloseClicked();
    // The panel's rows send a profile id, not a row or a name, so the handler needs nothing from
    // the view to know who is meant.
    void OnSpectatorsKickClicked(const std::string& profileId);
    void OnCodeClicked();
    void OnReady(bool isReady);
    void OnSpectatedParticipantClicked(bool isHost);
    void ReleaseBack();

    // The token is passed by value, so the task keeps its own copy even if the member source is
    // replaced while it runs.
    Platform::Task<> SetReadyAsync(bool isReady, Platform::CancellationToken token);
    Platform::Task<> SetCustomOptionsAsync(LobbyService::Options options,
                                           Platform::CancellationToken token);
    // The id is taken by value because the handler only has a reference, which may not outlive the
    // first suspension of the task.
    Platform::Task<> KickSpectatorAsync(std::string profileId, Platform::CancellationToken token);
    void WriteSpectatedProfileId(bool isHost);

    // The services are held by reference and not owned: they must outlive this object.
    Services::Localization::LocalizationService& _localization;
    Services::Persistance::PersistanceService& _persistance;
    Services::Navigation::Back::BackService& _back;
    LobbyService& _lobby;
    LobbyNetService& _net;
    // The panels are held through handles, whose Get can give null, so a panel has to be looked up
    // and checked at each use.
    Platform::Handle<View::LobbyStateController> _state;
    Platform::Handle<View::LobbyCustomOptionsController> _customOptions;
    Platform::Handle<View::LobbySpectatorsController> _spectators;
    Platform::Handle<View::LobbySpectatedParticipantController> _spectatedParticipant;

    Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _disposables;
    // Empty means that no back subscription is held.
    std::optional<Platform::Disposable> _backSub;
    // Null until a source is created; the same goes for the two sources below.
    std::unique_ptr<Platform::CancellationTokenSource> _readyToken;
    std::unique_ptr<Platform::CancellationTokenSource> _customOptionsToken;
    std::unique_ptr<Platform::CancellationTokenSource> _kickToken;
    std::string _spectatorsPrefix;
};

}  // namespace VMR::Core::Scenes::Transition::Lobby::Settings::Logic
