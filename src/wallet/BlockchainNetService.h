/*
 * Gives the wallet flows their typed queries for burn, mint and token transfer requests. Callers
 * await the returned task and must look at both the success of the response and the presence of
 * its data, as BurnRequestWait does before it compares a status.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/api/records/FBcBurnRequest.h"
#include "contracts/api/records/FBcMintRequest.h"
#include "contracts/api/records/FImxPendingVmrTokenTransfer.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Services::Blockchain {

// The API server's blockchain request records by uuid: one operation per method, its response handed back
// unread. It neither logs nor shows anything.
class BlockchainNetService {
public:
    // The payload is optional, so a response object can exist without a record in it.
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    // Keeps a reference and owns nothing: the network system must outlive this service.
    explicit BlockchainNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~BlockchainNetService() = default;

    Platform::Task<Response<DTO::TcgApi::FBcBurnRequest>> BlockchainPendingBurnFindOneAsync(std::string burnRequestUuid,
                                                                                          Platform::CancellationToken token);
    // Virtual, unlike the other queries, so a subclass can replace the answer that the mint flow
    // polls.
    virtual Platform::Task<Response<DTO::TcgApi::FBcMintRequest>> BlockchainMintRequestFindOneAsync(std::string mintUuid,
                                                                                                  Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FImxPendingVmrTokenTransfer>> BlockchainVmrTokenTransfertFindOneAsync(std::string uuid,
                                                                                                             Platform::CancellationToken token);
    // The optional wraps the whole vector, which keeps absent data distinct from an empty list.
    Platform::Task<Response<std::vector<DTO::TcgApi::FImxPendingVmrTokenTransfer>>> BlockchainVmrTokenTransfertFindManyAsync(
        Platform::CancellationToken token);

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Services::Blockchain
