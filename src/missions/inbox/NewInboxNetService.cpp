/*
 * Builds one API request per mail operation and passes it to the network system, together with a
 * small lambda that picks the operation's own field out of the typed response. The service keeps
 * nothing between calls, so the result reaches the caller only through the returned task. The
 * caller's token travels with the request, and it is the caller who checks it after the wait.
 */
#include "missions/inbox/NewInboxNetService.h"

#include <utility>

#include "contracts/api/operations/InAppMailClaimAllRewardsAvailableGQL.h"
#include "contracts/api/operations/InAppMailClaimRewardsFromMailGQL.h"
#include "contracts/api/operations/InAppMailDeleteOneGQL.h"
#include "contracts/api/operations/InAppMailDeleteReadMailsGQL.h"
#include "contracts/api/operations/InAppMailFindManyGQL.h"
#include "contracts/api/operations/InAppMailFindOneGQL.h"
#include "contracts/api/records/FSuccess.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Transition::NewInbox::Service {

using DTO::TcgApi::FInAppMail;
using DTO::TcgApi::FInAppMailClaimedAllRewards;
using DTO::TcgApi::FInAppMailFindManyPreview;
using Systems::Network::Http::NetworkResponse;

Platform::Task<NewInboxNetService::Response<FInAppMailFindManyPreview>> NewInboxNetService::InAppMailFindManyAsync(
    Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::InAppMailFindManyGQL;
    GQL::Variables variables;
    // The window is fixed: none skipped and at most 999 asked for. A larger inbox would need
    // further requests with a growing Skip.
    variables.Input.Skip = SKIP;
    variables.Input.Take = TAKE;
    // The lambda returns the field by value, still optional, so the result does not refer back to
    // the response it was taken from.
    return _net.RequestApiAsync<GQL::Response, std::optional<FInAppMailFindManyPreview>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.InAppMailFindMany; }, std::move(token));
}

// The uuid is taken by value, moved into the variables and with them into the request, so the
// caller's own string may go away while the task is running.
Platform::Task<NewInboxNetService::Response<FInAppMail>> NewInboxNetService::InAppMailFindOneAsync(std::string uuid,
                                                                                                 Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::InAppMailFindOneGQL;
    GQL::Variables variables;
    variables.Input.InAppMailUuid = std::move(uuid);
    return _net.RequestApiAsync<GQL::Response, std::optional<FInAppMail>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.InAppMailFindOne; }, std::move(token));
}

// The request carries no variables and names no mail: which mails are claimed is up to the server.
Platform::Task<NewInboxNetService::Response<FInAppMailClaimedAllRewards>> NewInboxNetService::InAppMailClaimAllRewardsAvailableAsync(
    Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::InAppMailClaimAllRewardsAvailableGQL;
    return _net.RequestApiAsync<GQL::Response, std::optional<FInAppMailClaimedAllRewards>>(
        GQL::Request(), [](const GQL::Response& response) { return response.InAppMailClaimAllRewardsAvailable; }, std::move(token));
}

// The granted rewards are an optional vector, so an answer without a list stays distinct from one
// with an empty list.
Platform::Task<NewInboxNetService::Response<NewInboxNetService::Granted>> NewInboxNetService::InAppMailClaimRewardsFromMailAsync(
    std::string uuid, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::InAppMailClaimRewardsFromMailGQL;
    GQL::Variables variables;
    variables.Input.InAppMailUuid = std::move(uuid);
    return _net.RequestApiAsync<GQL::Response, std::optional<Granted>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.InAppMailClaimRewardsFromMail; },
        std::move(token));
}

Platform::Task<NetworkResponse<bool>> NewInboxNetService::InAppMailDeleteReadMailsGQLAsync(Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::InAppMailDeleteReadMailsGQL;
    // The answer is reduced to one bool: a missing result and a result with Success false both
    // give false. The has_value test has to come first, since reading through an empty optional is
    // undefined.
    return _net.RequestApiAsync<GQL::Response, bool>(
        GQL::Request(),
        [](const GQL::Response& response) { return response.InAppMailDeleteReadMails.has_value() && response.InAppMailDeleteReadMails->Success; },
        std::move(token));
}

Platform::Task<NetworkResponse<bool>> NewInboxNetService::InAppMailDeleteOneGQLAsync(std::string uuid, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::InAppMailDeleteOneGQL;
    GQL::Variables variables;
    variables.Input.InAppMailUuid = std::move(uuid);
    // The same reduction as for the read mails, here for the one mail named in the variables.
    return _net.RequestApiAsync<GQL::Response, bool>(
        GQL::Request(std::move(variables)),
        [](const GQL::Response& response) { return response.InAppMailDeleteOne.has_value() && response.InAppMailDeleteOne->Success; },
        std::move(token));
}

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Service
