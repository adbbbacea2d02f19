/*
 * Connects the link states to the three indicators. Listen stores the sources and Start sets a
 * flag; whichever comes second calls Follow, which subscribes, and each state then passes through
 * SetState to become a sprite and a slide. The enabled flags take a separate path and switch an
 * indicator's whole object on or off. SetParts must run before Follow, because the indicator
 * handles are copied into the subscriptions there.
 */
#include "overlays/popup/networkstatus/NetworkStatusUIController.h"

#include "overlays/popup/networkstatus/IConnectionStatus.h"
#include "overlays/popup/networkstatus/NetworkStatusComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Context::Popup::NetworkStatus {

using namespace Platform;

void NetworkStatusUIController::SetParts(Parts parts) { _parts = std::move(parts); }

void NetworkStatusUIController::RemapReferences(const ReferenceMap& map) { map.RemapAll(_parts.Http, _parts.Api, _parts.Game); }

void NetworkStatusUIController::Listen(const Services::Network::IConnectionStatus& status) {
    Listen(Sources{status.HttpState(), status.ApiState(), status.GameState(), status.IsApiEnabled(), status.IsGameEnabled()});
}

void NetworkStatusUIController::Listen(Sources sources) {
    _sources = std::move(sources);
    if (_started) Follow();
}

void NetworkStatusUIController::Start() {
    _started = true;
    Follow();
}

void NetworkStatusUIController::Follow() {
    // Without this, a second Listen would leave the old sources driving the same indicators as the
    // new ones.
    _disposables.Clear();
    if (!_sources) return;
    const auto follow = [this](const ReadOnlyReactiveProperty<ConnectionState>& state, Handle<NetworkStatusComponent> indicator) {
        _disposables.Add(state.Subscribe([this, indicator](const ConnectionState& value) { SetState(value, indicator.Get()); }));
    };
    follow(_sources->ApiState, _parts.Api);
    follow(_sources->GameState, _parts.Game);
    follow(_sources->HttpState, _parts.Http);
    // HTTP has no enabled flag, so its slot is not switched off here and only slides.
    const auto enable = [this](const ReadOnlyReactiveProperty<bool>& enabled, Handle<NetworkStatusComponent> indicator) {
        // The lambda keeps a handle and not a pointer, so an indicator destroyed in the meantime
        // is noticed when a value arrives.
        _disposables.Add(enabled.Subscribe([indicator](const bool& value) {
            if (auto* shown = indicator.Get()) shown->GetGameObject().SetActive(value);
        }));
    };
    enable(_sources->IsApiEnabled, _parts.Api);
    enable(_sources->IsGameEnabled, _parts.Game);
}

void NetworkStatusUIController::SetState(ConnectionState state, NetworkStatusComponent* indicator) {
    if (!indicator) return;
    switch (state) {
        case ConnectionState::Connecting:
            indicator->SetIcon(_parts.ConnectingSprite);
            break;
        case ConnectionState::Connected:
            indicator->SetIcon(_parts.ConnectedSprite);
            break;
        default:
            indicator->SetIcon(_parts.DisconnectedSprite);
            break;
    }
    // Connecting counts as not yet up: the light stays in view with its own sprite until Connected
    // slides it out. The sprite is set before the slide, so a light on its way out already shows
    // the connected one.
    indicator->SetVisible(state == ConnectionState::Disconnected || state == ConnectionState::Connecting);
}

void NetworkStatusUIController::OnDestroy() { _disposables.Dispose(); }

}  // namespace VMR::Core::Scenes::Context::Popup::NetworkStatus
