/*
 * Turns crafting calls into GraphQL requests. Each method fills the input variables of one
 * operation, wraps them in that operation's request, and gives the network system a small function
 * that picks the operation's field out of the answer. The methods share no state but the network
 * system, so calls do not depend on one another, and the returned task carries the result.
 */
#include "craft/CraftNetService.h"

#include "contracts/api/operations/CardGetCraftStatusGQL.h"
#include "contracts/api/operations/CraftAwakenToAltComboGQL.h"
#include "contracts/api/operations/CraftAwakenToAltGQL.h"
#include "contracts/api/operations/CraftBulkPowerUpAndAwakenGQL.h"
#include "contracts/api/operations/CraftPowerUpGQL.h"
#include "contracts/api/operations/RewardFindOneGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Services::Network::Craft {

using DTO::TcgApi::CardGetCraftStatusGQL;
using DTO::TcgApi::CraftAwakenToAltComboGQL;
using DTO::TcgApi::CraftAwakenToAltGQL;
using DTO::TcgApi::CraftBulkPowerUpAndAwakenGQL;
using DTO::TcgApi::CraftPowerUpGQL;
using DTO::TcgApi::FCardGetCraftStatusResponse;
using DTO::TcgApi::FCraftAwakenToAltComboResult;
using DTO::TcgApi::FCraftAwakenToAltResult;
using DTO::TcgApi::FCraftBulkPowerUpAndAwakenResponse;
using DTO::TcgApi::FSuccess;
using DTO::TcgApi::RewardFindOneGQL;

// Not a coroutine itself: it returns the task that the network system makes. The other methods
// have the same shape and differ in the GQL alias, the inputs and the selected field.
Platform::Task<CraftNetService::Response<FCardGetCraftStatusResponse>> CraftNetService::GetCraftStatusAsync(
    std::string cardUuid, Platform::CancellationToken token) {
    using GQL = CardGetCraftStatusGQL;
    GQL::Variables variables;
    // The id was taken by value and is moved into the request, so the caller's string need not
    // outlive the call.
    variables.Input.CardUuid = std::move(cardUuid);
    // The selector captures nothing and returns its field by value, so it can run after this
    // method has returned and its result does not point into the response.
    return _net.RequestApiAsync<GQL::Response, std::optional<FCardGetCraftStatusResponse>>(
        GQL::Request(std::move(variables)),
        [](const GQL::Response& response) { return response.CardGetCraftStatus; }, std::move(token));
}

Platform::Task<CraftNetService::Response<FSuccess>> CraftNetService::PowerUpAsync(
    std::string cardUuid, int targetRank, Platform::CancellationToken token) {
    using GQL = CraftPowerUpGQL;
    GQL::Variables variables;
    variables.Input.CardToUpUuid = std::move(cardUuid);
    // The target rank goes out as given; any range check belongs before this call.
    variables.Input.TargetRank = targetRank;
    return _net.RequestApiAsync<GQL::Response, std::optional<FSuccess>>(
        GQL::Request(std::move(variables)),
        [](const GQL::Response& response) { return response.CraftPowerUp; }, std::move(token));
}

Platform::Task<CraftNetService::Response<FCraftAwakenToAltResult>> CraftNetService::AwakenToAltAsync(
    std::string cardUuid, Platform::CancellationToken token) {
    using GQL = CraftAwakenToAltGQL;
    GQL::Variables variables;
    variables.Input.CardToAwakenUuid = std::move(cardUuid);
    return _net.RequestApiAsync<GQL::Response, std::optional<FCraftAwakenToAltResult>>(
        GQL::Request(std::move(variables)),
        [](const GQL::Response& response) { return response.CraftAwakenToAlt; }, std::move(token));
}

// Unlike the single awakening, this takes a list of cards to sacrifice and names its target
// separately. An empty list is sent as it is.
Platform::Task<CraftNetService::Response<FCraftAwakenToAltComboResult>>
CraftNetService::AwakenToAltComboAsync(std::vector<std::string> cardUuids, std::string targetIan,
                                       Platform::CancellationToken token) {
    using GQL = CraftAwakenToAltComboGQL;
    GQL::Variables variables;
    variables.Input.CardToSacrificeUuids = std::move(cardUuids);
    variables.Input.TargetIan = std::move(targetIan);
    return _net.RequestApiAsync<GQL::Response, std::optional<FCraftAwakenToAltComboResult>>(
        GQL::Request(std::move(variables)),
        [](const GQL::Response& response) { return response.CraftAwakenToAltCombo; }, std::move(token));
}

// The blockchain state and the foil flag are sent once beside the ids, so one request carries one
// value of each for the whole list.
Platform::Task<CraftNetService::Response<FCraftBulkPowerUpAndAwakenResponse>>
CraftNetService::BulkPowerUpAndAwakenAsync(std::vector<std::string> cardUuids,
                                           DTO::TcgCommon::BlockchainState blockchainState, bool foil,
                                           std::string targetIan, Platform::CancellationToken token) {
    using GQL = CraftBulkPowerUpAndAwakenGQL;
    GQL::Variables variables;
    variables.Input.CardsUuids = std::move(cardUuids);
    variables.Input.BlockchainState = blockchainState;
    variables.Input.Foil = foil;
    variables.Input.TargetIan = std::move(targetIan);
    return _net.RequestApiAsync<GQL::Response, std::optional<FCraftBulkPowerUpAndAwakenResponse>>(
        GQL::Request(std::move(variables)),
        [](const GQL::Response& response) { return response.CraftBulkPowerUpAndAwaken; }, std::move(token));
}

Platform::Task<CraftNetService::Response<CraftNetService::Rewards>> CraftNetService::GetRewardsAsync(
    std::string rewardUuid, Platform::CancellationToken token) {
    using GQL = RewardFindOneGQL;
    GQL::Variables variables;
    variables.Input.RewardUuid = std::move(rewardUuid);
    // The optional wraps the whole list, so a missing reward answer stays distinct from a reward
    // with an empty list.
    return _net.RequestApiAsync<GQL::Response, std::optional<Rewards>>(
        GQL::Request(std::move(variables)),
        [](const GQL::Response& response) { return response.RewardFindOne; }, std::move(token));
}

}  // namespace VMR::Core::Services::Network::Craft
