/*
 * Fills the scene's container with what the lobby needs: the timing record, the seven views
 * already built in the scene, then three logic singletons. The constructor just stores the views
 * as handles; InstallBindings checks and binds them later, when it is given the container.
 */
#include "matchmaking/lobby/LobbyInstaller.h"

#include <stdexcept>

#include "matchmaking/lobby/LobbyApplier.h"
#include "matchmaking/lobby/preparation/logic/LobbyPreparationManager.h"
#include "matchmaking/lobby/settings/logic/LobbySettingsManager.h"

namespace VMR::Core::Scenes::Transition::Lobby {

LobbyInstaller::LobbyInstaller(Versus::VersusBackgroundParameters lobbyBackgroundParams, const Views& views)
    : _lobbyBackgroundParams(std::move(lobbyBackgroundParams)),
      _background(views.Background),
      _code(views.Code),
      _method(views.Method),
      _settings(views.Settings),
      _spectators(views.Spectators),
      _state(views.State),
      _spectatedParticipant(views.SpectatedParticipant) {}

void LobbyInstaller::InstallBindings(Platform::DiContainer& container) {
    // The check covers the seven views before the first Bind, so a missing one throws while the
    // container is still untouched.
    if (!_background || !_code || !_method || !_settings || !_spectators || !_state || !_spectatedParticipant)
        throw std::runtime_error("the lobby overlay lacks a view");
    // A copy owned by the scene's container: the builder's installer does not outlive the build.
    container.Bind<Versus::VersusBackgroundParameters>().FromInstance(
        std::make_unique<Versus::VersusBackgroundParameters>(_lobbyBackgroundParams));
    // The views are bound by reference to existing components, unlike the record above, which is
    // handed over through a unique_ptr.
    container.Bind<Preparation::View::LobbyBackgroundController>().FromInstance(*_background);
    container.Bind<Preparation::View::LobbyCodeController>().FromInstance(*_code);
    container.Bind<Preparation::View::LobbyMethodController>().FromInstance(*_method);
    container.Bind<Settings::View::LobbyCustomOptionsController>().FromInstance(*_settings);
    container.Bind<Settings::View::LobbySpectatorsController>().FromInstance(*_spectators);
    container.Bind<Settings::View::LobbyStateController>().FromInstance(*_state);
    container.Bind<Settings::View::LobbySpectatedParticipantController>().FromInstance(*_spectatedParticipant);
    container.BindInterfacesAndSelfTo<Preparation::Logic::LobbyPreparationManager>().AsSingle();
    container.BindInterfacesAndSelfTo<Settings::Logic::LobbySettingsManager>().AsSingle();
    // LobbyApplier subscribes in Initialize and unsubscribes in Dispose, so its IInitializable and
    // IDisposable roles must be bound along with the class itself.
    container.BindInterfacesAndSelfTo<LobbyApplier>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Transition::Lobby
