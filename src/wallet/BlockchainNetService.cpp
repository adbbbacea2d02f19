/*
 * Turns each lookup into one API request and sends it through SendApiRoot over the shared network
 * system. The lookups by uuid fill a Variables object and move it into the request, while the list
 * query sends no variables. No method here is a coroutine: each returns the task it got from
 * SendApiRoot and leaves judging the response to its caller, such as the burn wait or the mint
 * flow.
 */
#include "wallet/BlockchainNetService.h"

#include "cards/ApiRootRequest.h"
#include "contracts/api/operations/BlockchainBurnRequestFindOneGQL.h"
#include "contracts/api/operations/BlockchainMintRequestFindOneGQL.h"
#include "contracts/api/operations/BlockchainPendingVmrTtokenTransferFindManyGQL.h"
#include "contracts/api/operations/BlockchainPendingVmrTtokenTransferFindOneGQL.h"

namespace VMR::Core::Services::Blockchain {

namespace Api = DTO::TcgApi;
using Cards::SendApiRoot;
using Platform::CancellationToken;

// The uuid is taken by value and moved on, so the caller's string is not tied to the life of the
// request.
Platform::Task<BlockchainNetService::Response<Api::FBcBurnRequest>> BlockchainNetService::BlockchainPendingBurnFindOneAsync(
    std::string burnRequestUuid, CancellationToken token) {
    using GQL = Api::BlockchainBurnRequestFindOneGQL;
    GQL::Variables variables;
    variables.Input.BurnRequestUuid = std::move(burnRequestUuid);
    // The member pointer picks the response field that holds this operation's answer; it has to
    // belong to the same GQL type as the request, so change the two together.
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::BlockchainBurnRequestFindOne, std::move(token));
}

Platform::Task<BlockchainNetService::Response<Api::FBcMintRequest>> BlockchainNetService::BlockchainMintRequestFindOneAsync(
    std::string mintUuid, CancellationToken token) {
    using GQL = Api::BlockchainMintRequestFindOneGQL;
    GQL::Variables variables;
    variables.Input.MintRequestUuid = std::move(mintUuid);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::BlockchainMintRequestFindOne, std::move(token));
}

Platform::Task<BlockchainNetService::Response<Api::FImxPendingVmrTokenTransfer>> BlockchainNetService::BlockchainVmrTokenTransfertFindOneAsync(
    std::string uuid, CancellationToken token) {
    using GQL = Api::BlockchainPendingVmrTtokenTransferFindOneGQL;
    GQL::Variables variables;
    variables.Input.PendingVmrTokenTransferUuid = std::move(uuid);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::BlockchainPendingVmrTtokenTransferFindOne,
                            std::move(token));
}

// Takes no filter, so there are no variables to fill.
Platform::Task<BlockchainNetService::Response<std::vector<Api::FImxPendingVmrTokenTransfer>>>
BlockchainNetService::BlockchainVmrTokenTransfertFindManyAsync(CancellationToken token) {
    using GQL = Api::BlockchainPendingVmrTtokenTransferFindManyGQL;
    return SendApiRoot<GQL>(_net, GQL::Request(), &GQL::Response::BlockchainPendingVmrTtokenTransferFindMany, std::move(token));
}

}  // namespace VMR::Core::Services::Blockchain
