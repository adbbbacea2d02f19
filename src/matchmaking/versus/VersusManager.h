#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/IVerifiableDisposable.h"
#include "utils/logging/Log.h"

// Held whole, so that the scene's binding of the manager builds.
#include "account/UserService.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelStatusService.h"
#include "matchmaking/LobbyService.h"
#include "matchmaking/QueueService.h"
#include "matchmaking/versus/VersusBackgroundController.h"
#include "matchmaking/versus/VersusExplosionController.h"
#include "matchmaking/versus/VersusParticipantsController.h"
#include "matchmaking/versus/VersusZoomController.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Platform {
class Scene;
}

namespace VMR::Core::Scenes::Transition::Versus {

// The versus overlay's flow, from the search for an opponent to the match-found zoom. It reads everything
// from the global services: a queue search, a lobby (players and spectators) or an AI duel. A quit click of
// a queue or a lobby leaves it and closes the overlay; an AI duel's overlay follows the bootstrap's leaves.
class VersusManager final : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "VersusManager";
    static constexpr std::string_view SCENE = "VersusScene";
    static constexpr float MATCH_FOUND_PAUSE = 1.0f;

    using Inject = Platform::Deps<Services::Audio::AudioService, Services::Addressables::AccountAssetsService,
                                  Services::User::UserService, Services::Duel::DuelStatusService,
                                  Services::Duel::DuelBootstrapService, Services::Navigation::NavigationService,
                                  Services::Matchmaking::QueueService, Services::Matchmaking::LobbyService,
                                  Services::Layout::LayoutService, VersusParticipantsController, VersusExplosionController,
                                  VersusZoomController, VersusBackgroundController>;
    VersusManager(Services::Audio::AudioService& audio, Services::Addressables::AccountAssetsService& accountAssets,
                  Services::User::UserService& user, Services::Duel::DuelStatusService& status,
                  Services::Duel::DuelBootstrapService& bootstrap, Services::Navigation::NavigationService& navigation,
                  Services::Matchmaking::QueueService& queue, Services::Matchmaking::LobbyService& lobby,
                  Services::Layout::LayoutService& layout, VersusParticipantsController& participants,
                  VersusExplosionController& explosion, VersusZoomController& zoom, VersusBackgroundController& background);
    ~VersusManager() override;

    void Initialize() override;
    void Dispose() override;

    // The entry sequence of this overlay, for the match-found sequence to wait on.
    const Platform::Task<>& EntryTask() const { return _entryTask; }

private:
    using ParticipantPtr = Services::Matchmaking::LobbyService::ParticipantPtr;
    using InitValue = Services::Duel::DuelStatusService::InitValue;

    Platform::Task<> InitializeAsync(Platform::CancellationToken token);
    void OnInit(const InitValue& init);
    Platform::Task<> OnInitAsync(InitValue init, Platform::CancellationToken token);
    void OnCancel();
    Platform::Task<> CancelAsync();
    void OnLobbyParticipantChanged(const ParticipantPtr& participant, bool isPlayer);
    Platform::Task<> LoadParticipantAsync(bool isPlayer, std::string username, std::string avatarId, std::string frameId,
                                          Platform::CancellationToken token);
    void StopLoopSound();
    void RemoveScene();

    Services::Audio::AudioService& _audio;
    Services::Addressables::AccountAssetsService& _accountAssets;
    Services::User::UserService& _user;
    Services::Duel::DuelStatusService& _status;
    Services::Duel::DuelBootstrapService& _bootstrap;
    Services::Navigation::NavigationService& _navigation;
    Services::Matchmaking::QueueService& _queue;
    Services::Matchmaking::LobbyService& _lobby;
    Services::Layout::LayoutService& _layout;
    Platform::Handle<VersusParticipantsController> _participants;
    Platform::Handle<VersusExplosionController> _explosion;
    Platform::Handle<VersusZoomController> _zoom;
    Platform::Handle<VersusBackgroundController> _background;
    // The overlay this manager runs in: it removes that one, never a copy opened under the same name.
    Platform::Handle<Platform::Scene> _scene;

    Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _subscriptions;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Platform::Task<> _entryTask;
    Services::Audio::AudioService::Handle _searchLoopSound;
};

}  // namespace VMR::Core::Scenes::Transition::Versus
