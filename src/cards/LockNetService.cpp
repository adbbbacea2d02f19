/*
 * Turns one card uuid into a GQL lock or unlock request and returns SendApiRoot's task directly,
 * without awaiting it or looking at the result.
 */
#include "cards/LockNetService.h"

#include "cards/ApiRootRequest.h"
#include "contracts/api/operations/CardLockCardsGQL.h"
#include "contracts/api/operations/CardUnlockCardsGQL.h"

namespace VMR::Core::Services::Cards {

Platform::Task<LockNetService::Response> LockNetService::LockCardAsync(std::string uuid, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardLockCardsGQL;
    GQL::Variables variables;
    // The input takes a list, so a single card travels as a list of one.
    variables.Input.CardsToLock = std::vector<std::string>{std::move(uuid)};
    // The member pointer names the response field that holds this operation's result; it has to
    // belong to the same GQL type as the request.
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardLockCards, std::move(token));
}

Platform::Task<LockNetService::Response> LockNetService::UnlockCardAsync(std::string uuid, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardUnlockCardsGQL;
    GQL::Variables variables;
    variables.Input.CardsToUnlock = std::vector<std::string>{std::move(uuid)};
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardUnlockCards, std::move(token));
}

}  // namespace VMR::Core::Services::Cards
