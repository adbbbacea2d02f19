/*
 * Turns each call into one API request on the shared network system and picks from the answer the
 * one field that callers want.
 */
#include "loot/LootUnlockerNetService.h"

#include <utility>

#include "contracts/api/operations/CardChestRewardSlotClaimGQL.h"
#include "contracts/api/operations/CardChestRewardSlotFindManyGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Main::Loot::Service {

using DTO::TcgApi::FGqlCardChestRewardPreview;
using DTO::TcgApi::FGrantedReward;

// The payload is optional, so a caller has to check for a value as well as for success.
Platform::Task<LootUnlockerNetService::Response<FGqlCardChestRewardPreview>> LootUnlockerNetService::CardChestRewardPreviewAsync(
    Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardChestRewardSlotFindManyGQL;
    // A subclass built with the default constructor has no _net and must override both request
    // methods, since both go through that pointer.
    return _net->RequestApiAsync<GQL::Response, std::optional<FGqlCardChestRewardPreview>>(
        GQL::Request(), [](const GQL::Response& response) { return response.CardChestRewardSlotFindMany; }, std::move(token));
}

Platform::Task<LootUnlockerNetService::Response<std::vector<FGrantedReward>>> LootUnlockerNetService::CardChestRewardSlotClaimAsync(
    std::string packUuid, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardChestRewardSlotClaimGQL;
    GQL::Variables variables;
    // The uuid moves into the variables and those into the request, so neither is to be read
    // afterwards.
    variables.Input.ChestUuid = std::move(packUuid);
    return _net->RequestApiAsync<GQL::Response, std::optional<std::vector<FGrantedReward>>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.CardChestRewardSlotClaim; },
        std::move(token));
}

}  // namespace VMR::Core::Scenes::Main::Loot::Service
