#pragma once

#include <string>
#include <vector>

#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Transition::Inbox::Services {

// Tells the API server that the player has seen new assets, one mutation per method. It sends what it
// is given (empty lists and duplicates included) and returns the server's flag unread.
class AcknowledgeNetService {
public:
    using Response = Systems::Network::Http::NetworkResponse<bool>;
    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;

    explicit AcknowledgeNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~AcknowledgeNetService() = default;

    virtual Platform::Task<Response> CardAcknowledgeCardAsync(std::string uuid, Platform::CancellationToken token);
    virtual Platform::Task<Response> CardAcknowledgeCardsAsync(std::vector<std::string> uuids, Platform::CancellationToken token);
    // One chest opening's content.
    virtual Platform::Task<Response> BulkAcknowledgeAsync(std::string uuid, Platform::CancellationToken token);
    virtual Platform::Task<Response> AcknowledgeChestsAsync(std::vector<std::string> uuids, Platform::CancellationToken token);
    virtual Platform::Task<Response> CosmeticAcknowledgeCosmeticsAsync(std::vector<std::string> ids, Platform::CancellationToken token);
    // One mail's attachments.
    virtual Platform::Task<Response> InAppMailAcknowledgeAssetsAsync(std::string uuid, Platform::CancellationToken token);

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Scenes::Transition::Inbox::Services
