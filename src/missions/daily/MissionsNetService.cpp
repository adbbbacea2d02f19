/*
 * Builds the mission requests and hands them to the network system. Each method supplies the
 * variables its operation needs, picks the answer field that holds the result, and returns the
 * network task itself, so there is no waiting, retrying or error handling here. The result is
 * typed as optional, so callers have to allow for an answer without it. A claim returns just the
 * granted rewards; new progress takes another status request.
 */
#include "missions/daily/MissionsNetService.h"

#include "contracts/api/operations/MissionClaimAllRewardsGQL.h"
#include "contracts/api/operations/MissionClaimRewardGQL.h"
#include "contracts/api/operations/MissionGeneralFilterCountGQL.h"
#include "contracts/api/operations/MissionGroupClaimRewardGQL.h"
#include "contracts/api/operations/MissionGroupGetStatusGQL.h"
#include "contracts/api/operations/UserOnOpenGameGQL.h"
#include "net/NetworkSystem.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Scenes::Main::Mission::Service {

using DTO::TcgApi::FMissionGeneralCount;
using DTO::TcgApi::FMissionGroupStatus;
using DTO::TcgApi::FSuccess;
using DTO::TcgCommon::MissionType;

// The type selects the group, and the one answer carries both the group's own progress and its
// missions.
Platform::Task<MissionsNetService::Response<FMissionGroupStatus>> MissionsNetService::GetMissionsStatusAsync(MissionType type,
                                                                                                           Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::MissionGroupGetStatusGQL;
    GQL::Variables variables;
    variables.Input.Type = type;
    // The selector returns by value, which copies the result out of a response it is only lent.
    return _net.RequestApiAsync<GQL::Response, std::optional<FMissionGroupStatus>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.MissionGroupGetStatus; }, std::move(token));
}

Platform::Task<MissionsNetService::Response<MissionsNetService::Granted>> MissionsNetService::MissionClaimRewardAsync(
    std::string missionUuid, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::MissionClaimRewardGQL;
    GQL::Variables variables;
    // Taken by value and moved into the variables, so the request does not depend on the caller's
    // string.
    variables.Input.MissionUuid = std::move(missionUuid);
    return _net.RequestApiAsync<GQL::Response, std::optional<Granted>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.MissionClaimReward; }, std::move(token));
}

Platform::Task<MissionsNetService::Response<MissionsNetService::Granted>> MissionsNetService::MissionGroupClaimReward(
    std::string groupUuid, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::MissionGroupClaimRewardGQL;
    GQL::Variables variables;
    // Names the group, not one of its missions: NewMissionManager passes the GroupUuid of the last
    // status it received.
    variables.Input.GroupUuid = std::move(groupUuid);
    return _net.RequestApiAsync<GQL::Response, std::optional<Granted>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.MissionGroupClaimReward; },
        std::move(token));
}

Platform::Task<MissionsNetService::Response<MissionsNetService::Granted>> MissionsNetService::MissionClaimAllRewardsAsync(
    MissionType type, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::MissionClaimAllRewardsGQL;
    GQL::Variables variables;
    // The text comes from the enumeration's name table, so a changed name there changes what is
    // sent.
    variables.Input.Type = std::string(Utils::Json::EnumToName(type));
    return _net.RequestApiAsync<GQL::Response, std::optional<Granted>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.MissionClaimAllRewards; },
        std::move(token));
}

Platform::Task<MissionsNetService::Response<FMissionGeneralCount>> MissionsNetService::GetGeneralMissionFilterCountAsync(
    Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::MissionGeneralFilterCountGQL;
    return _net.RequestApiAsync<GQL::Response, std::optional<FMissionGeneralCount>>(
        GQL::Request(), [](const GQL::Response& response) { return response.MissionGeneralFilterCount; }, std::move(token));
}

Platform::Task<MissionsNetService::Response<FSuccess>> MissionsNetService::MissionCheckRevisionAndUpdateAsync(
    Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::UserOnOpenGameGQL;
    // Built field by field because the variables have to be absent, which nullopt states; the
    // claim and status requests move theirs in.
    DTO::OperationRequest<GQL::Variables> request{GQL::UserOnOpenGameDocument, GQL::OperationName, std::nullopt};
    return _net.RequestApiAsync<GQL::Response, std::optional<FSuccess>>(
        std::move(request), [](const GQL::Response& response) { return response.UserOnOpenGame; }, std::move(token));
}

}  // namespace VMR::Core::Scenes::Main::Mission::Service
