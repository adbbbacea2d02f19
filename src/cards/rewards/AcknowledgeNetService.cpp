/*
 * Turns each acknowledge call into one GraphQL mutation sent to the API server. A method moves its
 * argument into the single input field of the operation's variables and names the root field of
 * the reply that holds the result. The Send template then builds the request, hands it to the
 * network system and supplies the function that reduces the typed reply to a bool. Nothing is kept
 * between calls.
 */
#include "cards/rewards/AcknowledgeNetService.h"

#include <utility>

#include "contracts/api/operations/CardAcknowledgeCardGQL.h"
#include "contracts/api/operations/CardAcknowledgeCardsGQL.h"
#include "contracts/api/operations/CardChestAcknowledgeCardChestsGQL.h"
#include "contracts/api/operations/CardChestBulkAcknowledgeContentGQL.h"
#include "contracts/api/operations/CosmeticAcknowledgeCosmeticsGQL.h"
#include "contracts/api/operations/InAppMailAcknowledgeAssetsGQL.h"
#include "contracts/api/records/FSuccess.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Transition::Inbox::Services {

namespace {

using Response = AcknowledgeNetService::Response;

// The Success flag of the operation's root field; false when the field is absent.
template <class GQL>
Platform::Task<Response> Send(Systems::Network::NetworkSystem& net, typename GQL::Variables variables,
                              std::optional<DTO::TcgApi::FSuccess> GQL::Response::*field, Platform::CancellationToken token) {
    // The selector runs when the reply is read, after Send has returned, so it captures the member
    // pointer by value. The has_value test has to come first, because dereferencing an empty
    // optional is undefined. An absent field and a Success of false both come out as false, so the
    // bool alone does not tell them apart.
    return net.RequestApiAsync<typename GQL::Response, bool>(
        GQL::Request(std::move(variables)),
        [field](const typename GQL::Response& response) { return (response.*field).has_value() && (response.*field)->Success; },
        std::move(token));
}

}  // namespace

// The pattern for a further operation: Send accepts a root field only if it is declared as an
// optional FSuccess, since the member pointer's type is fixed by the template.
Platform::Task<Response> AcknowledgeNetService::CardAcknowledgeCardAsync(std::string uuid, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardAcknowledgeCardGQL;
    GQL::Variables variables;
    variables.Input.CardUuid = std::move(uuid);
    return Send<GQL>(_net, std::move(variables), &GQL::Response::CardAcknowledgeCard, std::move(token));
}

// The whole list travels in one request, so the single flag answers for all the cards together and
// does not say which uuid was refused.
Platform::Task<Response> AcknowledgeNetService::CardAcknowledgeCardsAsync(std::vector<std::string> uuids, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardAcknowledgeCardsGQL;
    GQL::Variables variables;
    variables.Input.CardsUuids = std::move(uuids);
    return Send<GQL>(_net, std::move(variables), &GQL::Response::CardAcknowledgeCards, std::move(token));
}

// The id is that of the opening result, not of a chest or a card; chests go by their own uuids
// through AcknowledgeChestsAsync.
Platform::Task<Response> AcknowledgeNetService::BulkAcknowledgeAsync(std::string uuid, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardChestBulkAcknowledgeContentGQL;
    GQL::Variables variables;
    variables.Input.OpeningResultUuid = std::move(uuid);
    return Send<GQL>(_net, std::move(variables), &GQL::Response::CardChestBulkAcknowledgeContent, std::move(token));
}

Platform::Task<Response> AcknowledgeNetService::AcknowledgeChestsAsync(std::vector<std::string> uuids, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardChestAcknowledgeCardChestsGQL;
    GQL::Variables variables;
    variables.Input.ChestUuids = std::move(uuids);
    return Send<GQL>(_net, std::move(variables), &GQL::Response::CardChestAcknowledgeCardChests, std::move(token));
}

// Takes cosmetic ids, the same kind of value as CosmeticRewardData::Id, where the card and chest
// methods take uuids.
Platform::Task<Response> AcknowledgeNetService::CosmeticAcknowledgeCosmeticsAsync(std::vector<std::string> ids,
                                                                                 Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CosmeticAcknowledgeCosmeticsGQL;
    GQL::Variables variables;
    variables.Input.CosmeticIds = std::move(ids);
    return Send<GQL>(_net, std::move(variables), &GQL::Response::CosmeticAcknowledgeCosmetics, std::move(token));
}

Platform::Task<Response> AcknowledgeNetService::InAppMailAcknowledgeAssetsAsync(std::string uuid, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::InAppMailAcknowledgeAssetsGQL;
    GQL::Variables variables;
    variables.Input.InAppMailUuid = std::move(uuid);
    return Send<GQL>(_net, std::move(variables), &GQL::Response::InAppMailAcknowledgeAssets, std::move(token));
}

}  // namespace VMR::Core::Scenes::Transition::Inbox::Services
