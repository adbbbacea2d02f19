/*
 * Builds the achievement requests and hands each to the network system with a small function that
 * picks the one wanted field out of the decoded answer. None of the methods is a coroutine: each
 * fills its variables, starts the request and returns the network system's task. They keep no
 * state between calls, so no call here depends on an earlier one.
 */
#include "missions/success/SuccessNetService.h"

#include "contracts/api/operations/MissionClaimAllRewardsGQL.h"
#include "contracts/api/operations/MissionClaimRewardGQL.h"
#include "contracts/api/operations/MissionGeneralFilterCountGQL.h"
#include "contracts/api/operations/MissionGroupGetStatusGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Transition::Success::Logic {

using DTO::TcgApi::FMissionGeneralCount;
using DTO::TcgApi::FMissionGroupStatus;

Platform::Task<SuccessNetService::Response<FMissionGroupStatus>> SuccessNetService::GetSuccessMissionsStatusAsync(
    const SuccessMissionsFilterModel* filter, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::MissionGroupGetStatusGQL;
    GQL::Variables variables;
    variables.Input.Type = DTO::TcgCommon::MissionType::GENERAL;
    // The filter is read before the method returns, so the pointer need not stay valid while the
    // request runs.
    if (filter) {
        variables.Input.Category = filter->Category;
        // At most one of the two flags is set. COMPLETED with no category sends the type and
        // Completed = true, while ALL sets neither flag.
        if (filter->Status == SuccessStatusFilter::CLAIMABLE) variables.Input.Claimable = true;
        if (filter->Status == SuccessStatusFilter::COMPLETED) variables.Input.Completed = true;
    }
    return _net.RequestApiAsync<GQL::Response, std::optional<FMissionGroupStatus>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.MissionGroupGetStatus; }, std::move(token));
}

Platform::Task<SuccessNetService::Response<SuccessNetService::Granted>> SuccessNetService::MissionClaimRewardAsync(
    std::string missionUuid, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::MissionClaimRewardGQL;
    GQL::Variables variables;
    variables.Input.MissionUuid = std::move(missionUuid);
    return _net.RequestApiAsync<GQL::Response, std::optional<Granted>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.MissionClaimReward; }, std::move(token));
}

Platform::Task<SuccessNetService::Response<SuccessNetService::Granted>> SuccessNetService::MissionClaimAllRewardsAsync(
    Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::MissionClaimAllRewardsGQL;
    GQL::Variables variables;
    // This input takes the type as text, where the status request uses the enum value. Both must
    // name the same type, or claim-all would reach other missions than those listed.
    variables.Input.Type = std::string("GENERAL");
    return _net.RequestApiAsync<GQL::Response, std::optional<Granted>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.MissionClaimAllRewards; },
        std::move(token));
}

Platform::Task<SuccessNetService::Response<FMissionGeneralCount>> SuccessNetService::GetSuccessMissionFilterCountAsync(
    Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::MissionGeneralFilterCountGQL;
    // The request carries no variables, so the counts do not depend on the filter the list is
    // loaded with.
    return _net.RequestApiAsync<GQL::Response, std::optional<FMissionGeneralCount>>(
        GQL::Request(), [](const GQL::Response& response) { return response.MissionGeneralFilterCount; }, std::move(token));
}

}  // namespace VMR::Core::Scenes::Transition::Success::Logic
