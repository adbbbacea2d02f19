#pragma once

#include <optional>
#include <string>

#include "contracts/api/records/FSuccess.h"
#include "net/http/NetworkResponse.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Services::Cards {

// Locks and unlocks one card on the API server; the response comes back unread.
class LockNetService {
public:
    using Response = Systems::Network::Http::NetworkResponse<std::optional<DTO::TcgApi::FSuccess>>;

    explicit LockNetService(Systems::Network::NetworkSystem& net) : _net(net) {}

    Platform::Task<Response> LockCardAsync(std::string uuid, Platform::CancellationToken token);
    Platform::Task<Response> UnlockCardAsync(std::string uuid, Platform::CancellationToken token);

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Services::Cards
