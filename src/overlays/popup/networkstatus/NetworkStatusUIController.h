#pragma once

#include <memory>
#include <optional>

#include "net/ConnectionState.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"

namespace VMR::Platform {
class Sprite;
}
namespace VMR::Core::Services::Network {
class IConnectionStatus;
}

namespace VMR::Core::Scenes::Context::Popup::NetworkStatus {

class NetworkStatusComponent;

// The connection banner: one indicator each for the HTTP link, the API socket and the game socket. It only
// reads the connection status; the socket indicators exist while their channel is enabled.
class NetworkStatusUIController : public Platform::Behaviour {
public:
    using ConnectionState = Systems::Network::ConnectionState;

    struct Parts {
        Platform::Handle<NetworkStatusComponent> Http;
        Platform::Handle<NetworkStatusComponent> Api;
        Platform::Handle<NetworkStatusComponent> Game;
        std::shared_ptr<Platform::Sprite> ConnectedSprite;
        std::shared_ptr<Platform::Sprite> ConnectingSprite;
        std::shared_ptr<Platform::Sprite> DisconnectedSprite;
    };
    // What the banner follows; each delivers its current value when subscribed.
    struct Sources {
        Platform::ReadOnlyReactiveProperty<ConnectionState> HttpState;
        Platform::ReadOnlyReactiveProperty<ConnectionState> ApiState;
        Platform::ReadOnlyReactiveProperty<ConnectionState> GameState;
        Platform::ReadOnlyReactiveProperty<bool> IsApiEnabled;
        Platform::ReadOnlyReactiveProperty<bool> IsGameEnabled;
    };

    void SetParts(Parts parts);
    // Subscriptions begin at the banner's start, or at once when it has started; a new source replaces the old.
    void Listen(const Services::Network::IConnectionStatus& status);
    void Listen(Sources sources);

    void SetState(ConnectionState state, NetworkStatusComponent* indicator);

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    void Follow();

    std::optional<Sources> _sources;
    bool _started = false;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Context::Popup::NetworkStatus
