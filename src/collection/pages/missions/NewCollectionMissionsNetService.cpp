/*
 * Sends the status query and the claim for one season and set through the network system. Both
 * methods follow one path: fill the operation's variables, wrap them in a request, and give a
 * selector that picks the operation's own field out of the response. Failure stays in the returned
 * NetworkResponse for the caller to check.
 */
#include "collection/pages/missions/NewCollectionMissionsNetService.h"

#include "contracts/api/operations/CardClaimCollectionMissionGQL.h"
#include "contracts/api/operations/CardGetCollectionMissionsStatusGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Main::NewCollection::Missions {

using Systems::Network::Http::NetworkResponse;

Platform::Task<NetworkResponse<NewCollectionMissionsNetService::Status>> NewCollectionMissionsNetService::GetCollectionMissionsStatus(
    int season, int set, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardGetCollectionMissionsStatusGQL;
    GQL::Variables variables;
    variables.Input.Season = season;
    variables.Input.Set = set;
    // The method is no coroutine itself: it moves the variables into the request and returns the
    // network's task, so no local is needed after the return.
    return _net.RequestApiAsync<GQL::Response, Status>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.CardGetCollectionMissionsStatus; },
        std::move(token));
}

Platform::Task<NetworkResponse<NewCollectionMissionsNetService::Claim>> NewCollectionMissionsNetService::ClaimCollectionMission(
    int season, int set, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardClaimCollectionMissionGQL;
    GQL::Variables variables;
    variables.Input.Season = season;
    variables.Input.Set = set;
    // The input holds season and set only, so a caller cannot pick a single threshold to claim.
    return _net.RequestApiAsync<GQL::Response, Claim>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.CardClaimCollectionMission; },
        std::move(token));
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Missions
