#pragma once

#include "net/ConnectionState.h"
#include "net/RequestResult.h"
#include "overlays/popup/networkstatus/IConnectionStatus.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Services::Network {

class WebSocketService;

// The client's view of its links: the HTTP link judged from every GraphQL outcome, the two sockets' states,
// whether each socket channel is meant to be open, and whether the device has internet access at all.
class NetworkStatusService : public Platform::IInitializable, public Platform::ITickable, public Platform::IDisposable,
                             public IConnectionStatus {
public:
    // The socket channels are bound after this service and create their handlers in their own start.
    using Inject = Platform::Deps<Systems::Network::NetworkSystem, Platform::Lazy<WebSocketService>>;
    NetworkStatusService(Systems::Network::NetworkSystem& net, Platform::Lazy<WebSocketService> sockets);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    Platform::ReadOnlyReactiveProperty<ConnectionState> HttpState() const override { return _httpState.AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<ConnectionState> ApiState() const override;
    Platform::ReadOnlyReactiveProperty<ConnectionState> GameState() const override;
    Platform::ReadOnlyReactiveProperty<bool> IsApiEnabled() const override { return _isApiEnabled.AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<bool> IsGameEnabled() const override { return _isGameEnabled.AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<bool> IsInternetReachable() const { return _isInternetReachable.AsReadOnly(); }

    void SetApiEnabled(bool enabled) { _isApiEnabled.SetValue(enabled); }
    void SetGameEnabled(bool enabled) { _isGameEnabled.SetValue(enabled); }
    void SetHttpResult(Systems::Network::RequestResult result);
    // Only the answer that the network is not reachable gives false.
    static bool CheckInternetReachability();

private:
    Systems::Network::NetworkSystem& _net;
    Platform::Lazy<WebSocketService> _sockets;
    Platform::ReactiveProperty<ConnectionState> _httpState{ConnectionState::Disconnected};
    Platform::ReactiveProperty<bool> _isApiEnabled{false};
    Platform::ReactiveProperty<bool> _isGameEnabled{false};
    Platform::ReactiveProperty<bool> _isInternetReachable{false};
    Platform::Disposable _sub;
};

}  // namespace VMR::Core::Services::Network
