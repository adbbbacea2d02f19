/*
 * Declares the network side of the collection missions, one task per server operation. Each result
 * has two layers: the NetworkResponse tells whether the request succeeded, and the optional inside
 * tells whether the operation returned anything. A caller therefore has to check both before it
 * reads the data.
 */
#pragma once

#include <optional>

#include "contracts/api/records/FCardClaimCollectionMissionResponse.h"
#include "contracts/api/records/FCardGetCollectionMissionsStatusResponse.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Main::NewCollection::Missions {

// The two server operations of a set's collection missions: their status, and the claim of every
// claimable reward of the set at once.
class NewCollectionMissionsNetService {
public:
    using Status = std::optional<DTO::TcgApi::FCardGetCollectionMissionsStatusResponse>;
    using Claim = std::optional<DTO::TcgApi::FCardClaimCollectionMissionResponse>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    // Holds the network system by reference, so that system has to outlive this object.
    explicit NewCollectionMissionsNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~NewCollectionMissionsNetService() = default;

    // Virtual, as is the claim, so a derived class can answer in place of the network.
    virtual Platform::Task<Systems::Network::Http::NetworkResponse<Status>> GetCollectionMissionsStatus(int season, int set,
                                                                                                      Platform::CancellationToken token);
    virtual Platform::Task<Systems::Network::Http::NetworkResponse<Claim>> ClaimCollectionMission(int season, int set,
                                                                                                Platform::CancellationToken token);

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Missions
