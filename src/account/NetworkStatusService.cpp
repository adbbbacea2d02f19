/*
 * Tracks connectivity from three sources: HTTP results arrive by subscription, internet
 * reachability is polled on each tick, and the two socket states are read straight from the socket
 * service.
 */
#include "account/NetworkStatusService.h"

#include "account/WebSocketService.h"
#include "net/NetworkSystem.h"
#include "platform/app/Reachability.h"

namespace VMR::Core::Services::Network {

using Systems::Network::RequestResult;

// The socket service is taken lazily and is first used here when a socket state is asked for.
NetworkStatusService::NetworkStatusService(Systems::Network::NetworkSystem& net, Platform::Lazy<WebSocketService> sockets)
    : _net(net), _sockets(std::move(sockets)) {}

void NetworkStatusService::Initialize() {
    _isInternetReachable.SetValue(CheckInternetReachability());
    _sub = _net.ResultEvent().Subscribe([this](const RequestResult& result) { SetHttpResult(result); });
}

void NetworkStatusService::Tick() { _isInternetReachable.SetValue(CheckInternetReachability()); }

void NetworkStatusService::Dispose() {
    // The subscription ends first, so no late result reaches a disposed property.
    _sub.Dispose();
    _httpState.Dispose();
    _isApiEnabled.Dispose();
    _isGameEnabled.Dispose();
    _isInternetReachable.Dispose();
}

Platform::ReadOnlyReactiveProperty<NetworkStatusService::ConnectionState> NetworkStatusService::ApiState() const {
    return _sockets->Api().State();
}

Platform::ReadOnlyReactiveProperty<NetworkStatusService::ConnectionState> NetworkStatusService::GameState() const {
    return _sockets->Game().State();
}

void NetworkStatusService::SetHttpResult(RequestResult result) {
    switch (result) {
        case RequestResult::Success:
        // A logic failure still counts as connected, because the server did answer; only a network
        // failure means disconnected.
        case RequestResult::LogicFailure:
            _httpState.SetValue(ConnectionState::Connected);
            break;
        case RequestResult::NetworkFailure:
            _httpState.SetValue(ConnectionState::Disconnected);
            break;
        // Leaves the last known state as it was.
        case RequestResult::KycError:
            break;
    }
}

bool NetworkStatusService::CheckInternetReachability() {
    return Platform::Reachability::InternetReachability() != Platform::NetworkReachability::NotReachable;
}

}  // namespace VMR::Core::Services::Network
