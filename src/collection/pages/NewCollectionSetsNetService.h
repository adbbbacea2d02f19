#pragma once

#include <optional>
#include <vector>

#include "contracts/api/records/FCollectionSetSummary.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Main::NewCollection {

// The server's summary of every set the player collects: counts, totals and set-mission states. The
// answer is passed on as it came; the callers decide what a failure means.
class NewCollectionSetsNetService {
public:
    using Summaries = std::optional<std::vector<DTO::TcgApi::FCollectionSetSummary>>;
    using Response = Systems::Network::Http::NetworkResponse<Summaries>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit NewCollectionSetsNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~NewCollectionSetsNetService() = default;

    virtual Platform::Task<Response> GetSetsAsync(Platform::CancellationToken token = {});

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
