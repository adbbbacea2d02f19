/*
 * Declares the installer that carries the lobby's timing record and views from the scene build to
 * the container. The scene builder fills a Views and passes it to the constructor, and
 * InstallBindings later publishes the contents.
 */
#pragma once

#include <memory>

#include "matchmaking/versus/VersusParameters.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"

namespace VMR::Core::Scenes::Transition::Lobby {

namespace Preparation::View {
// Forward declarations are enough here, as the header names the views just as pointers and handle
// arguments.
class LobbyBackgroundController;
class LobbyCodeController;
class LobbyMethodController;
}  // namespace Preparation::View
namespace Settings::View {
class LobbyCustomOptionsController;
class LobbySpectatedParticipantController;
class LobbySpectatorsController;
class LobbyStateController;
}  // namespace Settings::View

// The lobby overlay: its own timing record, its seven views as placed, then its three logic objects by their
// roles, in that order.
class LobbyInstaller {
public:
    // Members start null, so a view the builder did not fill in is caught by the check in
    // InstallBindings.
    struct Views {
        Preparation::View::LobbyBackgroundController* Background = nullptr;
        Preparation::View::LobbyCodeController* Code = nullptr;
        Preparation::View::LobbyMethodController* Method = nullptr;
        Settings::View::LobbyCustomOptionsController* Settings = nullptr;
        Settings::View::LobbySpectatorsController* Spectators = nullptr;
        Settings::View::LobbyStateController* State = nullptr;
        Settings::View::LobbySpectatedParticipantController* SpectatedParticipant = nullptr;
    };

    LobbyInstaller(Versus::VersusBackgroundParameters lobbyBackgroundParams, const Views& views);
    void InstallBindings(Platform::DiContainer& container);

private:
    // A value, not a reference, since the caller may pass a temporary, as the scene builder does
    // with its freshly read record.
    Versus::VersusBackgroundParameters _lobbyBackgroundParams;
    Platform::Handle<Preparation::View::LobbyBackgroundController> _background;
    Platform::Handle<Preparation::View::LobbyCodeController> _code;
    Platform::Handle<Preparation::View::LobbyMethodController> _method;
    Platform::Handle<Settings::View::LobbyCustomOptionsController> _settings;
    Platform::Handle<Settings::View::LobbySpectatorsController> _spectators;
    Platform::Handle<Settings::View::LobbyStateController> _state;
    Platform::Handle<Settings::View::LobbySpectatedParticipantController> _spectatedParticipant;
};

}  // namespace VMR::Core::Scenes::Transition::Lobby
